/*
 * Forks a child that, optionally as nobody, runs the given function, writes its answer as one line
 * down a pipe, then pauses, so anything it took stays held until the destructor kills and reaps
 * it.
 */
#include "support/second_process.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace testing_support {
namespace {

// Becomes nobody, where the tests run as root.
bool BecomeNobody() {
    // Not root: the second user stays the tests' own, which counts as success.
    if (!SecondProcess::SecondUserIsAnother()) return true;
    // Groups and group id are dropped before the user id, since afterwards the process could no
    // longer change them; getuid confirms the switch.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNoGroup) == 0 && ::setuid(kNobody) == 0 && ::getuid() == kNobody;
}

}  // namespace

bool SecondProcess::SecondUserIsAnother() { return ::geteuid() == 0; }

SecondProcess::SecondProcess(Whose whose, const std::function<std::string()>& act) {
    int ends[2];
    if (::pipe(ends) != 0) {
        said_ = "no pipe";
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Nothing of the tests' process goes with it: a lock it inherited would be shared.
        ::close_range(3, unsigned(ends[1]) - 1, 0);
        ::close_range(unsigned(ends[1]) + 1, ~0u, 0);
        const bool become = whose == Whose::TheSameUser || BecomeNobody();
        const std::string said = become ? act() : "could not become the second user";
        const std::string line = said + "\n";
        // A failed write exits, so the parent sees no newline and reports failure.
        if (::write(ends[1], line.data(), line.size()) != ssize_t(line.size())) ::_exit(1);
        ::close(ends[1]);
        // Pausing keeps the child, and whatever it holds, alive until the destructor's kill.
        for (;;) ::pause();
    }
    ::close(ends[1]);
    std::string line;
    char c = 0;
    while (pid_ > 0 && ::read(ends[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(ends[0]);
    said_ = pid_ > 0 && c == '\n' ? line : "the second process failed";
}

SecondProcess::~SecondProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

std::string TakeLock(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "cannot open " + path + ": " + std::strerror(errno);
    // LOCK_NB makes this fail at once when another process already holds the lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return "cannot lock " + path + ": " + std::strerror(errno);
    return "";
}

int AGoneProcess() {
    const pid_t gone = ::fork();
    // The child exits at once and is reaped here; a failed fork returns -1.
    if (gone == 0) ::_exit(0);
    if (gone > 0) ::waitpid(gone, nullptr, 0);
    return gone;
}

}  // namespace testing_support
