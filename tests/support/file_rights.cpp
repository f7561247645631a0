/*
 * Test helpers for checking what file rights a user has. Two helpers fork a child that gives up
 * the Linux capabilities which bypass file permission checks, then run a callback or a shell
 * command and report back what it said or its exit status. Others build POSIX access-list
 * attributes in their little-endian byte layout, set them, read them back, and work out a uid's
 * rights from a descriptor's list. MayOpen, run as root, forks, takes on a given user and groups,
 * and reports whether open succeeds. RightsGained puts into words what each kind of group member
 * newly gains between two group-and-mode pairs.
 */
#include "support/file_rights.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "platform/mode_classes.h"

namespace testing_support {
namespace {

// These capabilities let a process read, search, own or re-own files whatever their mode bits say.
// With them dropped, the ordinary permission checks apply.
constexpr int kFileRights[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_CHOWN};

// Gives up the rights in this process. With `forPrograms`, also in every program it
// starts: root regains its rights at each program's start from the bounding set.
bool DropFileRights(bool forPrograms) {
    // Version 3 uses two data words, so right / 32 picks the word and right % 32 the bit:
    // CAP_DAC_READ_SEARCH, which is 2, is bit 2 of word 0. A pid of 0 means this process.
    __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    // capget runs first so the permitted set and all other rights are kept; only the four bits are
    // cleared before capset writes the set back.
    if (::syscall(SYS_capget, &head, data) != 0) return false;
    const bool root = ::geteuid() == 0;
    for (const int right : kFileRights) {
        const unsigned bit = 1u << (right % 32);
        data[right / 32].effective &= ~bit;
        data[right / 32].inheritable &= ~bit;
        // Only root has them to regain; an ordinary user may not change the bounding set.
        if (forPrograms && root && ::prctl(PR_CAPBSET_DROP, right, 0, 0, 0) != 0) return false;
    }
    return ::syscall(SYS_capset, &head, data) == 0;
}

}  // namespace

std::string InAChildWithoutFileRights(const std::function<std::string()>& check) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no child process";
    if (child == 0) {
        ::close(pipeEnds[0]);
        // The child's answer, or the reason it has none, goes back through the pipe. Exit 1 marks
        // a short write, so the parent marks the message as failed.
        const std::string said = DropFileRights(false) ? check() : "the rights could not be given up";
        const bool written = ::write(pipeEnds[1], said.data(), said.size()) == ssize_t(said.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string said;
    char buffer[256];
    // Reads until the child's end closes at exit. Closing the parent's own write end above is what
    // lets read return 0.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, std::size_t(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A signal, a nonzero exit or a failed write each give "the child process failed: " followed
    // by any partial output.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child process failed: " + said;
    return said;
}

int RunCommandWithoutFileRights(const std::string& commandLine) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        // 126 and 127 follow the shell's codes for not runnable and not found. Death by signal
        // gives 128, and a failed fork or wait gives -1.
        if (!DropFileRights(true)) ::_exit(126);
        ::execl("/bin/sh", "sh", "-c", commandLine.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

std::string RightsGained(gid_t oldGroup, mode_t oldMode, gid_t newGroup, mode_t newMode) {
    // The group class applies to someone in the file's group; anyone else falls under others.
    const auto rights = [&](mode_t mode, bool inGroup) {
        return plat::rightsOf(mode, inGroup ? plat::ModeClass::Group : plat::ModeClass::Others);
    };
    const auto words = [](mode_t gained) {
        std::string w;
        for (const auto& [bit, name] : {std::pair{04u, "read"}, {02u, "write"}, {01u, "run"}})
            if (gained & bit) w += std::string(w.empty() ? "" : ", ") + name;
        return w;
    };
    std::string said;
    // Each of the up to four membership cases reports only the rights the new mode grants that the
    // old mode withheld from that same person.
    for (const bool inOld : {false, true}) {
        for (const bool inNew : {false, true}) {
            // One group: its members are in both or in neither.
            if (oldGroup == newGroup && inOld != inNew) continue;
            const mode_t gained = rights(newMode, inNew) & ~rights(oldMode, inOld);
            if (!gained) continue;
            said += std::string(inOld && inNew ? "members of both groups"
                                : inOld        ? "members of the old group only"
                                : inNew        ? "members of the new group only"
                                               : "people of neither group") +
                    " may now " + words(gained) + "; ";
        }
    }
    // Empty when nobody gains anything; otherwise every clause ends in "; ".
    return said;
}

// A 4-byte version header, then for each entry a tag of 2 bytes, rights of 2 bytes and an id of 4
// bytes, all low byte first.
std::vector<std::uint8_t> AccessListBytes(std::initializer_list<AccessEntry> entries) {
    std::vector<std::uint8_t> bytes;
    const auto put = [&](unsigned value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(std::uint8_t(value >> (8 * i)));
    };
    put(POSIX_ACL_XATTR_VERSION, 4);
    for (const AccessEntry& e : entries) {
        put(e.tag, 2);
        put(e.rights, 2);
        put(e.id, 4);
    }
    return bytes;
}

bool GiveAccessList(const std::string& path, const std::vector<std::uint8_t>& list, ListKind kind) {
    const char* name = kind == ListKind::Access ? "system.posix_acl_access" : "system.posix_acl_default";
    return ::setxattr(path.c_str(), name, list.data(), list.size(), 0) == 0;
}

std::vector<std::uint8_t> AccessListOf(const std::string& path) {
    // 4096 bytes fits the header and 511 entries. Any failure, including a file with no list,
    // gives an empty vector.
    std::vector<std::uint8_t> list(4096);
    const ssize_t size = ::getxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size());
    list.resize(size < 0 ? 0 : std::size_t(size));
    return list;
}

mode_t RightsOver(int fd, uid_t uid) {
    struct stat st {};
    // A descriptor that cannot be examined yields the full class rights.
    if (::fstat(fd, &st) != 0) return plat::kClassRights;
    std::vector<std::uint8_t> list(4096);
    const ssize_t size = ::fgetxattr(fd, "system.posix_acl_access", list.data(), list.size());
    const mode_t others = plat::rightsOf(st.st_mode, plat::ModeClass::Others);
    // With no access list, only the others bits are returned; owner and group membership are not
    // considered.
    if (size < 0) return others;
    mode_t mask = plat::kClassRights, named = 0;
    bool isNamed = false;
    // Walks the 8-byte entries after the header and ignores a trailing partial entry. The mask, if
    // present, caps a named user's rights.
    for (std::size_t at = sizeof(posix_acl_xattr_header); at + sizeof(posix_acl_xattr_entry) <= std::size_t(size);
         at += sizeof(posix_acl_xattr_entry)) {
        posix_acl_xattr_entry e {};
        std::copy_n(list.data() + at, sizeof e, reinterpret_cast<std::uint8_t*>(&e));
        if (e.e_tag == ACL_MASK) mask = e.e_perm;
        if (e.e_tag == ACL_USER && e.e_id == uid) {
            isNamed = true;
            named = e.e_perm;
        }
        // A named group he is not in, or the file's group, gives him nothing.
    }
    return isNamed ? named & mask : others;
}

std::optional<bool> MayRead(const std::string& path, uid_t uid, const std::vector<gid_t>& groups) {
    return MayOpen(path, uid, groups, O_RDONLY);
}

std::optional<bool> MayOpen(const std::string& path, uid_t uid, const std::vector<gid_t>& groups, int access) {
    // Only root can switch to another user, so without root or without groups the answer is
    // unknown (nullopt) rather than false.
    if (::geteuid() != 0 || groups.empty()) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        // setgroups and setgid need root, so setuid must come last. Exit 2 marks a failed switch,
        // kept apart from open's 0 or 1.
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(groups.front()) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        const int fd = ::open(path.c_str(), access | O_CLOEXEC);
        ::_exit(fd >= 0 ? 0 : 1);
    }
    int status = 0;
    // An exit above 1 or a signal counts as unknown. Exit 0 means the open succeeded, and the
    // descriptor closes with the child.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1) return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

}  // namespace testing_support
