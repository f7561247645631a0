#include "template/template_folder.h"

#include <cstdio>

#include "platform/files.h"
#include "shell/game.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/progress_file.h"
#include "storage/settings_files.h"
#include "storage/wrestler_file.h"
#include "template/template_roster.h"

namespace {
// Every setting and progress field at its start value: a new player's files.
void StartValues() {
    for (auto fields : {ProgressFields(), ConfigFields(), ControlsFields(), GraphicsFields()})
        for (const IntField& f : fields) *f.value = f.start;
}

// A roster that shrank between two runs must not leave its old entries behind.
void RemoveOldRoster(const std::string& folder) {
    for (const std::string& name : plat::listFolder(folder))
        if (name.rfind("wrestler", 0) == 0) plat::removeFile(folder + name);
}
}  // namespace

bool WriteTemplateFolder(const std::string& folder) {
    if (!plat::makeFolders(folder)) return false;
    RemoveOldRoster(folder);
    appSupport = folder;
    StartValues();
    bool ok = true;
    for (const TemplateWrestler& w : TemplateWrestlers()) {
        StoreEntry(w.number, TemplateEntry(w));
        saver = w.number;   // each number in turn: Save adds it to the roster
        ok = Save() && ok;
    }
    ok = SaveProgress() && ok;
    ok = SaveConfig() && ok;
    ok = SaveControls() && ok;
    ok = SaveGraphics() && ok;
    if (!ok) std::fprintf(stderr, "cannot write the template user folder %s\n", folder.c_str());
    return ok;
}
