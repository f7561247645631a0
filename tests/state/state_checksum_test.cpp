/*
 * Checks that StateChecksum moves when any value that should count changes, and stays put for
 * media handles, drawn text and the frame table's art values. Each check resets every state table
 * through clearAll, takes the sum as a base, changes one value, compares, and puts the value back
 * so the next check starts from the same base. Parts registered with AddStateChecksumPart feed the
 * same sum. StateHasher must tell values apart by where each one ends, not only by their joined
 * content.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "state/explosions.h"
#include "state/frame_table.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/state_checksum.h"
#include "state/teams.h"
#include "state/weapons.h"

namespace {

// Refills every table the sum reads, so a value left by an earlier test or case cannot shift the
// base.
void clearAll() {
    CreateSlotArrays();
    CreateMatchStateArrays();
    CreateTeamArrays();
    FillItemTables();
    FillWeaponTables();
    CreateExplosionSlots();
    ClearFrameTable();
}

}  // namespace

TEST(StateChecksum, EveryPerSlotFieldCounts) {
    clearAll();
    const std::uint64_t base = StateChecksum();
    EXPECT_EQ(StateChecksum(), base);
    for (const SlotArray& a : AllSlotArrays()) {
        // Two slot indices per array, so a sum that covered only the first used entry would still
        // fail here.
        for (int s : {1, 30}) {
            if (a.ints) a.ints[s] = 1;
            if (a.reals) a.reals[s] = 0.5f;
            if (a.texts) a.texts[s] = "x";
            // The checksummed flag decides the expectation: a flagged array must move the sum, and
            // any other array must leave it unchanged.
            if (a.checksummed)
                EXPECT_NE(StateChecksum(), base) << a.name << "[" << s << "]";
            else
                EXPECT_EQ(StateChecksum(), base) << a.name << " is a media handle or drawn text";
            // Zero and empty are what clearAll left, so each array's change is measured against
            // the same base; the check after the loop confirms it.
            if (a.ints) a.ints[s] = 0;
            if (a.reals) a.reals[s] = 0.0f;
            if (a.texts) a.texts[s].clear();
        }
    }
    EXPECT_EQ(StateChecksum(), base);
}

TEST(StateChecksum, MatchTeamPropAndSettingChangesCount) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"pMatchState", [] { pMatchState[2] = 1; }}, {"pTeam", [] { pTeam[30] = 2; }},
        {"pChaosTim", [] { pChaosTim[1] = 500; }},   {"tmLegal", [] { tmLegal[2] = 3; }},
        {"tmPos4", [] { tmPos4[1] = 6; }},           {"iX", [] { iX[kMaxItems] = 3.0f; }},
        {"iState", [] { iState[1] = 2; }},           {"pCarrying", [] { pCarrying[3] = 1; }},
        {"weapY", [] { weapY[kMaxWeapons] = 1.0f; }}, {"weapCarrier", [] { weapCarrier[5] = 2; }},
        {"pHolding", [] { pHolding[4] = 1; }},       {"exTim", [] { exTim[3] = 60; }},
        {"exSlot", [] { exSlot = 2; }},              {"no_items", [] { no_items = 7; }},
        {"matchtype", [] { matchtype = 4; }},        {"teams", [] { teams = 2; }},
        {"maxHealth", [] { maxHealth = 100; }},
    };
    for (const Change& c : changes) {
        clearAll();
        // These scalars and exSlot are put back by hand after each case, so one case's change
        // cannot reach the next case's base.
        const int savedItems = no_items, savedType = matchtype, savedTeams = teams;
        const std::uint64_t base = StateChecksum();
        c.apply();
        EXPECT_NE(StateChecksum(), base) << c.what;
        no_items = savedItems;
        matchtype = savedType;
        teams = savedTeams;
        exSlot = 0;
    }
    clearAll();
    const std::uint64_t base = StateChecksum();
    i[1] = 77;          // media handles do not count
    weap[2] = 78;
    chFire[1] = 5;
    EXPECT_EQ(StateChecksum(), base);
    // Nor the frame table's art values, which a talking face writes into as it changes:
    // the face itself is the slot's pTalkHead.
    const int face = fHeadF[1];
    // Saved so that both art values can be restored after the test moves them by one and by three.
    const float waist = fBodyY[720];
    fHeadF[1] = face + 1;
    fBodyY[720] = waist + 3.0f;
    EXPECT_EQ(StateChecksum(), base);
    fHeadF[1] = face;
    fBodyY[720] = waist;
}

namespace {
int g_extra = 0;
// Reads g_extra whenever the sum runs, so changing g_extra between calls shows whether the
// registered part is used.
void hashExtra(StateHasher& h) { h.add(g_extra); }
}  // namespace

TEST(StateChecksum, PartsOwnedElsewhereCanBeAdded) {
    clearAll();
    AddStateChecksumPart(hashExtra);
    // Registered twice; the test only checks that the sum follows g_extra and returns to its base.
    AddStateChecksumPart(hashExtra);
    g_extra = 0;
    const std::uint64_t base = StateChecksum();
    g_extra = 1;
    EXPECT_NE(StateChecksum(), base);
    g_extra = 0;
    EXPECT_EQ(StateChecksum(), base);

    // Values that only differ in where they sit give different sums.
    StateHasher a, b;
    // "ab" then "c" and "a" then "bc" join to the same text, so a sum over the joined text alone
    // would make both hashers equal.
    a.add(std::string("ab"));
    a.add(std::string("c"));
    b.add(std::string("a"));
    b.add(std::string("bc"));
    EXPECT_NE(a.value(), b.value());
}
