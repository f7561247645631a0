// Headless runs: the input script, its clock and its screenshots.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/text_input.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/layers.h"

namespace plat::headless {
namespace {

// The script's commands; End is also the kind a Command holds before it is parsed.
enum class Kind { Down, Up, Press, Mouse, MouseMove, Pad, Axis, Button, Quit, Shot, End };

// One parsed script line: which fields mean anything depends on kind.
struct Command {
    std::int64_t tick = 0;
    Kind kind = Kind::End;
    int a = 0;          // key, button, axis, pad connect (1) / disconnect (0)
    bool down = false;  // for mouse and button
    // The pointer position for mousemove, in canvas coordinates; for axis, x holds the tilt,
    // -1..1.
    float x = 0, y = 0;
    std::string name;   // screenshot name
};

// Each command, the number of words after it, and how the usage shows it.
struct CommandWords {
    const char* name;
    Kind kind;
    int arguments;
    const char* words;
    const char* help;
};
// The one table that drives both parseScript (an exact, case-sensitive match on name, and the
// count of words to expect) and scriptCommandsText; a new command also needs its case in
// parseScript's switch and in apply.
constexpr CommandWords kCommands[] = {
    {"down", Kind::Down, 1, "<key>", "hold the key from this tick on"},
    {"up", Kind::Up, 1, "<key>", "let the key go"},
    {"press", Kind::Press, 1, "<key>", "hold the key for this tick only (one hit)"},
    {"mouse", Kind::Mouse, 2, "<1..3> down|up", "a mouse button"},
    {"mousemove", Kind::MouseMove, 2, "<x> <y>", "move the pointer (canvas coordinates)"},
    {"pad", Kind::Pad, 1, "connect|disconnect", "plug the first gamepad in or out"},
    {"axis", Kind::Axis, 2, "x|y <-1..1>", "tilt the first gamepad's stick"},
    {"button", Kind::Button, 2, "<1..13> down|up",
     "a gamepad button: A B X Y LB RB Back Start L3 R3 Guide LT RT"},
    {"quit", Kind::Quit, 0, "", "a quit request, as Ctrl+Q: the game goes to its exit screen"},
    {"shot", Kind::Shot, 1, "<name>", "save <shots>/<name>.png after the next frame"},
    {"end", Kind::End, 0, "", "end the program (exit 0)"},
};

// The usage's widest line, and where its commands' help starts.
constexpr std::size_t kUsageWidth = 88;
// Each form is padded out to this column, or two spaces past it when longer: "  <tick> down <key>"
// is 19 characters, so its help starts at column 38.
constexpr std::size_t kUsageHelpColumn = 38;

struct KeyName {
    const char* name;
    int vk;
};
// Matched in any case by sameName, and listed in this order in the usage.
constexpr KeyName kKeyNames[] = {
    {"Escape", vk::Escape}, {"Return", vk::Return}, {"Space", vk::Space}, {"Backspace", vk::Backspace},
    {"Tab", vk::Tab}, {"Left", vk::Left}, {"Right", vk::Right}, {"Up", vk::Up}, {"Down", vk::Down},
    {"LShift", vk::LShift}, {"RShift", vk::RShift}, {"LCtrl", vk::LCtrl}, {"RCtrl", vk::RCtrl},
    {"LAlt", vk::LAlt}, {"RAlt", vk::RAlt}, {"LSuper", vk::LSuper}, {"RSuper", vk::RSuper},
    {"Insert", vk::Insert}, {"Delete", vk::Delete}, {"Home", vk::Home}, {"End", vk::End},
    {"PageUp", vk::PageUp}, {"PageDown", vk::PageDown},
};

// Equal ignoring case, and only when both end together: "escape" matches "Escape", "Esc" does not.
bool sameName(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return i == a.size() && !b[i];
}

// The whole word must be read as a number: "12x" and "" fail, while strtoll still takes a sign, so
// "-3" parses.
bool parseInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 10);
    return *end == '\0';
}

// As parseInt, for a float: "0.5" passes, "0.5x" fails.
bool parseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return *end == '\0';
}

// A key: one letter or digit is that key; a name from the table; F1..F12; or a
// virtual-key code of two or more digits.
int parseKey(const std::string& s) {
    // A single letter is upper-cased, so "a" and "A" give one key; a single digit is its own
    // character code, which is why numeric codes need two digits: "5" is the key 5, "13" is code
    // 13.
    if (s.size() == 1 && std::isalnum(static_cast<unsigned char>(s[0])))
        return std::toupper(static_cast<unsigned char>(s[0]));
    for (const KeyName& k : kKeyNames)
        if (sameName(s, k.name)) return k.vk;
    long long n = 0;
    // "F5" gives vk::F1 + 4; "F13" falls through and fails the numeric parse, leaving 0, the value
    // for no key.
    if (s.size() >= 2 && (s[0] == 'F' || s[0] == 'f') && parseInt(s.substr(1), n) && n >= 1 && n <= 12)
        return vk::F1 + int(n) - 1;
    if (parseInt(s, n) && n >= 1 && n <= 255) return int(n);
    return 0;
}

// No path separator can get in, and a leading dot is refused, so "." and ".." never name a file.
bool safeShotName(const std::string& s) {
    if (s.empty() || s[0] == '.') return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

// A word of the script quoted in a message, written out as a file's path is on standard
// error: an escape sequence, a direction mark or a byte that is no UTF-8 in a mistyped
// script never reaches the terminal as itself.
std::string quoted(const std::string& word) { return "'" + escapedText(word) + "'"; }

// Reads the script line by line, each line "<tick> <command> <words>"; the first bad line stops
// the parse with "line N: ..." in message and out holding only the commands before it.
bool parseScript(const std::string& script, std::vector<Command>& out, std::string& message) {
    out.clear();
    std::istringstream in(script);
    std::string line;
    std::int64_t previous = 0;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string t; words >> t;) w.push_back(t);
        // A comment needs '#' at the start of its line's first word; later on a line it is just a
        // word.
        if (w.empty() || w[0][0] == '#') continue;
        auto fail = [&](const std::string& why) {
            message = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        Command c;
        long long n = 0;
        // "+n" counts from the previous command's tick, not the previous line's: "10 press A" then
        // "+5 shot title" puts the shot at 15.
        const bool relative = w[0][0] == '+';
        if (!parseInt(relative ? w[0].substr(1) : w[0], n) || n < 0) return fail("bad tick " + quoted(w[0]));
        c.tick = relative ? previous + n : n;
        // Only an absolute tick can go back; equal ticks are allowed and applied in script order.
        if (c.tick < previous) return fail("tick " + std::to_string(c.tick) + " comes before an earlier command");
        previous = c.tick;
        if (w.size() < 2) return fail("no command");
        const std::string& cmd = w[1];
        // "<n> down|up" for mouse and pad buttons numbered lo..hi.
        auto numberedSwitch = [&](int lo, int hi, const std::string& what) -> std::string {
            if (!parseInt(w[2], n) || n < lo || n > hi)
                return what + " must be " + std::to_string(lo) + ".." + std::to_string(hi);
            c.a = int(n);
            if (w[3] != "down" && w[3] != "up") return "expected down or up";
            c.down = w[3] == "down";
            return {};
        };
        const auto* entry = std::find_if(std::begin(kCommands), std::end(kCommands),
                                        [&](const CommandWords& k) { return cmd == k.name; });
        if (entry == std::end(kCommands)) return fail("unknown command " + quoted(cmd));
        c.kind = entry->kind;
        // The tick, the command and its words; extra words are reported only once the arguments
        // themselves pass.
        const std::size_t want = 2 + std::size_t(entry->arguments);
        if (w.size() < want) return fail(quoted(cmd) + " needs more");
        std::string why;
        switch (c.kind) {
            case Kind::Down:
            case Kind::Up:
            case Kind::Press:
                if ((c.a = parseKey(w[2])) == 0) why = "unknown key " + quoted(w[2]);
                break;
            case Kind::Mouse: why = numberedSwitch(1, 3, "mouse button"); break;
            case Kind::Button: why = numberedSwitch(1, 13, "button"); break;
            case Kind::MouseMove:
                if (!parseFloat(w[2], c.x) || !parseFloat(w[3], c.y)) why = "bad position";
                break;
            case Kind::Pad:
                if (w[2] != "connect" && w[2] != "disconnect") why = "expected connect or disconnect";
                c.a = w[2] == "connect";
                break;
            case Kind::Axis:
                if (w[2] != "x" && w[2] != "y") why = "axis must be x or y";
                else if (!parseFloat(w[3], c.x) || c.x < -1 || c.x > 1) why = "axis value must be -1..1";
                // The axis as 0 for x, 1 for y.
                c.a = w[2] == "y";
                break;
            case Kind::Shot:
                if (!safeShotName(w[2])) why = "screenshot names are letters, digits, '_', '-', '.'";
                c.name = w[2];
                break;
            case Kind::Quit:
            case Kind::End: break;
        }
        if (!why.empty()) return fail(why);
        if (w.size() > want) return fail("too much after " + quoted(cmd));
        out.push_back(c);
    }
    return true;
}

// The state of one headless run; headlessStart rebuilds it, keeping only the options. next is the
// first command not yet applied, and shots are waiting for the next frame to finish.
struct Run {
    Options options;
    std::vector<Command> commands;
    std::size_t next = 0;
    std::vector<int> pressed;   // keys to let go on the next tick
    std::vector<std::string> shots;
    bool active = false;
};
// Outlives a run: it may be asked for before the layers start.
std::function<void()> g_afterNextFrame;
// The single run, reached as well by frameWanted and the detail functions below.
Run g;

std::string shotPath(const std::string& name) { return folderPath(g.options.shotFolder) + name + ".png"; }

// A shot that cannot be saved is reported and the run goes on; the list is emptied either way.
void takeShots() {
    for (const std::string& name : g.shots)
        if (!saveScreenshot(shotPath(name)))
            std::fprintf(stderr, "headless: could not save %s\n", escapedText(shotPath(name)).c_str());
    g.shots.clear();
}

// Takes any waiting shots before the program ends, since endProgram does not return.
[[noreturn]] void finish(int code) {
    takeShots();   // a shot asked for at the very end gets the last finished frame
    g.active = false;
    endProgram(code);
}

// down and press also reach typedKey, so text entry sees the key; press keeps the key to be let go
// on the next tick. A connect adds a pad only while none is present.
void apply(const Command& c) {
    switch (c.kind) {
        case Kind::Down:
            detail::keyEvent(c.a, true);
            detail::typedKey(c.a);
            break;
        case Kind::Up: detail::keyEvent(c.a, false); break;
        case Kind::Press:
            detail::keyEvent(c.a, true);
            detail::typedKey(c.a);
            g.pressed.push_back(c.a);
            break;
        case Kind::Mouse: detail::mouseButtonEvent(c.a, c.down); break;
        case Kind::MouseMove: detail::mouseMoveCanvas(c.x, c.y); break;
        case Kind::Pad:
            if (c.a && joyCount() == 0) detail::padConnect();
            if (!c.a) detail::padDisconnect(0);
            break;
        case Kind::Axis: detail::padAxis(0, c.a, c.x); break;
        case Kind::Button: detail::padButton(0, c.a, c.down); break;
        case Kind::Quit: detail::requestQuit(); break;
        case Kind::Shot: g.shots.push_back(c.name); break;
        case Kind::End: finish(0);
    }
}

// next moves on before the command is applied, so an end that stops the program inside apply
// leaves nothing to apply twice.
void applyUpTo(std::int64_t tick) {
    while (g.next < g.commands.size() && g.commands[g.next].tick <= tick) apply(g.commands[g.next++]);
}

}  // namespace

void configure(const Options& options) { g.options = options; }

bool checkScript(const std::string& script, std::string& message) {
    std::vector<Command> commands;
    return parseScript(script, commands, message);
}

// Builds the usage: one padded line per command row, then the key list folded to kUsageWidth.
std::string scriptCommandsText() {
    std::string text;
    for (const CommandWords& c : kCommands) {
        std::string form = std::string("  <tick> ") + c.name + (*c.words ? " " : "") + c.words;
        form.resize(std::max<std::size_t>(form.size() + 2, kUsageHelpColumn), ' ');
        text += form + c.help + "\n";
    }
    std::string keys = "<key>: a letter or digit, F1..F12,";
    for (const KeyName& k : kKeyNames) keys += std::string(" ") + k.name + ",";
    keys += " or a key code of two or more digits; names in any case.";
    // Folded into lines of the usage's width.
    std::istringstream words(keys);
    std::string line;
    for (std::string word; words >> word;) {
        // A word starts a new line when adding it, with its space, would pass 88 characters.
        if (!line.empty() && line.size() + 1 + word.size() > kUsageWidth) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return text + line + "\n";
}

// Nothing lets the key go by itself, unlike the script's press.
void holdKey(int vkCode, bool down) {
    detail::keyEvent(vkCode, down);
    if (down) detail::typedKey(vkCode);
}

// Replaces any earlier callback: only the latest runs.
void afterNextFrame(std::function<void()> done) { g_afterNextFrame = std::move(done); }

}  // namespace plat::headless

namespace plat {
// Outside a run, or without drawOnlyForShots, every frame is drawn; otherwise only the frames a
// waiting shot needs.
bool frameWanted() {
    using headless::g;
    return !g.active || !g.options.drawOnlyForShots || !g.shots.empty();
}
}  // namespace plat

namespace plat::detail {
using namespace plat::headless;

// A script that fails to parse is reported and the run goes on with no commands, so it ends at
// tick 1; commands at tick 0 apply at once.
void headlessStart() {
    const Options options = g.options;
    g = Run{};
    g.options = options;
    std::string message;
    if (!parseScript(g.options.script, g.commands, message)) {
        std::fprintf(stderr, "headless script: %s\n", message.c_str());
        g.commands.clear();
    }
    padReset();
    g.active = true;
    applyUpTo(0);
}

void headlessStop() { g.active = false; }

// Called with the tick count from 1 on. Keys pressed on the last tick are let go first, then the
// limit is checked (tick maxTicks itself still runs), then the due commands are applied. The run
// ends once every command is applied, the tick is past the last one and no shot waits: a shot at
// tick 100 is taken by the frame after it, and tick 101 ends the run.
void headlessTick(std::int64_t tick) {
    if (!g.active) return;
    for (int key : g.pressed) keyEvent(key, false);
    g.pressed.clear();
    if (tick > g.options.maxTicks) {
        std::fprintf(stderr, "headless: stopped at the tick limit (%lld)\n", static_cast<long long>(g.options.maxTicks));
        finish(kTickLimitExit);
    }
    applyUpTo(tick);
    const std::int64_t last = g.commands.empty() ? 0 : g.commands.back().tick;
    if (g.next == g.commands.size() && tick > last && g.shots.empty()) finish(0);
}

// Shots are taken only during a run; the callback is cleared before it is called, so it runs once
// and may set another.
void headlessFrameDone() {
    if (g.active) takeShots();
    if (g_afterNextFrame) std::exchange(g_afterNextFrame, nullptr)();
}

bool headlessInAWindow() { return g.options.inAWindow; }
int headlessDesktopWidth() { return g.options.desktopWidth; }
int headlessDesktopHeight() { return g.options.desktopHeight; }
std::uint64_t headlessClockSeed() { return g.options.seed; }
const std::string& headlessSoundRecording() { return g.options.soundRecording; }
const std::vector<std::string>& headlessHeardSounds() { return g.options.heardSounds; }

}  // namespace plat::detail
