/*
 * Draws the versus screen shown while a match loads, and places each wrestler's portrait. Loading
 * first repairs character numbers through SafeWrestle. It then draws the background, the loading
 * image, the World belt when that title is at stake, and a portrait for each wrestler slot at the
 * spot VersusPlace gives. After those come the versus mark, for any matchtype above 0, and a
 * flickering Loading line. VersusPlace lays portraits out in team rows for team matches, otherwise
 * by the wrestler count.
 */
#include "match/draw/versus_screen.h"

#include <algorithm>

#include "match/draw/rules_panel.h"
#include "platform/display.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/key_codes.h"
#include "shell/keys.h"
#include "state/career_state.h"
#include "state/image_catalogue.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/progress.h"
#include "state/roster.h"
#include "state/slots.h"

namespace {

constexpr int kFinalRefereeSlot = 3;
constexpr int kUpperRow = 139, kLowerRow = 440;
constexpr int kScreenMiddleY = 300;

}  // namespace

void SafeWrestle() {
    // The round decides what happens to character 0. Below the final every slot's 0 becomes 1. In
    // the final only slot 3 loses it, so other slots may keep 0.
    const int round = Lookup(stage, playslot);
    for (int v = 1; v <= no_plays; ++v) {
        pChar[v] = WrapCharacter(pChar[v]);
        if (round < kFinalRound && pChar[v] == 0) pChar[v] = 1;
        if (round == kFinalRound && pChar[kFinalRefereeSlot] == 0) pChar[kFinalRefereeSlot] = 1;
    }
}

PortraitPlace VersusPlace(int v) {
    if (teams == 1 || teams == kTagTeams) {
        // Each side in its own row, in slot order; the step is not scaled with the mode.
        int before = 0;
        for (int u = 1; u < v; ++u)
            if (pJob[u] == 0 && pTeam[u] == pTeam[v]) ++before;
        // Team 1 fills the upper row from wide(100), and any other team value fills the lower row
        // from wide(617). For example, a team-2 wrestler with two team-mates in earlier slots
        // lands at wide(617) + 200.
        return pTeam[v] == 1 ? PortraitPlace{wide(100) + 100 * before, kUpperRow}
                             : PortraitPlace{wide(617) + 100 * before, kLowerRow};
    }
    if (no_wrestlers == 2) return v == 1 ? PortraitPlace{wide(100), kUpperRow} : PortraitPlace{wide(700), kLowerRow};
    if (no_wrestlers == 3) {
        static constexpr PortraitPlace kThree[] = {{100, kUpperRow}, {100, kLowerRow}, {700, kLowerRow}};
        const PortraitPlace& p = kThree[std::clamp(v, 1, 3) - 1];
        return {wide(static_cast<float>(p.x)), p.y};
    }
    if (no_wrestlers == 4) {
        static constexpr PortraitPlace kFour[] = {{100, kUpperRow}, {700, kUpperRow}, {100, kLowerRow}, {700, kLowerRow}};
        const PortraitPlace& p = kFour[std::clamp(v, 1, 4) - 1];
        return {wide(static_cast<float>(p.x)), p.y};
    }
    // Two rows of four; every slot past the eighth takes the eighth place.
    const int place = std::min(v, 8) - 1;
    // Columns are 200 apart. For example, slot 6 gives place 5, column 1, so the portrait sits at
    // x = wide(300) on the lower row.
    return {wide(static_cast<float>(100 + 200 * (place % 4))), place < 4 ? kUpperRow : kLowerRow};
}

void Loading() {
    // Repaired first, so the portrait lookup below sees the wrapped character number.
    SafeWrestle();
    color(255, 255, 255);
    plat::drawImage(gvsBG, static_cast<float>(wide(400)), 300.0f);
    plat::drawImage(gloading, static_cast<float>(wide(400)), 536.0f);
    if (champLine == kChampWorld) plat::drawImage(gBelt1, static_cast<float>(wide(400)), 300.0f);
    for (int v = 1; v <= no_wrestlers; ++v) {
        if (pJob[v] != 0) continue;
        // A character outside charHead1 falls back to entry 0. Matchtype 0 reads charHead2
        // instead, and a head outside 1..no_heads draws nothing, leaving that place empty.
        const int c = InTable(charHead1, pChar[v]) ? pChar[v] : 0;
        const int head = matchtype == 0 ? charHead2[c] : charHead1[c];
        if (head < 1 || head > no_heads) continue;
        const PortraitPlace p = VersusPlace(v);
        plat::drawImage(gPortraits, static_cast<float>(p.x - 1), static_cast<float>(p.y - 15), head - 1);
    }
    if (matchtype > 0) plat::drawImage(gVs, static_cast<float>(wide(400)), 278.0f);
    setfont(font1);
    // The green part is drawn anew on each call, so the line flickers from frame to frame.
    color(255, static_cast<int>(plat::drawRnd(130.0f, 230.0f)), 0);
    text(wide(400), 520, "Loading", 1, 1);
    // The match's camera is not set yet (or is left over from the last match): the panel
    // goes in the middle of this screen.
    if (VKeyDown(scan::F1) == 1) ShowRulesAt(wide(400), kScreenMiddleY);
}
