// Whom a computer man faces (way_out.h, the turn) and whom he takes on at all
// (computer_attacks.h, TakesOn): scenes in a running match with men on either side of
// him, each played for twice the ledger's own wait while its watch looks for a facing
// that flips tick after tick, and a Tag Team of ten at the second side's corner post,
// where the other side's partners wait on the apron on either side of the post.
#include <cmath>
#include <vector>

#include "anim/apron_positions.h"
#include "frontend/match_presets.h"
#include "frontend/team_setup.h"
#include "match/ai/computer_attacks.h"
#include "match/ai/getting_free.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/scene_kit.h"
#include "stall_watch.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/walk_attitudes.h"
#include "state/weapons.h"

namespace {

// Acting out of turn for as long as a scene lasts.
constexpr int kOutOfTurnForLong = 100000;
constexpr int kNeverStrikes = 1 << 30;

class Facing : public MatchTest {
protected:
    // The match list's row with its own rules, played to its bell, the props and the
    // weapons gone; in a tag match the first half of the men against the second, the last
    // of each half legal.
    void rowToTheBell(const char* row, int wrestlers) {
        MatchTest::SetUp();
        const int r = MatchRowNamed(row);
        ASSERT_GE(r, 0) << row;
        ASSERT_TRUE(ApplyMatchPreset(kMatchList[r].preset));
        Card(wrestlers, 1);
        if (teams == kTagTeams) {
            OpenSides();
            CountSides();
        }
        no_items = no_weaps = 0;
        optItems = optWeaps = 0;
        timelim = 0;
        SetUpToTheBell();
        for (int s = 1; s <= no_plays; ++s) Disarm(s);
    }
    // The watch over twice its own wait: the stalls of a kind it found.
    static int stallsIn(StallKind kind, int ticks) {
        StallWatchStart();
        for (int t = 1; t <= ticks; ++t) {
            MatchFrame(false);
            StallWatchTick(t);
        }
        StallWatchEnd();
        return StallsOf(kind);
    }
    // The first stall of the kind the watch found, in a line.
    static std::string first(StallKind kind) {
        for (const Stall& stall : Stalls())
            if (stall.kind == kind) return StallText(stall);
        return "";
    }
    // A Tag Team of ten at the bell, the first side's legal man at the second side's
    // corner post facing right, going for the other legal man in the middle of the ring.
    void atThePost();
    static void end() {
        matchTickObserver = nullptr;
        wayObserver = nullptr;
        LeaveTheMatch();
    }
};

// ---- between two men ---------------------------------------------------------------------

struct Between {
    const char* what;
    const char* row;          // the match list's row
    int wrestlers;
    int man, faced, behind;   // he faces the first, to his right, his back to the second
    bool out;                 // he is out of the match (a royal)
    std::vector<int> outOfTurn;   // tag partners in the ring out of turn
    bool turns;               // he turns to the second
    Spot at, facedAt, behindAt;
};
const Between* g_between = nullptr;
constexpr Spot kAway{-150, 180};

// Everyone holds where he stands; the man never strikes, the others are the keyboard's
// and press nothing.
void keepBetween() {
    const Between& b = *g_between;
    for (int s = 1; s <= no_wrestlers; ++s) {
        HoldAround(s, s == b.man ? b.at : s == b.faced ? b.facedAt : s == b.behind ? b.behindAt : kAway, kWalkKeepTheBox);
        if (s != b.man) pControl[s] = kKeyboardControl;
    }
    for (int s : b.outOfTurn) pChaosTim[s] = kOutOfTurnForLong;
    cpuIntensity = kNeverStrikes;
}

}  // namespace

// README, Known limits: 'A computer wrestler turns to a man behind him in his reach only
// where he faces none there, or where he may fight that man now and none of those he
// faces.' A turn is for a man who asks more of him than those he faces; between men who
// ask alike he stays as he is, where each turn faced him away from the other man:
//   - a tag's legal man facing the other side's partner in the ring out of turn, the other
//     legal man behind him, turns to the legal man, whose fall decides the match;
//   - out of a battle royal, between two men still in it, none of whom he may fight now,
//     he faced one, turned to the other, and back, tick after tick on the front floor;
//   - a partner in the ring out of turn, who may fight nobody now, between two of the
//     other side's partners, turned to and fro between them in the brawl while everybody
//     came in (a Tag Team of ten, 71071 in the ledger, a second between two men in moves).
TEST_F(Facing, AManTurnsOnlyToAManBehindHimWhoAsksMoreThanThoseHeFaces) {
    const Between rows[] = {
        // Slots 1 and 2 against 3 and 4.
        {"a tag's legal man facing a partner out of turn, the other legal man behind him", "Tag Team", 4, 2, 3, 4,
         false, {3}, true, {0, 240}, {35, 240}, {-35, 240}},
        {"out of a royal, between two men still in it", "Battle Royal", 3, 1, 2, 3, true, {}, false, {0, 480},
         {35, 480}, {-35, 480}},
        // Slots 1 to 3 against 4 to 6.
        {"a partner out of turn between two of the other side's partners", "Tag Team", 6, 1, 4, 5, false, {1, 4, 5},
         false, {0, 240}, {35, 240}, {-35, 240}},
    };
    const int intensity = cpuIntensity;
    for (const Between& b : rows) {
        SCOPED_TRACE(b.what);
        g_between = &b;
        rowToTheBell(b.row, b.wrestlers);
        if (b.out) pMatchState[b.man] = kSlotOut;
        for (int s = 1; s <= no_wrestlers; ++s) StandAt(s, kAway);
        StandAt(b.man, b.at);
        StandAt(b.faced, b.facedAt);
        StandAt(b.behind, b.behindAt);
        pDir[b.man] = 0;
        keepBetween();
        ASSERT_TRUE(TakesOn(b.man, b.faced) && TakesOn(b.man, b.behind));
        matchTickObserver = keepBetween;
        EXPECT_EQ(stallsIn(StallKind::Flicker, 2 * kStallTicks), 0) << first(StallKind::Flicker);
        EXPECT_EQ(pDir[b.man], b.turns ? 1 : 0) << "at " << SaidOf(b.man);
        end();
        cpuIntensity = intensity;
    }
}

// ---- the second side's corner post in a Tag Team of ten ----------------------------------

namespace {

// Team 1 is slots 1 to 5, its legal man 5; team 2 slots 6 to 10, its legal man 10.
constexpr int kLegalMan = 5, kHisMan = 10;
// Inside the ring at the back right post, the other side's apron positions 2 and 4 on
// either side of him a few layers off (Tag Team 35803 in the ledger, ticks 1,566 to 2,053).
constexpr Spot kAtThePost{165.3f, 171.4f}, kHisManAt{0, 260};

// Every partner waits on his own side's apron, the keyboard's, calling for no tag; the
// other legal man stands in the middle of the ring and strikes nobody.
void partnersOnTheirAprons() {
    int next[3] = {0, 1, 6};
    for (const ApronPosition& p : ApronPositions()) WaitOnTheApron(next[p.team]++, p);
    for (int s = 1; s <= 9; ++s)
        if (s != kLegalMan) pControl[s] = kKeyboardControl;
    pControl[kHisMan] = kKeyboardControl;
}

void keepHisManStill() { HoldAround(kHisMan, kHisManAt, kWalkKeepTheBox); }

int g_lastRungs = 0;
Spot g_lastRungAt{};

}  // namespace

void Facing::atThePost() {
    rowToTheBell("Tag Team", 10);
    ASSERT_EQ(tmLegal[1], kLegalMan);
    ASSERT_EQ(tmLegal[2], kHisMan);
    partnersOnTheirAprons();
    StandAt(kHisMan, kHisManAt);
    StandAt(kLegalMan, kAtThePost);
    pDir[kLegalMan] = 0;
    pFoc[kLegalMan] = kHisMan;
    pWalkAtt[kLegalMan] = kWalkCloseIn;
    keepHisManStill();
    int apronMenInReach = 0;
    for (int s = 6; s <= 9; ++s) apronMenInReach += InReach(kLegalMan, s) ? 1 : 0;
    ASSERT_EQ(apronMenInReach, 2) << "the apron positions either side of the post";
}

// README, Known limits: 'A computer wrestler takes on no man waiting on the apron, whom no
// blow reaches.' The first side's legal man at the second side's corner post had that
// side's partners waiting on the apron on either side of him in his reach: he took them
// on, which set his focus on them every tick, and turned to the one behind him, which
// faced him away from the other, tick after tick, treading two or three pixels to and fro
// for up to twenty seconds (43 of 60 Tag Teams of ten in the ledger). No blow lands on a
// man on the apron, and he never went for the other legal man. Going for him from the
// post, his facing holds and he has him in reach within his walk and a rest and a turn.
TEST_F(Facing, AtTheSecondSidesPostOfATagTeamOfTenHeGoesForTheOtherLegalMan) {
    atThePost();
    // He goes for his man whatever a new attitude drawn now and then says; whom he goes
    // for is the game's to say.
    matchTickObserver = [] {
        if (pWalkAtt[kLegalMan] != kWalkStrikingRange) pWalkAtt[kLegalMan] = kWalkCloseIn;
        keepHisManStill();
    };
    const int allowed = WalkTicks(kLegalMan, kAtThePost, kHisManAt) + kRestAndTurns;
    StallWatchStart();
    int inReachAt = 0;
    for (int t = 1; t <= 2 * kStallTicks; ++t) {
        MatchFrame(false);
        StallWatchTick(t);
        if (inReachAt == 0 && InReach(kLegalMan, kHisMan)) inReachAt = t;
    }
    StallWatchEnd();
    EXPECT_EQ(StallsOf(StallKind::Flicker), 0) << first(StallKind::Flicker);
    EXPECT_GT(inReachAt, 0) << "he never came to his man: he stands at " << SaidOf(kLegalMan);
    EXPECT_LE(inReachAt, allowed);
    end();
}

// His getting free got him nowhere there either: each roam it sent him on, the attack
// scan took back on the tick it was taken, and the ladder's last way, the chase given up,
// came round every stay at the same spot (18 times in Tag Team 35803 of the ledger). Set
// on that rung at the post, his stay about to run out, the rung once taken gets him away
// from the spot before his next stay could run out.
TEST_F(Facing, AtTheSecondSidesPostOfATagTeamOfTenTheLaddersLastWayMovesHim) {
    atThePost();
    pGetFree[kLegalMan] = kWaySlipped;
    pWayX[kLegalMan] = kAtThePost.x;
    pWayY[kLegalMan] = kAtThePost.depth;
    pStayed[kLegalMan] = kStayTooLong;
    g_lastRungs = 0;
    wayObserver = [](const WayNote& note) {
        if (note.slot != kLegalMan || (note.way != WayTaken::Roam && note.way != WayTaken::AnotherMan)) return;
        ++g_lastRungs;
        g_lastRungAt = {note.x, note.depth};
    };
    // After his man until the rung is taken; from then on he goes as it sends him.
    matchTickObserver = [] {
        if (g_lastRungs == 0) {
            pFoc[kLegalMan] = kHisMan;
            if (pWalkAtt[kLegalMan] != kWalkStrikingRange) pWalkAtt[kLegalMan] = kWalkCloseIn;
        }
        keepHisManStill();
    };
    int awayAt = 0, rungAt = 0;
    for (int t = 1; t <= 2 * kStayTooLong && awayAt == 0; ++t) {
        MatchFrame(false);
        if (g_lastRungs > 0 && rungAt == 0) rungAt = t;
        const bool away = std::fabs(wX[kLegalMan] - g_lastRungAt.x) > kStayReach ||
                          std::fabs(pY[kLegalMan] - g_lastRungAt.depth) > kStayReach;
        if (rungAt > 0 && away) awayAt = t;
    }
    ASSERT_GT(rungAt, 0) << "the last way was never taken: he stands at " << SaidOf(kLegalMan);
    EXPECT_GT(awayAt, 0) << "the last way taken " << g_lastRungs << " times, he stands at " << SaidOf(kLegalMan);
    EXPECT_LE(awayAt - rungAt, kStayTooLong);
    EXPECT_EQ(g_lastRungs, 1);
    end();
}
