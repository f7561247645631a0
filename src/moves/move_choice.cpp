#include "moves/move_choice.h"

#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/move_numbers.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"

namespace {

// A button's five move slots: alone, then with up, down, left, right.
struct ButtonSlots {
    int* flag;
    int* moves[5];
};
const ButtonSlots kButtons[] = {
    {cPunch, {movA, movAUp, movADown, movALeft, movARight}},
    {cKick, {movB, movBUp, movBDown, movBLeft, movBRight}},
    {cPin, {movC, movCUp, movCDown, movCLeft, movCRight}},
};

// The computer's fifteen move-set draws, in the order of its roll 5..19.
int* const kComputerSlots[] = {movA, movAUp, movADown, movALeft, movARight, movB,  movBUp, movBDown,
                               movBLeft, movBRight, movC, movCUp, movCDown, movCLeft, movCRight};

// A computer never throws a wrestler who is still this dazed: it lets go instead.
constexpr int kDazedTooLong = 50;
constexpr int kComputerRolls = 19, kThrowRolls = 4;
constexpr int kSpecialOfVictimOdds = 10;

}  // namespace

int HumanChoice(int a, int v) {
    int choice = kNoChoice;
    // Every row whose flags are all held sets the choice, so the last one that applies wins.
    if (cGrab[a] != 0) {
        choice = kAnimBreakOff;
        // Left and right are the screen's: away from the victim throws him behind.
        if (cLeft[a] != 0) choice = pDir[a] == 0 ? kMoveThrowBehind : kMoveThrowForward;
        if (cRight[a] != 0) choice = pDir[a] == 1 ? kMoveThrowBehind : kMoveThrowForward;
        if (cUp[a] != 0) choice = kMoveThrowUp;
        if (cDown[a] != 0) choice = kMoveThrowDown;
    }
    for (const ButtonSlots& b : kButtons) {
        if (b.flag[a] == 0) continue;
        choice = b.moves[0][a];
        const int* held[] = {cUp, cDown, cLeft, cRight};
        for (int d = 0; d < 4; ++d)
            if (held[d][a] != 0) choice = b.moves[d + 1][a];
    }
    if (pSpecial[a] == 1) {
        if (cPunch[a] != 0 || cKick[a] != 0 || cPin[a] != 0) choice = movSpec[a];
        // The big attack turns the victim's own special move on him.
        if (cBig[a] != 0) choice = movSpec[v];
    }
    return choice;
}

int ComputerChoice(int a, int v) {
    int choice = kNoChoice;
    if (TruncRnd(0, static_cast<float>(cpuIntensity / 4)) == 0) {
        const int r = Rand(1, kComputerRolls);
        if (r <= kThrowRolls) choice = pDazeTim[v] > kDazedTooLong ? kAnimBreakOff : kMoveThrowBehind + r - 1;
        else choice = kComputerSlots[r - kThrowRolls - 1][a];
    }
    if (pSpecial[a] == 1) choice = OneIn(kSpecialOfVictimOdds) ? movSpec[v] : movSpec[a];
    if (teams > 0 && pTeam[a] == pTeam[v]) choice = kAnimBreakOff;
    if (pJob[v] == kJobReferee) choice = kMoveThrowBehind + TruncRnd(0, 3);
    return choice;
}
