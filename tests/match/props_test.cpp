// The props between the wrestlers' passes: carried things go where their carriers go,
// fires flicker and burn out, and letting go puts each thing down at the feet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/anims.h"
#include "anim/props_in_hand.h"
#include "combat/drop.h"
#include "combat/props.h"
#include "match/match_fixture.h"
#include "platform/audio.h"
#include "state/items.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/styles.h"
#include "state/weapons.h"

namespace {

// Kind numbers as the tests use them: chair and tacks index weapon kinds through weapType, while
// wooden table and ladder index item kinds through iType, iCarryOff1, iCarryOff2 and iTop.
constexpr int kChair = 1, kTacks = 8;
constexpr int kWoodenTable = 1, kLadder = 7;

// Slot 1 is the one wrestler every case needs. Props are built around him with Item and Weapon,
// which append to the item and weapon lists.
class Props : public MatchTest {
protected:
    // The counts go back to zero so the first Item or Weapon call after SetUp gets index 1. The
    // cases call SetUp again at their top for an empty scene and an empty play log. A speed of 1.0
    // against a default of 1.8 lets the drop case tell whether the own speed came back.
    void SetUp() override {
        MatchTest::SetUp();
        no_items = no_weaps = 0;
        wX[1] = 40.0f;
        pY[1] = 260.0f;
        pZ[1] = 260;
        pDir[1] = 1;
        pStandStyle[1] = 2;
        pRunStyle[1] = 3;
        pDefSpeed[1] = 1.8f;
        pSpeed[1] = 1.0f;
        plat::clearPlayLog();
    }
    // The item shows a frame equal to its state and lies at (-100, 300). A carrier above 0 also
    // gets pCarrying pointing back, so the link runs both ways as a real pick-up would leave it.
    static int Item(int kind, int state, int carrier) {
        const int k = ++no_items;
        iType[k] = kind;
        iState[k] = iFrame[k] = state;
        iX[k] = -100.0f;
        iY[k] = 300.0f;
        iCarrier[k] = carrier;
        if (carrier > 0) pCarrying[carrier] = k;
        return k;
    }
    // The weapon lies at (100, 200), and a carrier's pHolding is linked the same way.
    static int Weapon(int kind, int carrier) {
        const int w = ++no_weaps;
        weapType[w] = kind;
        weapX[w] = 100.0f;
        weapY[w] = 200.0f;
        weapCarrier[w] = carrier;
        if (carrier > 0) pHolding[carrier] = w;
        return w;
    }
    // Only the file name is kept, so "sfx/shuffle.ogg" compares as "shuffle.ogg". With no slash,
    // rfind gives npos, and npos + 1 wraps to 0, keeping the whole path.
    static std::vector<std::string> Played() {
        std::vector<std::string> files;
        for (const plat::PlayRecord& r : plat::playLog()) files.push_back(r.path.substr(r.path.rfind('/') + 1));
        return files;
    }
};

}  // namespace

TEST_F(Props, CarriedThingsGoWhereTheirCarrierGoes) {
    struct Case {
        const char* what;
        int state;
        bool broken;   // held at the broken height
    };
    // Broken and burning ladders are both held at the broken height, iCarryOff2; only a whole one
    // rides at iCarryOff1.
    const Case cases[] = {{"whole", kIntact, false}, {"broken", kBroken, true}, {"burning", kBurning, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const int k = Item(kLadder, c.state, 1);
        // Small offsets are set on purpose; the tolerance of 2 either side below leaves room for
        // them.
        iXOff[k] = 1.5f;
        iYOff[k] = -1.0f;
        UpdateItems();
        const int lift = c.broken ? iCarryOff2[kLadder] : iCarryOff1[kLadder];
        EXPECT_EQ(iDir[k], 1);
        // 262 is two past the carrier's own layer of 260.
        EXPECT_EQ(iZ[k], 262) << "in front of its carrier";
        EXPECT_GE(iX[k], 40.0f - 2.0f);
        EXPECT_LT(iX[k], 40.0f + 2.0f);
        EXPECT_GE(iY[k], 260.0f - static_cast<float>(lift) - 2.0f);
        EXPECT_LT(iY[k], 260.0f - static_cast<float>(lift) + 2.0f);
    }
    // After the loop, SetUp has reset the weapon count, so this is weapon 1. Unlike an item, it
    // sits exactly at the carrier's feet, with no lift.
    const int w = Weapon(kChair, 1);
    UpdateWeapons();
    EXPECT_FLOAT_EQ(weapX[w], 40.0f);
    EXPECT_FLOAT_EQ(weapY[w], 260.0f);
    EXPECT_EQ(weapDir[w], 1);
}

TEST_F(Props, ThingsOnTheFloorStayAndLieOnTheirOwnLayer) {
    const int k = Item(kWoodenTable, kBroken, 0);
    // The frame is set apart from the state, so the update has to bring the shown frame back to
    // broken.
    iFrame[k] = kIntact;
    const int w = Weapon(kChair, 0);
    UpdateItems();
    UpdateWeapons();
    EXPECT_FLOAT_EQ(iX[k], -100.0f);
    EXPECT_EQ(iZ[k], 300);
    EXPECT_EQ(iFrame[k], kBroken) << "a broken item shows so";
    EXPECT_FLOAT_EQ(weapX[w], 100.0f);
    EXPECT_FLOAT_EQ(weapY[w], 200.0f);
}

TEST_F(Props, AFireFlickersBurnsOutAndFallsSilent) {
    const int k = Item(kWoodenTable, kBurning, 0);
    // A fire is lit here with a sound already playing on its channel.
    iFrame[k] = kIntact;   // set alight by a blast: still shows whole until it flickers
    chFire[k] = plat::playSound(sFire);
    ASSERT_TRUE(plat::channelPlaying(chFire[k]));
    // The channel is kept apart, since chFire may be changed once the fire dies.
    const plat::Channel fire = chFire[k];
    int ticks = 0;
    bool flickered = false;
    // The 20000 cap ends the loop if the fire never burns out.
    while (iState[k] == kBurning && ticks < 20000) {
        UpdateItems();
        flickered = flickered || iFrame[k] == kBurning;
        if (iState[k] == kBurning) {
            EXPECT_TRUE(iFrame[k] == kIntact || iFrame[k] == kBurning);
        }
        ++ticks;
    }
    ASSERT_EQ(iState[k], kBroken) << "burnt out";
    // A fire gone in under 10 updates may never have shown its burning frame.
    EXPECT_TRUE(flickered || ticks < 10);
    EXPECT_FALSE(plat::channelPlaying(fire));
    // One more update after burnout must keep the broken frame.
    UpdateItems();
    EXPECT_EQ(iFrame[k], kBroken);
}

TEST_F(Props, LettingGoPutsEachThingDownAtTheFeet) {
    struct Case {
        const char* what;
        bool item, weapon;
        int weaponKind;
        std::vector<std::string> wantSounds;
    };
    const Case cases[] = {
        {"nothing in hand", false, false, 0, {}},
        {"an item", true, false, 0, {"shuffle.ogg"}},
        {"a chair", false, true, kChair, {"shuffle.ogg"}},
        {"thumbtacks scatter", false, true, kTacks, {"shuffle.ogg", "tacks.ogg"}},
        {"an item and a weapon", true, true, kChair, {"shuffle.ogg", "shuffle.ogg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // 999 marks stance frames Drop did not touch, so the case with nothing in hand can show
        // that they stay.
        pStandFrame[1] = pRunFrame[1] = 999;
        const int k = c.item ? Item(kWoodenTable, kIntact, 1) : 0;
        const int w = c.weapon ? Weapon(c.weaponKind, 1) : 0;
        // An x off the carrier's 40 shows that a dropped item keeps its own x.
        if (k > 0) iX[k] = 41.0f;
        if (w > 0) weapX[w] = 40.0f;
        Drop(1);
        EXPECT_EQ(Played(), c.wantSounds);
        EXPECT_EQ(pCarrying[1], 0);
        EXPECT_EQ(pHolding[1], 0);
        const bool let = c.item || c.weapon;
        EXPECT_EQ(pStandFrame[1], let ? Stance[2] : 999);
        EXPECT_EQ(pRunFrame[1], let ? Stance[3] : 999);
        EXPECT_FLOAT_EQ(pSpeed[1], c.item ? 1.8f : 1.0f) << "only an item gives back the own speed";
        if (k > 0) {
            EXPECT_EQ(iCarrier[k], 0);
            EXPECT_FLOAT_EQ(iX[k], 41.0f);
            // An item is set down by its top: feet at 260, plus iTop for the table, plus 1.
            EXPECT_FLOAT_EQ(iY[k], 260.0f + static_cast<float>(iTop[kWoodenTable]) + 1.0f);
        }
        if (w > 0) {
            EXPECT_EQ(weapCarrier[w], 0);
            // A weapon lands 5 below the feet, whatever its kind.
            EXPECT_FLOAT_EQ(weapY[w], 265.0f);
        }
    }
}

TEST_F(Props, SettingABurningItemBackUpPutsItsFireOut) {
    // The set-up animation starts from its first tick. pReady 0 keeps the wrestler busy in it.
    pAnim[1] = kAnimSetItemUp;
    pAnimTim[1] = 0;
    pReady[1] = 0;
    const int k = Item(kWoodenTable, kBurning, 1);
    chFire[k] = plat::playSound(sFire);
    const plat::Channel fire = chFire[k];
    // kItemMendAt ticks of the animation mend the burning item and stop its fire channel. The 200
    // updates after show that it cannot burn out again.
    for (int t = 0; t < kItemMendAt; ++t) Anims(1);
    EXPECT_EQ(iState[k], kIntact);
    EXPECT_FALSE(plat::channelPlaying(fire));
    for (int t = 0; t < 200; ++t) UpdateItems();
    EXPECT_EQ(iState[k], kIntact) << "no fire left to burn out";
}
