#include "platform/folder_handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
    std::string tidy;   // the same, as placeOf compares paths with it (tidied)
    dev_t device = 0;   // what the handle holds: a process forked from this one that closed
    ino_t inode = 0;    // its handles may have another file under the same number
};
Held g_held;

// The place of a path that names the held folder's files by a spelling the game never
// makes, which neither the handle nor the path can be trusted to reach (placeOf): no handle,
// so that every call there fails (EBADF), its name "." never taken for an absolute path.
constexpr int kNoPlace = -1;

// The names of a path in order, without its separators.
std::vector<std::string> namesOf(const std::string& path) {
    std::vector<std::string> names;
    std::size_t from = 0;
    while (from <= path.size()) {
        const std::size_t cut = std::min(path.find('/', from), path.size());
        if (cut > from) names.push_back(path.substr(from, cut - from));
        from = cut + 1;
    }
    return names;
}

// The names of a path, the first last, to be taken from the back one at a time.
void pushNames(const std::string& path, std::vector<std::string>& rest) {
    const std::vector<std::string> names = namesOf(path);
    rest.insert(rest.end(), names.rbegin(), names.rend());
}

// A path as placeOf compares it with the held folder's: its repeated separators and its "."
// names dropped, which change nothing of where it leads; with `climbed`, each ".." taken
// with the name before it, as the path reads (where that name is a link, it leads elsewhere).
// "." for a relative path of no names.
std::string tidied(const std::string& path, bool climbed = false) {
    // Most paths have nothing to tidy but a separator at their end: the data folder's files
    // pass here too, by the thousand at a start.
    if (path.find("//") == std::string::npos && path.find("/.") == std::string::npos && path.front() != '.')
        return withoutEndSeparators(path);
    std::vector<std::string> kept;
    for (const std::string& name : namesOf(path)) {
        if (name == ".") continue;
        if (climbed && name == ".." && !kept.empty() && kept.back() != "..") {
            kept.pop_back();
            continue;
        }
        kept.push_back(name);
    }
    std::string out = !path.empty() && path.front() == '/' ? "/" : "";
    for (const std::string& name : kept) out += (out.empty() || out.back() == '/' ? "" : "/") + name;
    return out.empty() ? "." : out;
}

bool hasClimb(const std::string& path) {
    const std::vector<std::string> names = namesOf(path);
    return std::find(names.begin(), names.end(), "..") != names.end();
}

// What follows the held folder's path in `path` ("." for the folder itself), both as
// tidied gives them; nullopt where `path` does not begin with it.
std::optional<std::string> withinHeld(const std::string& path, const std::string& held) {
    if (held == "/") return path.front() == '/' ? std::optional(path == "/" ? "." : path.substr(1)) : std::nullopt;
    if (held == ".") return path.front() != '/' ? std::optional(path) : std::nullopt;
    if (path == held) return ".";
    if (path.size() > held.size() && path.compare(0, held.size(), held) == 0 && path[held.size()] == '/')
        return path.substr(held.size() + 1);
    return std::nullopt;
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
    g_held = {walk.fd, bare, tidied(bare), st.st_dev, st.st_ino};
    held.outcome = HoldOutcome::Held;
    return held;
}

void letGoOfHeldFolder() {
    struct stat st {};
    if (g_held.fd >= 0 && ::fstat(g_held.fd, &st) == 0 && st.st_dev == g_held.device && st.st_ino == g_held.inode)
        ::close(g_held.fd);
    g_held = {};
}

bool heldFolderGone() {
    struct stat open {};
    return g_held.fd >= 0 && ::fstat(g_held.fd, &open) == 0 && open.st_nlink == 0;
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

// A file of the held folder is reached through the handle only where its path is spelt from
// the folder's path as the start held it (the game names every file of it so: appSupport
// and a name), give or take a repeated separator or a "." name. Where a ".." follows the
// folder's path, the handle would lead out of the folder to whatever now stands beside it
// (after a swap, at its name: another user's folder), and the path would lead wherever the
// names before it do; so would a path that reaches the folder's path only through a "..".
// Neither is trusted: such a path has no place. Any other spelling that reaches the folder
// (through a link, or from another working folder) is no path of the held folder's, and is
// taken as it is.
Place placeOf(const std::string& path) {
    if (g_held.fd < 0 || path.empty()) return {AT_FDCWD, path};
    const std::string tidy = tidied(path);
    if (const std::optional<std::string> rest = withinHeld(tidy, g_held.tidy))
        return hasClimb(*rest) ? Place{kNoPlace, "."} : Place{g_held.fd, *rest};
    if (hasClimb(tidy) && withinHeld(tidied(tidy, true), tidied(g_held.tidy, true))) return {kNoPlace, "."};
    return {AT_FDCWD, path};
}

Place placeOfEntry(const std::string& path) {
    const Place place = placeOf(path);
    return place.dir == g_held.fd && place.name == "." ? Place{AT_FDCWD, path} : place;
}

std::string reachingPath(const std::string& path) {
    const Place place = placeOf(path);
    return place.dir == AT_FDCWD ? path : kOwnHandles + std::to_string(place.dir) + "/" + place.name;
}

}  // namespace detail

}  // namespace plat
