#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"
#include "storage/folders.h"
#include "support/test_support.h"

namespace {
// Width of a PNG file, 0 when there is none.
int PngWidth(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!plat::readWholeFile(path, bytes) || bytes.size() < 24) return 0;
    return bytes[16] << 24 | bytes[17] << 16 | bytes[18] << 8 | bytes[19];
}

// The user folder holds the template's files, and beside them only the lock file that the
// game held it by.
void ExpectSameFolder(const std::string& got, const std::string& want) {
    const auto names = plat::listFolder(want);
    ASSERT_FALSE(names.empty()) << want;
    std::vector<std::string> andTheLock = names;
    andTheLock.push_back(kUserFolderLock);
    std::sort(andTheLock.begin(), andTheLock.end());
    EXPECT_EQ(plat::listFolder(got), andTheLock);
    for (const std::string& name : names) {
        std::vector<std::uint8_t> a, b;
        plat::readWholeFile(got + name, a);
        plat::readWholeFile(want + name, b);
        EXPECT_EQ(a, b) << name;
    }
}
}  // namespace

TEST(HeadlessRun, AWalkThroughEveryScreenLeavesANewUserFolderAsTheTemplate) {
    testing_support::TempFolder home;
    const std::string script = std::string(KESTROVA_TEST_SOURCE_DIR) + "/fixtures/walk_every_screen.script";
    const std::string log = home.path() + "stderr.txt";
    const std::string command = "XDG_DATA_HOME=" + home.path() + " " + testing_support::binFolder() +
                                "kestrova_headless --script " + script + " --shots " + home.path() + " 2>" + log;
    EXPECT_EQ(testing_support::runCommand(command), 0);
    // The walk reaches the title menu's Quit in the game's own window (800 wide for a new
    // player) and ends on the exit screen, before the script runs out.
    EXPECT_EQ(PngWidth(home.path() + "before_quit.png"), 800) << "the walk left the menus early";
    EXPECT_EQ(PngWidth(home.path() + "after_the_end.png"), 0) << "the exit screen did not end the program";
    std::vector<std::uint8_t> said;
    plat::readWholeFile(log, said);
    const std::string text(said.begin(), said.end());
    EXPECT_EQ(text.find("Kestrova:"), std::string::npos) << "a fresh folder has nothing to report: " << text;
    ExpectSameFolder(home.path() + "Kestrova/", testing_support::dataFolder() + "template/");
}

namespace {
// A key of the lock-out walk, at a tick counted on its screen (1 is the screen's first).
struct Press {
    int tick;
    const char* key;
    bool locked = false;   // the first key the screen's lock-out would hold back
};
struct WalkScreen {
    const char* name;
    int lead;   // from the tick that opened the screen to its first tick
    std::vector<Press> presses;   // the last one leaves the screen
};

// The exhibition set-up into a two-on-two match, every key on the first tick that the
// documented lock-out lets it count: a screen's 21st tick, 10 ticks between moves.
// A screen opens on the tick of the key that left the screen before.
const std::vector<WalkScreen>& LockOutWalk() {
    static const std::vector<WalkScreen> walk = {
        {"intro", 1, {{1, "Escape"}}},
        {"title menu", 1, {{21, "Return", true}}},
        {"match set-up", 1, {{1, "Down"}, {11, "Down"}, {21, "Down"}, {21, "Return", true}}},
        {"arena set-up", 1, {{21, "Return", true}}},
        {"wrestlers", 1,
         {{21, "Return", true}, {31, "Right"}, {41, "Return"}, {51, "Right"}, {61, "Return"}, {71, "Right"},
          {81, "Return"}, {91, "Up"}, {92, "Return"}}},
        {"referees", 1, {{21, "Return", true}, {31, "Up"}, {32, "Return"}}},
        {"teams", 1, {{21, "Return", true}}},
        // The match's set-up lets one tick pass before its first; Return skips the
        // entrances.
        {"match", 2, {{21, "Return", true}}},
    };
    return walk;
}

struct WalkScript {
    std::string text;
    std::int64_t matchFirstTick = 0;   // when every key is taken
    std::int64_t matchReturnTick = 0;
};

// The walk as a script; with `early` (a screen and one of its presses), that press comes
// one tick sooner and every later screen with it.
WalkScript MakeWalkScript(std::pair<std::size_t, std::size_t> early = {SIZE_MAX, SIZE_MAX}) {
    std::vector<std::pair<std::int64_t, std::string>> lines;
    WalkScript out;
    std::int64_t opened = 0;
    const auto& walk = LockOutWalk();
    for (std::size_t s = 0; s < walk.size(); ++s) {
        const std::int64_t first = opened + walk[s].lead;
        if (s + 1 == walk.size()) out.matchFirstTick = first;
        for (std::size_t p = 0; p < walk[s].presses.size(); ++p) {
            const Press& press = walk[s].presses[p];
            const std::int64_t tick = first + press.tick - 1 - (early == std::make_pair(s, p) ? 1 : 0);
            lines.emplace_back(tick, "press " + std::string(press.key));
            opened = tick;
        }
    }
    out.matchReturnTick = opened;
    lines.emplace_back(opened + 30, "end");
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [tick, command] : lines) out.text += std::to_string(tick) + " " + command + "\n";
    return out;
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    plat::readWholeFile(path, bytes);
    std::vector<std::string> lines;
    std::string line;
    for (std::uint8_t b : bytes) {
        if (b != '\n') line += char(b);
        else lines.push_back(std::exchange(line, {}));
    }
    return lines;
}

// The first tick a trace holds (-1 for none), and its lines of one tick.
std::int64_t FirstTracedTick(const std::vector<std::string>& trace) {
    return trace.size() > 1 ? std::stoll(trace[1]) : -1;
}
std::string TracedTick(const std::vector<std::string>& trace, std::int64_t tick) {
    std::string lines;
    for (std::size_t i = 1; i < trace.size(); ++i)
        if (std::stoll(trace[i]) == tick) lines += trace[i] + "\n";
    return lines;
}
}  // namespace

// A script that puts every key on the first tick the documented lock-out allows reaches
// the match exactly when it should; the same key one tick sooner is lost on every screen.
TEST(HeadlessRun, EveryScreenTakesKeysFromTheDocumentedTickAndNotBefore) {
    testing_support::TempFolder home;
    struct Run {
        std::string label;
        WalkScript script;
        bool inMatch = false;   // the early key is the match's
        std::string folder;
    };
    std::vector<Run> runs = {{"every key on its first tick", MakeWalkScript(), false, {}}};
    const auto& walk = LockOutWalk();
    for (std::size_t s = 0; s < walk.size(); ++s)
        for (std::size_t p = 0; p < walk[s].presses.size(); ++p)
            if (walk[s].presses[p].locked)
                runs.push_back({std::string(walk[s].name) + ", one tick early", MakeWalkScript({s, p}),
                                s + 1 == walk.size(), {}});
    // The runs are independent processes: run them side by side.
    std::string command;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Run& run = runs[i];
        run.folder = home.path() + "run" + std::to_string(i) + "/";
        ASSERT_TRUE(plat::makeFolders(run.folder));
        const std::string& text = run.script.text;
        ASSERT_TRUE(plat::writeFileAtomic(run.folder + "walk.script", reinterpret_cast<const std::uint8_t*>(text.data()),
                                          text.size()));
        command += "(XDG_DATA_HOME=" + run.folder + " " + testing_support::binFolder() +
                   "kestrova_headless --no-draw --script " + run.folder + "walk.script --trace " + run.folder +
                   "trace.csv >" + run.folder + "out.txt 2>&1; echo $? >" + run.folder + "exit.txt) & ";
    }
    testing_support::runCommand(command + "wait");
    const WalkScript& taken = runs[0].script;
    const auto takenTrace = ReadLines(runs[0].folder + "trace.csv");
    ASSERT_EQ(ReadLines(runs[0].folder + "exit.txt"), std::vector<std::string>{"0"}) << taken.text;
    ASSERT_EQ(FirstTracedTick(takenTrace), taken.matchFirstTick) << "a key on its documented tick was lost:\n"
                                                                  << taken.text;
    for (std::size_t i = 1; i < runs.size(); ++i) {
        const Run& run = runs[i];
        const auto trace = ReadLines(run.folder + "trace.csv");
        if (run.inMatch) {
            // The match's own Return: the entrances go on as they would without it, and
            // the Return a tick later skips them.
            const std::int64_t at = taken.matchReturnTick;
            for (std::int64_t tick = taken.matchFirstTick; tick < at; ++tick)
                EXPECT_EQ(TracedTick(trace, tick), TracedTick(takenTrace, tick)) << run.label << ", tick " << tick;
            EXPECT_NE(TracedTick(trace, at), TracedTick(takenTrace, at)) << run.label;
        } else {
            EXPECT_NE(FirstTracedTick(trace), run.script.matchFirstTick) << run.label << " was taken:\n"
                                                                         << run.script.text;
        }
    }
}
