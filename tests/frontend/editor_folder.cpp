/*
 * Prepares a scratch user folder for the editor tests and fills it through the game's own Save,
 * then reads the files back as raw bytes for comparison.
 */
#include "editor_folder.h"

#include "platform/app.h"
#include "platform/files.h"
#include "shell/game.h"
#include "state/career_state.h"
#include "state/roster.h"
#include "storage/progress_file.h"
#include "storage/roster_record.h"
#include "storage/save_failure.h"
#include "storage/settings_files.h"
#include "storage/wrestler_file.h"

// The headless platform is set up once for the whole suite, not once per test.
void EditorFolderTest::SetUpTestSuite() { plat::init(plat::Backend::Headless); }
void EditorFolderTest::TearDownTestSuite() { plat::shutdown(); }

// Both the support and the resource folders point at the scratch folder, and every roster entry is
// reset before progress is saved.
void EditorFolderTest::SetUp() {
    appSupport = dir_.path();
    appResource = dir_.path();
    game = 0;
    saver = 0;
    no_chars = 0;
    for (int n = 0; n < kRosterSize; ++n) StoreEntry(n, NewWrestlerEntry());
    SaveProgress();
    SaveFailureShown();
    ForgetHeldSettings();
}

void EditorFolderTest::WriteRoster(int count) {
    for (int n = 0; n <= count; ++n) {
        RosterEntry e = NewWrestlerEntry();
        e.name = "Wrestler " + std::to_string(n);
        const auto fields = RecordFields();
        for (int k = 0; k < kRecordFields; ++k) {
            const RecordField& f = fields[k];
            // Each field with a range gets lo + (n*7 + k) mod its width, so entries and fields
            // differ. For example, lo 0, hi 9, n 2, k 1 gives 15 % 10 = 5.
            if (f.hi > f.lo) e.fields[k] = f.lo + (n * 7 + k) % (f.hi - f.lo + 1);
        }
        StoreEntry(n, e);
        saver = n;
        // Before the last save no_chars is count-1, and the assert below expects count, so each
        // Save is expected to raise no_chars by one.
        no_chars = n == 0 ? 0 : n - 1;
        ASSERT_TRUE(Save());
    }
    ASSERT_EQ(no_chars, count);
    saver = 0;
}

FileBytes EditorFolderTest::Bytes(int entry) const {
    FileBytes bytes;
    plat::readWholeFile(appSupport + WrestlerFileName(entry), bytes);
    return bytes;
}

FileBytes EditorFolderTest::AllFiles() const {
    FileBytes all;
    plat::readWholeFile(appSupport + "data.dat", all);
    // Entries 0 through kCharLimit+1 are appended after data.dat in entry order.
    for (int n = 0; n <= kCharLimit + 1; ++n) {
        const FileBytes one = Bytes(n);
        all.insert(all.end(), one.begin(), one.end());
    }
    return all;
}
