// What a match test starts from: the game's folders pointed at the build's data folder
// and a fresh user folder copied from its template, every content table filled as
// start-up fills it, the template roster read, and a plain exhibition chosen: two
// computer-driven wrestlers and a referee, each its own team, no entrances, no items,
// no weapons.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "support/test_support.h"

class MatchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SetUpTestSuiteWith(""); }
    // A suite whose keys come from a headless input script (ticks are the platform's
    // tick count: the set-up's own wait is tick 1, each frame after it one more).
    static void SetUpTestSuiteWith(const std::string& script);
    static void TearDownTestSuite();
    void SetUp() override;

    // Wrestlers 1..w with characters 1..w, then referees with the characters after them.
    static void Card(int wrestlers, int referees);
    // Card(4, 1) as a tag match: slots 1 and 2 against 3 and 4, slots 2 and 4 legal.
    static void TagCard();
    // The match set up from the settings as they stand and played to its bell.
    static void SetUpToTheBell();
    // The match list's row of that name with its own rules, `wrestlers` wrestlers and
    // `referees` referees and no props, so that a scene is the men alone: played to its bell.
    static void ListRowToTheBell(const std::string& row, int wrestlers, int referees = 1);
    // The list row's match as a player meets it, to its bell: its own rules, no props, one
    // referee (a tag match with TagCard's sides), the computer at its hardest, slot `player`
    // on the keyboard; then every man's hands empty and the partners' first seconds in the
    // ring over. The arena's settings (the railing row, the cage) stand as the test left them.
    static void PlayersListRowToTheBell(const std::string& row, int wrestlers, int player);
    // Out of the match as the dispatcher leaves it, with no tick observer left behind.
    static void LeaveTheMatch();

    // The fixture's plain one-on-one again, the keyboard player in slot 1 against a
    // computer that grabs and chooses often, entered as the dispatcher enters a match.
    void KeyboardAgainstAComputerThatGrabs();

    static std::unique_ptr<testing_support::TempFolder> home_;

private:
    // The row's preset with no props and no time limit; false, and a failure, for no row.
    static bool ListRowWithoutProps(const std::string& row);
};

// One line of a test's input script: a key command ("down S", "press Return") on a tick
// counted from the test's start.
struct KeyAt {
    long long tick;
    const char* command;
};
// The lines as a headless input script has them, on the platform's clock from start.
std::string KeyScript(long long start, std::initializer_list<KeyAt> keys);

// Grab, then punch with up held once the lock-up allows a choice (the body slam): the
// ticks on which each key goes down and up.
struct SlamKeys {
    long long grabDown, grabUp, upDown, punchDown, punchUp, upUp;
};
constexpr SlamKeys SlamKeysAfter(long long bell) {
    return {bell + 5, bell + 8, bell + 45, bell + 50, bell + 53, bell + 54};
}
std::string SlamScript(long long start, const SlamKeys& k);

// The match's per-slot, team, item, weapon and explosion state all back to zero and the
// frame table as read, as in a program just started.
void ClearMatchState();

// The ticks from the referee's kneel at a pin to the bell, his first tick 1: three counts.
constexpr int kThreeCounts = 293;

// How many ticks the card of a move plays in a match: its hand-over comes on the tick
// after its end's last, so the move's animation changes that many ticks after it began.
int CardLength(int move);

// Slot s stands at (x, depth), held by the limits of the part of the arena that is.
void PlaceSlot(int s, float x, float depth);
// The match set-up list's row of that name, or -1.
int MatchRowNamed(const std::string& name);
// Slot s standing free to act at (x, depth), as PlaceSlot puts him there, facing dir, with
// no rest, no stuck count and no way out of one left over from where he stood before.
void StandReady(int s, float x, float depth, int dir);
// Slot s lying on the mat, not free to act, with downTime ticks of down time left: the
// test's hand keeping a man down.
void KeepLying(int s, int downTime);

// Slots 1 and 2 face to face a step apart in the middle of the ring.
void FaceToFaceInTheMiddle();
// Slot 2 kept where FaceToFaceInTheMiddle put it, standing but not free to act: the
// test's hand on the opponent until the player's grab has him.
void HoldOpponentStill();
