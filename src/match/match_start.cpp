#include "match/match_start.h"

#include <algorithm>
#include <string>

#include "match/crowd_and_clock.h"
#include "match/draw/arena_drawing.h"
#include "match/draw/camera.h"
#include "match/draw/versus_screen.h"
#include "match/match_checksum.h"
#include "match/match_end_rules.h"
#include "match/match_media.h"
#include "match/pad_presence.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/career_state.h"
#include "state/explosions.h"
#include "state/frame_table.h"
#include "state/image_catalogue.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/promos.h"
#include "state/roster.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/teams.h"
#include "state/weapons.h"
#include "storage/int_fields.h"
#include "storage/wrestler_file.h"

namespace {

constexpr int kEntranceBellWait = 300;
constexpr int kNoEntrancePromoWait = 200;
constexpr int kPromoSpeaker = 20;
constexpr int kPromoSpeakerInRow10 = 12;

// A loading frame: the versus screen and a status line under it.
void loadingFrame(const std::string& status) {
    plat::cls();
    Loading();
    setfont(font1);
    color(255, 255, 255);
    text(wide(400), 540, status, 1, 1);
    plat::flip();
}

void openArena() {
    plat::flushKeys();
    plat::stopChannel(chSong);
    chCrowd = plat::playSound(sCrowd[1]);
    plat::setChannelVolume(chCrowd, 0.3f);
    plat::setClearColor(0, 0, 0);
    // The rules panel (F1) on the versus screen is centred on the view; centre it on
    // the menus' canvas until the match sets its own.
    RestCamera(static_cast<float>(wide(400)), 640, true);
}

void setJobs() {
    for (int s = 1; s <= no_wrestlers; ++s) pJob[s] = 0;
    for (int s = no_wrestlers + 1; s <= no_wrestlers + no_refs && s <= kMaxPlays; ++s) pJob[s] = 1;
}

int appendSlot(int character, int managing) {
    ++no_managers;
    ++no_plays;
    const int s = no_wrestlers + no_refs + no_managers;
    pChar[s] = character;
    pManaging[s] = managing;
    pJob[s] = 2;
    return s;
}

bool onTheCard(int character) {
    for (int v = 1; v <= no_plays; ++v)
        if (pChar[v] == character) return true;
    return false;
}

// The per-slot values the set-up screens choose before the match for the slots on the
// card: who is in each slot, who drives him, his team and when an interferer comes out.
// Everything else a slot holds is the match's own.
bool chosenBeforeTheMatch(const int* values) {
    return values == pChar || values == pControl || values == pTeam || values == pInterfereTim ||
           values == pInterfereSec;
}

// Every match starts from slots as a program just started has them, whatever the match
// before it (or a preview screen) left there: the layers, the frames, the steering timers,
// the watch marks, and whoever sat in a slot the card no longer fills (a manager appended
// there must not inherit a player's controls). Otherwise the first match of a run and a
// later one set up from the same seed play out differently.
void clearSlotsForTheMatch() {
    const int card = std::clamp(no_wrestlers + no_refs, 0, kSlotEntries - 1);
    auto clear = [card](int* values, bool keepCard) {
        std::fill(values + (keepCard ? card + 1 : 0), values + kSlotEntries, 0);
    };
    for (const SlotArray& a : AllSlotArrays()) {
        if (a.ints) clear(a.ints, chosenBeforeTheMatch(a.ints));
        if (a.reals) std::fill(a.reals, a.reals + kSlotEntries, 0.0f);
        if (a.texts) std::fill(a.texts, a.texts + kSlotEntries, std::string());
    }
    for (int* values : {pMatchState, pOut, pOutTim, pEnterPos, pChaosTim}) clear(values, false);
    clear(pTeam, true);
}

// Where the controller goes with the tag, a player plays his team's legal man: one who
// picked a partner, not the man who starts as the legal man, takes the legal man over at
// the bell's set-up, and from then on each tag hands the controller on.
void controllerToTheRing(int team) {
    const int legal = tmLegal[team];
    if (optTagControl != 0 || pControl[legal] != 0) return;
    for (int s = 1; s <= no_wrestlers; ++s) {
        if (s == legal || pTeam[s] != team || pControl[s] == 0) continue;
        SwapControls(s, legal);
        return;
    }
}

}  // namespace

void ResetLeftoverMatchState() {
    CreateExplosionSlots();
    clearSlotsForTheMatch();
    ClearParkedPads();
    matchtim = 0;
    blastMinute = blasttim;
    // Everything of every team the last match numbered (team 0 and slots beyond this
    // card too): its falls, and a tag match's legal men, sizes and opponents, which the
    // tag call at the head of every tick reads in any match (and which only a tag match
    // sets again); then the survivors it counted and the hold it ran last.
    CreateTeamArrays();
    guysleft = 0;
    wrencher = 0;
    FreeMatchMedia();
    // Every talking face starts the match with its mouth shut, as the frame table has it.
    for (int n = 0; n < kFrameEntries; ++n)
        if (fTalk[n] == 1) fHeadF[n] = 0;
    // The props of the last match, with their pictures gone: none lies about any more.
    FillItemTables();
    FillWeaponTables();
}

void SetUpMatchFlags() {
    gRing = Lookup(gfxRing, optRing);
    gRopes = Lookup(gfxRopes, optRing);
    gassed = dqs = warzone = leader = winner = matchstate = 0;
    playing = 1;
    if (rules == 2) dqs = 1;

    if (optEntrances != 1) matchtim = kEntranceBellWait;
    entranceTurn = 0;
    rMins = rSecs = 0;
    promotim = Lookup(promoLength, promo) + (optEntrances == 0 ? kNoEntrancePromoWait : 0);
    actor1 = Lookup(promoActor1, promo);
    actor2 = Lookup(promoActor2, promo);

    // A score data.dat holds at the largest int stays there: counted on, it wrapped round.
    if (game == 1 && Lookup(route, playslot) == 1 && InTable(score, playslot))
        score[playslot] = SaturatingIncrement(score[playslot]);

    champLine = optChamps == 2   ? kChampWorld
                : optChamps == 3 ? kChampHardcore
                : optChamps == 4 ? kChampTag
                                 : kNoTitle;
    if (optDifficulty >= 0 && optDifficulty <= 4) SetCpuLevel(optDifficulty);

    if (teams == kTagTeams) {
        tmLegal[1] = guy1;
        tmLegal[2] = guy2;
        tmGuys[1] = guysleft1;
        tmGuys[2] = guysleft2;
        tmEnemy[1] = 2;
        tmEnemy[2] = 1;
        for (int team : {1, 2}) controllerToTheRing(team);
    }
}

void AppendManagersAndSpeaker() {
    no_managers = 0;
    // A manager comes once, with the first of his wrestlers, and not at all when he
    // wrestles or referees in the match himself.
    for (int w = 1; w <= no_wrestlers; ++w) {
        int m = Lookup(charManager, pChar[w]);
        if (onTheCard(m)) m = 0;
        if (m > 0 && no_wrestlers <= 10 && optManagers >= 2 && no_plays < kMaxPlays) appendSlot(m, w);
    }
    const bool speakerWanted = promo > 0 && (Lookup(promoActor1, promo) == -1 || Lookup(promoActor2, promo) == -1);
    if (speakerWanted && no_plays < kMaxPlays) {
        const int s = appendSlot(promo == 10 ? kPromoSpeakerInRow10 : kPromoSpeaker, 0);
        if (Lookup(promoActor1, promo) == -1) actor1 = s;
        if (Lookup(promoActor2, promo) == -1) actor2 = s;
    }
}

void ChooseLevelMusic() {
    std::string file = "music/level05.ogg";
    if (optChamps < 2) file = "music/level0" + std::to_string(Rand(1, 4)) + ".ogg";
    levelMusic = KeepMatchSound(LoadMixedSound(file, true, SoundKind::MatchMusic));
}

void SetUpMatch() {
    AddMatchChecksumPart();
    ResetLeftoverMatchState();
    openArena();
    setJobs();
    loadingFrame("Setting up the arena.");
    Load();
    SetUpMatchFlags();
    AppendManagersAndSpeaker();
    ChooseLevelMusic();
    for (int s = 1; s <= no_plays; ++s) {
        loadingFrame("Loading " + std::to_string(s) + " of " + std::to_string(no_plays) + " characters.");
        SetUpSlot(s);
        LoadSlotStrips(s);
    }
    loadingFrame("Loading items and weapons.");
    PlaceItems();
    PlaceWeapons();
    HandOutBroughtWeapons();
    FinishSetUp();
}

void FinishSetUp() {
    exSlot = 1;
    gasJitterX = 0;
    gasY = 240;
    optFocus = optCage == 0 && optApron == 12 ? 1 : 0;
    vCrowd = 1.0f;
    vTCrowd = 0.5f;
    const CrowdLimits crowd = CrowdLimitsFor(optCrowd);
    vCrowdMin = crowd.low;
    vCrowdMax = crowd.high;
    pCrowd = 8000.0f;
    pTCrowd = 8500.0f;
    NormalView();
    camfoc = 1;
    go = gotim = paused = 0;
    keyWait = quitPrompt = 0;
    levelChannel = 0;
    clockMark = 0;
    won = 0;
    gamespeed();
}
