#include "match/draw/head_up_display.h"

#include <cmath>
#include <string>

#include "match/draw/match_over_panel.h"
#include "match/draw/outline.h"
#include "platform/display.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/image_catalogue.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/progress.h"
#include "state/promos.h"
#include "state/roster.h"
#include "state/slots.h"
#include "state/teams.h"

namespace {

constexpr int kClockY = 8, kWarningY = 30, kCounterY = 26, kFootY = 393;
constexpr int kWarnFirstSeconds = 10;   // a warning shows for the first seconds of its minute
constexpr int kFiveMinutes = 5;
constexpr int kContractPromo = 1, kMillionPromo = 25;

int centre() { return static_cast<int>(std::trunc(cam)); }

// Flickering fills, rolled again every drawn frame on the drawing's own stream.
int flicker(float low, float high) { return static_cast<int>(plat::drawRnd(low, high)); }

void line(const std::string& t, int x, int y, int r, int g, int b) { Outline(t, x, y, 0, 0, 0, r, g, b); }

void clock() {
    if (paused != 0 || matchstate <= 0) return;
    const std::string t = std::to_string(rMins) + (rSecs < 10 ? " : 0" : " : ") + std::to_string(rSecs);
    const bool timeUp = timelim > 0 && rMins == timelim;
    setfont(font1);
    line(t, centre(), kClockY, 255, timeUp ? 0 : 255, timeUp ? 0 : 255);
}

void warnings() {
    if (matchstate != 1 || rSecs >= kWarnFirstSeconds) return;
    if (timelim > kFiveMinutes && rMins == timelim - kFiveMinutes) {
        const int g = flicker(155, 255);
        line("5 minutes remaining!", centre(), kWarningY, g, g, g);
    }
    if (timelim > 0 && rMins == timelim - 1) {
        const int g = flicker(155, 255);
        line("1 minute remaining!", centre(), kWarningY, g, g, g);
    }
    if (blasttim > 0 && rMins == blasttim - 1) line("1 minute until the BLAST!", centre(), kWarningY, 255, flicker(55, 155), 0);
    if (gastim > 0 && rMins == gastim - 1) line("1 minute until the GAS!", centre(), kWarningY, 0, flicker(155, 255), 0);
}

std::string nameOf(int s) { return InTable(pName, s) ? pName[s] : std::string(); }

void counters() {
    if (matchstate != 1) return;
    setfont(font1);
    auto say = [](const std::string& t, int y) { line(t, centre(), y, 255, 255, 0); };
    if (teams == 0 && matchtype == kTypeElimination && no_wrestlers > 2)
        say(std::to_string(guysleft) + " Wrestlers Remaining", kCounterY);
    if (teams > 0 && matchtype == kTypeElimination)
        say(std::to_string(guysleft1) + " Vs " + std::to_string(guysleft2), kCounterY);
    if (teams > 0 && (matchtype == kTypeTwoFalls || matchtype == kTypeMostFalls))
        say(std::to_string(tmFallsFor[1]) + " - " + std::to_string(tmFallsFor[2]), kCounterY);
    if (teams == 0 && matchtype == kTypeMostFalls && leader > 0)
        say(nameOf(leader) + " is leading (" + std::to_string(Lookup(tmFallsFor, leader)) + ")", kCounterY);
    if (matchtype == kTypeLastFall && leader > 0 && teams == 0) say(nameOf(leader) + " is leading", kCounterY);
    if (matchtype == kTypeLastFall && leader > 0 && teams > 0) say(nameOf(leader) + "'s team is leading", kFootY);
}

std::string characterName(int c) { return Lookup(charName, c); }

void banners() {
    if (matchstate == 1) return;
    setfont(font2);
    auto say = [](const std::string& t, int x, int y) { line(t, x, y, 255, flicker(130, 230), 0); };
    if (champLine == 0 && promo == kContractPromo && matchstate == 2)
        say(characterName(champInter) + " has a 12-month contract!!!", wide(400), 240);
    if (champLine == 0 && promo == kMillionPromo && matchstate == 0) say("$1'000'000 is on the line!!!", centre(), 26);
    if (champLine == 0 && promo == kMillionPromo && matchstate == 2)
        say(characterName(champInter) + " is a MILLIONAIRE!!!", centre(), 240);
    if (champLine > 0 && matchstate == 0) {
        plat::drawImage(gBigBelt1, static_cast<float>(wide(158)), 296.0f, 0);
        say("Championship Match!", centre(), 300);
    }
    if (champLine > 0 && matchstate == 2) {
        plat::drawImage(gBigBelt1, static_cast<float>(wide(270)), 225.0f, 0);
        say(characterName(champWorld) + " is the KESTROVA Champion!", centre(), 70);
    }
}

}  // namespace

void HeadUpDisplay() {
    clock();
    warnings();
    counters();
    banners();
    MatchOverPanel();
}
