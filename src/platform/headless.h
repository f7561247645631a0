// Headless runs: the tests and benchmarks drive the game without a window, from an
// input script, on a virtual clock, and take screenshots as PNG files.
//
// The script format, with a worked example, is in docs/headless-runner.md; the runner's
// --help lists the commands from the table that reads them (scriptCommandsText).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
    // A WAV file to record the run's sound into, mixed by OpenAL Soft as a sound card
    // would play it, one tick of sound per tick of the clock (empty: the run is silent).
    std::string soundRecording;
    // With a recording: the only sounds heard in it, by the ends of their file paths
    // ("sfx/hit1.ogg"); the others play silent. Empty: every sound.
    std::vector<std::string> heardSounds;
};

// The exit code of a run stopped by maxTicks.
constexpr int kTickLimitExit = 124;

// Call before plat::init(Backend::Headless).
void configure(const Options& options);
// Parses a script; on error returns false and says where in message.
bool checkScript(const std::string& script, std::string& message);
// One line per script command ("  <tick> press <key>  ...") and the key names, for the
// runner's usage.
std::string scriptCommandsText();
// Holds (down) or lets go of a key from the running program, as the script's down and
// up commands do: the way in for a test that plays from what it sees of the game, tick
// by tick. The key stays as set until set again.
void holdKey(int vkCode, bool down);
// Calls done once, right after the next frame is shown (the start-up benchmark times the
// title's first frame with it).
void afterNextFrame(std::function<void()> done);

}  // namespace plat::headless
