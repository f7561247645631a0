/*
 * Builds the first title's notice from HeldSettings(). The notice's wording depends on how many
 * distinct files the held settings come from and how many of the held settings were kept. It names
 * the file or the folder, lists every setting not read, and advises either setting them again or
 * relying on the next save.
 */
#include "frontend/settings_notice.h"

#include <algorithm>
#include <string>
#include <vector>

#include "storage/folders.h"
#include "storage/settings_files.h"

namespace {

// Adds `name` where the list lacks it.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    // The linear search keeps the order of first appearance, so files and places are listed in the
    // order they are first met.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace

std::optional<FolderNoticeWords> HeldSettingsWords() {
    const std::vector<HeldSettingWords> held = HeldSettings();
    if (held.empty()) return std::nullopt;
    std::vector<std::string> files, names, places;
    std::size_t kept = 0;
    for (const HeldSettingWords& h : held) {
        AddOnce(files, h.file);
        names.push_back(h.what);
        // Only kept settings add places, so a setting that was not kept names no screen to set it
        // on.
        if (!h.kept) continue;
        ++kept;
        AddOnce(places, h.setIn);
    }
    // For example, two held settings in one file with one of them kept give oneFile true and kept
    // 1 of 2. The first line then ends in a bare colon, and the advice reads "Set it again in
    // ...".
    const bool oneFile = files.size() == 1, allKept = kept == held.size();
    const std::string it = kept == 1 ? "it" : "them";
    // Every screen that sets one is named: the panel wraps the advice however many there are.
    const std::string where = "in " + Listed(places);
    return FolderNoticeWords{
        "PART OF YOUR SETTINGS COULD NOT BE READ",
        {{std::string(oneFile ? "The game could not read part of this file" : "The game could not read part of your "
                                                                              "settings files") +
              (allKept ? ", and will not write over it:"
               : kept > 0 ? ":"
                          : oneFile ? ", which is cut short:" : ", which are cut short:"),
          kWhite},
         {oneFile ? files.front() : appSupport, kNoticePathGold},
         {"Not read: " + Listed(names) + ".", kWhite},
         {kept > 0 ? "Set " + it + " again " + where + " to replace " + it + ", or mend the file from a copy."
                   : "The game plays on start values there, and its next save writes the file whole.",
          kHelpGrey}}};
}
