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

// What the player is told a setting is, by the words of the screen that sets it, and where
// he sets it; and, where that screen shows a value of its own for one it brings into its
// range, what it shows: the game plays on what the player sees there. The settings with no
// range of the game's are never held, and have none.
struct SettingName {
    const int* value;
    const char* what;
    const char* setIn;
    int (*shown)(int) = nullptr;
};
constexpr const char* kInOptions = "the Options";
constexpr const char* kInKeys = "Redefine Keyboard";
constexpr const char* kInPad = "Redefine Gamepad";
const SettingName kSettingNames[] = {
    {&optDifficulty, "the CPU Level", kInOptions},
    {&optLength, "the Damage", kInOptions},
    {&optMeters, "the Life Meters", kInOptions},
    // Out of its range, it plays as the Options row shows it: Off until the career is
    // completed, as the row brings it (the clamp alone played big heads under an Off row).
    {&optBig, "Big Head Mode", kInOptions, BigHeadsShown},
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

// The settings files, in the order a start reads them, each as this copy read it; and
// whether its last read found every value (a run whose folder is gone plays on that).
FieldFileAsRead g_controls("controls.dat", kControls), g_config("config.dat", kConfig),
    g_graphics("graphics.dat", kGraphics);
FieldFileAsRead* const kSettingsFiles[] = {&g_controls, &g_config, &g_graphics};
constexpr std::size_t kSettingsFileCount = std::size(kSettingsFiles);
constexpr std::size_t kControlsFile = 0, kConfigFile = 1, kGraphicsFile = 2;
bool g_whole[kSettingsFileCount];

// Reads one settings file, or where the user folder is gone, takes it as it stood when last
// read or saved. A setting the game cannot use is held. True when it held every value.
bool ReadSettings(std::size_t i) {
    FieldFileAsRead& file = *kSettingsFiles[i];
    if (file.Gone()) return g_whole[i];
    const std::span<const IntField> fields = file.fields();
    const FieldFileResult read = ReadFieldFile(file.path(), fields);
    file.BeginRead();
    for (std::size_t k = 0; k < read.values.size(); ++k) {
        const IntField& f = fields[k];
        if (read.values[k] == *f.value) continue;
        const SettingName& name = NameOf(f.value);
        if (name.shown) *f.value = name.shown(*f.value);
        file.Hold(k, read.values[k], HoldWords{name.what, name.setIn, ""});
        file.TellHeld(k, f.lo, f.hi, *f.value);
    }
    if (read.outcome == FieldFileRead::Short) file.CutShort(fields.size() - read.fieldsRead, "setting");
    g_whole[i] = read.outcome == FieldFileRead::Whole;
    file.Read(read.outcome != FieldFileRead::Missing);
    return g_whole[i];
}

// Saves a settings file: what this copy changed over the file as it stands, its held
// values as the file holds them; one the game could not read refuses the save, changed or
// not, as the screen that saves it is told. One that lands is the file as it stands: whole.
bool SaveSettings(std::size_t i) {
    FieldFileAsRead& file = *kSettingsFiles[i];
    SaveSet set(appSupport, SaveWhat::Settings);
    set.add(file.name(), file.Merged());
    if (!set.land()) return false;
    file.Landed();
    g_whole[i] = true;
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
    for (FieldFileAsRead* file : kSettingsFiles) file->Give(file->FieldOf(&field));
}

void DefaultKeys() {
    for (const IntField& f : std::span(kControls).first(kCommandCount)) SetSetting(*f.value, f.start);
}

void DefaultButtons() {
    for (const IntField& f : std::span(kControls).last(kCommandCount)) SetSetting(*f.value, f.start);
}

std::vector<HeldValueWords> HeldSettings() {
    std::vector<HeldValueWords> told;
    for (const FieldFileAsRead* file : kSettingsFiles) {
        const std::vector<HeldValueWords> its = file->Told();
        told.insert(told.end(), its.begin(), its.end());
    }
    return told;
}

void ForgetHeldSettings() {
    for (FieldFileAsRead* file : kSettingsFiles) file->Forget();
    std::fill(std::begin(g_whole), std::end(g_whole), false);
}
