// A file the game writes over is written first as a temporary beside it, which then takes
// its name. Made in the same folder, the temporary gets the users and groups of the
// folder's default access list (setfacl -d): at no step of its making may any of them, or
// anyone else, open it beyond what the finished file lets him, for one who opened it then
// would read the new file through that handle for as long as he kept it. The steps are
// watched where they change the file's rights (its group, its mode, its list): every call
// of those in this program passes here first.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/posix_acl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/mode_classes.h"
#include "platform/replacing_writes.h"
#include "support/file_rights.h"
#include "support/test_support.h"

namespace {

// The users whose rights are watched: one the folder's default list lets in, one it does
// not name. Neither is in the file's group.
struct Someone {
    const char* who;
    uid_t uid;
};
constexpr Someone kWatched[] = {{"the user the folder's default list names", kNamedUser},
                                {"anyone else", kSomeoneElse}};

// One moment of the temporary's making: after which step, and what each watched user
// could do with it then.
struct Moment {
    std::string when;
    std::vector<mode_t> rights;
};

// The temporary being watched, and what was seen of it.
struct Watch {
    std::string temp;
    std::vector<Moment> moments;
    std::string systemDisagrees;
};
Watch* g_watch = nullptr;

void Look(int fd, const std::string& when) {
    if (!g_watch) return;
    const int kept = errno;
    struct stat open {}, named {};
    if (::fstat(fd, &open) == 0 && ::lstat(g_watch->temp.c_str(), &named) == 0 && open.st_ino == named.st_ino &&
        open.st_dev == named.st_dev) {
        Moment m{when, {}};
        for (const Someone& s : kWatched) {
            m.rights.push_back(testing_support::RightsOver(fd, s.uid));
            // Where the tests run as root, the system itself is asked too.
            const auto reads = testing_support::MayRead(g_watch->temp, s.uid, {kSomeGroup});
            if (reads && *reads != ((m.rights.back() & 04) != 0))
                g_watch->systemDisagrees += std::string(s.who) + " " + when + "; ";
        }
        g_watch->moments.push_back(m);
    }
    errno = kept;
}

// Runs a step on the open file, looked at before and after.
template <typename Step>
int Watched(int fd, const char* name, Step&& step) {
    Look(fd, std::string("before ") + name);
    const int done = int(step());
    Look(fd, std::string("after ") + name);
    return done;
}

std::string RightsWords(mode_t rights) {
    std::string w;
    for (const auto& [bit, name] : {std::pair{04u, "read"}, {02u, "write"}, {01u, "run"}})
        if (rights & bit) w += std::string(w.empty() ? "" : " and ") + name;
    return w.empty() ? "nothing" : w;
}

// The old files, each with what the player gave it.
struct OldFile {
    const char* what;
    mode_t mode;
    std::vector<std::uint8_t> list;   // empty: none
};
std::vector<OldFile> OldFiles() {
    using testing_support::AccessListBytes;
    return {
        {"640 without a list", 0640, {}},
        {"644 with the named user shut out", 0644,
         AccessListBytes({{ACL_USER_OBJ, 6}, {ACL_USER, 0, kNamedUser}, {ACL_GROUP_OBJ, 4}, {ACL_MASK, 4}, {ACL_OTHER, 4}})},
        {"600 with the named user let in to read", 0600,
         AccessListBytes({{ACL_USER_OBJ, 6}, {ACL_USER, 4, kNamedUser}, {ACL_GROUP_OBJ, 0}, {ACL_MASK, 4}, {ACL_OTHER, 0}})},
        {"600 without a list", 0600, {}},
    };
}

}  // namespace

extern "C" int fchmod(int fd, mode_t mode) noexcept {
    return Watched(fd, "its mode", [&] { return ::syscall(SYS_fchmod, fd, mode); });
}
extern "C" int fchown(int fd, uid_t owner, gid_t group) noexcept {
    return Watched(fd, "its group", [&] { return ::syscall(SYS_fchown, fd, owner, group); });
}
extern "C" int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags) noexcept {
    return Watched(fd, "its list", [&] { return ::syscall(SYS_fsetxattr, fd, name, value, size, flags); });
}
extern "C" int fremovexattr(int fd, const char* name) noexcept {
    return Watched(fd, "its list's removal", [&] { return ::syscall(SYS_fremovexattr, fd, name); });
}

TEST(BinaryFiles, ATemporaryIsNeverOpenToAnyoneBeyondWhatItsFinishedFileGives) {
    testing_support::TempFolder dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0) << "the users tried must reach the folder";
    ASSERT_TRUE(testing_support::GiveAccessList(dir.path(), LettingInByDefault(), testing_support::ListKind::Default));
    const std::string path = dir.path() + "config.dat";
    const std::uint8_t old[] = {1}, fresh[] = {2};
    for (const Replacing& r : kReplacings) {
        for (const OldFile& o : OldFiles()) {
            SCOPED_TRACE(std::string(r.what) + ", a file of " + o.what + ", in a folder whose new files let a user in");
            ::unlink(path.c_str());
            ASSERT_TRUE(plat::writeFileAtomic(path, old, sizeof old));
            ASSERT_EQ(::removexattr(path.c_str(), "system.posix_acl_access"), 0);
            ASSERT_EQ(::chmod(path.c_str(), o.mode), 0);
            if (!o.list.empty()) {
                ASSERT_TRUE(testing_support::GiveAccessList(path, o.list));
            }
            Watch watch{plat::unfinishedPath(path), {}, {}};
            g_watch = &watch;
            const bool written = r.write(path, fresh, sizeof fresh);
            g_watch = nullptr;
            ASSERT_TRUE(written);
            ASSERT_FALSE(watch.moments.empty()) << "no step of the temporary's making was seen";
            EXPECT_EQ(watch.systemDisagrees, "") << "the rights reckoned here are not the system's";
            const int finished = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(finished, 0);
            for (std::size_t i = 0; i < std::size(kWatched); ++i) {
                const mode_t given = testing_support::RightsOver(finished, kWatched[i].uid);
                for (const Moment& m : watch.moments)
                    EXPECT_EQ(m.rights[i] & ~given, 0u)
                        << kWatched[i].who << " may " << RightsWords(m.rights[i]) << " " << m.when
                        << ", where the finished file gives him " << RightsWords(given);
            }
            ::close(finished);
        }
    }
}
