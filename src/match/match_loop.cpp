#include "match/match_loop.h"

#include <cmath>

#include "anim/anims.h"
#include "combat/blood.h"
#include "combat/explosion_steps.h"
#include "combat/props.h"
#include "combat/referee_calls.h"
#include "combat/ring_zones.h"
#include "match/action_starts.h"
#include "match/ai/computer_control.h"
#include "match/ai/man_outside.h"
#include "match/condition.h"
#include "match/crowd_and_clock.h"
#include "match/draw/arena_drawing.h"
#include "match/draw/camera.h"
#include "match/draw/head_up_display.h"
#include "match/draw/off_view_markers.h"
#include "match/draw/pause_plate.h"
#include "match/draw/quit_prompt.h"
#include "match/draw/rules_panel.h"
#include "match/draw/slot_meters.h"
#include "match/human_control.h"
#include "match/match_end_rules.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "match/pad_presence.h"
#include "match/slot_upkeep.h"
#include "match/timed_events.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/input.h"
#include "shell/exit_screen.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/keys.h"
#include "state/anim_numbers.h"
#include "state/key_codes.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/sprite_composition.h"

void (*matchTickObserver)() = nullptr;

namespace {

// Rope, corner-post, dive and apron animations place the slot themselves.
constexpr int kFirstPlacedAnim = kAnimFrontIn, kLastPlacedAnim = kLastAnimApron;

void clearFlags(int i) {
    cUp[i] = cDown[i] = cLeft[i] = cRight[i] = 0;
    cPunch[i] = cKick[i] = cBig[i] = cTaunt[i] = cPin[i] = cGrab[i] = cPick[i] = cBurn[i] = 0;
}

void ringZoneCheck(int i) {
    if ((pAnim[i] < kFirstPlacedAnim || pAnim[i] > kLastPlacedAnim) && pOut[i] == 1) CheckLocation(i);
}

// Held over a busy arena, the rules would be hard to read, and over the pause overlay
// the two texts would run into each other: the panel gets a dark plate of its own and
// stands in for the overlay while it shows.
void rulesBackdrop() {
    const int x = ViewCentreX();
    plat::setAlpha(0.7f);
    color(0, 0, 0);
    Rect(x - 300, 112, 600, 230, 1);
    plat::setAlpha(1.0f);
}

}  // namespace

void SlotPass(int i) {
    SlotUpkeep(i);
    TimeOutside(i);
    clearFlags(i);
    if (pControl[i] == kComputerControl) ComputerControl(i);
    else HumanControl(i);
    if (pReady[i] == 1) ActionStarts(i);
    ringZoneCheck(i);
    // A referee's watch marks come first in his condition step.
    if (pJob[i] == kJobReferee) WatchMarks(i);
    Condition(i);
    Anims(i);
    ringZoneCheck(i);
    if (matchstate == 1) MatchEndRules(i);
    ComposeSprite(i, cam);
}

void MatchTick() {
    TickHeadKeys();
    if (paused == 0) {
        TickHeadRunning();
        KeepPadSlotsDriven();
        // The count as the pass starts: a slot appended during it waits for the next tick.
        const int plays = no_plays;
        for (int i = 1; i <= plays; ++i) SlotPass(i);
        UpdateItems();
        UpdateWeapons();
        typ_blood::handle();
        typ_gore::handle();
        UpdateExplosions();
    }
    // In the tick, not in the drawn frame, so the warzone draws the same numbers whether
    // and how often the match is drawn; it goes on while paused.
    TimedArenaEvents();
}

void QuitPromptKeys() {
    if (quitPrompt == 0) {
        if (plat::keyHit(plat::vk::Escape) > 0) {
            quitPrompt = 1;
            // The stroke that opened the prompt must not answer it too.
            plat::flushKeys();
        }
        return;
    }
    if (plat::keyHit(plat::vk::Escape) > 0 || plat::keyHit('N') > 0) quitPrompt = 0;
    if (plat::keyHit('Y') > 0) go = -1;
}

void DrawMatchFrame() {
    plat::cls();
    DrawArena();
    DrawOffViewMarkers();
    HeadUpDisplay();
    if (VKeyDown(scan::F1) == 1) {
        rulesBackdrop();
        ShowRules();
    } else if (paused == 1) {
        DrawPausePlate();
    }
}

void MatchFrame(bool draw) {
    const int ticks = gamespeed();
    for (int t = 0; t < ticks; ++t) {
        MatchTick();
        if (matchTickObserver) matchTickObserver();
    }
    if (plat::quitRequested()) Ending();
    // Asked after the ticks, so that a screenshot asked for on one of them is drawn in
    // this frame when frames are otherwise left undrawn.
    const bool shown = draw;
    draw = draw && plat::frameWanted();
    // The prompt's box is drawn in the frame in which it closes too.
    const bool promptWasOpen = quitPrompt == 1;
    if (paused == 0) camTicksBehind += ticks;
    if (draw) {
        MoveCamera(camTicksBehind);
        camTicksBehind = 0;
        DrawMatchFrame();
    } else if (shown) {
        // A frame meant to be seen but left undrawn (a run that draws only its
        // screenshots) moves the labels on all the same; one nobody means to see (a
        // match simulated for its result) skips the cost.
        StepLabels();
    }
    QuitPromptKeys();
    if (draw && promptWasOpen) ShowQuit();
    if (draw) plat::flip();
}

void Main() {
    SetUpMatch();
    while (go == 0) MatchFrame(true);
    LeaveMatch();
}
