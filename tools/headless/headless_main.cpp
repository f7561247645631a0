// Runs the game without a window from an input script, for the tests and benchmarks.
// Its options are the table below: `kestrova_headless --help` prints them with the
// script's commands, and docs/headless-runner.md describes the whole with a worked
// example. The user folder comes from XDG_DATA_HOME as in the game, so a test points it
// at a temporary folder. Exits with the game's own exit code.
// --checksums and --trace are flushed after every match tick, so a run that is killed
// keeps everything up to its last tick; --harm is flushed with them.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "app/startup.h"
#include "combat/harm.h"
#include "frontend/menu_kit.h"
#include "match/match_loop.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/timer.h"
#include "shell/command_line.h"
#include "shell/game.h"
#include "state/match_settings.h"
#include "state/slot_condition.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/state_checksum.h"

namespace {
// Filled by the option handlers while the command line is read, then copied into main's own
// options before the script is added.
plat::headless::Options g_options;
std::string g_scriptPath;
// Each stays null unless its option opened it; main closes every open one after the game returns.
std::FILE* g_checksums = nullptr;
std::FILE* g_trace = nullptr;
std::FILE* g_harm = nullptr;
std::FILE* g_firstFrameTime = nullptr;
std::FILE* g_sounds = nullptr;

// One line per match tick: the platform's tick count, then the state checksum as sixteen
// zero-padded hex digits.
void writeChecksum() {
    std::fprintf(g_checksums, "%lld %016llx\n", static_cast<long long>(plat::tickCount()),
                 static_cast<unsigned long long>(StateChecksum()));
}

void writeTrace() {
    const long long tick = static_cast<long long>(plat::tickCount());
    // Slot 0 is never written. Slots run from 1 to no_plays but stop short of kSlotEntries, so an
    // over-large count cannot read past the arrays.
    for (int i = 1; i <= no_plays && i < kSlotEntries; ++i)
        std::fprintf(g_trace, "%lld,%d,%d,%d,%d,%.2f,%.2f,%d\n", tick, i, pAnim[i], pAnimTim[i], pFrame[i],
                     static_cast<double>(wX[i]), static_cast<double>(pY[i]), pHealth[i]);
}

// One line per change of health, as the door tells it; a named cause by its name.
void writeHarm(const HarmNote& n) {
    const long long tick = static_cast<long long>(plat::tickCount());
    // A cause with no name (an empty view) is written as its number instead, so every line has a
    // cause field.
    const std::string_view name = HarmCauseName(n.cause);
    const std::string cause = name.empty() ? std::to_string(n.cause) : std::string(name);
    std::fprintf(g_harm, "%lld,%d,%d,%s,%d,%d\n", tick, n.victim, n.attacker, cause.c_str(), n.amount, n.health);
}

// Installed as matchTickObserver when any of the three files is open. Harm lines are written as
// they happen, so here they are only flushed; the checksum and trace lines are written now, once
// per match tick, then flushed.
void observeTick() {
    if (g_harm) std::fflush(g_harm);
    if (g_checksums) {
        writeChecksum();
        std::fflush(g_checksums);
    }
    if (g_trace) {
        writeTrace();
        std::fflush(g_trace);
    }
}

// The moment on the clock every process shares, and the processor time of all of this
// process's threads by then (the pictures decoding beside start-up count too).
void noteFirstFrame() {
    // The measurement is put off until after the next frame, so the line tells when that frame
    // showed, not when start-up finished.
    plat::headless::afterNextFrame([] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        timespec processor{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processor);
        // Both values are in nanoseconds: the processor time's seconds times 1,000,000,000 plus
        // its nanoseconds, so 2 s and 500 ns gives 2000000500.
        std::fprintf(g_firstFrameTime, "%lld %lld\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                     static_cast<long long>(processor.tv_sec) * 1000000000LL + processor.tv_nsec);
        std::fflush(g_firstFrameTime);
    });
}

// Every sound the run played: the tick, the file (within the data folder when it is
// there) and the mix's gain it played at.
void writeSounds() {
    const std::string data = plat::dataFolder();
    for (const plat::PlayRecord& r : plat::playLog()) {
        // A path that begins with the data folder's text is written without it: data /d/ and path
        // /d/sfx/hit1.ogg give sfx/hit1.ogg. Any other path is written whole.
        const bool inData = r.path.compare(0, data.size(), data) == 0;
        std::fprintf(g_sounds, "%lld,%s,%.4f\n", static_cast<long long>(r.tick),
                     (inData ? r.path.substr(data.size()) : r.path).c_str(), static_cast<double>(r.gain));
    }
}

// ---- the options' values ----------------------------------------------------------------
std::string openForWriting(std::FILE*& file, const std::string& path) {
    // Giving the same option twice closes the earlier file first, so only the last path is written
    // to. An empty return means success; otherwise it carries the message.
    if (file) std::fclose(file);
    file = std::fopen(path.c_str(), "w");
    return file ? "" : "cannot write " + path;
}

// Every option handler returns an empty string on success, or the reason it refused the value;
// this one takes any text.
std::string keep(std::string& into, const std::string& value) {
    into = value;
    return {};
}

template <typename Number>
std::string takeNumber(const std::string& value, Number& into) {
    // The ceiling handed to TakeWholeNumber is the type's own maximum where that is below long
    // long's, so the cast below cannot overflow; for int it is 2147483647.
    constexpr long long highest = std::numeric_limits<Number>::max() < std::numeric_limits<long long>::max()
                                      ? static_cast<long long>(std::numeric_limits<Number>::max())
                                      : std::numeric_limits<long long>::max();
    long long n = 0;
    std::string why = TakeWholeNumber(value, n, highest);
    // When the text is refused, into keeps its old value.
    if (why.empty()) into = static_cast<Number>(n);
    return why;
}

// Names apart by commas, none empty.
std::string takeNames(const std::string& value, std::vector<std::string>& into) {
    // Splits at each comma. An empty piece from a leading, trailing or doubled comma, or an empty
    // value, fails the whole option and leaves the names read so far in into: "a,,b" stops after
    // "a".
    into.clear();
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = value.find(',', from);
        into.push_back(value.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (into.back().empty()) return "wants names apart by commas, as sfx/hit1.ogg,sfx/hit2.ogg";
        if (comma == std::string::npos) return {};
        from = comma + 1;
    }
}

std::string takeDesktop(const std::string& value) {
    // sscanf must fill exactly two fields. The %c catches anything after the height, so 1920x1080p
    // fills three and is refused, and 1920 alone fills one. Each side must be 1 to 16384.
    int width = 0, height = 0;
    char after = 0;
    if (std::sscanf(value.c_str(), "%dx%d%c", &width, &height, &after) != 2 || width <= 0 || height <= 0 ||
        width > 16384 || height > 16384)
        return "wants WIDTHxHEIGHT, as 1920x1080";
    g_options.desktopWidth = width;
    g_options.desktopHeight = height;
    return {};
}

// The table ReadCommandLine works through: each option's name, its value's placeholder, its help
// text and the handler that takes the value. --data and --no-draw act at once, and the file
// options open their files while the line is read.
constexpr CommandOption kOptions[] = {
    {"--script", "FILE", "the input script (below); without one the run ends at once",
     [](const std::string& v) { return keep(g_scriptPath, v); }},
    {"--shots", "DIR", "where the script's screenshots go (the working folder)",
     [](const std::string& v) { return keep(g_options.shotFolder, v); }},
    {"--seed", "N", "what the millisecond clock reads at tick 0, which seeds the game",
     [](const std::string& v) { return takeNumber(v, g_options.seed); }},
    {"--data", "DIR", "another data folder",
     [](const std::string& v) {
         plat::overrideDataFolder(v);
         return std::string();
     }},
    {"--max-ticks", "N", "stop after N ticks, whatever the script says",
     [](const std::string& v) { return takeNumber(v, g_options.maxTicks); }},
    {"--desktop", "WxH", "the desktop that display mode 3 (desktop full screen) fills", takeDesktop},
    {"--no-draw", "", "skip drawing on every screen; a screenshot request still draws that frame",
     [](const std::string&) {
         g_options.drawOnlyForShots = true;
         return std::string();
     }},
    {"--checksums", "FILE", "write \"tick checksum\" after every match tick",
     [](const std::string& v) { return openForWriting(g_checksums, v); }},
    {"--trace", "FILE", "write tick,slot,anim,animtim,frame,x,y,health per match tick and slot",
     [](const std::string& v) {
         std::string why = openForWriting(g_trace, v);
         // The header row goes in only when the file opened, and its columns follow writeTrace's
         // fields in order.
         if (why.empty()) std::fprintf(g_trace, "tick,slot,anim,animtim,frame,x,y,health\n");
         return why;
     }},
    {"--harm", "FILE", "write tick,victim,attacker,cause,amount,health per change of health",
     [](const std::string& v) {
         std::string why = openForWriting(g_harm, v);
         // The same rule applies here, with columns that follow writeHarm's fields.
         if (why.empty()) std::fprintf(g_harm, "tick,victim,attacker,cause,amount,health\n");
         return why;
     }},
    {"--record-sound", "FILE", "record the sound as OpenAL Soft mixes it, a tick at a time (32-bit float WAV)",
     [](const std::string& v) { return keep(g_options.soundRecording, v); }},
    {"--heard", "NAMES", "only these sounds (file names apart by commas) are heard in the recording",
     [](const std::string& v) { return takeNames(v, g_options.heardSounds); }},
    {"--sounds", "FILE", "write tick,file,gain for every sound played",
     [](const std::string& v) {
         std::string why = openForWriting(g_sounds, v);
         if (why.empty()) std::fprintf(g_sounds, "tick,file,gain\n");
         return why;
     }},
    {"--first-frame-time", "FILE", "write when the title's first frame showed and the processor time by then (ns)",
     [](const std::string& v) {
         std::string why = openForWriting(g_firstFrameTime, v);
         // The observer is set only when the file opened, so noteFirstFrame never writes to a null
         // file.
         if (why.empty()) startupDoneObserver = noteFirstFrame;
         return why;
     }},
};

std::string ordinal(int n) {
    // A tens digit of 1 (11 to 19, 111 to 119 and so on) takes th; otherwise the last digit picks
    // st, nd or rd. So 1st, 12th, 22nd, 113th.
    const char* suffix = n % 100 / 10 == 1 ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

// The usage between the options and the folders: the script and when the screens take
// its keys. Every number comes from where the runner and the game keep it.
std::string runnerDetails() {
    // after is the tick from which Esc and Return count. Were kLeaveDelay 2, it would be 3, and
    // the help would print 3rd and +3.
    const plat::headless::Options defaults;
    const std::string after = std::to_string(kLeaveDelay + 1);
    return "Script: one command a line, \"<tick> <command>\", applied on that tick of the 60 Hz\n"
           "clock (\"+N\": N ticks after the command before); blank lines and lines starting\n"
           "with # are skipped. The run ends (exit 0) on the tick after the last command, or\n"
           "at \"end\".\n" +
           plat::headless::scriptCommandsText() +
           "\n"
           "Keys on a screen: a screen's first tick is the one after the tick on which the\n"
           "screen before took its key (a match's set-up lets one tick more pass). Esc and\n"
           "Return count from a screen's " + ordinal(kLeaveDelay + 1) + " tick, so \"+" + after +
           "\" after that key (one more into a\n"
           "match); before it they are dropped, and on the wrestler, referee, team, roster\n"
           "and copy screens so is every key. A key still held then counts. The exit screen\n"
           "and the movies take keys sooner. After a move a menu waits " + std::to_string(kRepeatTicks) +
           " ticks for the next.\n"
           "\n"
           "Defaults: --seed " + std::to_string(defaults.seed) + ", --max-ticks " +
           std::to_string(defaults.maxTicks) + ", --desktop " + std::to_string(defaults.desktopWidth) + "x" +
           std::to_string(defaults.desktopHeight) + ".\n"
           "Exit code: the game's own; " + std::to_string(plat::headless::kTickLimitExit) +
           " past --max-ticks; " + std::to_string(kCommandLineExit) +
           " for a command line or script it cannot read.\n"
           "The whole description, with a worked example: docs/headless-runner.md\n";
}
}  // namespace

int main(int argc, char** argv) {
    const CommandLine line{
        "kestrova_headless",
        "Runs Kestrova without a window from an input script, on a virtual clock of one tick\n"
        "per frame, as fast as it can, with a silent sound device (or one that records what\n"
        "it mixes): for tests, benchmarks, screenshots and recordings.\n",
        kOptions,
        runnerDetails(),
    };
    // ReadCommandLine runs every option's handler. A value back means the program exits with that
    // code (for help, or for a line it could not read) before any of the game starts.
    if (const auto exit = ReadCommandLine(line, argc, argv)) return *exit;
    // Copied only after the options are read, so it holds every handler's result.
    plat::headless::Options options = g_options;
    // The harm file needs the tick observer too, because its lines are only flushed there;
    // writeHarm writes each line as the door reports it.
    if (g_checksums || g_trace || g_harm) matchTickObserver = observeTick;
    if (g_harm) harmObserver = writeHarm;
    // Without --script the script stays empty, but checkScript still checks it below.
    if (!g_scriptPath.empty()) {
        std::vector<std::uint8_t> bytes;
        // The script is read whole as bytes, then copied into the options as text.
        if (!plat::readWholeFile(g_scriptPath, bytes)) {
            std::fprintf(stderr, "cannot read script %s\n", plat::escapedText(g_scriptPath).c_str());
            return kCommandLineExit;
        }
        options.script.assign(bytes.begin(), bytes.end());
    }
    std::string message;
    if (!plat::headless::checkScript(options.script, message)) {
        std::fprintf(stderr, "script: %s\n", message.c_str());
        return kCommandLineExit;
    }
    // The options are configured before plat::init chooses the headless backend and before the
    // game runs.
    plat::headless::configure(options);
    plat::init(plat::Backend::Headless);
    int code = 0;
    // A ProgramEnded thrown from anywhere in the game carries the run's exit code, so it is caught
    // here and used just as RunGame's return value would be.
    try {
        code = RunGame();
    } catch (const plat::ProgramEnded& ended) {
        code = ended.code;
    }
    // The play log is read and written out before plat::shutdown.
    if (g_sounds) writeSounds();
    plat::shutdown();
    // Closing flushes what is left in each file; every file opened by an option is closed here.
    if (g_checksums) std::fclose(g_checksums);
    if (g_trace) std::fclose(g_trace);
    if (g_harm) std::fclose(g_harm);
    if (g_firstFrameTime) std::fclose(g_firstFrameTime);
    if (g_sounds) std::fclose(g_sounds);
    return code;
}
