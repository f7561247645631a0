/*
 * Builds the holder and victim for the hold tests. One headless session with the sound catalogue
 * serves the whole suite, while each test gets a fresh grapple whose two slots take part in the
 * match and an emptied play log.
 */
#include "hold_fixture.h"

#include "platform/audio.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/teams.h"
#include "storage/folders.h"
#include "support/test_support.h"

std::unique_ptr<testing_support::HeadlessSession> HoldTest::session_;

void HoldTest::SetUpTestSuite() {
    session_ = std::make_unique<testing_support::HeadlessSession>(800, 600, "100000000 end\n");
    appData = testing_support::dataFolder();
    LoadSoundCatalogue();
}

void HoldTest::TearDownTestSuite() { session_.reset(); }

void HoldTest::SetUp() {
    Grapple::SetUp();
    CreateTeamArrays();
    subs = 0;
    Place(kHolder, 100.0f, 250.0f, 0);
    Place(kVictim, 140.0f, 252.0f, 1);
    plat::clearPlayLog();
}

void HoldTest::Place(int slot, float x, float y, int dir) {
    Grapple::Place(slot, x, y, dir);
    pMatchState[slot] = 1;
    pInside[slot] = 1;
    pTeam[slot] = slot;
    pChar[slot] = 1;
}

std::vector<std::string> HoldTest::Heard() {
    std::vector<std::string> names;
    // Keeps what follows the last '/', so "a/pain4f.ogg" gives "pain4f.ogg"; a path without '/'
    // stays whole, since npos + 1 wraps to 0.
    for (const plat::PlayRecord& r : plat::playLog()) names.push_back(r.path.substr(r.path.find_last_of('/') + 1));
    // Each call reports only the sounds played since the one before.
    plat::clearPlayLog();
    return names;
}
