// A body slam onto a wooden table in a whole headless match: the rules break the table on
// the slam's landing tick, while the slammed man is still coming down, so the table must
// be drawn caving in under him until he lies in it, and only then as a pile. Each tick of
// the crash is kept in the build tree (test-shots/table-crash-*.png) to be looked at.
#include <string>

#include "match/draw/breaking_items.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/whole_match_run.h"
#include "platform/display.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "state/anim_numbers.h"
#include "state/items.h"
#include "state/match_state.h"
#include "state/move_numbers.h"
#include "state/slots.h"
#include "support/test_support.h"

namespace {

constexpr int kPlayer = 1, kOpponent = 2, kReferee = 3;
constexpr long long kStart = 1, kBell = 300, kLength = 3000;
constexpr int kWoodenTable = 1, kTableSlot = 1;
// The body slam's card: the man comes down in front of the slammer and lands on tick
// 50, shows coming down from tick 51 and lies on the floor from tick 61.
// The table's middle, so that the slammer stands just off its end.
constexpr float kTableInFront = 80;
constexpr int kLandingTick = 50, kLyingFrom = 61;
constexpr float kRefereeAside = -120, kRefereeBehind = 50;
constexpr int kCaving = 3, kPile = 1;   // the table strip's cells

constexpr SlamKeys kSlam = SlamKeysAfter(kBell);

bool placed = false, tableDown = false;

// The table where the slam will throw him, at his depth, once the slam has begun (so the
// lock-up is not walked into it).
void putTableDown() {
    i[kTableSlot] = LoadItemImage(kWoodenTable);
    iType[kTableSlot] = kWoodenTable;
    iState[kTableSlot] = iFrame[kTableSlot] = iCarrier[kTableSlot] = iDir[kTableSlot] = 0;
    iX[kTableSlot] = wX[kPlayer] + kTableInFront;
    iY[kTableSlot] = pY[kOpponent];
    iZ[kTableSlot] = static_cast<int>(iY[kTableSlot]);
    no_items = kTableSlot;
}

void watch() {
    if (matchstate != 1) return;
    if (!placed) {
        placed = true;
        FaceToFaceInTheMiddle();
        movAUp[kPlayer] = kMoveBodySlam;
    }
    if (pAnim[kPlayer] != kAnimLockUp && pAnim[kPlayer] != kMoveBodySlam) HoldOpponentStill();
    // The referee kept at the back, out of the pictures.
    wX[kReferee] = kRefereeAside;
    pY[kReferee] = pY[kPlayer] - kRefereeBehind;
    if (!tableDown && pAnim[kPlayer] == kMoveBodySlam) {
        tableDown = true;
        putTableDown();
    }
}

class TableCrashMatch : public MatchTest {
protected:
    static void SetUpTestSuite() { SetUpTestSuiteWith(SlamScript(kStart, kSlam)); }
};

}  // namespace

TEST_F(TableCrashMatch, TheTableCavesInUnderTheSlammedManAndLiesInPiecesOnceHeLies) {
    KeyboardAgainstAComputerThatGrabs();
    WholeMatchRun run(kStart, 5, watch);
    int brokeOn = 0, firstCaving = 0, lastCaving = 0, pileFrom = 0;
    // Every frame is drawn: the cell shown is what the drawing saw happen.
    while (go == 0 && run.Ticks() < kLength && (brokeOn == 0 || pAnim[kPlayer] == kMoveBodySlam)) {
        MatchFrame(true);
        if (!tableDown || pAnim[kPlayer] != kMoveBodySlam) continue;
        const int t = pAnimTim[kPlayer];
        if (brokeOn == 0 && iState[kTableSlot] != 0) brokeOn = t;
        const int cell = ItemCellShown(kTableSlot, plat::tickCount());
        if (cell == kCaving) lastCaving = t, firstCaving = firstCaving ? firstCaving : t;
        if (cell == kPile && pileFrom == 0) pileFrom = t;
        if (t >= kLandingTick - 2 && t <= kLyingFrom + 2)
            plat::saveScreenshot(testing_support::shotFolder() + "table-crash-t" + std::to_string(t) + ".png");
    }
    run.Leave();

    ASSERT_EQ(brokeOn, kLandingTick) << "the slam lands on the table and breaks it";
    EXPECT_EQ(firstCaving, kLandingTick + 1) << "caving in as he comes down onto it";
    EXPECT_GE(lastCaving, kLyingFrom - 1) << "caving in while he comes down";
    EXPECT_EQ(pileFrom, lastCaving + 1) << "in pieces once he lies";
    EXPECT_LE(pileFrom, kLyingFrom + 1);
}
