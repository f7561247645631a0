// The watcher's view of all-computer matches: plays a match of one kind, drawn frame by
// frame as a player's window would draw it, and tells how a person watching could follow
// it: how far the labels stand from their men's heads, how often a label hops while its
// man stands still, how many labels stand where their man is not, and how often the
// camera pans far and turns back. `kestrova_watch --help` lists the options. A match plays
// its list row's own settings with everybody on the computer and the first wrestlers and
// referees of the roster, as the referee's ledger plays them.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "app/startup.h"
#include "computer_match.h"
#include "frontend/match_presets.h"
#include "match/draw/camera.h"
#include "match/draw/slot_meters.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "shell/command_line.h"
#include "shell/game.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/promos.h"
#include "state/roster.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "view_record.h"

namespace {

constexpr int kTicksPerMinute = 3600;
// A body whose middle is this far over its depth is held up in the air.
constexpr float kLiftedBody = 40.0f;
// How long a real window holds a moment's frame.
constexpr std::chrono::seconds kWindowHold{3};

struct Options {
    int kind = kBattleRoyalRow, wrestlers = 0, minutes = 5, entrances = 0, winnerHead = 0;
    bool window = false;
    long long pauseAt = -1;
    std::uint64_t seed = 1;
    std::string frames, shots;
};
Options g_options;

// A picture to keep: the first frame in which `due` holds, from tick `from` on.
struct Wanted {
    std::string name;
    bool (*due)();
    long long from = 0;
    bool taken = false;
};
std::vector<Wanted> g_wanted;

bool anyone(bool (*is)(int)) {
    for (int s = 1; s <= std::min(no_plays, kMaxPlays); ++s)
        if (pOut[s] == 1 && pMatchState[s] != kSlotOut && is(s)) return true;
    return false;
}
bool perched() {
    return anyone([](int s) { return pAnim[s] == kAnimPerch; });
}
bool lifted() {
    return anyone([](int s) { return pBodyY[s] < float(pZ[s]) - kLiftedBody && pJob[s] == kJobWrestler; });
}
bool late() { return matchstate == 1 && guysleft > 0 && guysleft <= 3; }
bool backstage() {
    for (int s = 1; s <= std::min(no_plays, kMaxPlays); ++s)
        if (pOut[s] == 0 && pJob[s] == kJobWrestler) return matchtim == 0 && anyone([](int t) { return pOutTim[t] > 0; });
    return false;
}
// Frames drawn since the match was decided: the result panel is shot once it has stood
// for a second.
int g_overFor = 0;
constexpr int kPanelShown = 60;
bool over() { return g_overFor >= kPanelShown; }
// The camera looking down the arena, the crowd up behind the clock and the counters.
constexpr float kLookingDown = -60.0f;
bool down() { return matchstate == 1 && camY <= kLookingDown; }
bool any() { return true; }
// The match paused for half a second (a --pause key stroke).
constexpr int kPausedLongEnough = 30;
int g_pausedFor = 0;
bool pausedAWhile() { return g_pausedFor >= kPausedLongEnough; }

struct Moment {
    const char* name;
    bool (*due)();
};
constexpr Moment kMoments[] = {
    {"perched", perched}, {"lifted", lifted}, {"late", late}, {"backstage", backstage}, {"over", over}, {"down", down}, {"paused", pausedAWhile}, {"tick", any},
};

void writeFrames(const std::vector<FrameSeen>& frames) {
    std::FILE* out = std::fopen(g_options.frames.c_str(), "w");
    if (!out) {
        std::fprintf(stderr, "kestrova_watch: cannot write %s\n", g_options.frames.c_str());
        return;
    }
    std::fprintf(out, "tick,cam,camy,slot,headx,heady,inview,labelled,named,left,top,right,bottom\n");
    for (const FrameSeen& f : frames)
        for (const ManSeen& m : f.men)
            std::fprintf(out, "%lld,%.1f,%.1f,%d,%.1f,%.1f,%d,%d,%d,%d,%d,%d,%d\n", f.tick, double(f.camX), double(f.camRow),
                         m.slot, double(m.headX), double(m.headRow), m.inView ? 1 : 0, m.labelled ? 1 : 0, m.named ? 1 : 0, m.label.left,
                         m.label.top, m.label.right, m.label.bottom);
    std::fclose(out);
}

int watch() {
    plat::seedRandom(g_options.seed);
    ChooseComputerMatch(g_options.kind, g_options.wrestlers, g_options.entrances != 0);
    SetUpMatch();
    const long long cap = (long long)g_options.minutes * kTicksPerMinute;
    std::vector<FrameSeen> frames;
    long long tick = 0;
    if (!g_options.shots.empty()) plat::makeFolders(g_options.shots);
    while (go == 0 && tick < cap) {
        const long long before = plat::tickCount();
        MatchFrame(true);
        tick += plat::tickCount() - before;
        if (matchstate == 1 || (g_options.entrances && matchstate == 0)) frames.push_back(SeeFrame(tick));
        // The result panel is drawn from the next frame on: the winner's head is put on
        // him for it alone, once the match is decided.
        if (matchstate == 2 && g_options.winnerHead > 0 && winner > 0) charHead1[pChar[winner]] = g_options.winnerHead;
        if (matchstate == 2) ++g_overFor;
        g_pausedFor = paused == 1 ? g_pausedFor + 1 : 0;
        // A key stroke for one tick: down on the pause's tick, up on the next. The match
        // stays paused.
        plat::headless::holdKey('P', tick == g_options.pauseAt);
        for (Wanted& w : g_wanted)
            if (!w.taken && tick >= w.from && w.due()) {
                w.taken = plat::saveScreenshot(g_options.shots + w.name + ".png");
                if (w.taken) std::printf("%s at tick %lld\n", w.name.c_str(), tick);
                // The window keeps the frame a while, for a grab of the screen.
                if (g_options.window) {
                    std::fflush(stdout);
                    std::this_thread::sleep_for(kWindowHold);
                }
            }
        if (matchstate == 2 && std::all_of(g_wanted.begin(), g_wanted.end(), [](const Wanted& w) { return w.taken; }))
            break;
    }
    std::printf("%s, %d wrestlers, seed %llu: %s after %lld ticks\n", kMatchList[g_options.kind].text, no_wrestlers,
                static_cast<unsigned long long>(g_options.seed), matchstate == 2 ? "over" : "still on", tick);
    std::printf("%s", DescribeView(MeasureView(frames)).c_str());
    if (!g_options.frames.empty()) writeFrames(frames);
    go = -1;
    LeaveMatch();
    return 0;
}

std::string takeIn(const std::string& value, int& into, long long lowest, long long highest) {
    long long n = 0;
    std::string why = TakeWholeNumber(value, n, highest);
    if (why.empty() && n < lowest) why = "wants a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
    if (why.empty()) into = static_cast<int>(n);
    return why;
}

// NAME or NAME@TICK: the first frame of that moment, from that tick on.
std::string takeShot(const std::string& value) {
    const std::size_t at = value.find('@');
    const std::string name = value.substr(0, at);
    for (const Moment& m : kMoments)
        if (name == m.name) {
            long long from = 0;
            if (at != std::string::npos) {
                const std::string why = TakeWholeNumber(value.substr(at + 1), from);
                if (!why.empty()) return why;
            }
            // Frames of no moment in particular are named after their ticks.
            g_wanted.push_back({m.due == any ? "tick-" + std::to_string(from) : name, m.due, from});
            return {};
        }
    return "wants perched, lifted, late, backstage, over, down, paused or tick, with @TICK after it or not";
}

constexpr CommandOption kOptions[] = {
    {"--kind", "ROW", "the match set-up's list row to play (0 is the first; 11, the battle royal)",
     [](const std::string& v) { return takeIn(v, g_options.kind, 0, kMatchRows - 1); }},
    {"--wrestlers", "N", "how many wrestlers (the row's own)",
     [](const std::string& v) { return takeIn(v, g_options.wrestlers, 2, kSlotEntries - 1); }},
    {"--seed", "N", "the seed of the match (1)",
     [](const std::string& v) {
         long long n = 0;
         std::string why = TakeWholeNumber(v, n);
         if (why.empty()) g_options.seed = std::uint64_t(n);
         return why;
     }},
    {"--minutes", "N", "watch this many minutes of the match at most (5)",
     [](const std::string& v) { return takeIn(v, g_options.minutes, 1, 600); }},
    {"--entrances", "", "the wrestlers make their entrances (the figures count them too)",
     [](const std::string&) {
         g_options.entrances = 1;
         return std::string();
     }},
    {"--winner-head", "N", "the result panel shows the winner wearing head N (1 to 67), with its quote or none",
     [](const std::string& v) { return takeIn(v, g_options.winnerHead, 1, 67); }},
    {"--pause", "TICK", "press P on that tick of the match, as a player would: the match stays paused",
     [](const std::string& v) {
         long long n = 0;
         std::string why = TakeWholeNumber(v, n);
         if (why.empty()) g_options.pauseAt = n;
         return why;
     }},
    {"--window", "", "show the match in a real window too (a display must be at hand); each --shot holds its frame there 3 s",
     [](const std::string&) {
         g_options.window = true;
         return std::string();
     }},
    {"--frames", "FILE", "write every man's head and label of every frame watched, as CSV",
     [](const std::string& v) {
         g_options.frames = v;
         return std::string();
     }},
    {"--shots", "FOLDER", "where --shot keeps its pictures",
     [](const std::string& v) {
         g_options.shots = v.empty() || v.back() == '/' ? v : v + "/";
         return std::string();
     }},
    {"--shot", "MOMENT[@TICK]",
     "keep the first frame of a moment as MOMENT.png: perched, lifted, late (three or fewer left), backstage, over, "
     "down (the camera looking down the arena), paused (see --pause), or tick@TICK (tick-TICK.png)",
     takeShot},
};

const CommandLine kLine{
    "kestrova_watch",
    "The watcher's view: plays one all-computer match drawn frame by frame and tells how far\n"
    "the labels stand from their men's heads, how often they hop while their men stand still,\n"
    "how many stand where their man is not, and how often the camera pans far and turns back.\n",
    kOptions,
    "The figures count the frames of the running match (and of the entrances with\n"
    "--entrances). Exit code: 0 once the match is watched, 2 for a command line it cannot read.\n",
    {},
    0,
    0,
    nullptr,
    false,
};

}  // namespace

int main(int argc, char** argv) {
    if (const auto exit = ReadCommandLine(kLine, argc, argv)) return *exit;
    if (!g_wanted.empty() && g_options.shots.empty()) return RefuseCommandLine(kLine, "--shot wants --shots FOLDER");
    StartDrawnHeadless("kestrova-watch", g_options.window);
    const int code = watch();
    plat::shutdown();
    return code;
}
