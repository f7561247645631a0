// A request to end waits for a save that is under way, but not for one that is stuck
// where a signal reaches it: SIGTERM, SIGINT and SIGHUP end the game within a second even
// then. The stuck save here is an open for writing of a FIFO that nobody reads. (A write
// into a disk that does not answer at all is held by the system where no signal reaches,
// SIGKILL included; no program can leave it.)
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/layers.h"
#include "support/test_support.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kEndWithin = std::chrono::milliseconds(1000);
constexpr auto kSettle = std::chrono::milliseconds(100);

}  // namespace

TEST(StuckSave, ASignalEndsTheGameWithinASecondWhileASaveIsStuck) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        testing_support::TempFolder dir;
        const std::string fifo = dir.path() + "stalled";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t game = ::fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            ::close(ready[0]);
            plat::detail::catchEndSignals();
            plat::detail::fileChanging();   // a save has begun
            const bool told = ::write(ready[1], "s", 1) == 1;
            ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);   // and is stuck
            ::_exit(told ? 0 : 1);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(kSettle);   // into the open
        const auto sent = Clock::now();
        ::kill(game, signal);
        int status = 0;
        pid_t ended = 0;
        while ((ended = ::waitpid(game, &status, WNOHANG)) == 0 && Clock::now() - sent < kEndWithin)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (ended == 0) {
            ::kill(game, SIGKILL);
            ::waitpid(game, &status, 0);
            FAIL() << "still running a second after the signal";
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == plat::detail::kSignalExitBase + signal);
    }
}
