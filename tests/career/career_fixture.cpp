/*
 * Each career test starts from the same prepared state, and the helpers let it read or plant
 * data.dat and press keys. SetUp points appSupport at the fixture's own temporary folder, fills
 * the in-memory roster and empties every career slot. StoredProgress and PutProgress treat
 * data.dat as a run of four-byte little-endian integers, so a test can check or change any single
 * field. The free functions each build a one-tick CareerKeys with only the named keys set.
 */
#include "career/career_fixture.h"

#include <cstdint>
#include <string>

#include "platform/files.h"
#include "shell/game.h"
#include "state/career_state.h"
#include "state/progress.h"
#include "state/roster.h"
#include "state/selection_grid.h"
#include "storage/progress_file.h"

void CareerTest::SetUp() {
    appSupport = folder_.path();
    no_chars = kRoster;
    // The roster's last wrestler file, which a stored roster count of kRoster names: without
    // it the count would be one the roster cannot have, counted again from the files.
    const std::string last = "wrestler" + std::to_string(kRoster) + ".dat";
    plat::writeFileAtomic(appSupport + last, nullptr, 0);
    charlimit = kCharLimit;
    // Names and heads are filled for all kRosterSize entries, not just the first kRoster, so a
    // later entry a test reaches still has a name.
    for (int c = 0; c < kRosterSize; ++c) {
        charName[c] = "Wrestler " + std::to_string(c);
        charHead1[c] = c + 1;
    }
    ForgetHeldProgress();
    for (int s = 1; s <= kCareerSlots; ++s) {
        player[s] = 0;
        stage[s] = 1;
        route[s] = 1;
        score[s] = 0;
    }
    champWorld = 3;
    completed = 0;
    game = 1;
    playslot = 1;
    expert = 0;
    finalStarted = 0;
    creatingFor = 0;
    saver = 0;
    no_slots = 0;
    go = 0;
    gotim = 0;
}

void CareerTest::RemoveWrestlersPastTheRoster() const {
    // Starts just past kRoster, so the roster's own last file, the one SetUp wrote, is kept.
    for (int n = kRoster + 1; n < kRosterSize; ++n) plat::removeFile(folder_.path() + "wrestler" + std::to_string(n) + ".dat");
}

std::vector<int> CareerTest::StoredProgress() const {
    std::vector<std::uint8_t> bytes;
    plat::readWholeFile(folder_.path() + "data.dat", bytes);
    std::vector<int> values;
    // Only whole four-byte groups are read, so a trailing one to three bytes are dropped. For
    // example, 18 fields fill 72 bytes.
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4)
        values.push_back(int(std::uint32_t(bytes[i]) | std::uint32_t(bytes[i + 1]) << 8 |
                             std::uint32_t(bytes[i + 2]) << 16 | std::uint32_t(bytes[i + 3]) << 24));
    return values;
}

void CareerTest::PutProgress(const std::vector<int>& fields) const {
    std::vector<std::uint8_t> bytes;
    for (const int v : fields)
        for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
    ASSERT_TRUE(plat::writeFileAtomic(folder_.path() + "data.dat", bytes.data(), bytes.size()));
}

// The member pointer picks which menu key is set, for example &MenuKeys::up. Every other key keeps
// its default.
CareerKeys Press(bool MenuKeys::*key) {
    CareerKeys k;
    k.menu.*key = true;
    return k;
}

CareerKeys Erase() {
    CareerKeys k;
    k.erase = true;
    return k;
}

CareerKeys Restart() {
    CareerKeys k;
    // Restart sets erase as well as restart.
    k.erase = k.restart = true;
    return k;
}

CareerKeys Expert() {
    CareerKeys k;
    k.expert = true;
    return k;
}

CareerKeys NewWrestler() {
    CareerKeys k;
    k.newWrestler = true;
    return k;
}
