// The game ends within a second of SIGTERM, SIGINT or SIGHUP on every screen, writing
// nothing on the way out: each case runs the game as a child process, as a desktop or a
// script starts it, takes it to a screen, signals it and times its end. In a real window
// the signals end a fatal message too, and the window's close button ends the game even
// while the main thread takes in no events.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/startup.h"
#include "frontend/title_menu.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"
#include "shell/embedded_fonts.h"
#include "shell/graphics.h"
#include "support/window_words.h"
#include "state/data_folder.h"
#include "state/image_catalogue.h"
#include "support/test_support.h"
#include "support/window_manager.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What the game is given to end after a signal or a close.
constexpr auto kEndWithin = milliseconds(1000);
// What it is given to end after the player takes the message's OK: the input goes round
// the display server and the game's event queue first, which on a machine busy with the
// rest of the suite has taken over a second.
constexpr auto kOkTakenWithin = milliseconds(10000);
// How long a child may take to reach the screen a case signals it on.
constexpr auto kReachWithin = milliseconds(120000);
constexpr auto kPoll = milliseconds(5);
// How often a test looks at the display: each look is a connection of its own and a round
// of requests, which the display serves beside the game's own, for what takes seconds.
constexpr auto kDisplayPoll = milliseconds(100);

// A program run as a child process with some variables added to the environment; killed
// at the end of the test if it is still running.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& env) {
        std::vector<std::string> vars(env);
        for (char** e = environ; *e; ++e) vars.emplace_back(*e);
        std::vector<char*> argv, envp;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        for (const std::string& v : vars) envp.push_back(const_cast<char*>(v.c_str()));
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) pid_ = 0;
    }
    ~Child() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    bool running() { return pid_ > 0 && !reap(); }
    void signal(int number) { ::kill(pid_, number); }
    // The wait status once the child has ended within limit; none while it runs on.
    std::optional<int> endWithin(Clock::duration limit) {
        const auto until = Clock::now() + limit;
        while (!reap() && Clock::now() < until) std::this_thread::sleep_for(kPoll);
        return status_;
    }

private:
    bool reap() {
        if (status_) return true;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        return status_.has_value();
    }
    pid_t pid_ = 0;
    std::optional<int> status_;
};

// Every file under a folder with its bytes.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[entry.path().string()] = bytes.str();
    }
    return files;
}

bool WaitForFile(const std::string& path, Child& child, Clock::duration limit) {
    const auto until = Clock::now() + limit;
    while (Clock::now() < until && child.running()) {
        if (std::ifstream(path).good()) return true;
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

// The number of regular files under folder, and whether a write is still unfinished there.
std::size_t FilesUnder(const std::string& folder, bool& unfinished) {
    std::size_t files = 0;
    unfinished = false;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        ++files;
        if (plat::isUnfinishedWrite(entry.path().filename().string())) unfinished = true;
    }
    return files;
}

// Waits until the first run's copy of the template into the user folder is whole: the
// copy finishes before a signal ends the game, and on a busy disk it alone can take a
// second.
bool WaitForWholeUserFolder(const std::string& folder, Child& child, Clock::duration limit) {
    bool unfinished = false;
    const std::size_t templateFiles = FilesUnder(testing_support::dataFolder() + "template/", unfinished);
    const auto until = Clock::now() + limit;
    while (Clock::now() < until && child.running()) {
        if (FilesUnder(folder, unfinished) >= templateFiles && !unfinished) return true;
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

std::string Describe(int status) {
    if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// The screens' scripts end with a key far in the future, and the tick limit lies past it,
// so the game waits on the screen until it is signalled: undrawn, a screen runs through
// the default limit's ten minutes of ticks in well under a second, which on a busy machine
// could come before the signal.
constexpr const char* kStay = "+1000000000 press F12\n";
constexpr const char* kNoTickLimit = "2000000000";

struct Case {
    const char* id;       // of the test
    const char* screen;
    std::string script;   // shoots "reached" once on the screen; empty: signal at once
    int signal;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.screen; }

const Case kScreens[] = {
    {"StartUp", "start-up, as early as a signal can come", "", SIGTERM},
    {"IntroMovie", "the intro movie", "1 shot reached\n", SIGTERM},
    {"TitleMenu", "the title menu", "20 press Escape\n+40 shot reached\n", SIGINT},
    {"Options", "the options", "20 press Escape\n+40 press Up\n+15 press Return\n+40 shot reached\n", SIGHUP},
    {"TutorialMovie", "the tutorial movie",
     "20 press Escape\n+40 press Up\n+15 press Return\n+40 press Up\n+15 press Up\n+15 press Return\n"
     "+20 shot reached\n",
     SIGTERM},
    {"EditorNameEntry", "the editor's name entry",
     "20 press Escape\n+40 press Down\n+15 press Return\n+40 press Return\n+40 press K\n+20 shot reached\n",
     SIGINT},
    {"Match", "a match",
     "20 press Return\n+60 press Return\n+60 press Return\n+60 press Return\n+15 press Return\n"
     "+15 press Right\n+15 press Return\n+15 press Up\n+15 press Return\n+60 press Right\n"
     "+15 press Right\n+15 press Return\n+15 press Up\n+15 press Return\n+300 press Return\n"
     "+200 shot reached\n",
     SIGTERM},
    {"ExitScreen", "the exit screen", "20 press Escape\n+40 press Escape\n+30 shot reached\n", SIGTERM},
};

// One screen a test: each is a run of the game of its own, so they run side by side.
class EndRequestOnAScreen : public ::testing::TestWithParam<Case> {};

TEST_P(EndRequestOnAScreen, ASignalEndsTheGameWithinASecondAndWritesNothing) {
    const Case& c = GetParam();
    testing_support::TempFolder home;
    const std::string script = home.path() + "script.txt";
    std::ofstream(script) << c.script << kStay;
    Child game({testing_support::binFolder() + "kestrova_headless", "--script", script, "--shots", home.path(),
                "--no-draw", "--max-ticks", kNoTickLimit},
               {"XDG_DATA_HOME=" + home.path()});
    ASSERT_TRUE(game.started());
    const std::string userFolder = home.path() + "Kestrova/";
    std::map<std::string, std::string> before;
    if (!c.script.empty()) {
        ASSERT_TRUE(WaitForFile(home.path() + "reached.png", game, kReachWithin)) << "the screen was not reached";
        before = FolderContents(userFolder);
    }
    game.signal(c.signal);
    const std::optional<int> status = game.endWithin(kEndWithin);
    ASSERT_TRUE(status.has_value()) << "still running a second after the signal";
    if (c.script.empty()) {
        // The signal may come before the game has taken the signals over.
        EXPECT_TRUE((WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + c.signal) ||
                    (WIFSIGNALED(*status) && WTERMSIG(*status) == c.signal))
            << Describe(*status);
        return;
    }
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + c.signal) << Describe(*status);
    EXPECT_EQ(FolderContents(userFolder), before) << "a file was written on the way out";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, EndRequestOnAScreen, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.id); });

}  // namespace

// The game in a real window (under a virtual display when there is none), signalled a
// moment after its window opens, as the desktop stops it at a logout.
TEST(EndRequests, ASignalEndsTheGameInARealWindowWithinASecond) {
    const auto where = testing_support::runWithAWindow("test_shell", "EndRequests.ASignalEndsTheGameInARealWindow*");
    if (where == testing_support::WindowRun::Elsewhere) return;
    testing_support::TempFolder home;
    Child game({testing_support::binFolder() + "kestrova"}, {"XDG_DATA_HOME=" + home.path()});
    ASSERT_TRUE(game.started());
    // The user folder is filled just before the window opens.
    ASSERT_TRUE(WaitForWholeUserFolder(home.path() + "Kestrova", game, kReachWithin));
    std::this_thread::sleep_for(kEndWithin);
    game.signal(SIGTERM);
    const std::optional<int> status = game.endWithin(kEndWithin);
    ASSERT_TRUE(status.has_value()) << "still running a second after the signal";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGTERM) << Describe(*status);
}

namespace {

// Waits for what the display shows.
bool WaitUntil(const std::function<bool()>& reached, Child& child, Clock::duration limit) {
    const auto until = Clock::now() + limit;
    while (Clock::now() < until && child.running()) {
        if (reached()) return true;
        std::this_thread::sleep_for(kDisplayPoll);
    }
    return false;
}

// The full name of the running test, to run it again under a virtual display.
std::string ThisTest() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "." + test->name();
}

// A user folder whose second wrestler has no head: the game stops at start-up with a
// message it shows in a box and waits on.
void MakeUserFolderThatStopsTheGame(const std::string& folder) {
    ASSERT_TRUE(plat::copyFolder(testing_support::dataFolder() + "template/", folder));
    const std::uint8_t nameAThenHeadZero[] = {1, 0, 0, 0, 'A', 0, 0, 0, 0};
    ASSERT_TRUE(plat::writeFileAtomic(folder + "wrestler2.dat", nameAThenHeadZero, sizeof nameAThenHeadZero));
}

// The game's window and the fatal message's are both titled so.
constexpr const char* kTitle = "Kestrova";

// The message that user folder stops the game with: the rules' words, then the file and
// the folder the player mends, as the window shows them: the folder as it is called, a
// line break in its name written out.
const plat::ShownText kWhatWentWrong = U"Error: Wrestler #2 is missing head value 1.\nFile: wrestler2.dat\nFolder: ";
plat::ShownText MessageOfTheFolder(const std::string& folder) { return kWhatWentWrong + plat::shownText(folder); }

// How the folder's path shows: whole, or too long for the screen, cut in its middle.
enum class PathShown { Whole, Cut };

// How long the message may take to show: the game's start and the intro movie, which
// plays to its end before the roster is read, half a minute on an idle machine and
// several times that on a loaded one.
constexpr auto kMessageWithin = milliseconds(300000);
// How long the message may take to be drawn once its window shows.
constexpr auto kDrawnWithin = milliseconds(10000);

// The game, stopped at start-up with its message up in a window beside its own, and where
// the message's OK is.
struct MessageShown {
    std::unique_ptr<Child> game;
    window_words::Spot ok;
};

// Starts the game on a user folder that stops it and waits for the message: its window
// must lie on the screen, and each of its words (of a path cut short, those before the
// path) must show in it, lettered in the game's typeface, on a display with the X
// server's built-in fonts only. The window is kept among the tests' pictures as name.
void ShowTheMessage(MessageShown& shown, const std::string& home, const std::string& name,
                    PathShown path = PathShown::Whole) {
    const std::string folder = home + "Kestrova/";
    MakeUserFolderThatStopsTheGame(folder);
    shown.game = std::make_unique<Child>(std::vector<std::string>{testing_support::binFolder() + "kestrova"},
                                         std::vector<std::string>{"XDG_DATA_HOME=" + home});
    Child& game = *shown.game;
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(WaitUntil([] { return testing_support::shownWindows(kTitle) == 2; }, game, kMessageWithin))
        << "the message never showed beside the game's window; the game "
        << (game.running() ? "runs on" : Describe(*game.endWithin(Clock::duration::zero())));
    testing_support::Place place;
    ASSERT_TRUE(testing_support::placeOfTopWindow(kTitle, place));
    const testing_support::Place screen = testing_support::screenPlace();
    ASSERT_TRUE(place.within(screen)) << "the message's window, " << place.width << " by " << place.height << " at "
                                      << place.x << ", " << place.y << ", runs off the screen of " << screen.width
                                      << " by " << screen.height;
    RegisterFonts();
    testing_support::WindowPicture picture;
    std::optional<window_words::Spot> ok;
    WaitUntil(
        [&] {
            ok = testing_support::pictureOfTopWindow(kTitle, picture) ? window_words::Find(picture, "OK") : std::nullopt;
            return ok.has_value();
        },
        game, kDrawnWithin);
    window_words::Keep(picture, name);
    ASSERT_TRUE(ok.has_value()) << "no OK in the message's window (kept as " << name << ".png)";
    shown.ok = *ok;
    for (const plat::ShownText& word :
         window_words::WordsOf(path == PathShown::Whole ? MessageOfTheFolder(folder) : kWhatWentWrong))
        EXPECT_TRUE(window_words::Find(picture, word).has_value())
            << "\"" << plat::utf8Of(word) << "\" is not in the message's window (kept as " << name << ".png)";
}

// The game ends with code within `within` of what the test did, its windows with it.
void ExpectTheEnd(Child& game, int code, const char* after, Clock::duration within = kEndWithin) {
    const std::optional<int> status = game.endWithin(within);
    ASSERT_TRUE(status.has_value()) << "still running "
                                    << std::chrono::duration_cast<milliseconds>(within).count() << " ms after "
                                    << after;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == code) << after << ": " << Describe(*status);
    const auto until = Clock::now() + kEndWithin;
    while (testing_support::shownWindows(kTitle) > 0 && Clock::now() < until)
        std::this_thread::sleep_for(kDisplayPoll);
    EXPECT_EQ(testing_support::shownWindows(kTitle), 0) << "the message outlived the game";
}

class FatalMessage : public ::testing::TestWithParam<int> {};

std::string SignalName(const ::testing::TestParamInfo<int>& info) {
    return info.param == SIGTERM ? "SIGTERM" : info.param == SIGINT ? "SIGINT" : "SIGHUP";
}

// The ways a player takes the message's OK, each of which ends the game with 1.
struct OkWay {
    const char* id;
    const char* key;   // an X key name, or none
    enum Other { Key, ClickOnOk, CloseTheMessage, CloseTheGamesWindow } other;
};

void PrintTo(const OkWay& way, std::ostream* out) { *out << way.id; }

const OkWay kOkWays[] = {
    {"Return", "Return", OkWay::Key},
    {"Space", "space", OkWay::Key},
    {"Escape", "Escape", OkWay::Key},
    {"ClickOnOk", nullptr, OkWay::ClickOnOk},
    {"CloseButton", nullptr, OkWay::CloseTheMessage},
    {"GamesWindowCloseButton", nullptr, OkWay::CloseTheGamesWindow},
};

class FatalMessageOk : public ::testing::TestWithParam<OkWay> {};

// The name of the folder the user folder stands in.
struct FolderName {
    const char* id;
    const char* name;
};

void PrintTo(const FolderName& folder, std::ostream* out) { *out << folder.id; }

const FolderName kFolderNames[] = {
    {"Utf8", "Jos\xC3\xA9_\xCE\xA9mega"},
    {"LineBreak", "new\nline"},
};

class FatalMessageOfAFolderCalledSo : public ::testing::TestWithParam<FolderName> {};

}  // namespace

// The message of a fatal start error waits for its OK; a desktop that logs out, a Ctrl+C
// or a closed terminal ends the game and the message with it.
TEST_P(FatalMessage, ASignalEndsTheGameAndItsMessage) {
    const auto where = testing_support::runWithAWindow("test_shell", ThisTest());
    if (where == testing_support::WindowRun::Elsewhere) return;
    testing_support::TempFolder home;
    MessageShown shown;
    ASSERT_NO_FATAL_FAILURE(ShowTheMessage(shown, home.path(), std::string("fatal_message_") + SignalName(::testing::TestParamInfo<int>(GetParam(), 0))));
    shown.game->signal(GetParam());
    ExpectTheEnd(*shown.game, 128 + GetParam(), "the signal");
}

INSTANTIATE_TEST_SUITE_P(EveryEndSignal, FatalMessage, ::testing::Values(SIGTERM, SIGINT, SIGHUP), SignalName);

// The player reads the message and takes its OK, by the keys a box takes, a click or a
// close; the game ends with 1, as it has failed to start.
TEST_P(FatalMessageOk, EndsTheGameWithOne) {
    const auto where = testing_support::runWithAWindow("test_shell", ThisTest());
    if (where == testing_support::WindowRun::Elsewhere) return;
    const OkWay& way = GetParam();
    testing_support::TempFolder home;
    MessageShown shown;
    ASSERT_NO_FATAL_FAILURE(ShowTheMessage(shown, home.path(), std::string("fatal_message_") + way.id));
    switch (way.other) {
    case OkWay::Key:
        ASSERT_TRUE(testing_support::pressKeyInTopWindow(kTitle, way.key));
        break;
    case OkWay::ClickOnOk:
        ASSERT_TRUE(testing_support::clickInTopWindow(kTitle, shown.ok.x + shown.ok.width / 2,
                                                      shown.ok.y + shown.ok.height / 2));
        break;
    case OkWay::CloseTheMessage:
        ASSERT_TRUE(testing_support::askTopWindowToClose(kTitle));
        break;
    case OkWay::CloseTheGamesWindow:
        ASSERT_TRUE(testing_support::askBottomWindowToClose(kTitle));
        break;
    }
    ExpectTheEnd(*shown.game, 1, way.id, kOkTakenWithin);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, FatalMessageOk, ::testing::ValuesIn(kOkWays),
                         [](const ::testing::TestParamInfo<OkWay>& info) { return std::string(info.param.id); });

// A home folder deep enough that its path alone would take a box taller than the screen,
// and well within what the system allows a path: the message's window still lies on the
// screen, what went wrong and where show whole, and its OK is there to take.
TEST(FatalMessageOfALongFolder, FitsTheScreenWithItsFirstLinesAndItsOk) {
    const auto where = testing_support::runWithAWindow("test_shell", ThisTest());
    if (where == testing_support::WindowRun::Elsewhere) return;
    constexpr std::size_t kPathLength = 4000;
    testing_support::TempFolder temp;
    std::string home = temp.path();
    while (home.size() + 200 < kPathLength - 20) home += std::string(199, 'd') + "/";
    home += std::string(kPathLength - 20 - home.size(), 'e') + "/";
    ASSERT_TRUE(plat::makeFolders(home));
    MessageShown shown;
    ASSERT_NO_FATAL_FAILURE(ShowTheMessage(shown, home, "fatal_message_long_folder", PathShown::Cut));
    ASSERT_TRUE(testing_support::pressKeyInTopWindow(kTitle, "Return"));
    ExpectTheEnd(*shown.game, 1, "Return", kOkTakenWithin);
}

// A folder called in letters beyond ASCII shows them; one with a line break in its name
// shows it written out on the folder's own line, where it made a false line of its own.
TEST_P(FatalMessageOfAFolderCalledSo, ShowsItsNameAsItIsCalled) {
    const auto where = testing_support::runWithAWindow("test_shell", ThisTest());
    if (where == testing_support::WindowRun::Elsewhere) return;
    testing_support::TempFolder temp;
    const std::string home = temp.path() + GetParam().name + "/";
    ASSERT_TRUE(plat::makeFolders(home));
    MessageShown shown;
    ASSERT_NO_FATAL_FAILURE(ShowTheMessage(shown, home, std::string("fatal_message_") + GetParam().id));
    ASSERT_TRUE(testing_support::pressKeyInTopWindow(kTitle, "Return"));
    ExpectTheEnd(*shown.game, 1, "Return", kOkTakenWithin);
}

INSTANTIATE_TEST_SUITE_P(Names, FatalMessageOfAFolderCalledSo, ::testing::ValuesIn(kFolderNames),
                         [](const ::testing::TestParamInfo<FolderName>& info) { return std::string(info.param.id); });

namespace {

// How long the main thread takes in no events after the close: the game must be gone
// before, however long that is. On a busy machine the title's first frames took seconds,
// while they scaled and sent the pictures decoded behind them.
constexpr auto kBusyFrame = std::chrono::seconds(5);
constexpr int kStillRunning = 3;

// The title as start-up leaves it: its first frame out, and the pictures of every other
// screen decoding behind it. Then the window's close button, and a frame that takes long.
[[noreturn]] void CloseTheTitleInALongFrame() {
    appData = testing_support::dataFolder();
    plat::init(plat::Backend::Window);
    RegisterFonts();
    plat::setAutoMidHandle(true);
    if (!plat::openDisplay({800, 600, false, false, false})) std::_Exit(kStillRunning);
    LoadFonts();
    MenuCanvas();
    plat::holdPictureDecoding();
    LoadMenuImages();
    LoadCharacterStrips();
    plat::endPictureHoldAfterNextFrame();
    TitleMenu title;
    title.logoX = wide(400);
    title.logoY = 220;
    title.draw();
    plat::flip();
    if (testing_support::askWindowsToClose(kTitle) != 1) std::_Exit(kStillRunning);
    std::this_thread::sleep_for(kBusyFrame);
    std::fprintf(stderr, "still running %lld s after the close\n", static_cast<long long>(kBusyFrame.count()));
    std::_Exit(kStillRunning);
}

}  // namespace

TEST(EndRequests, TheWindowsCloseEndsTheGameAtTheTitleWhilePicturesStillDecode) {
    const auto where = testing_support::runWithAWindow("test_shell", ThisTest());
    if (where == testing_support::WindowRun::Elsewhere) return;
    EXPECT_EXIT(CloseTheTitleInALongFrame(), ::testing::ExitedWithCode(0), "");
}
