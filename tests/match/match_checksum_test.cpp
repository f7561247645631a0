// The state checksum covers what the match owns: a change to any of it changes the sum,
// and what only the drawing changes does not.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

#include "combat/blood.h"
#include "match/match_checksum.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_start.h"
#include "platform/random.h"
#include "shell/game.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/state_checksum.h"

namespace {

// Runs make with the game's random numbers put back after it, so only what make leaves
// can change the sum.
void Unseen(void (*make)()) {
    // Feeding the saved state back as the seed is how the generator is put back; the case for the
    // game's random numbers shows that the generator's state is itself in the sum, so without this
    // a blood case would pass on the draws alone.
    const std::uint64_t random = plat::randomState();
    make();
    plat::seedRandom(random);
}

}  // namespace

// For each case the sum is taken, the change is made, and the sum must differ exactly when counts
// is true. Nothing is undone, so each case starts from whatever the cases before it left.
TEST_F(MatchTest, TheChecksumCoversTheMatchsOwnStateAndNotTheDrawings) {
    // Each test in this file calls this before it reads the sum or the registered values.
    AddMatchChecksumPart();
    struct Case {
        const char* what;
        // Changes a value in place; counts says whether that change must move the sum.
        std::function<void()> change;
        bool counts;
    };
    // Each change moves a value from wherever it stands, so the cases hold whatever an
    // earlier test in the same process left behind.
    const Case cases[] = {
        {"the bell's countdown", [] { ++matchtim; }, true},
        {"the promo's countdown", [] { ++promotim; }, true},
        {"the match state", [] { ++matchstate; }, true},
        {"the clock", [] { ++rSecs; }, true},
        {"the pause", [] { ++paused; }, true},
        {"the entrance turn", [] { ++entranceTurn; }, true},
        {"the key wait", [] { ++keyWait; }, true},
        {"the quit prompt", [] { ++quitPrompt; }, true},
        {"the exit flag", [] { --go; }, true},
        {"the ticks on the screen", [] { ++gotim; }, true},
        {"the crowd's loudness", [] { vCrowd += 0.01f; }, true},
        {"the crowd's pitch target", [] { pTCrowd += 1.0f; }, true},
        {"the gas cloud", [] { ++gasY; }, true},
        {"a blood stain on the mat", [] { Unseen([] { typ_gore::add(1, 100, 250); }); }, true},
        {"a blood drop", [] { Unseen([] { typ_blood::add(1); }); }, true},
        {"the camera", [] { cam += 1.0f; camY -= 1.0f; }, false},
        {"a slot's screen x, which follows the camera", [] { pX[1] += 1.0f; pHeadX[1] += 1.0f; }, false},
        {"an interferer's minute", [] { ++pInterfereTim[4]; }, true},
        {"the blast minute asked for", [] { ++blastMinute; }, true},
        {"the game's random numbers", [] { Rnd(0.0f, 1.0f); }, true},
        {"a slot's out-timer", [] { ++pOutTim[2]; }, true},
        {"the crowd pictures' animation", [] { ++sx; nx = 1 - nx; }, false},
        {"a tag over a head", [] { pTag[1] = "WINNER!"; }, false},
        {"the drawing's own random numbers", [] { plat::drawRnd(0.0f, 1.0f); }, false},
        {"the clock's millisecond mark", [] { clockMark += 1000; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken afresh for each case, because the earlier changes stay in force.
        const std::uint64_t before = StateChecksum();
        c.change();
        // For "the clock", ++rSecs must move the sum, so the comparison is true and matches
        // counts; for "the camera" the sum must stay equal, so false matches false.
        EXPECT_EQ(StateChecksum() != before, c.counts);
    }
}

namespace {

// The names of the scalar globals (not arrays, not functions) a header declares.
std::set<std::string> DeclaredScalars(const std::filesystem::path& header) {
    // The whole header is read into one string. If the file cannot be opened, the text is empty
    // and no names come back.
    std::ifstream in(header);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    std::set<std::string> names;
    // The type must be int, float, bool, a fixed-width integer or a plat:: type. The names must be
    // followed directly by a semicolon, with no parenthesis or bracket before it, so arrays and
    // functions never match. For example, "extern int matchstate, matchtype;" captures
    // "matchstate, matchtype".
    static const std::regex declaration(R"(extern\s+(?:int|float|bool|std::u?int\d+_t|plat::\w+)\s+([^;()\[]+);)");
    for (auto it = std::sregex_iterator(all.begin(), all.end(), declaration); it != std::sregex_iterator(); ++it) {
        std::stringstream list((*it)[1].str());
        std::string name;
        // The captured list is split on commas and each piece is trimmed of spaces, tabs and
        // newlines, so " matchtype" becomes "matchtype".
        while (std::getline(list, name, ',')) {
            name.erase(0, name.find_first_not_of(" \t\n"));
            name.erase(name.find_last_not_of(" \t\n") + 1);
            names.insert(name);
        }
    }
    // A set, so a name declared in two headers is counted once.
    return names;
}

}  // namespace

TEST_F(MatchTest, EveryMatchWideGlobalIsInTheChecksumOrLeftOutByName) {
    AddMatchChecksumPart();
    // A name passes when it is either left out by name or registered in the sum.
    std::set<std::string> known(MatchValuesLeftOut().begin(), MatchValuesLeftOut().end());
    for (const MatchValue& v : RegisteredMatchValues()) known.insert(v.name);
    // The source tree is one folder above the test source folder.
    const std::filesystem::path src = std::filesystem::path(KESTROVA_TEST_SOURCE_DIR) / ".." / "src";
    std::set<std::string> declared;
    for (const char* folder : {"match", "state"}) {
        for (const auto& entry : std::filesystem::directory_iterator(src / folder)) {
            const std::string file = entry.path().filename().string();
            // Every header in match/ counts, but in state/ only those whose file name begins with
            // "match_" (rfind at 0 is a prefix test): state/match_state.h is read, while
            // state/slots.h is not.
            const bool matchWide = std::string(folder) == "match" || file.rfind("match_", 0) == 0;
            if (entry.path().extension() != ".h" || !matchWide) continue;
            for (const std::string& name : DeclaredScalars(entry.path())) {
                declared.insert(name);
                // Each unknown name fails on its own, together with the header it came from.
                EXPECT_TRUE(known.count(name)) << name << " in " << folder << "/" << file
                                               << " is neither checksummed nor left out by name";
            }
        }
    }
    // Without these names the loop above could find nothing and pass; they prove the regex and the
    // folder walk did read declarations.
    for (const char* sample : {"matchstate", "matchtype", "optRing", "gasY", "sx", "chCrowd"})
        EXPECT_TRUE(declared.count(sample)) << sample << ": the headers were not read as they should be";
}

TEST_F(MatchTest, EveryRegisteredMatchValueMovesTheChecksum) {
    AddMatchChecksumPart();
    for (const MatchValue& v : RegisteredMatchValues()) {
        SCOPED_TRACE(v.name);
        // Each registered value must point at exactly one of the two kinds.
        ASSERT_TRUE((v.ints == nullptr) != (v.reals == nullptr));
        const std::uint64_t before = StateChecksum();
        // Put back by copy: a real with low bits set does not come back from x + 0.5 - 0.5.
        const int keptInt = v.ints ? *v.ints : 0;
        const float keptReal = v.reals ? *v.reals : 0.0f;
        // An int goes up by 1 and a real by 0.5; either must move the sum. Putting the value back
        // must return the sum to before, so the sum depends only on the present values.
        if (v.ints) ++*v.ints;
        if (v.reals) *v.reals += 0.5f;
        EXPECT_NE(StateChecksum(), before);
        if (v.ints) *v.ints = keptInt;
        if (v.reals) *v.reals = keptReal;
        EXPECT_EQ(StateChecksum(), before);
    }
}
