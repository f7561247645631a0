#include "storage/settings_files.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "state/default_controls.h"
#include "state/options.h"
#include "storage/file_reports.h"
#include "storage/folders.h"
#include "storage/progress_file.h"
#include "storage/save_set.h"

namespace {
// Old scan codes index the key table, which has entries 0..237; 0 is no key at all.
constexpr int kLastScanCode = 237;
constexpr int kLastButton = 8;   // 0 = the command has no button

const IntField kConfig[] = {
    {&optDifficulty, 2, 0, 4, OutOfRange::Clamp},
    {&optLength, 0, 0, 1, OutOfRange::Clamp},
    {&optMeters, 1, 0, 2, OutOfRange::Clamp},
    {&optBig, 0, 0, 1, OutOfRange::Clamp},
    {&optManagers, 1, 0, 0, OutOfRange::Keep},
    {&optInters, 2, 0, 0, OutOfRange::Keep},
    {&optTagControl, 1, 0, 1, OutOfRange::Clamp},
};

// File order: kick, pin, pick up, punch, grapple, taunt; keys first, then buttons.
struct Command {
    int* key;
    int* button;
    DefaultControl start;
};
constexpr Command kCommands[] = {
    {&keyKick, &buttonKick, kDefaultKick},    {&keyPin, &buttonPin, kDefaultPin},
    {&keyPick, &buttonPick, kDefaultPick},    {&keyPunch, &buttonPunch, kDefaultPunch},
    {&keyGrab, &buttonGrab, kDefaultGrab},    {&keyTaunt, &buttonTaunt, kDefaultTaunt},
};
constexpr std::size_t kCommandCount = std::size(kCommands);

constexpr std::array<IntField, 2 * kCommandCount> controlFields() {
    std::array<IntField, 2 * kCommandCount> fields{};
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        const Command& c = kCommands[i];
        fields[i] = {c.key, c.start.key, 1, kLastScanCode, OutOfRange::Start};
        fields[kCommandCount + i] = {c.button, c.start.button, 0, kLastButton, OutOfRange::Start};
    }
    return fields;
}
constexpr std::array<IntField, 2 * kCommandCount> kControls = controlFields();

const IntField kGraphics[] = {
    {&optFullscreen, 0, 0, 3, OutOfRange::Start},
};

// The settings files, in the order a start reads them.
struct SettingsFile {
    const char* name;
    std::span<const IntField> fields;
};
const SettingsFile kSettingsFiles[] = {
    {"controls.dat", kControls},
    {"config.dat", kConfig},
    {"graphics.dat", kGraphics},
};
constexpr std::size_t kSettingsFileCount = std::size(kSettingsFiles);
constexpr std::size_t kControlsFile = 0, kConfigFile = 1, kGraphicsFile = 2;

// What the player is told a setting is, by the words of the screen that sets it, and where
// he sets it. The settings with no range of the game's are never held, and have none.
struct SettingName {
    const int* value;
    const char* what;
    const char* setIn;
};
constexpr const char* kInOptions = "the Options";
constexpr const char* kInKeys = "Redefine Keyboard";
constexpr const char* kInPad = "Redefine Gamepad";
const SettingName kSettingNames[] = {
    {&optDifficulty, "the CPU Level", kInOptions},
    {&optLength, "the Damage", kInOptions},
    {&optMeters, "the Life Meters", kInOptions},
    {&optBig, "Big Head Mode", kInOptions},
    {&optTagControl, "the Tag Control", "the tag team set-up"},
    {&optFullscreen, "the Screen mode", kInOptions},
    {&keyPunch, "the Punch key", kInKeys},
    {&keyKick, "the Kick key", kInKeys},
    {&keyGrab, "the Grapple key", kInKeys},
    {&keyPin, "the Pin key", kInKeys},
    {&keyTaunt, "the Taunt key", kInKeys},
    {&keyPick, "the Pick Up key", kInKeys},
    {&buttonPunch, "the Punch button", kInPad},
    {&buttonKick, "the Kick button", kInPad},
    {&buttonGrab, "the Grapple button", kInPad},
    {&buttonPin, "the Pin button", kInPad},
    {&buttonTaunt, "the Taunt button", kInPad},
    {&buttonPick, "the Pick Up button", kInPad},
};

const SettingName& NameOf(const int* value) {
    for (const SettingName& n : kSettingNames)
        if (n.value == value) return n;
    static const SettingName unnamed{nullptr, "a setting", kInOptions};
    return unnamed;
}

// A setting whose file holds a value the game cannot use, which the game plays on another
// value meanwhile. The file's value is what every save of the file writes for it, until the
// player sets it himself (SetSetting): it may be a later build's, or one damaged byte of a
// value the player can mend from a copy.
struct HeldSetting {
    const int* value;
    int stored;   // as the file holds it
    int played;   // what the game plays on
};
// What a settings file holds that the game could not use, found afresh at each read.
struct FileHolds {
    std::vector<HeldSetting> held;   // in the file's order
    std::size_t missing = 0;         // values past its end, where it is cut short
};

// Each file as the game stands (a setting the player set is let go of), and as the file
// stands since it was last read or saved: each field as the game played it then, and its
// holds. A run whose folder is gone plays on that.
struct FileState {
    FileHolds holds;
    FileHolds holdsOnDisk;
    std::vector<int> onDisk;   // empty until the file is first read
    bool whole = false;        // the last read found every value
};
FileState g_files[kSettingsFileCount];

std::string UserFile(const char* name) { return appSupport + name; }

void NoteOnDisk(FileState& state, std::span<const IntField> fields) {
    state.holdsOnDisk = state.holds;
    state.onDisk.clear();
    for (const IntField& f : fields) state.onDisk.push_back(*f.value);
}

// Reads one settings file, or where the user folder is gone, takes it as it stood when last
// read or saved. True when it held every value.
bool ReadSettings(std::size_t i) {
    const SettingsFile& file = kSettingsFiles[i];
    FileState& state = g_files[i];
    if (UserFolderGone()) {
        for (std::size_t k = 0; k < state.onDisk.size(); ++k) *file.fields[k].value = state.onDisk[k];
        state.holds = state.holdsOnDisk;
        return state.whole;
    }
    const std::string path = UserFile(file.name);
    const FieldFileResult read = ReadFieldFile(path, file.fields);
    FileHolds holds;
    for (std::size_t k = 0; k < read.values.size(); ++k) {
        const IntField& f = file.fields[k];
        if (read.values[k] == *f.value) continue;
        holds.held.push_back({f.value, read.values[k], *f.value});
        const std::string why = read.values[k] < f.lo ? "below " + std::to_string(f.lo)
                                                      : "above " + std::to_string(f.hi);
        ReportFileDamage(path, "holds " + std::to_string(read.values[k]) + " for " + NameOf(f.value).what + ", " +
                                   why + "; the game plays on " + std::to_string(*f.value) +
                                   ", and no save writes over it until you set it in " + NameOf(f.value).setIn);
    }
    if (read.outcome == FieldFileRead::Short) holds.missing = file.fields.size() - read.fieldsRead;
    state.holds = std::move(holds);
    state.whole = read.outcome == FieldFileRead::Whole;
    NoteOnDisk(state, file.fields);
    return state.whole;
}

// Writes a settings file from memory, a held setting as its file holds it. One that lands
// is the file as it stands: whole, its held values written back.
bool SaveSettings(std::size_t i) {
    const SettingsFile& file = kSettingsFiles[i];
    FileState& state = g_files[i];
    plat::OutFile out;
    for (const IntField& f : file.fields) {
        const auto held = std::find_if(state.holds.held.begin(), state.holds.held.end(),
                                       [&](const HeldSetting& h) { return h.value == f.value; });
        out.writeInt(held != state.holds.held.end() ? held->stored : *f.value);
    }
    if (!SaveUserFile(UserFile(file.name), out.bytes(), SaveWhat::Settings)) return false;
    state.holds.missing = 0;
    state.whole = true;
    NoteOnDisk(state, file.fields);
    return true;
}
}  // namespace

std::span<const IntField> ConfigFields() { return kConfig; }
std::span<const IntField> ControlsFields() { return kControls; }
std::span<const IntField> GraphicsFields() { return kGraphics; }

void LoadConfig() {
    ReadSettings(kControlsFile);
    LoadProgress();
    ReadSettings(kConfigFile);
    optBlood = 1;
}

bool SaveConfig() { return SaveSettings(kConfigFile); }
bool SaveControls() { return SaveSettings(kControlsFile); }
bool SaveGraphics() { return SaveSettings(kGraphicsFile); }
bool LoadGraphics() { return ReadSettings(kGraphicsFile); }

void SetSetting(int& field, int value) {
    field = value;
    for (FileState& state : g_files)
        std::erase_if(state.holds.held, [&](const HeldSetting& h) { return h.value == &field; });
}

void DefaultKeys() {
    for (const IntField& f : std::span(kControls).first(kCommandCount)) SetSetting(*f.value, f.start);
}

void DefaultButtons() {
    for (const IntField& f : std::span(kControls).last(kCommandCount)) SetSetting(*f.value, f.start);
}

std::vector<HeldSettingWords> HeldSettings() {
    std::vector<HeldSettingWords> told;
    for (std::size_t i = 0; i < kSettingsFileCount; ++i) {
        const std::string path = UserFile(kSettingsFiles[i].name);
        for (const HeldSetting& h : g_files[i].holds.held)
            told.push_back({path, NameOf(h.value).what + std::string(" (") + std::to_string(h.stored) + ")",
                            NameOf(h.value).setIn, true});
        const std::size_t missing = g_files[i].holds.missing;
        if (missing == 0) continue;
        const std::string last = missing == 1 ? "'s last setting" : "'s last " + std::to_string(missing) + " settings";
        told.push_back({path, kSettingsFiles[i].name + last + " (cut off)", nullptr, false});
    }
    return told;
}

void ForgetHeldSettings() {
    for (FileState& state : g_files) state = {};
}
