/*
 * Takes the match down and records its outcome. LeaveMatch runs the steps in a fixed order.
 * SettleCareerRound must come before ChooseNextScreen, which reads the won, route and stage values
 * it sets. A failed save overrides the chosen screen, and the match's media is freed only after
 * its sounds are stopped.
 */
#include "match/match_results.h"

#include <vector>

#include "combat/blood.h"
#include "match/match_loop.h"
#include "match/match_media.h"
#include "match/match_start.h"
#include "match/pad_presence.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/progress.h"
#include "state/roster.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/weapons.h"
#include "storage/int_fields.h"
#include "storage/progress_file.h"
#include "storage/wrestler_file.h"

namespace {

constexpr int kWorldChampionAfterLostRound37 = 3;

void leavingFrame() {
    plat::cls();
    setfont(font3);
    color(255, 0, 0);
    text(wide(400), 300, "Cleaning up the arena.", 1, 1);
    resetgraphics();
    MenuCanvas();
    if (matchstate == 1) plat::stopChannel(levelChannel);
    plat::flip();
}

// With no winner (winner 0 or less), nobody is on the winning side. Otherwise the winner and every
// slot sharing his team count.
bool onWinningSide(int s) { return winner > 0 && (s == winner || pTeam[s] == pTeam[winner]); }

void stopMatchSounds() {
    for (int v = 1; v <= no_plays; ++v)
        if (plat::channelPlaying(chTheme[v])) plat::stopChannel(chTheme[v]);
    for (int k = 1; k <= no_items; ++k)
        if (plat::channelPlaying(chFire[k])) plat::stopChannel(chFire[k]);
    // The result panel stops the match music; a match left some other way stops it here
    // before its sound is let go.
    plat::stopChannel(levelChannel);
    levelChannel = 0;
}

}  // namespace

// Only career play (game 1) with playslot inside the stage table counts. A destiny of -1 forces
// route 0 and a destiny of 1 forces route 1. Any other destiny follows won: for example, slot 1's
// side winning gives route 1, and stage 5 becomes 6.
void SettleCareerRound() {
    if (game != 1 || !InTable(stage, playslot)) return;
    const int c = playslot;
    won = winner > 0 && (winner == 1 || pTeam[winner] == pTeam[1]) ? 1 : 0;
    route[c] = destiny == -1 ? 0 : destiny == 1 ? 1 : won;
    if (route[c] == 1) ++stage[c];
    if (won == 0 && stage[c] == 37) SetProgressValue(champWorld, kWorldChampionAfterLostRound37);
}

// A win raises popularity and a loss lowers it, while a draw changes only the draw count.
// Characters outside the charWin table are skipped.
void RecordRosterResults() {
    for (int s = 1; s <= no_plays; ++s) {
        saver = pChar[s];
        if (!InTable(charWin, saver)) continue;
        if (winner > 0 && onWinningSide(s)) {
            ++charPop[saver];
            charWin[saver] = SaturatingIncrement(charWin[saver]);
        } else if (winner > 0) {
            --charPop[saver];
            charLose[saver] = SaturatingIncrement(charLose[saver]);
        } else {
            charDraw[saver] = SaturatingIncrement(charDraw[saver]);
        }
        // The clamp keeps popularity within 0..100; for example, 100 plus a win gives 101 and is
        // held at 100.
        if (charPop[saver] > 100) charPop[saver] = 100;
        if (charPop[saver] < 0) charPop[saver] = 0;
    }
}

bool SaveMatchResults() {
    std::vector<int> entries;
    for (int s = 1; s <= no_plays; ++s)
        if (InTable(charWin, pChar[s])) entries.push_back(pChar[s]);
    return SaveMatchRecords(entries);
}

void ChooseNextScreen() {
    screen = game == 0 ? kScreenTitles : kScreenTournament;
    if (game != 1 || !InTable(stage, playslot)) return;
    const int c = playslot;
    if (stage[c] == 1 && route[c] == 0) {
        player[c] = 0;
        stage[c] = 1;
        route[c] = 1;
        SetProgressValue(score[c], 0);
        screen = kScreenCareerMenu;
        plat::playSound(sCrowd[3]);
    }
    // Stage passes the final only when route was 1. If the round was not won (destiny 1 forced the
    // route), the career steps back to the final; if it was won, the career restarts at stage 1 on
    // the ending screen.
    if (stage[c] == kFinalRound + 1) {
        if (won == 0) {
            stage[c] = kFinalRound;
            screen = kScreenTournament;
        } else {
            stage[c] = 1;
            screen = kScreenEnding;
        }
    }
}

void LeaveMatch() {
    GiveBackParkedPads();
    leavingFrame();
    SettleCareerRound();
    RecordRosterResults();
    typ_blood::clear();
    typ_gore::clear();
    stopMatchSounds();
    // This undoes the growth the set-up added to these counts: the announce table, railings, title
    // belts and brought weapons.
    no_items = 4;
    no_weaps = 4;
    ChooseNextScreen();
    // Not saved, the career stands where it stood before the match: no credits for a
    // final, no slot emptied by a first round lost; the browser offers the round again.
    if (!SaveMatchResults()) screen = game == 0 ? kScreenTitles : kScreenTournament;
    plat::stopChannel(chCrowd);
    chSong = plat::playSound(sSong);
    FreeMatchMedia();
    // The blast clears blasttim when it goes off; the next match asks for it again.
    blasttim = blastMinute;
}
