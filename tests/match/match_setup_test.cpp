// Match set-up from the settings: slots and jobs, teams, start places, costumes,
// appended managers and the promo speaker, weapons brought, items and weapons laid out,
// and what the last match must not leave behind.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <ostream>
#include <set>

#include "frontend/team_setup.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_media.h"
#include "match/match_start.h"
#include "platform/random.h"
#include "state/arena_geometry.h"
#include "state/career_state.h"
#include "state/explosions.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/promos.h"
#include "state/roster.h"
#include "state/slots.h"
#include "state/state_checksum.h"
#include "state/styles.h"
#include "state/teams.h"
#include "state/weapons.h"

namespace {

// A slot's weapon in hand and the pose it sets, as one snapshot: a difference prints both
// whole.
struct InHand {
    // Each field is read through the slot: weapon is pHolding[s], while kind and carrier are that
    // weapon's entries in weapType and weapCarrier, and standFrame is the slot's pStandFrame.
    int weapon, kind, carrier, standFrame;
    // The defaulted comparison checks all four fields, so one EXPECT_EQ fails on any of them and
    // the printer below shows the other three beside it.
    bool operator==(const InHand&) const = default;
};

// GoogleTest finds this printer by argument lookup in this namespace; without it a failed
// comparison would print raw bytes.
std::ostream& operator<<(std::ostream& out, const InHand& h) {
    return out << "weapon " << h.weapon << " of kind " << h.kind << " carried by " << h.carrier << ", standing in frame "
               << h.standFrame;
}

// When the slot holds nothing, pHolding[s] is 0 and the kind and carrier come from entry 0 of the
// weapon tables.
InHand inHand(int s) { return {pHolding[s], weapType[pHolding[s]], weapCarrier[pHolding[s]], pStandFrame[s]}; }

// What an extra participant is set up as, likewise.
struct Participant {
    // These fields are pChar, pJob, pManaging, attWeapon, pOut and pInside, read in that order by
    // participant() below.
    int character, job, managing, weapon, out, inside;
    bool operator==(const Participant&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Participant& p) {
    return out << "character " << p.character << ", job " << p.job << ", managing " << p.managing << ", bringing weapon "
               << p.weapon << ", out " << p.out << ", inside " << p.inside;
}

Participant participant(int s) { return {pChar[s], pJob[s], pManaging[s], attWeapon[s], pOut[s], pInside[s]}; }

}  // namespace

class MatchSetUp : public MatchTest {
protected:
    // Appending managers and the speaker raises no_plays before the loop reads it, so the appended
    // slots are set up along with the card's own.
    void SetUpSlots() {
        SetUpMatchFlags();
        AppendManagersAndSpeaker();
        for (int s = 1; s <= no_plays; ++s) SetUpSlot(s);
    }
    // A match of all-computer wrestlers and a referee, with the sides the team set-up
    // opens, from a seed: its state's checksum some way in.
    static std::uint64_t playFromSeed(int teamsKind, int wrestlers, std::uint64_t seed) {
        // 600 ticks gives the left-over team tables time to change the state, so a difference
        // shows up in the checksum.
        constexpr int kTicks = 600;
        // Seeding comes before the card and the set-up, so the same seed draws the same choices
        // throughout.
        plat::seedRandom(seed);
        teams = teamsKind;
        Card(wrestlers, 1);
        no_items = no_weaps = 2;   // as the arena set-up leaves them: leaving a match resets them
        // Only a team match opens and counts the sides; with teams 0 the sides come from the slot
        // set-up alone.
        if (teams > 0) {
            OpenSides();
            CountSides();
        }
        SetUpMatch();
        for (int t = 0; t < kTicks; ++t) MatchFrame(false);
        // The checksum is taken before LeaveTheMatch, which resets part of the state that went
        // into it.
        const std::uint64_t sum = StateChecksum();
        // Leaving here makes the next call start the way a match after a real one does, which the
        // tag-match test depends on.
        LeaveTheMatch();
        return sum;
    }
};

TEST_F(MatchSetUp, JobsTeamsAndStartPlacesFollowTheSettings) {
    struct Case {
        const char* what;
        int entrances, teamsSetting;
    };
    // Each case changes the entrances and teams settings, and the checks below branch on the same
    // two values.
    const Case cases[] = {{"entrances, no teams", 1, 0}, {"no entrances, no teams", 0, 0}, {"no entrances, teams", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMatchState();
        optEntrances = c.entrances;
        teams = c.teamsSetting;
        Card(4, 2);
        // Sides are given before the set-up; with teams 0 the set-up replaces them with one side
        // per slot, as checked at pTeam[s] == s.
        for (int s = 1; s <= 4; ++s) pTeam[s] = s <= 2 ? 1 : 2;
        SetUpSlots();
        // Card(4, 2) makes four wrestlers in slots 1 to 4 and two more in slots 5 and 6, which
        // take job 1.
        ASSERT_EQ(no_plays, 6);
        for (int s = 1; s <= 6; ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(pJob[s], s <= 4 ? 0 : 1);
            if (teams == 0) {
                EXPECT_EQ(pTeam[s], s);
            }
            EXPECT_EQ(pReady[s], 1);
            EXPECT_EQ(pHealth[s], 200);
            EXPECT_EQ(pHeat[s], 50);
            EXPECT_EQ(lTop[s], 105);
            if (pJob[s] == 1) {
                EXPECT_EQ(pOut[s], 1);
                EXPECT_EQ(pInside[s], 1);
                // Well inside the side ropes, just in front of the back ones.
                EXPECT_GE(wX[s], kRingLeft + 50);
                EXPECT_LT(wX[s], kRingRight - 50);
                EXPECT_GE(pY[s], kRingBack + 5);
                EXPECT_LT(pY[s], kRingBack + 30);
                EXPECT_EQ(pEnterPos[s], 0);
            } else if (c.entrances == 1) {
                EXPECT_EQ(pOut[s], 0);
                EXPECT_EQ(pOutTim[s], 500);
                EXPECT_FLOAT_EQ(wX[s], -650.0f);
                EXPECT_FLOAT_EQ(pY[s], 190.0f);
                EXPECT_EQ(pEnterPos[s], s);
            } else {
                EXPECT_EQ(pOut[s], 1);
                EXPECT_EQ(pOutTim[s], 0);
                EXPECT_EQ(pInside[s], 1);
                EXPECT_GE(pY[s], 180.0f);
                EXPECT_LT(pY[s], 300.0f);
                const bool left = teams == 1 && pTeam[s] == 1;
                const bool right = teams == 1 && pTeam[s] == 2;
                EXPECT_GE(wX[s], right ? 50.0f : -190.0f);
                EXPECT_LT(wX[s], left ? -50.0f : 190.0f);
                if (teams == 1) {
                    EXPECT_EQ(pDir[s], left ? 0 : 1);
                }
            }
        }
        // With entrances the turn count is the four wrestlers and the match clock starts at 0;
        // without them the clock starts at 300.
        EXPECT_EQ(entranceTurn, c.entrances == 1 ? 4 : 0);
        EXPECT_EQ(matchtim, c.entrances == 1 ? 0 : 300);
    }
}

TEST_F(MatchSetUp, CostumesByJobAndMatchType) {
    struct Case {
        int type;
        // Each value picks charHead/Body/Legs 1, 2 or 3; index 0 of the tables below is never
        // used.
        int wantSet[4];   // slots 1..3 and the manager
    };
    // In match type 1 the wrestlers wear set 1, the job-1 slot set 3 and the manager set 2; in
    // type 0 every slot wears set 2.
    const Case cases[] = {{1, {1, 1, 3, 2}}, {0, {2, 2, 2, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ClearMatchState();
        matchtype = c.type;
        optManagers = 2;
        Card(2, 1);
        // Character 30 managing character 1 adds the manager as slot 4. The entry is cleared
        // straight after the set-up so that later tests do not inherit it.
        charManager[1] = 30;
        SetUpSlots();
        charManager[1] = 0;
        ASSERT_EQ(no_plays, 4);
        for (int s = 1; s <= 4; ++s) {
            SCOPED_TRACE(s);
            const int ch = pChar[s];
            const int set = c.wantSet[s - 1];
            const int* heads[] = {nullptr, charHead1, charHead2, charHead3};
            const int* bodies[] = {nullptr, charBody1, charBody2, charBody3};
            const int* legs[] = {nullptr, charLegs1, charLegs2, charLegs3};
            EXPECT_EQ(gfxHead[s], heads[set][ch]);
            EXPECT_EQ(gfxBody[s], bodies[set][ch]);
            EXPECT_EQ(gfxLegs[s], legs[set][ch]);
        }
    }
}

TEST_F(MatchSetUp, ManagersComeOnceWithTheirFirstWrestlerAndOnlyWhenAllowed) {
    struct Case {
        const char* what;
        int wrestlers, managersOption;
        int manager1, manager2;   // managers of characters 1 and 2
        int wantManagers;
        int wantManaging;
    };
    // The cases show four ways to get no manager: a manager character already on the card, as
    // wrestler or in slot 3, managers switched off (option 1), or eleven wrestlers.
    const Case cases[] = {
        {"one manager", 2, 2, 30, 0, 1, 1},
        {"the same manager for both: once, with the first", 2, 2, 30, 30, 1, 1},
        {"the manager wrestles himself", 3, 2, 3, 0, 0, 0},
        {"the manager referees", 2, 2, 3, 0, 0, 0},
        {"managers turned off", 2, 1, 30, 31, 0, 0},
        {"eleven wrestlers: no managers", 11, 2, 30, 31, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMatchState();
        optManagers = c.managersOption;
        Card(c.wrestlers, 1);
        charManager[1] = c.manager1;
        charManager[2] = c.manager2;
        SetUpSlots();
        charManager[1] = charManager[2] = 0;
        EXPECT_EQ(no_managers, c.wantManagers);
        // There is one slot for each wrestler, one for the referee and the managers after them;
        // for example 2 + 1 + 1 = 4.
        EXPECT_EQ(no_plays, c.wrestlers + 1 + c.wantManagers);
        if (c.wantManagers == 1) {
            // A manager is appended last, so his slot is no_plays.
            const int m = no_plays;
            EXPECT_EQ(pJob[m], 2);
            EXPECT_EQ(pManaging[m], c.wantManaging);
            EXPECT_EQ(pChar[m], 30);
            // The manager takes the side of the wrestler he manages.
            EXPECT_EQ(pTeam[m], pTeam[c.wantManaging]);
        }
    }
}

TEST_F(MatchSetUp, APromoSpeakerIsAppendedWithAMicrophoneInTheMiddleOfTheRing) {
    optEntrances = 1;
    promo = 5;   // its first speaker is an extra participant
    // This guards the fixture data: -1 in promoActor1 is what makes promo 5's first speaker an
    // appended participant rather than a slot on the card.
    ASSERT_EQ(promoActor1[5], -1);
    SetUpSlots();
    ASSERT_EQ(no_plays, 4);
    // The speaker is appended after the three-slot card as slot 4, and actor1 points at him.
    EXPECT_EQ(actor1, 4);
    // The fields are character 20, job 2, managing 0, weapon 3, out 1 and inside 1.
    EXPECT_EQ(participant(4), (Participant{20, 2, 0, 3, 1, 1})) << "a speaker who manages nobody, with a microphone";
    // The speaker stands within 10 of the ring's centre line, at a depth from 240 to 260.
    EXPECT_GE(wX[4], -10.0f);
    EXPECT_LT(wX[4], 10.0f);
    EXPECT_GE(pY[4], 240.0f);
    EXPECT_LT(pY[4], 260.0f);
}

TEST_F(MatchSetUp, WeaponsBroughtAndTitlesAtStake) {
    struct Case {
        const char* what;
        int teamsSetting, champsOption, type;
        // Character 9 is not on a two-wrestler card, so a 9 leaves that title with nobody in the
        // match.
        int world, hardcore, tag;   // characters holding the titles
        int weapon1;                // character 1's own weapon
        int wantWeapon[3];          // slots 1, 2 and the referee
        int wantLine;
    };
    constexpr int kChair = kWeaponChair, kWorld = kWeaponWorldBelt, kHardcore = kWeaponHardcoreBelt,
                  kTag = kWeaponTagBelt;
    // These cases show three rules: the referee never brings a weapon, even with charWeapon[3]
    // set; World outranks Hardcore for the title line while each champion still brings his own
    // belt; and match type 0 brings the belts without any title line.
    const Case cases[] = {
        {"a chair of his own", 0, 0, 1, 9, 9, 9, kChair, {kChair, 0, 0}, kNoTitle},
        {"the referee leaves his chair behind", 0, 0, 1, 9, 9, 9, 0, {0, 0, 0}, kNoTitle},
        {"World champion defending", 0, 1, 1, 1, 9, 9, 0, {kWorld, 0, 0}, kChampWorld},
        {"World and Hardcore champions: the World title", 0, 1, 1, 2, 1, 9, 0, {kHardcore, kWorld, 0}, kChampWorld},
        {"Hardcore champion alone", 0, 1, 1, 9, 2, 9, 0, {0, kHardcore, 0}, kChampHardcore},
        {"titles not defended", 0, 0, 1, 1, 9, 9, 0, {kWorld, 0, 0}, kNoTitle},
        {"no title in a confrontation", 0, 1, 0, 1, 9, 9, 0, {kWorld, 0, 0}, kNoTitle},
        {"Tag champion in a team match", 1, 1, 1, 9, 9, 2, 0, {0, kTag, 0}, kChampTag},
        {"a World title match crowned by the settings", 0, 2, 1, 9, 9, 9, 0, {0, 0, 0}, kChampWorld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMatchState();
        teams = c.teamsSetting;
        optChamps = c.champsOption;
        matchtype = c.type;
        champWorld = c.world;
        champInter = c.hardcore;
        champTag1 = c.tag;
        // Character 9 keeps the second Tag holder off the card.
        champTag2 = 9;
        Card(2, 1);
        // charWeapon is roster data shared across tests, so both entries are saved here and put
        // back after the set-up.
        const int ownWeapon1 = charWeapon[1], ownWeapon3 = charWeapon[3];
        charWeapon[1] = c.weapon1;
        charWeapon[3] = 1;   // the referee's character
        for (int s = 1; s <= 2; ++s) pTeam[s] = s;
        SetUpSlots();
        charWeapon[1] = ownWeapon1;
        charWeapon[3] = ownWeapon3;
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(attWeapon[s], c.wantWeapon[s - 1]) << s;
        EXPECT_EQ(champLine, c.wantLine);
    }
}

// A career match on the winners' route counts one more to the slot's score; a score that
// data.dat holds at the largest int (a damaged file) stays there rather than overflow.
TEST_F(MatchSetUp, ACareerMatchOnTheWinnersRouteCountsOneToTheScoreUpToTheLargestInt) {
    struct Case {
        int routeTaken, scoreBefore, want;
    };
    const Case cases[] = {{1, 0, 1}, {1, 41, 42}, {0, 41, 41}, {1, INT_MAX - 1, INT_MAX}, {1, INT_MAX, INT_MAX}};
    // game and playslot are saved and restored around the loop. Slot 2's route and score are
    // zeroed afterwards, not restored.
    const int gameBefore = game, slotBefore = playslot;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "route " << c.routeTaken << ", score " << c.scoreBefore);
        ClearMatchState();
        game = 1;
        playslot = 2;
        route[2] = c.routeTaken;
        score[2] = c.scoreBefore;
        Card(2, 1);
        SetUpSlots();
        // For example, route 1 with a score of INT_MAX - 1 gives INT_MAX, and a score already at
        // INT_MAX stays INT_MAX.
        EXPECT_EQ(score[2], c.want);
    }
    game = gameBefore;
    playslot = slotBefore;
    route[2] = score[2] = 0;
}

TEST_F(MatchSetUp, ItemsLaidOutByKindAndPlace) {
    struct Case {
        const char* what;
        int selection, location, railings, count;
        std::set<int> wantKinds;   // empty: any random kind
    };
    const Case cases[] = {
        {"random kinds, back of the arena", 0, 1, 0, 20, {}},
        {"standard mix, at the entrance", 10, 2, 0, 20, {1, 4, 6}},
        {"all ladders, in front of the ring", 7, 3, 0, 20, {7}},
        {"random places, with railings", 0, 0, 1, 20, {}},
        // The railing row comes on top: it never takes the place of what was chosen.
        {"five steel steps in the ring, with railings", 4, 4, 1, 5, {4}},
        {"the deathmatch's tables and ladders", kTablesAndLadders, 4, 1, 30, {1, 2, 7}},
    };
    constexpr int kRailingRow = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        optItems = c.selection;
        optItemLoc = c.location;
        optRailings = c.railings;
        no_items = c.count;
        PlaceItems();
        const int railings = c.railings == 1 ? kRailingRow : 0;
        // Item 1 and the railing row are reserved before the chosen count is clamped. For
        // instance, 5 steps with railings give 1 + 5 + 9 = 15 items whenever kMaxItems leaves
        // room.
        const int chosen = std::min(c.count, kMaxItems - 1 - railings);
        ASSERT_EQ(no_items, 1 + chosen + railings);
        EXPECT_LE(no_items, kMaxItems);
        // Item 1 is always the same fixed item: kind 0, direction 1, at (450, 220).
        EXPECT_EQ(iType[1], 0);
        EXPECT_EQ(iDir[1], 1);
        EXPECT_FLOAT_EQ(iX[1], 450.0f);
        EXPECT_FLOAT_EQ(iY[1], 220.0f);
        std::set<int> kinds;
        for (int k = 2; k <= no_items; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(iDir[k], 0);
            EXPECT_EQ(iState[k], 0);
            EXPECT_EQ(iCarrier[k], 0);
            // Entries after the chosen ones are the railing row: kind 6 at depth 185. They are
            // skipped here so the standard mix's kind 6 counts only chosen items.
            if (k > 1 + chosen) {
                EXPECT_EQ(iType[k], 6);
                EXPECT_FLOAT_EQ(iY[k], 185.0f);
                continue;
            }
            kinds.insert(iType[k]);
            EXPECT_GE(iType[k], 1);
            EXPECT_LE(iType[k], 8) << "a random kind is never the last row";
            // Each table is indexed by location: 0 means anywhere, and 1 to 4 are the x and depth
            // bands named in the cases.
            const float lowX[] = {-1000, 350, -700, -350, -180}, highX[] = {1000, 700, -350, 350, 180};
            const float lowY[] = {0, 200, 200, 410, 170};
            EXPECT_GE(iX[k], lowX[c.location]);
            EXPECT_LT(iX[k], highX[c.location]);
            EXPECT_GE(iY[k], lowY[c.location]);
        }
        if (!c.wantKinds.empty()) {
            EXPECT_EQ(kinds, c.wantKinds);
        }
    }
}

TEST_F(MatchSetUp, WeaponsLaidOutAsChosenAndWithTheTitleBelts) {
    struct Case {
        const char* what;
        int selection, champs, count;
        std::set<int> wantLooseKinds;
    };
    const Case cases[] = {
        // A belt drawn by chance is no loose weapon; a belt chosen is what was chosen.
        {"random kinds: chairs, signs and microphones", 0, 0, 40, {1, 2, 3}},
        {"all World belts", 4, 0, 6, {4}},
        {"all Hardcore belts", 5, 0, 6, {5}},
        {"all Tag belts", 6, 0, 6, {6}},
        {"all TNT", 7, 0, 6, {7}},
        {"standard mix", 12, 0, 40, {1, 3, 9}},
        {"Tag titles crowned, no loose weapons", 0, 4, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMatchState();
        optWeaps = c.selection;
        optChamps = c.champs;
        no_weaps = c.count;
        Card(2, 1);
        SetUpSlots();
        PlaceWeapons();
        // Only option 4 lays out belts: two Tag belts in entries 1 and 2, with the loose weapons
        // after them.
        const int belts = c.champs == 4 ? 2 : 0;
        ASSERT_EQ(no_weaps, c.count + belts);
        std::set<int> loose;
        for (int k = 1 + belts; k <= no_weaps; ++k) loose.insert(weapType[k]);
        EXPECT_EQ(loose, c.wantLooseKinds);
        if (c.champs == 4) {
            EXPECT_EQ(weapType[1], kWeaponTagBelt);
            EXPECT_EQ(weapType[2], kWeaponTagBelt);
            EXPECT_FLOAT_EQ(weapY[1], 415.0f);
            EXPECT_FLOAT_EQ(weapY[2], 425.0f);
        }
    }
}

TEST_F(MatchSetUp, BroughtWeaponsComeAfterTheLaidOutOnesAndSetTheHoldingPose) {
    // With option 4 the two Tag belts take weapons 1 and 2, so the chair brought by character 1
    // becomes weapon 3 and the World belt held by character 2 becomes weapon 4.
    optChamps = 4;
    no_weaps = 0;
    champWorld = 2;
    const int ownWeapon1 = charWeapon[1];
    charWeapon[1] = 1;
    SetUpSlots();
    PlaceWeapons();
    HandOutBroughtWeapons();
    charWeapon[1] = ownWeapon1;
    ASSERT_EQ(no_weaps, 4);
    EXPECT_EQ(inHand(1), (InHand{3, 1, 1, weapFrame[1]})) << "his own chair";
    // A belt holder's stand frame is his belt style's stance plus the World belt's offset, and his
    // run frame is set to the same value.
    EXPECT_EQ(inHand(2), (InHand{4, 4, 2, BeltStance[pBeltStyle[2]] + BeltOff[4]})) << "the World belt he holds";
    EXPECT_EQ(pRunFrame[2], pStandFrame[2]);
    // Slot 3 is the referee, who brings nothing.
    EXPECT_EQ(pHolding[3], 0);
}

TEST_F(MatchSetUp, CountsAskedForBeyondTheTablesStayInsideThem) {
    no_items = 200;
    no_weaps = 200;
    optChamps = 4;
    Card(20, 5);
    SetUpSlots();
    // Every slot asks for a chair after both tables would already be full from the oversized
    // counts.
    for (int s = 1; s <= no_plays; ++s) attWeapon[s] = 1;   // everyone brings a chair
    PlaceItems();
    PlaceWeapons();
    HandOutBroughtWeapons();
    EXPECT_LE(no_items, kMaxItems);
    EXPECT_LE(no_weaps, kMaxWeapons);
    // Every participant still ends up holding something, even with the requested counts clamped to
    // the table sizes.
    for (int s = 1; s <= no_plays; ++s) EXPECT_GT(pHolding[s], 0) << s;
}

TEST_F(MatchSetUp, NothingLeftRunningFromTheLastMatch) {
    exState[3] = 1;
    exTim[3] = 40;
    pDT[2] = 900;
    matchtim = 120;   // a match quit during the countdown before its entrances
    blasttim = 0;     // the last blast cleared it ...
    blastMinute = 3;  // ... from what the settings asked for
    optEntrances = 1;
    // Leftovers are cleared before the slot set-up. That set-up then sets matchtim from the
    // entrances setting, which is 0 here.
    ResetLeftoverMatchState();
    SetUpSlots();
    EXPECT_EQ(exState[3], 0);
    EXPECT_EQ(exTim[3], 0);
    EXPECT_EQ(pDT[2], 0);
    EXPECT_EQ(matchtim, 0);
    EXPECT_EQ(KeptMatchMediaCount(), 0);
}

TEST_F(MatchSetUp, ASeedPlaysTheSameMatchAfterATagMatchAsAlone) {
    // A tag match's legal men, sizes and opponents stayed behind in the team tables, and
    // the tag call at the head of every tick read them in the next match of any kind:
    // the soak's seed played alone ended on another state than inside its series.
    constexpr int kTwoOnTwo = 1;
    ClearMatchState();
    // The lone run of seed 11 comes first, from a cleared state, and its checksum is the
    // reference.
    const std::uint64_t alone = playFromSeed(kTwoOnTwo, 4, 11);
    ClearMatchState();
    // Only the tag match's leftovers matter here, so its own checksum is discarded.
    playFromSeed(kTagTeams, 6, 5);
    EXPECT_EQ(playFromSeed(kTwoOnTwo, 4, 11), alone);
}

TEST_F(MatchSetUp, HealthAndPaceFromTheRosterAndTheDamageSetting) {
    struct Case {
        int length, wantHealth;
    };
    // Length 0 gives 200 health and length 1 gives 100, for every slot as well as for maxHealth.
    for (const Case& c : {Case{0, 200}, Case{1, 100}}) {
        ClearMatchState();
        optLength = c.length;
        Card(2, 1);
        SetUpSlots();
        EXPECT_EQ(maxHealth, c.wantHealth);
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(pHealth[s], c.wantHealth);
            // Speed is 1 plus agility over 50; agility 25, for example, gives 1.5. This relies on
            // Card putting character s in slot s.
            EXPECT_FLOAT_EQ(pDefSpeed[s], 1.0f + static_cast<float>(charAgl[s]) / 50.0f);
            EXPECT_FLOAT_EQ(pSpeed[s], pDefSpeed[s]);
            EXPECT_EQ(pStandFrame[s], Stance[charStandStyle[s]]);
            EXPECT_EQ(pName[s], charName[s]);
        }
    }
}
