#include "platform/folder_handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "platform/files.h"

namespace plat {

namespace {

// The most links a walk follows, as the system's own path lookup does (MAXSYMLINKS): past
// it, the path leads round in a loop.
constexpr int kMostLinksOnTheWay = 40;
// The held folder's handle under /proc, the name that reaches it wherever it now stands.
constexpr const char* kOwnHandles = "/proc/self/fd/";

struct Held {
    int fd = -1;
    std::string bare;   // its path as the game names it, without a separator at its end
    dev_t device = 0;   // what the handle holds: a process forked from this one that closed
    ino_t inode = 0;    // its handles may have another file under the same number
};
Held g_held;

std::string withoutEndSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The names of a path, the first last, to be taken from the back one at a time.
void pushNames(const std::string& path, std::vector<std::string>& rest) {
    std::vector<std::string> names;
    std::size_t from = 0;
    while (from <= path.size()) {
        const std::size_t cut = std::min(path.find('/', from), path.size());
        if (cut > from) names.push_back(path.substr(from, cut - from));
        from = cut + 1;
    }
    rest.insert(rest.end(), names.rbegin(), names.rend());
}

int openRoot(bool absolute) { return ::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC); }

struct Walk {
    int fd = -1;                       // the folder, opened with `access`; -1 with errno set
    std::optional<ForeignLink> link;   // the link of another user's that stopped it
};

// Opens the folder at `path` one name at a time, each name itself and never through a
// link, so that each link on the way is seen: one that the user this process acts for
// made, or root, is read and its target walked in turn; one that another user made stops
// the walk there, as the system's own rule on links in folders that everyone may write
// would, for it can lead the game anywhere that user chooses. The folder is opened with
// `access` (O_PATH, or O_RDONLY for a handle that lists, reads and flushes).
Walk walkTo(const std::string& path, int access) {
    Walk walk;
    std::vector<std::string> rest;
    pushNames(path, rest);
    std::string reached = path.front() == '/' ? "/" : "";
    int at = openRoot(path.front() == '/');
    int links = 0;
    bool stopped = false;
    while (at >= 0 && !rest.empty() && !stopped) {
        const std::string name = rest.back();
        rest.pop_back();
        if (name == ".") continue;
        struct stat st {};
        stopped = true;
        if (::fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) break;
        if (S_ISLNK(st.st_mode)) {
            if (st.st_uid != ::geteuid() && st.st_uid != kRootUser) {
                walk.link = ForeignLink{reached + name, st.st_uid};
                errno = EPERM;
                break;
            }
            char target[PATH_MAX];
            const ssize_t n = ::readlinkat(at, name.c_str(), target, sizeof target);
            if (++links > kMostLinksOnTheWay) errno = ELOOP;
            if (n <= 0 || links > kMostLinksOnTheWay) break;
            const std::string to(target, std::size_t(n));
            pushNames(to, rest);
            if (to.front() == '/') {
                ::close(at);
                at = openRoot(true);
                reached = "/";
            }
            stopped = false;
            continue;
        }
        const int next = ::openat(at, name.c_str(), (rest.empty() ? access : O_PATH) | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && (errno == ELOOP || errno == ENOTDIR) && ++links <= kMostLinksOnTheWay) {
            // Something took the name's place since it was looked at: looked at again.
            rest.push_back(name);
            stopped = false;
            continue;
        }
        stopped = false;
        const int why = errno;
        ::close(at);
        errno = why;
        at = next;
        reached += name + "/";
    }
    if (at >= 0 && !stopped) {
        // The path's last name was "." or a link, or there was none: the folder reached is
        // opened as asked.
        walk.fd = ::openat(at, ".", access | O_DIRECTORY | O_CLOEXEC);
    }
    const int why = errno;
    if (at >= 0) ::close(at);
    errno = why;
    return walk;
}

}  // namespace

std::optional<ForeignLink> foreignLinkOnTheWay(const std::string& path) {
    const Walk walk = walkTo(withoutEndSeparators(path.empty() ? "." : path), O_PATH);
    if (walk.fd >= 0) ::close(walk.fd);
    return walk.link;
}

HeldFolder holdFolder(const std::string& path) {
    letGoOfHeldFolder();
    HeldFolder held;
    const std::string bare = withoutEndSeparators(path.empty() ? "." : path);
    Walk walk = walkTo(bare, O_RDONLY);
    if (walk.link) {
        held.outcome = HoldOutcome::ForeignLink;
        held.link = *walk.link;
        return held;
    }
    if (walk.fd < 0) return held;
    struct stat st {};
    if (::fstat(walk.fd, &st) != 0 || !S_ISDIR(st.st_mode)) {
        const int why = errno;
        ::close(walk.fd);
        errno = why;
        return held;
    }
    held.owner = st.st_uid;
    if (st.st_uid != ::geteuid()) {
        ::close(walk.fd);
        held.outcome = HoldOutcome::NotMine;
        return held;
    }
    g_held = {walk.fd, bare, st.st_dev, st.st_ino};
    held.outcome = HoldOutcome::Held;
    return held;
}

void letGoOfHeldFolder() {
    struct stat st {};
    if (g_held.fd >= 0 && ::fstat(g_held.fd, &st) == 0 && st.st_dev == g_held.device && st.st_ino == g_held.inode)
        ::close(g_held.fd);
    g_held = {};
}

std::optional<std::string> heldFolderMoved() {
    if (g_held.fd < 0) return std::nullopt;
    struct stat named {}, open {};
    if (::fstat(g_held.fd, &open) != 0) return std::nullopt;
    if (::stat(g_held.bare.c_str(), &named) == 0 && named.st_dev == open.st_dev && named.st_ino == open.st_ino)
        return std::nullopt;
    char now[PATH_MAX];
    const std::string handle = kOwnHandles + std::to_string(g_held.fd);
    const ssize_t n = ::readlink(handle.c_str(), now, sizeof now);
    // Where the folder is gone, the system says so after its last path.
    return open.st_nlink == 0 || n <= 0 ? std::string() : std::string(now, std::size_t(n));
}

namespace detail {

Place placeOf(const std::string& path) {
    if (g_held.fd >= 0 && path.compare(0, g_held.bare.size(), g_held.bare) == 0) {
        std::size_t from = g_held.bare.size();
        // "/" held: every absolute path is in it.
        const bool inIt = from == path.size() || path[from] == '/' || g_held.bare == "/";
        while (inIt && from < path.size() && path[from] == '/') ++from;
        if (inIt) return {g_held.fd, from == path.size() ? std::string(".") : path.substr(from)};
    }
    return {AT_FDCWD, path};
}

Place placeOfEntry(const std::string& path) {
    const Place place = placeOf(path);
    return place.name == "." ? Place{AT_FDCWD, path} : place;
}

std::string reachingPath(const std::string& path) {
    const Place place = placeOf(path);
    return place.dir == AT_FDCWD ? path : kOwnHandles + std::to_string(place.dir) + "/" + place.name;
}

}  // namespace detail

}  // namespace plat
