// The road to a tag match from the title menu, played on the real keys of an input script
// by the game itself: the "Tag Team" row, the set-up screens, and a player at the
// keyboard who tags his computer partner in, goes out to the apron, calls, and is tagged
// back in. The per-tick trace of the run tells who did what; the run's checksums are
// the scripted match tests'.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "anim/apron_positions.h"
#include "match/match_fixture.h"
#include "match/scripted_run.h"
#include "state/anim_numbers.h"

namespace {

struct TraceRow {
    long long tick;
    int slot, anim;
};

std::vector<TraceRow> ReadTrace(const std::string& path) {
    std::vector<TraceRow> rows;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);   // the heading
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        TraceRow r{};
        char comma = 0;
        if (fields >> r.tick >> comma >> r.slot >> comma >> r.anim) rows.push_back(r);
    }
    return rows;
}

// The first tick on which slot went into anim, after tick `after`; 0 when never.
long long FirstTick(const std::vector<TraceRow>& rows, int slot, int anim, long long after = 0) {
    for (const TraceRow& r : rows)
        if (r.tick > after && r.slot == slot && r.anim == anim) return r.tick;
    return 0;
}

}  // namespace

TEST_F(MatchTest, ThePlayerTagsHisPartnerInAndIsTaggedBackFromTheMenus) {
    testing_support::TempFolder folder;
    const std::string road = "tag_team_road";
    const ScriptedRun run = PlayScript(folder, MatchScript(road), KeptSeed(road), Drawing::OnlyShots, true);
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<TraceRow> rows = ReadTrace(run.folder + "trace.csv");
    ASSERT_FALSE(rows.empty()) << "the road never reached a match";
    constexpr int kPartner = 1, kPlayer = 2;
    const int corner = ApronPositions()[0].firstAnim;   // team 1's, left of its post
    const long long out = FirstTick(rows, kPlayer, kAnimTagSlap);
    ASSERT_GT(out, 0) << "the player tags out";
    EXPECT_EQ(FirstTick(rows, kPartner, corner + kApronTakeTag), out) << "his partner takes the tag";
    EXPECT_GT(FirstTick(rows, kPartner, corner + kApronClimbIn, out), out);
    const long long waits = FirstTick(rows, kPlayer, corner + kApronWait, out);
    ASSERT_GT(waits, out) << "the player goes out to the apron himself";
    const long long back = FirstTick(rows, kPartner, kAnimTagSlap, waits);
    ASSERT_GT(back, waits) << "called for, the partner tags him back in";
    EXPECT_EQ(FirstTick(rows, kPlayer, corner + kApronTakeTag, waits), back);
    EXPECT_GT(FirstTick(rows, kPlayer, corner + kApronClimbIn, back), back);
}
