#include "storage/settings_files.h"

#include <array>
#include <iterator>

#include "state/default_controls.h"
#include "state/options.h"
#include "storage/folders.h"
#include "storage/progress_file.h"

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

std::string UserFile(const char* name) { return appSupport + name; }

void ResetToStart(std::span<const IntField> fields) {
    for (const IntField& f : fields) *f.value = f.start;
}
}  // namespace

std::span<const IntField> ConfigFields() { return kConfig; }
std::span<const IntField> ControlsFields() { return kControls; }
std::span<const IntField> GraphicsFields() { return kGraphics; }

void LoadConfig() {
    ReadFieldFile(UserFile("controls.dat"), kControls);
    LoadProgress();
    ReadFieldFile(UserFile("config.dat"), kConfig);
    optBlood = 1;
}

bool SaveConfig() { return WriteFieldFile(UserFile("config.dat"), kConfig, SaveWhat::Settings); }
bool SaveControls() { return WriteFieldFile(UserFile("controls.dat"), kControls, SaveWhat::Settings); }
bool SaveGraphics() { return WriteFieldFile(UserFile("graphics.dat"), kGraphics, SaveWhat::Settings); }
bool LoadGraphics() { return ReadFieldFile(UserFile("graphics.dat"), kGraphics).outcome == FieldFileRead::Whole; }

void DefaultKeys() { ResetToStart(std::span(kControls).first(kCommandCount)); }
void DefaultButtons() { ResetToStart(std::span(kControls).last(kCommandCount)); }
