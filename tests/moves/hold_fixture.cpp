#include "hold_fixture.h"

#include "anim/anim_numbers.h"
#include "anim/anims.h"
#include "moves/standing_moves.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "storage/folders.h"
#include "state/attack_viability.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/teams.h"
#include "support/standing_wrestler.h"
#include "support/test_support.h"

std::unique_ptr<testing_support::HeadlessSession> HoldTest::session_;

void HoldTest::SetUpTestSuite() {
    session_ = std::make_unique<testing_support::HeadlessSession>(800, 600, "100000000 end\n");
    appData = testing_support::dataFolder();
    LoadSoundCatalogue();
}

void HoldTest::TearDownTestSuite() { session_.reset(); }

void HoldTest::SetUp() {
    CreateSlotArrays();
    CreateMatchStateArrays();
    CreateTeamArrays();
    FillAttackViability();
    plat::seedRandom(11);
    no_plays = 2;
    matchstate = 1;
    subs = 0;
    Place(kHolder, 100.0f, 250.0f, 0);
    Place(kVictim, 140.0f, 252.0f, 1);
    plat::clearPlayLog();
}

void HoldTest::Place(int slot, float x, float y, int dir) {
    testing_support::PlaceStandingWrestler(slot, x, y, dir);
    attSkl[slot] = attAgl[slot] = 50;
    pMatchState[slot] = 1;
    pInside[slot] = 1;
    pTeam[slot] = slot;
    pChar[slot] = 1;
}

void HoldTest::StartHold(int a, int v, int anim) {
    // Both snapshots stand on the attacker's depth and layer.
    const auto snapshot = [a](int slot) {
        pInitX[slot] = wX[slot];
        pInitY[slot] = pY[a];
        pInitZ[slot] = pZ[a];
        pInitDir[slot] = pDir[slot];
    };
    pGrappling[a] = v;
    pGrappler[v] = a;
    pAnimTim[a] = 0;
    pAnim[a] = anim;
    snapshot(a);
    pAnimTim[v] = 0;
    pAnim[v] = kAnimHeld;
    snapshot(v);
    pWrenchTim[a] = (250 - pHealth[v]) * 4;
    Moves(a);
}

void HoldTest::Step() {
    for (int s = 1; s <= no_plays; ++s) Anims(s);
}

std::vector<std::string> HoldTest::Heard() {
    std::vector<std::string> names;
    for (const plat::PlayRecord& r : plat::playLog()) names.push_back(r.path.substr(r.path.find_last_of('/') + 1));
    plat::clearPlayLog();
    return names;
}
