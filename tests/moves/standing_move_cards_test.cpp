// The standing moves from 127 on and the special moves, played from their cards: the
// worked impacts of their own numbers, the side each steering window lands the victim on, and the botch that
// leaves both facing +x on the tick the card rolls it.
#include <string>

#include "anim/anims.h"
#include "state/anim_numbers.h"
#include "state/slots.h"
#include "hold_fixture.h"

namespace {

// Attributes no roll can fail on: a botch needs one chance in (attribute / divisor).
constexpr int kSureHands = 1000000;

void sureHands(int slot) { attStr[slot] = attSkl[slot] = attAgl[slot] = kSureHands; }

// The pair of the holds' tests, with its ears: nothing here is a hold.
class StandingMoveTest : public HoldTest {};

}  // namespace

TEST_F(StandingMoveTest, WorkedImpactsOfTheStandingAndSpecialMovesFromTheirOwnNumbers) {
    struct Case {
        int move, health, special;
        int wantHealth, wantDownTime, wantBudget;
    };
    const Case cases[] = {
        {133, 150, 0, 142, 174, 1000}, {133, 150, 1, 137, 237, 700}, {138, 150, 0, 142, 174, 1000},
        {137, 150, 0, 144, 168, 1000}, {134, 150, 0, 145, 110, 1000}, {135, 150, 0, 145, 110, 1000},
        {136, 150, 0, 145, 110, 1000}, {140, 100, 0, 91, 327, 1000},  {140, 100, 1, 86, 441, 700},
        {142, 100, 0, 96, 208, 1000},  {145, 100, 0, 92, 324, 1000},  {145, 100, 1, 87, 437, 700},
        {149, 100, 0, 92, 216, 1000},  {149, 100, 1, 92, 216, 1000},
        // The special moves: the special state adds its bonus to the heavy ones only, and
        // every special move spends 300 whether or not the attacker is in it.
        {250, 100, 0, 85, 540, 700},  {251, 100, 0, 88, 528, 700},  {252, 150, 0, 141, 177, 1000},
        {252, 150, 1, 136, 241, 700}, {253, 150, 0, 142, 234, 1000}, {253, 150, 1, 137, 297, 700},
        {254, 150, 0, 135, 340, 700}, {254, 150, 1, 135, 340, 700}, {255, 150, 0, 135, 340, 700},
        {256, 150, 0, 137, 332, 700}, {257, 150, 0, 141, 177, 1000}, {257, 150, 1, 136, 241, 700},
        {258, 150, 0, 140, 320, 700}, {259, 100, 1, 85, 540, 700},  {260, 100, 1, 85, 540, 700},
        {261, 100, 1, 85, 540, 700},  {262, 100, 1, 85, 540, 700},  {263, 100, 1, 85, 540, 700},
        {264, 100, 0, 91, 327, 1000}, {264, 100, 1, 86, 441, 700},  {265, 100, 0, 95, 280, 1000},
        {265, 100, 1, 90, 390, 700},  {266, 120, 0, 110, 270, 1000}, {266, 120, 1, 105, 365, 700},
        {267, 120, 0, 110, 270, 1000}, {268, 120, 1, 105, 460, 700}, {269, 100, 0, 85, 540, 700},
        {271, 100, 0, 85, 540, 700},
        // The frog splash's blow, the first of its two impacts.
        {270, 100, 0, 95, 210, 1000}, {270, 100, 1, 90, 320, 700},
    };
    for (const Case& c : cases) {
        SetUp();
        sureHands(kHolder);
        pHealth[kVictim] = c.health;
        pSpecial[kHolder] = c.special;
        pSpecialTim[kHolder] = 1000;
        StartLinkedMove(kHolder, kVictim, c.move);
        for (int t = 0; t < 200 && pDown[kVictim] == 0; ++t) Step();
        SCOPED_TRACE("move " + std::to_string(c.move) + " special " + std::to_string(c.special));
        EXPECT_EQ(pHealth[kVictim], c.wantHealth);
        EXPECT_EQ(pDT[kVictim], c.wantDownTime);
        EXPECT_EQ(pSpecialTim[kHolder], c.wantBudget);
        EXPECT_EQ(pHP[kVictim], 0);
    }
}

// Left is -x on the screen: the victim lands on the side of the arrow held, and both
// arrows count as right.
TEST_F(StandingMoveTest, TheArrowHeldInASteeringWindowIsTheSideTheVictimLandsOn) {
    struct Case {
        int move, start;
        int left, right;
        float landsAt;   // from the attacker's start x
    };
    const Case cases[] = {
        {127, 0, 1, 0, -39},  {127, 1, 0, 1, 39},   {129, 0, 1, 0, -123}, {129, 1, 0, 1, 123},
        {133, 0, 1, 0, -103}, {138, 0, 1, 0, -47},  {140, 0, 1, 0, -68},  {141, 1, 0, 1, 68},
        {145, 0, 1, 0, -81},  {147, 1, 1, 0, -123}, {149, 1, 1, 0, -68},  {138, 0, 1, 1, 47},
        // The special moves' windows.
        {251, 0, 1, 0, -62},  {256, 0, 1, 0, -79},  {256, 1, 0, 1, 79},   {260, 0, 1, 0, -55},
        {261, 0, 1, 0, -70},  {262, 0, 1, 0, -91},  {263, 1, 0, 1, 66},   {265, 0, 1, 0, -65},
        {266, 0, 1, 0, -43},  {267, 1, 0, 1, 23},   {268, 0, 1, 0, -71},  {271, 0, 1, 0, -112},
        {271, 1, 1, 1, 112},  {262, 0, 1, 1, 91},
    };
    for (const Case& c : cases) {
        SetUp();
        sureHands(kHolder);
        pDir[kHolder] = c.start;
        pControl[kHolder] = 1;
        cLeft[kHolder] = c.left;
        cRight[kHolder] = c.right;
        StartLinkedMove(kHolder, kVictim, c.move);
        for (int t = 0; t < 300 && pAnim[kHolder] == c.move; ++t) Step();
        SCOPED_TRACE("move " + std::to_string(c.move) + " start facing " + std::to_string(c.start));
        EXPECT_EQ(pAnim[kVictim], kAnimLying);
        EXPECT_FLOAT_EQ(wX[kVictim] - pInitX[kHolder], c.landsAt);
    }
}

// A botch certain for the attribute given falls on the card's tick, with nothing of the
// impact: both stun points emptied, both facing +x, and the pose of the rows before it.
TEST_F(StandingMoveTest, ACertainBotchComesOnItsTickAndLeavesBothFacingPlusX) {
    struct Case {
        int move;
        int* attribute;
        int value, tick;
        int holderFrame, victimFrame;
    };
    const Case cases[] = {
        {127, attSkl, 39, 80, 730, 758}, {133, attStr, 39, 80, 730, 758}, {132, attSkl, 19, 30, 726, 908},
        {147, attSkl, 19, 70, 728, 833}, {143, attSkl, 19, 40, 764, 729}, {149, attStr, 19, 45, 720, 727},
        // The special moves' botches follow the same frame.
        {252, attSkl, 19, 60, 729, 724}, {253, attSkl, 19, 70, 732, 908}, {257, attSkl, 15, 30, 726, 724},
        {264, attSkl, 19, 30, 726, 724}, {265, attSkl, 39, 50, 728, 888}, {266, attStr, 9, 85, 49, 317},
        {267, attStr, 5, 85, 49, 317},
    };
    for (const Case& c : cases) {
        SetUp();
        sureHands(kHolder);
        c.attribute[kHolder] = c.value;
        pDir[kHolder] = 1;
        StartLinkedMove(kHolder, kVictim, c.move);
        for (int t = 1; t < c.tick; ++t) Anims(kHolder);
        ASSERT_EQ(pAnimTim[kHolder], c.tick - 1);
        Anims(kHolder);
        SCOPED_TRACE("move " + std::to_string(c.move));
        EXPECT_EQ(pAnimTim[kHolder], 0);
        EXPECT_EQ(pHP[kHolder], 0);
        EXPECT_EQ(pHP[kVictim], 0);
        EXPECT_EQ(pDir[kHolder], 0);
        EXPECT_EQ(pDir[kVictim], 0);
        EXPECT_EQ(pFrame[kHolder], c.holderFrame);
        EXPECT_EQ(pFrame[kVictim], c.victimFrame);
        EXPECT_EQ(pHealth[kVictim], 200);
        EXPECT_EQ(pDown[kVictim], 0);
    }
}

// Once both lie flat before the end, the match's blocking test sees them where they lie.
TEST_F(StandingMoveTest, RowsAtRestMarkWhereBothLieOnEveryTick) {
    struct Case {
        int move, restsAfter;
    };
    for (const Case& c : {Case{132, 70}, Case{143, 75}}) {
        SetUp();
        sureHands(kHolder);
        pDir[kHolder] = 1;
        StartLinkedMove(kHolder, kVictim, c.move);
        for (int t = 1; t <= c.restsAfter; ++t) Step();
        SCOPED_TRACE("move " + std::to_string(c.move));
        EXPECT_NE(pOldX[kHolder], wX[kHolder]);
        Step();
        EXPECT_EQ(pFrame[kHolder], 372);
        EXPECT_FLOAT_EQ(pOldX[kHolder], wX[kHolder]);
        EXPECT_FLOAT_EQ(pOldX[kVictim], wX[kVictim]);
        EXPECT_FLOAT_EQ(pOldY[kHolder], 250);
        EXPECT_FLOAT_EQ(pOldY[kVictim], 250);
    }
}
