// The application shell: start and end of the program, the quit request, fatal
// messages. Everything the game knows about SDL goes through src/platform/.
#pragma once

#include <string>
#include <string_view>

namespace plat {

enum class Backend {
    Window,    // a real window, OpenGL-accelerated, real clock, real input and sound
    Headless,  // no window: software rendering offscreen, virtual clock, scripted input,
               // a null audio sink that records what was played (tests, benchmarks)
};

// Brings up drawing, audio, input and the timer. Safe to call again after shutdown().
void init(Backend backend);
void shutdown();
Backend backend();
bool isHeadless();

// Thrown by endProgram() in headless mode so that a test driver can regain control;
// in window mode endProgram() shuts the layers down and exits the process.
struct ProgramEnded {
    int code;
};
[[noreturn]] void endProgram(int code);

// Reports a message that stops the program: standard error, plus, when a window backend
// is running, a message window titled as the game over the game's window, which its OK,
// the signals or closing either window end. Then endProgram(1). The game draws that window
// itself, lettered in the font named here (a registered name or a path), so it shows on
// any display the game's window shows on; with no font named, standard error is all.
// The message's line breaks are its own, and its lines are decoded as UTF-8: a path (or
// other outside text) it quotes goes in through escapedText.
[[noreturn]] void fatal(const std::string& message);
void setMessageFont(const std::string& name);
// Outside text (a folder's path) for a message or a line on standard error, as UTF-8
// with what would not show as itself written out, as display.h's shownText shows it: a
// line break in a folder's name as "\n", never as a break of the message's line; a byte
// that is no UTF-8 as "\xE9"; a backslash as "\\"; an escape sequence written out, so
// that it never reaches the terminal.
std::string escapedText(std::string_view outside);

// The one line on standard error that tells of a file, of the user folder or the data
// folder: "Kestrova: <path>: <what>", the path and whatever of the system's the words
// quote written out as escapedText does, so that a folder's name never makes a line of its
// own nor sends an escape sequence to the terminal. The game's own words are plain ASCII,
// which stands as it is.
void reportFileProblem(const std::string& path, const std::string& what);

// A line on standard output (the movie screens print "error").
void printLine(const std::string& line);

// The window title; may be set before any window exists.
void setAppTitle(const std::string& title);
void showPointer(bool visible);

// Hands memory freed in bulk (a match's pictures and sounds) back to the system, rather
// than leaving it in the allocator's pools until the next match happens to reuse it.
void returnFreedMemory();

// Takes in pending system events (keys, pads, window close). waitTimer() and keyDown()
// call it; screens never need to. Closing the window, and SIGTERM, SIGINT or SIGHUP, end
// the program at once, on whatever screen and whatever it is doing, writing nothing; one
// that comes while a save is being written ends it here, once the save is whole.
void pumpEvents();

// True once for each quit request (Ctrl+Q, Super+Q): the first test that sees it takes it.
bool quitRequested();

}  // namespace plat
