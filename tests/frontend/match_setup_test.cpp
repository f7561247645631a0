/*
 * Tests the match setup menu and the preset functions behind it. Every row of kMatchList names a
 * preset, and ApplyMatchPreset writes that preset into the shared settings. ApplyMatchBounds wraps
 * or clamps the settings, and GetMatch wraps the preset number. The menu tests open a
 * MatchSetupMenu with a 44-wrestler roster and drive its tick through the menu_test helpers,
 * checking focus wrapping, the ten-tick key repeat, the six-tick pause after a random pick, and
 * the delayed leave keys.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "frontend/match_presets.h"
#include "frontend/match_setup.h"
#include "menu_driver.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/image_catalogue.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/promos.h"
#include "state/roster.h"
#include "state/weapons.h"

using namespace menu_test;

namespace {

// The sixteen settings a preset writes, read back in preset order.
MatchPreset ReadSettings() {
    // The braces fill MatchPreset in field order, so the order of these globals must match the
    // struct's.
    return {no_wrestlers, no_refs, matchtype, rules, teams, blasttim, gastim, pins,
            subs,         kos,     injs,      bleeds, optChamps, timelim, no_items, no_weaps};
}

// Every field starts at -7 before a preset is applied, so a field the preset fails to write still
// holds -7 and breaks the comparison with kMatchPresets.
void ScrambleSettings() {
    no_wrestlers = no_refs = matchtype = rules = teams = blasttim = gastim = -7;
    pins = subs = kos = injs = bleeds = optChamps = timelim = no_items = no_weaps = -7;
}

MatchSetupMenu Opened() {
    // A roster of 44 is large enough that no preset's wrestler count exceeds it.
    no_chars = 44;
    MatchSetupMenu menu;
    menu.open();
    return menu;
}

// The settings that tell the match types apart, as one snapshot: a difference prints
// both whole.
struct Telling {
    int wrestlers, matchtype, rules, teams, pins, subs, timelim, items, weaps;
    bool operator==(const Telling&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Telling& t) {
    return out << t.wrestlers << " wrestlers, type " << t.matchtype << ", rules " << t.rules << ", teams " << t.teams
               << ", pins " << t.pins << ", submissions " << t.subs << ", time limit " << t.timelim << ", items "
               << t.items << ", weapons " << t.weaps;
}

Telling tellingOf(const MatchPreset& p) {
    return {p.wrestlers, p.matchtype, p.rules, p.teams, p.pins, p.subs, p.timelim, p.items, p.weaps};
}

}  // namespace

// Each want lists the Telling fields in order: wrestlers, type, rules, teams, pins, subs, time
// limit, items, weapons.
TEST(MatchPresets, EveryRowWritesAllSixteenSettingsOfItsMatchType) {
    // In the order of the list.
    struct Case {
        const char* row;
        Telling want;
    } cases[] = {
        {"One on One", 2, 4, 1, 0, 1, 1, 15, 0, 0},   {"Free for All", 3, 1, 1, 0, 1, 1, 30, 0, 0},
        {"Four Corners", 4, 1, 1, 0, 1, 1, 30, 0, 0}, {"Two on Two", 4, 4, 1, 1, 1, 1, 30, 0, 0},
        {"Tag Team", 4, 1, 1, 2, 1, 1, 30, 0, 0},     {"Submission", 2, 1, 2, 0, 0, 1, 15, 0, 0},   {"Best of Three", 2, 2, 1, 0, 1, 1, 0, 0, 0},
        {"Iron Man", 2, 3, 0, 0, 1, 1, 15, 0, 0},     {"Deathmatch", 2, 4, 0, 0, 0, 0, 0, 4, 6},
        {"First Blood", 2, 4, 0, 0, 0, 0, 0, 0, 1},   {"Street Fight", 2, 1, 0, 0, 1, 1, 0, 2, 4},
        {"Battle Royal", 8, 4, 0, 0, 1, 1, 0, 0, 0},
    };
    // The table must have one case per menu row, so a new row cannot go untested.
    ASSERT_EQ(std::size(cases), size_t(kMatchRows));
    MatchSetupMenu menu = Opened();
    for (int row = 0; row < kMatchRows; ++row) {
        const Case& c = cases[row];
        EXPECT_STREQ(kMatchList[row].text, c.row);
        ScrambleSettings();
        menu.focus = row;
        menu.repeat = {};
        // One tick with nothing pressed applies the focused row's preset and sets match.
        Hold(menu, Keys());
        const MatchPreset got = ReadSettings();
        EXPECT_EQ(tellingOf(got), c.want) << c.row;
        EXPECT_EQ(got.refs, 1) << c.row;
        // Every preset uses one referee and leaves the blast timer, gas timer and champions at
        // zero.
        EXPECT_EQ(got.blasttim + got.gastim + got.champs, 0) << c.row;
        EXPECT_TRUE(got == kMatchPresets[match]) << c.row << ": every field written, none left over";
    }
}

// Every preset must apply, and no two rows may share a preset number or a picture; pictures must
// lie in 0..kMatchPictures-1.
TEST(MatchPresets, EveryRowSelectsItsOwnPresetAndPicture) {
    std::set<int> presets;
    for (const MatchRow& row : kMatchList) {
        EXPECT_TRUE(ApplyMatchPreset(row.preset)) << row.text;
        presets.insert(row.preset);
    }
    EXPECT_EQ(presets.size(), size_t(kMatchRows));
    std::set<int> pictures;
    for (const MatchRow& row : kMatchList) {
        EXPECT_GE(row.picture, 0) << row.text;
        EXPECT_LT(row.picture, kMatchPictures) << row.text;
        pictures.insert(row.picture);
    }
    EXPECT_EQ(pictures.size(), size_t(kMatchRows)) << "no two rows share a picture";
}

// Only the Deathmatch replaces the item set with kTablesAndLadders and the weapon set with 1. The
// other rows leave the 3 and 8 set here untouched.
TEST(MatchPresets, TheDeathmatchLaysOutTheTablesLaddersAndChairsItPromises) {
    FillItemTables();
    for (const MatchRow& row : kMatchList) {
        SCOPED_TRACE(row.text);
        optItems = 3;
        optWeaps = 8;
        ApplyMatchPreset(row.preset);
        const bool deathmatch = std::string(row.text) == "Deathmatch";
        EXPECT_EQ(optItems, deathmatch ? kTablesAndLadders : 3) << "the others keep the player's choice";
        EXPECT_EQ(optWeaps, deathmatch ? 1 : 8);
        if (deathmatch) {
            EXPECT_EQ(textItemSet[optItems], "Tables & Ladders");
        }
    }
}

// GetMatch always returns 0. Negative numbers become no_matches, and numbers above it become 0, so
// -50 gives no_matches and 99 gives 0.
TEST(MatchPresets, GetMatchKeepsThePresetNumberInRange) {
    struct Case {
        int in, out;
    } cases[] = {{-1, no_matches}, {-50, no_matches}, {0, 0}, {9, 9}, {no_matches, no_matches}, {15, 0}, {99, 0}};
    for (const Case& c : cases) {
        match = c.in;
        EXPECT_EQ(GetMatch(), 0);
        EXPECT_EQ(match, c.out) << c.in;
    }
}

// Match 12 has no preset, so only the bounds act. Wrapping settings go to the other end (cage -1
// gives 1, teams -1 gives 2, rules 3 gives 0), while stopping ones clamp (gastim 25 gives 20,
// timelim 61 gives 60).
TEST(MatchPresets, ANumberWithoutAPresetLeavesTheSettingsToTheBounds) {
    no_chars = 44;
    match = 12;
    no_wrestlers = 30;
    no_refs = 0;
    matchtype = 10;
    optCage = -1;
    rules = 3;
    teams = -1;
    pins = 2;
    blasttim = -3;
    gastim = 25;
    timelim = 61;
    optChamps = 5;
    promo = no_promos + 1;
    EXPECT_FALSE(ApplyMatchPreset(match));
    ApplyMatchBounds();
    EXPECT_EQ(no_wrestlers, 20);
    EXPECT_EQ(no_refs, 1);
    EXPECT_EQ(matchtype, 0);
    EXPECT_EQ(optCage, 1);
    EXPECT_EQ(rules, 0);
    EXPECT_EQ(teams, 2);
    EXPECT_EQ(pins, 0);
    EXPECT_EQ(blasttim, 0);
    EXPECT_EQ(gastim, 20);
    EXPECT_EQ(timelim, 60);
    EXPECT_EQ(optChamps, 0);
    EXPECT_EQ(promo, 0);

    // The roster size caps the wrestler count, so 8 wrestlers with 5 characters give 5.
    no_chars = 5;
    no_wrestlers = 8;
    ApplyMatchBounds();
    EXPECT_EQ(no_wrestlers, 5) << "never more wrestlers than the roster holds";
}

// Opening the menu clears promo at once. The first tick then applies preset 0 over the scrambled
// settings.
TEST(MatchSetup, EachVisitStartsOnOneOnOneWithItsPresetAndNoPromo) {
    promo = 12;
    MatchSetupMenu menu = Opened();
    EXPECT_EQ(promo, 0);
    ScrambleSettings();
    Hold(menu, Keys());
    EXPECT_EQ(menu.focus, 0);
    EXPECT_EQ(match, 0);
    EXPECT_TRUE(ReadSettings() == kMatchPresets[0]);
}

TEST(MatchSetup, RowsWrapAndHeldKeysMoveEveryTenTicks) {
    MatchSetupMenu menu = Opened();
    Hold(menu, Up());
    EXPECT_EQ(menu.focus, kMatchRows - 1) << "Up on One on One goes to Battle Royal";
    EXPECT_STREQ(kMatchList[menu.focus].text, "Battle Royal");
    EXPECT_EQ(match, kMatchList[kMatchRows - 1].preset);
    // Down held for 9 ticks after the Up does not move yet; the tenth tick moves it and wraps to
    // row 0.
    Hold(menu, Down(), 9);
    EXPECT_EQ(menu.focus, kMatchRows - 1);
    Hold(menu, Down());
    EXPECT_EQ(menu.focus, 0) << "Down on Battle Royal goes to One on One";
    Hold(menu, Keys(), 10);
    // After ten idle ticks, Space sets the counter to 6, so five ticks of Down leave 1.
    Hold(menu, Space());
    Hold(menu, Down(), 5);
    EXPECT_EQ(menu.repeat.ticks(), 1) << "a random pick pauses six ticks";
}

TEST(MatchSetup, SpaceNeverPicksTheLastRowAndOnItOnlyPauses) {
    // Over 400 seeded draws every row but the last is picked, and Space on the last row changes
    // nothing but sets the six-tick pause.
    plat::seedRandom(5);
    MatchSetupMenu menu = Opened();
    std::set<int> seen;
    for (int n = 0; n < 400; ++n) {
        menu.repeat = {};
        Hold(menu, Space());
        seen.insert(menu.focus);
    }
    EXPECT_EQ(seen.size(), size_t(kMatchRows - 1));
    EXPECT_FALSE(seen.count(kMatchRows - 1));
    menu.focus = kMatchRows - 1;
    menu.repeat = {};
    Hold(menu, Space());
    EXPECT_EQ(menu.focus, kMatchRows - 1);
    EXPECT_EQ(menu.repeat.ticks(), 6);
}

TEST(MatchSetup, LeavesOnlyAfterTheDelayReturnForTheArenaEscForTheTitle) {
    struct Case {
        MenuKeys keys;
        int go, screen;
    } cases[] = {{Return(), 1, kScreenArenaSetup}, {Esc(), -1, kScreenTitles}};
    for (const Case& c : cases) {
        MatchSetupMenu menu = Opened();
        // After kLeaveDelay ticks go is still 0; one more tick sets 1 for Return or -1 for Esc,
        // and leave then picks the arena or title screen and clears promo.
        Hold(menu, c.keys, kLeaveDelay);
        EXPECT_EQ(go, 0);
        Hold(menu, c.keys);
        EXPECT_EQ(go, c.go);
        menu.leave();
        EXPECT_EQ(screen, c.screen);
        EXPECT_EQ(promo, 0);
    }
}
