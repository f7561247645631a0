// A whole tag match between computer teams: partners go out to the apron, the legal men
// tag them in, and every team keeps one legal man of its own throughout.
#include <array>
#include <cstdint>
#include <string>

#include "anim/anims.h"
#include "anim/apron_positions.h"
#include "frontend/match_presets.h"
#include "frontend/team_setup.h"
#include "match/draw/camera.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/random.h"
#include "shell/game.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/sprite_composition.h"
#include "state/teams.h"
#include "support/test_support.h"

namespace {

// What the tick observer saw.
struct Tally {
    int tags = 0, goingOut = 0, climbingIn = 0;
    int wrongLegalMan = 0;     // ticks on which a team's legal man was not its own wrestler
    int strayHolder = 0;       // ticks on which a position was held by someone not on that apron
    std::array<int, 31> before{};
};
Tally tally;

bool onItsApron(int s, const ApronPosition& p) {
    const ApronPosition* own = ApronPositionOf(pAnim[s]);
    return own == &p;
}

void observe() {
    for (int s = 1; s <= no_plays; ++s) {
        const int was = tally.before[s], now = pAnim[s];
        if (now != was && now == kAnimTagSlap) ++tally.tags;
        const ApronPosition* p = ApronPositionOf(now);
        if (p && now != was && now == p->firstAnim + kApronGoOut) ++tally.goingOut;
        if (p && now != was && now == p->firstAnim + kApronClimbIn) ++tally.climbingIn;
        tally.before[s] = now;
    }
    for (int t = 1; t <= 2; ++t) {
        const int legal = tmLegal[t];
        if (legal < 1 || legal > no_plays || pTeam[legal] != t || pJob[legal] != kJobWrestler) ++tally.wrongLegalMan;
    }
    for (const ApronPosition& p : ApronPositions()) {
        const int holder = ApronHolder(p);
        if (holder != 0 && !onItsApron(holder, p)) ++tally.strayHolder;
    }
}

class TagMatch : public MatchTest {};

}  // namespace

TEST_F(TagMatch, ComputerTeamsTagEachOtherInAndOut) {
    struct Case {
        const char* what;
        int side;   // wrestlers on each side
        int type;
        std::uint64_t seed;
    };
    const Case cases[] = {
        {"two on two, first fall", 2, kTypeFirstFall, 5},
        {"four on four, elimination", 4, kTypeElimination, 8},
    };
    // Pictures of a partner reaching out for the tag from the apron and of a tag, the
    // first time each is seen in any case (only those frames are drawn): a quick fall
    // can end a match before its partners call.
    const std::string shots = testing_support::binFolder() + "../test-shots/";
    plat::makeFolders(shots);
    bool callShot = false, tagShot = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchTest::SetUp();
        Card(2 * c.side, 1);
        teams = kTagTeams;
        for (int s = 1; s <= 2 * c.side; ++s) pTeam[s] = s <= c.side ? 1 : 2;
        guy1 = c.side;
        guy2 = 2 * c.side;
        guysleft1 = guysleft2 = c.side;
        pins = 1;
        matchtype = c.type;
        plat::seedRandom(c.seed);
        tally = {};
        SetUpMatch();
        matchTickObserver = observe;
        // Five minutes of the match clock at most.
        for (int f = 0; f < 5 * 60 * 60 && go == 0 && matchstate < 2; ++f) {
            bool callDue = false, tagDue = false;
            for (int s = 1; s <= no_plays; ++s) {
                const ApronPosition* p = ApronPositionOf(pAnim[s]);
                // Team 2's apron is in view where the camera rests; team 1's left side is not.
                callDue |= !callShot && p && p->team == 2 && pAnim[s] == p->firstAnim + kApronWait && cTaunt[s] == 1;
                tagDue |= !tagShot && pAnim[s] == kAnimTagSlap && pAnimTim[s] == 8;
            }
            MatchFrame(callDue || tagDue);
            if (callDue) callShot = plat::saveScreenshot(shots + "tag-apron-calling.png");
            if (tagDue) tagShot = plat::saveScreenshot(shots + "tag-slap.png");
        }
        matchTickObserver = nullptr;
        go = -1;
        LeaveMatch();
        EXPECT_GT(tally.goingOut, 0) << "partners go out to the apron";
        EXPECT_GT(tally.tags, 0) << "legal men tag out";
        EXPECT_GE(tally.climbingIn, tally.tags) << "every tag brings a partner in";
        EXPECT_EQ(tally.wrongLegalMan, 0);
        EXPECT_EQ(tally.strayHolder, 0);
    }
    EXPECT_TRUE(tagShot);
    EXPECT_TRUE(callShot);
}

// Every apron position taken at once, partners 2 and 4 of each side calling, in two
// pictures kept with the test shots: team 1's corner with the camera panned left to the
// apron there, team 2's corner with the camera at rest.
TEST_F(TagMatch, EveryApronPositionTakenInPicture) {
    Card(10, 1);
    teams = kTagTeams;
    for (int s = 1; s <= 10; ++s) pTeam[s] = s <= 5 ? 1 : 2;
    guy1 = 5;
    guy2 = 10;
    guysleft1 = guysleft2 = 5;
    plat::seedRandom(3);
    SetUpMatch();
    int next[3] = {0, 1, 6};   // the next partner of each side
    for (const ApronPosition& p : ApronPositions()) {
        const int s = next[p.team]++;
        pAnim[s] = p.firstAnim + kApronWait;
        pAnimTim[s] = 0;
        pReady[s] = 0;
        cTaunt[s] = p.position % 2 == 0 ? 1 : 0;
    }
    const std::string shots = testing_support::binFolder() + "../test-shots/";
    plat::makeFolders(shots);
    for (int team : {1, 2}) {
        PlaceCamera(team == 1 ? camHome + 110 : camHome, 0);
        for (int s = 1; s <= no_plays; ++s) {
            Anims(s);
            ComposeSprite(s, cam);
        }
        DrawMatchFrame();
        plat::flip();
        EXPECT_TRUE(plat::saveScreenshot(shots + "tag-apron-team" + std::to_string(team) + ".png"));
    }
    for (const ApronPosition& p : ApronPositions()) EXPECT_NE(ApronHolder(p), 0);
    go = -1;
    LeaveMatch();
}

// The exhibition list's tag match, as its road leaves it (the preset, then the team
// set-up's opening split) and with every wrestler on the computer: the legal men tag
// out, and the match ends by its own rule, a fall on a legal man. A quick special move can end
// a match before anyone tags, so the tags are counted over the cases together.
TEST_F(TagMatch, TheListsTagMatchTagsAndEndsByAFall) {
    const MatchRow* row = nullptr;
    for (const MatchRow& r : kMatchList)
        if (std::string(r.text) == "Tag Team") row = &r;
    ASSERT_NE(row, nullptr);
    struct Case {
        std::uint64_t seed;
        int cage;
    };
    int tags = 0;
    for (const Case& c : {Case{11, 0}, Case{12, 1}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + (c.cage ? ", in the cage" : ""));
        MatchTest::SetUp();
        ASSERT_TRUE(ApplyMatchPreset(row->preset));
        ASSERT_EQ(teams, kTagTeams);
        Card(no_wrestlers, no_refs);
        OpenSides();
        CountSides();
        optCage = c.cage;
        plat::seedRandom(c.seed);
        tally = {};
        SetUpMatch();
        matchTickObserver = observe;
        int fallenLegalMan = 0;
        // Up to the row's own time limit: tagged out, a worn-down legal man gets his
        // health back on the apron, and a fall may take twenty minutes and more.
        for (int f = 0; f < timelim * 60 * 60 && go == 0 && matchstate < 2; ++f) {
            MatchFrame(false);
            for (int t = 1; t <= 2; ++t)
                if (tmFallsAgainst[t] > 0 && fallenLegalMan == 0) fallenLegalMan = tmLegal[t];
        }
        matchTickObserver = nullptr;
        EXPECT_EQ(matchstate, 2) << "the match ends by its rules, not by the cap";
        tags += tally.tags;
        EXPECT_EQ(tally.wrongLegalMan, 0);
        ASSERT_GT(winner, 0);
        const int loser = 3 - pTeam[winner];
        EXPECT_EQ(tmFallsAgainst[loser], 1) << "the first fall wins";
        EXPECT_EQ(pTeam[fallenLegalMan], loser);
        go = -1;
        LeaveMatch();
    }
    EXPECT_GT(tags, 0);
}
