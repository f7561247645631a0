// A second process beside the tests, for what another process can do to the player's
// folder: one of the same user (another copy of the game, say), or a second user of the
// machine, which is the unprivileged user nobody where the tests run as root, and else the
// same user, the only other that a run as an ordinary user can start. It does one thing,
// then stays, keeping whatever it took (a lock), until the object ends.
#pragma once

#include <functional>
#include <string>

namespace testing_support {

// The user and group nobody, which own nothing of the player's: the second user where the
// tests run as root.
constexpr unsigned kNobody = 65534;
constexpr unsigned kNoGroup = 65534;

class SecondProcess {
public:
    enum class Whose { TheSameUser, AnotherUserWhereRoot };
    // `act` runs in the second process and says "" for done, else why not.
    SecondProcess(Whose whose, const std::function<std::string()>& act);
    ~SecondProcess();
    SecondProcess(const SecondProcess&) = delete;
    SecondProcess& operator=(const SecondProcess&) = delete;

    // Whether AnotherUserWhereRoot is another user than the tests' (they run as root)..
    static bool SecondUserIsAnother();
    int pid() const { return pid_; }
    bool done() const { return said_.empty(); }
    const std::string& said() const { return said_; }

private:
    int pid_ = -1;
    std::string said_;
};

// What a second process does to lock a file or a folder, as flock(1) would: opens it for
// reading and takes the lock without waiting. "" when it holds it, else why not.
std::string TakeLock(const std::string& path);

// The number of a process that no longer runs: a child's, once it has ended.
int AGoneProcess();

}  // namespace testing_support
