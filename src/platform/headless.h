// Headless runs: the tests and benchmarks drive the game without a window, from an
// input script, on a virtual clock, and take screenshots as PNG files.
//
// Script format: one command per line; blank lines and lines starting with '#' are
// ignored. Each command starts with the tick at which it applies (the value of
// plat::tickCount() after the wait that delivers it), absolute, or "+N" relative to the
// previous command's tick:
//
//   <tick> down <key>        key held from this tick on
//   <tick> up <key>          key released
//   <tick> press <key>       down for this tick (one hit), released on the next tick
//   <tick> mouse <button> down|up
//   <tick> mousemove <x> <y> (canvas coordinates)
//   <tick> pad connect|disconnect
//   <tick> axis x|y <value>  first pad's axis, -1..1
//   <tick> button <n> down|up
//   <tick> quit              a quit request (as closing the window)
//   <tick> shot <name>       after the next flip(), save <shotFolder>/<name>.png
//   <tick> end               end the program (plat::endProgram(0))
//
// <key> is a virtual-key code or a name: Escape, Return, Space, Backspace, Tab, Left,
// Right, Up, Down, LShift, RShift, LCtrl, RCtrl, LAlt, RAlt, LSuper, RSuper, Insert,
// Delete, Home, End, PageUp, PageDown, F1..F12, A..Z, 0..9 (names in any case). A single
// character is always the letter or digit key, so a code must have two or more digits.
// Pad buttons are 1..13 (A, B, X, Y, LB, RB, Back, Start, L3, R3, Guide, LT, RT).
// Shot names are letters, digits, '_', '-' and '.'.
// When the script runs out (the tick after its last command, once any screenshot asked
// for has been taken) the program ends as with "end", so a test can never hang. Going
// past maxTicks ends it with kTickLimitExit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace plat::headless {

struct Options {
    std::string script;        // the script text (not a path)
    std::string shotFolder;    // where "shot" commands write
    std::uint64_t seed = 1;    // what the millisecond clock reads at tick 0
    std::int64_t maxTicks = 10 * 60 * 60;   // a hard stop, whatever the script says
    // The desktop that a desktop full screen fills; full-screen modes up to this size
    // are on offer.
    int desktopWidth = 1280;
    int desktopHeight = 720;
    // Draw only the frames a screenshot needs (plat::frameWanted), so a long match runs
    // at simulation speed; what happens is the same either way.
    bool drawOnlyForShots = false;
    // Shows the frames in a real window (a display must be at hand) while the script and
    // the virtual clock drive the game as ever: a benchmark times the frames as a player's
    // window draws them.
    bool inAWindow = false;
};

// The exit code of a run stopped by maxTicks.
constexpr int kTickLimitExit = 124;

// Call before plat::init(Backend::Headless).
void configure(const Options& options);
// Parses a script; on error returns false and says where in message.
bool checkScript(const std::string& script, std::string& message);
// Calls done once, right after the next frame is shown (the start-up benchmark times the
// title's first frame with it).
void afterNextFrame(std::function<void()> done);

}  // namespace plat::headless
