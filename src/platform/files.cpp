#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/access_list.h"
#include "platform/folder_handle.h"
#include "platform/layers.h"
#include "platform/mode_classes.h"

namespace fs = std::filesystem;

namespace plat {

namespace {
std::string g_dataOverride;
}  // namespace

std::string folderPath(std::string path) {
    if (path.empty()) return "./";
    if (path.back() != '/') path += '/';
    return path;
}

FileType fileType(const std::string& path) {
    struct stat st {};
    const detail::Place at = detail::placeOf(path);
    if (::fstatat(at.dir, at.name.c_str(), &st, 0) != 0) return FileType::None;
    if (S_ISDIR(st.st_mode)) return FileType::Folder;
    return FileType::File;
}

namespace {
EntryKind kindOf(const struct stat& st) {
    if (S_ISLNK(st.st_mode)) return EntryKind::Link;
    if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
    return S_ISREG(st.st_mode) ? EntryKind::PlainFile : EntryKind::Other;
}
}  // namespace

namespace {
// What stands at the path itself, a link not followed; false where nothing does.
bool statAt(const std::string& path, struct stat& st) {
    const detail::Place at = detail::placeOfEntry(path);
    return ::fstatat(at.dir, at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}
}  // namespace

EntryKind entryKind(const std::string& path) {
    struct stat st {};
    return statAt(path, st) ? kindOf(st) : EntryKind::None;
}

std::string linkTarget(const std::string& path) {
    char buf[PATH_MAX];
    const detail::Place at = detail::placeOfEntry(path);
    const ssize_t n = ::readlinkat(at.dir, at.name.c_str(), buf, sizeof buf);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

bool makeFolders(const std::string& path) {
    detail::fileChanging();
    std::error_code ec;
    fs::create_directories(path, ec);
    return fileType(path) == FileType::Folder;
}

namespace {

constexpr const char* kUnfinishedMark = ".tmp-";
// What stands between a name and the number of the process whose own file it names.
constexpr const char* kCopysOwnMark = "-";

// Whether `name` is `base`, then `mark`, then a process's number.
bool isNumberedName(const std::string& name, const std::string& base, const char* mark) {
    const std::size_t marked = base.size() + std::char_traits<char>::length(mark);
    return !base.empty() && name.size() > marked && name.compare(0, base.size(), base) == 0 &&
           name.compare(base.size(), marked - base.size(), mark) == 0 &&
           name.find_first_not_of("0123456789", marked) == std::string::npos;
}

// Whom a whole write's new file is open to: as the file it replaces (or a new file of the
// player's, where none stands), or to the player alone.
enum class MadeFor { AsItReplaces, ThePlayerAlone };
// writeFileAtomic, writeNewFileAtomic and writePrivateFileAtomic: a temporary beside `path`,
// flushed, given its name.
bool writeWhole(const std::string& path, const std::uint8_t* data, std::size_t size, WriteOver over, MadeFor made);

// Writes the whole buffer, through interruptions and short writes.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A file the game makes where none stood is made as every program makes one: read and
// write for all, less what the umask takes, which is how the player says how private his
// new files are. (The folder's other files would be no rule: they may differ, and one
// the player opened on purpose says nothing about the next.)
constexpr mode_t kNewFileMode = 0666;
// A copy that is to take a file's place starts closed to all but its maker: it is given
// the file's own permissions once made, and should the system refuse that (a folder with
// no modes of its own), it stays no more open than it started.
constexpr mode_t kPrivateMode = 0600;
// The folders of the player's data, where the game makes them.
constexpr mode_t kPrivateFolderMode = 0700;
// A save under way on another machine that shares the folder has this long to finish
// before a start here may take its temporary for one cut off: the number its name carries
// tells nothing here. A save renames its temporary within moments of writing it.
constexpr std::chrono::seconds kWriteUnderWayElsewhere = std::chrono::minutes(10);
// How often the lock is tried again when its file was replaced under it, by another start
// that took it at the same moment.
constexpr int kLockTries = 3;
// Room for one entry of the user or group database; grown where an entry needs more.
constexpr std::size_t kUserEntryRoom = 16384;

// Opens a file of our own: a new one, never whatever stands at the name already. A FIFO
// there would hold an open for writing until some reader came, a link would lead the
// write elsewhere, and a file may be another's.
int createNew(const std::string& path, mode_t mode) {
    const detail::Place at = detail::placeOf(path);
    return ::openat(at.dir, at.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

bool removeAt(const std::string& path) {
    const detail::Place at = detail::placeOf(path);
    return ::unlinkat(at.dir, at.name.c_str(), 0) == 0;
}

// Both names are in one folder, as every rename of the game's is.
bool renameAt(const std::string& from, const std::string& to) {
    const detail::Place a = detail::placeOf(from), b = detail::placeOf(to);
    if (a.dir == AT_FDCWD && b.dir == AT_FDCWD) return std::rename(from.c_str(), to.c_str()) == 0;
    return ::renameat(a.dir, a.name.c_str(), b.dir, b.name.c_str()) == 0;
}

// A new file that is to replace `target`, made with the permissions and the access list of
// the plain file that stands there: a save keeps what the player gave his file, a file
// closed to others (or to one user) stays closed. Its group goes with them, where the
// player may give it: a file shared with one group must not come back shared with another.
// Where the group or the list cannot be kept, everyone but the owner keeps only what the
// old file gave every one of them, so that a save never opens a file to anyone it was
// closed to. Where no plain file stands, the file is made as any new one.
//
// At no step is the new file open to anyone whom the finished one shuts out: it is made
// closed to all but its maker (a folder's default list gives it its users and groups, but
// masked by that mode: with no rights), and is then given the old file's list, which sets
// the mode's bits to the old file's own, before its mode. Given the other way round, the
// mode would open the default list's users to it until the list came.
int createReplacement(const std::string& path, const std::string& target) {
    struct stat old {};
    if (!statAt(target, old) || !S_ISREG(old.st_mode)) return createNew(path, kNewFileMode);
    const detail::AccessList list = detail::accessListOf(detail::reachingPath(target));
    const int fd = createNew(path, kPrivateMode);
    if (fd < 0) return fd;
    struct stat made {};
    const bool groupKept =
        ::fstat(fd, &made) == 0 && (made.st_gid == old.st_gid || ::fchown(fd, uid_t(-1), old.st_gid) == 0);
    // The permissions, never the set-id bits.
    const mode_t kept = old.st_mode & kPermissionBits;
    // The list names the file's group among its classes, so it goes only with the group.
    if (groupKept && detail::giveAccessList(fd, list) && ::fchmod(fd, kept) == 0) return fd;
    // In a group of its own, the new file's group class holds people who were others, and
    // the old group's people who are not in it fall among the others; without the list, the
    // users and groups it named fall into either: each class keeps only what the old file
    // gave all of them alike. The mode comes first: while a list stands, it bounds the
    // list's users and groups to what the mode gives its group.
    const mode_t givenToAll = detail::rightsGivenToAll(list, kept);
    ::fchmod(fd, (kept & kOwnerBits) | modeGiving(givenToAll, ModeClass::Group) |
                     modeGiving(givenToAll, ModeClass::Others));
    detail::giveAccessList(fd, {});
    return fd;
}

// Writes a whole buffer to the new file `fd`, with no flush to disk: for files that are
// made durable together. A file it made and could not fill is removed again.
bool fillNewFile(int fd, const std::string& path, const std::uint8_t* data, std::size_t size) {
    if (fd < 0) return false;
    const bool written = writeAll(fd, data, size);
    int why = errno;
    const bool closed = ::close(fd) == 0;
    if (written && !closed) why = errno;
    if (written && closed) return true;
    removeAt(path);
    errno = why;
    return false;
}

// A folder of the user's at path for a copy to fill: in the held folder, made through its
// handle (one that stands is used); elsewhere, as makePrivateFolders makes them.
bool makeFolderFor(const std::string& path) {
    const detail::Place at = detail::placeOf(path);
    if (at.dir == AT_FDCWD) return makePrivateFolders(path);
    if (::mkdirat(at.dir, at.name.c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) return false;
    struct stat st {};
    return ::fstatat(at.dir, at.name.c_str(), &st, 0) == 0 && S_ISDIR(st.st_mode);
}

// Copies the files src holds that dst lacks, each through `write`.
template <typename Write>
bool copyMissing(const std::string& src, const std::string& dst, Write&& write) {
    std::error_code ec;
    if (fileType(src) != FileType::Folder) return false;
    if (!makeFolderFor(dst)) return false;
    bool ok = true;
    for (const auto& entry : fs::recursive_directory_iterator(src, ec)) {
        // Lexically: fs::relative resolves every link of both paths, two system calls a
        // folder of each, for every file.
        const fs::path target = fs::path(dst) / entry.path().lexically_relative(src);
        if (entry.is_directory()) {
            ok = makeFolderFor(target.string()) && ok;
        } else if (entryKind(target.string()) == EntryKind::None) {
            // Whatever stands there, a link that leads nowhere too, is the player's.
            std::vector<std::uint8_t> bytes;
            ok = readWholeFile(entry.path().string(), bytes) && write(target.string(), bytes) && ok;
        }
    }
    return ok && !ec;
}

// How many flushes wait for the disk at once. The filesystem's journal takes the flushes
// that come together in one write: fifty files flushed side by side cost about one
// flush's wait, where one after another they cost fifty. (A flush of the whole
// filesystem would also wait for whatever else is being written to it.)
constexpr std::size_t kFlushesAtOnce = 8;

// Runs flush(0) .. flush(count - 1), kFlushesAtOnce of them at a time. False when any
// failed.
template <typename Flush>
bool flushSideBySide(std::size_t count, Flush&& flush) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    const auto flushSome = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            if (!flush(i)) ok = false;
    };
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < std::min(kFlushesAtOnce, count); ++i) helpers.emplace_back(flushSome);
    flushSome();
    for (std::thread& helper : helpers) helper.join();
    return ok;
}

bool flushPath(const std::string& path) {
    const detail::Place at = detail::placeOf(path);
    const int fd = ::openat(at.dir, at.name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}

// Whether a folder of the user's own stands at the path itself, not reached through a link.
bool ownFolderAt(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// The temporary folders of copies that a process, no longer running, never finished. Only
// the user's own: in a folder others may write, a folder of that name may be another's.
void removeAbandonedCopies(const fs::path& whole) {
    const std::string prefix = whole.filename().string() + kUnfinishedMark;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(whole.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || !ownFolderAt(entry.path().string())) continue;
        if (isAbandonedWrite(entry.path().string())) fs::remove_all(entry.path(), ec);
    }
}

// Opens the folder `name` in the folder `at` that the user has just made there: never
// through a link, and only where it is a folder of his own, for in a folder others may
// write, another user may have put his own folder (or a link to one) in its place the
// moment it was made. -1 otherwise.
int openOwnFolder(int at, const char* name, int access) {
    const int fd = ::openat(at, name, access | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()) return fd;
    ::close(fd);
    errno = EPERM;
    return -1;
}

// A new folder of the user's own at `name` in the folder `at`, private, opened for reading
// its names and flushing it; -1 where anything stood at the name.
int makeOwnFolder(int at, const char* name) {
    if (::mkdirat(at, name, kPrivateFolderMode) != 0) return -1;
    return openOwnFolder(at, name, O_RDONLY);
}

// Fills the folder made at `into` with a copy of what src holds, every file and folder a
// new one of the user's own, made through the handle of the folder it goes into. The
// handles of all it made are added to `made`, to be flushed and closed by the caller.
bool fillOwnFolder(const std::string& src, int into, std::vector<int>& made) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(src, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(ec)) {
            const int folder = makeOwnFolder(into, name.c_str());
            if (folder < 0) return false;
            made.push_back(folder);
            if (!fillOwnFolder(entry.path().string(), folder, made)) return false;
            continue;
        }
        std::vector<std::uint8_t> bytes;
        if (!readWholeFile(entry.path().string(), bytes)) return false;
        const int file =
            ::openat(into, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
        if (file < 0) return false;
        made.push_back(file);
        if (!writeAll(file, bytes.data(), bytes.size())) return false;
    }
    return !ec;
}

// Empties the folder open at `folder` through its handle, its folders too: whatever name
// in the folder that held it now leads elsewhere, nothing but what it holds is removed.
void emptyOwnFolder(int folder) {
    const int listing = ::dup(folder);
    DIR* names = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!names) {
        if (listing >= 0) ::close(listing);
        return;
    }
    std::vector<std::string> all;
    while (const dirent* e = ::readdir(names))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) all.emplace_back(e->d_name);
    ::closedir(names);
    for (const std::string& name : all) {
        if (::unlinkat(folder, name.c_str(), 0) == 0) continue;
        const int inner = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner < 0) continue;
        emptyOwnFolder(inner);
        ::close(inner);
        ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    }
}

// Whether `name` in the folder `at` is, itself and not through a link, the folder open at
// `fd`.
bool namesFolder(int at, const char* name, int fd) {
    struct stat named {}, open {};
    return ::fstatat(at, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// Renames `from` to `to` in the folder `at` where nothing stands at `to` (EEXIST where
// anything does). A filesystem that cannot rename so (no RENAME_NOREPLACE: a network
// filesystem, say) gives a file its new name as a second link, which a name that stands
// refuses as well, and then takes the old one away; a folder, which takes no second link,
// it renames as rename does, which still refuses a folder in the place of anything but an
// empty folder.
bool renameWhereNothingIs(int at, const char* from, const char* to) {
    if (::renameat2(at, from, at, to, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    if (::linkat(at, from, at, to, 0) == 0) {
        // In place: the old name, should it stay, is cleared as any temporary left behind.
        ::unlinkat(at, from, 0);
        return true;
    }
    return errno == EPERM && ::renameat(at, from, at, to) == 0;
}

// Whether the group `group` has members besides the user `owner`: named in the group's
// entry, or with it as their own group.
bool groupHasOthers(gid_t group, uid_t owner) {
    const std::string ownerName = userName(owner);
    std::vector<char> buffer(kUserEntryRoom);
    struct group entry {};
    struct group* found = nullptr;
    while (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (found)
        for (char** member = found->gr_mem; member && *member; ++member)
            if (ownerName != *member) return true;
    bool others = false;
    ::setpwent();
    while (const passwd* user = ::getpwent())
        if (user->pw_gid == group && user->pw_uid != owner) others = true;
    ::endpwent();
    return others;
}

// Whether the path still names the open file: another start may have put a new lock file
// in its place.
bool stillNamed(const std::string& path, int fd) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && statAt(path, named) && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// A lock file that others may open gives way, once taken, to a private one: a process that
// opened the old file could hold the lock on it once this one has ended, and no start could
// tell it from a copy of the game. The new file is locked before it takes the name, so the
// lock is held throughout. Returns the handle that holds the lock: the old one where the new
// file could not be put in place (a folder that keeps no modes, say).
int replaceOpenLockFile(const std::string& lockFile, int held) {
    const std::string temp = unfinishedPath(lockFile);
    const int fresh = createNew(temp, kPrivateMode);
    if (fresh < 0) return held;
    if (::flock(fresh, LOCK_EX | LOCK_NB) == 0 && renameAt(temp, lockFile)) {
        ::close(held);
        return fresh;
    }
    ::close(fresh);
    removeAt(temp);
    return held;
}

}  // namespace

bool makePrivateFolders(const std::string& path) {
    detail::fileChanging();
    const fs::path whole(path);
    int at = ::open(whole.is_absolute() ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (const fs::path& part : whole.relative_path()) {
        if (at < 0) return false;
        if (part.empty()) continue;
        // One that stands (a folder, or a link to one) is passed through as it is.
        const bool made = ::mkdirat(at, part.c_str(), kPrivateFolderMode) == 0;
        const int whyNotMade = errno;
        const int next = made ? openOwnFolder(at, part.c_str(), O_PATH)
                              : ::openat(at, part.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        // Where none stands, the reason is the one the folder could not be made for (no
        // right to write where it goes, a full disk), not that it is missing.
        if (next < 0 && !made && errno == ENOENT) errno = whyNotMade;
        const int why = errno;
        ::close(at);
        errno = why;
        at = next;
    }
    if (at < 0) return false;
    ::close(at);
    return true;
}

bool copyFolder(const std::string& src, const std::string& dst) {
    detail::fileChanging();
    return copyMissing(src, dst, [](const std::string& path, const std::vector<std::uint8_t>& bytes) {
        return writeFileAtomic(path, bytes.data(), bytes.size());
    });
}

bool copyFolderWhole(const std::string& src, const std::string& dst) {
    detail::fileChanging();
    fs::path whole(dst);
    if (!whole.has_filename()) whole = whole.parent_path();
    const std::string holder = whole.parent_path().string();
    if (fileType(src) != FileType::Folder || !makePrivateFolders(holder)) return false;
    removeAbandonedCopies(whole);
    const std::string name = whole.filename().string();
    const std::string tempName = name + kUnfinishedMark + std::to_string(::getpid());
    // An earlier run of this number left it; anything else at the name is not ours to clear.
    std::error_code ec;
    if (ownFolderAt(holder + "/" + tempName)) fs::remove_all(holder + "/" + tempName, ec);
    const int at = ::open(holder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int temp = at < 0 ? -1 : makeOwnFolder(at, tempName.c_str());
    std::vector<int> made;
    bool ok = temp >= 0 && fillOwnFolder(src, temp, made);
    // The files reach the disk before the folder takes its name: a crash before then
    // leaves only the temporary folder, which no start takes for the user folder.
    ok = ok && flushSideBySide(made.size(), [&](std::size_t i) { return ::fsync(made[i]) == 0; }) &&
         ::fsync(temp) == 0;
    for (const int fd : made) ::close(fd);
    // Another start of the game may have put its own whole copy there first. A name that
    // is not the folder filled after the rename had another's in its place: what stands at
    // dst is then for the caller to judge.
    ok = ok && renameWhereNothingIs(at, tempName.c_str(), name.c_str());
    // Said as the step that failed had it, whatever the clearing up sets.
    const int why = errno;
    const bool landed = ok && namesFolder(at, name.c_str(), temp);
    if (!ok && temp >= 0 && namesFolder(at, tempName.c_str(), temp)) {
        emptyOwnFolder(temp);
        ::unlinkat(at, tempName.c_str(), AT_REMOVEDIR);
    }
    if (landed) ::fsync(at);
    if (temp >= 0) ::close(temp);
    if (at >= 0) ::close(at);
    errno = why;
    return landed;
}

std::vector<std::string> listFolder(const std::string& path) {
    std::vector<std::string> names;
    const detail::Place at = detail::placeOf(path);
    const int fd = ::openat(at.dir, at.name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* folder = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!folder) {
        if (fd >= 0) ::close(fd);
        return names;
    }
    while (const dirent* e = ::readdir(folder))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
    ::closedir(folder);
    std::sort(names.begin(), names.end());
    return names;
}

bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& out) {
    // Read at its size in one go: grown byte by byte, a picture file's vector would take
    // twice its size and a copy at every doubling.
    return readRegularFile(path, SIZE_MAX, out) == ReadOutcome::Read;
}

ReadOutcome readRegularFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out) {
    out.clear();
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    const detail::Place at = detail::placeOf(path);
    const int fd = ::openat(at.dir, at.name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int why = errno;
        if (why == EACCES || why == EPERM) return ReadOutcome::Closed;
        if (entryKind(path) == EntryKind::Link)
            return why == ELOOP ? ReadOutcome::LinkLoop
                   : why == ENOENT || why == ENOTDIR ? ReadOutcome::LinkToNothing
                                                     : ReadOutcome::Failed;
        return why == ENOENT || why == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::Failed;
    }
    struct stat st {};
    ReadOutcome outcome = ReadOutcome::Read;
    if (::fstat(fd, &st) != 0) outcome = ReadOutcome::Failed;
    else if (!S_ISREG(st.st_mode)) outcome = ReadOutcome::NotAFile;
    else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) outcome = ReadOutcome::TooLarge;
    if (outcome == ReadOutcome::Read) {
        // One byte past the limit shows a file that grew after the fstat.
        const std::size_t cap = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
        out.resize(std::min<std::size_t>(cap, static_cast<std::size_t>(st.st_size) + 1));
        std::size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) outcome = ReadOutcome::Failed;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        out.resize(done);
        if (outcome == ReadOutcome::Read && done > maxBytes) outcome = ReadOutcome::TooLarge;
    }
    ::close(fd);
    if (outcome != ReadOutcome::Read) out.clear();
    return outcome;
}

bool removeFile(const std::string& path) {
    detail::fileChanging();
    return removeAt(path);
}

bool renameFile(const std::string& from, const std::string& to) {
    detail::fileChanging();
    return renameAt(from, to);
}

bool renameFileWhereNothingStands(const std::string& from, const std::string& to) {
    detail::fileChanging();
    const detail::Place a = detail::placeOf(from), b = detail::placeOf(to);
    if (a.dir != b.dir) {
        errno = EXDEV;
        return false;
    }
    return renameWhereNothingIs(b.dir, a.name.c_str(), b.name.c_str());
}

bool flushFolder(const std::string& path) {
    detail::fileChanging();
    return flushPath(path);
}

bool flushFiles(const std::vector<std::string>& paths) {
    detail::fileChanging();
    return flushSideBySide(paths.size(), [&](std::size_t i) { return flushPath(paths[i]); });
}

FolderLock lockFolder(const std::string& lockFile, int& handle) {
    detail::fileChanging();
    handle = -1;
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        // Anything but a plain file is left unopened: opening a device may act on it.
        struct stat there {};
        if (statAt(lockFile, there) && !S_ISREG(there.st_mode)) return FolderLock::NotLockable;
        // Read only: a lock file of the player's that he made read-only still serves.
        const detail::Place at = detail::placeOf(lockFile);
        const int fd = ::openat(at.dir, at.name.c_str(),
                                O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kPrivateMode);
        if (fd < 0) {
            const int why = errno;
            const bool stands = entryKind(lockFile) != EntryKind::None;
            errno = why;
            return stands ? FolderLock::NotLockable : FolderLock::Unsupported;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
            ::close(fd);
            return FolderLock::NotLockable;
        }
        const bool closedToOthers = (st.st_mode & (kGroupBits | kOthersBits)) == 0;
        int locked = 0;
        while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        const int why = errno;
        const bool replaced = !stillNamed(lockFile, fd);
        if (locked == 0 && !replaced) {
            handle = closedToOthers ? fd : replaceOpenLockFile(lockFile, fd);
            return FolderLock::Taken;
        }
        ::close(fd);
        if (locked != 0 && why != EWOULDBLOCK) {
            errno = why;
            return FolderLock::Unsupported;
        }
        if (!replaced) return closedToOthers ? FolderLock::HeldElsewhere : FolderLock::HeldUnknown;
    }
    // Its file keeps changing under it: something other than a copy of the game is at work.
    return FolderLock::HeldUnknown;
}

void releaseFolderLock(int& handle) {
    // Closed, never unlocked: a process forked from the holder shares its lock, and an
    // unlock there would free the holder's too.
    if (handle >= 0) ::close(handle);
    handle = -1;
}

std::string withoutEndSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string folderOf(const std::string& path) {
    const auto cut = path.rfind('/');
    return cut == std::string::npos ? std::string(".") : cut == 0 ? std::string("/") : path.substr(0, cut);
}

FolderOwner folderOwner(const std::string& path) {
    FolderOwner found;
    const detail::Place at = detail::placeOf(path);
    const int fd = ::openat(at.dir, at.name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return found;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        found.stands = true;
        found.owner = st.st_uid;
        found.mine = st.st_uid == ::geteuid();
        found.mode = st.st_mode & kPermissionBits;
    }
    ::close(fd);
    return found;
}

bool othersMayWriteInto(const std::string& path) {
    struct stat st {};
    const detail::Place at = detail::placeOf(path);
    if (::fstatat(at.dir, at.name.c_str(), &st, 0) != 0 || !S_ISDIR(st.st_mode)) return false;
    if ((st.st_mode & S_IWOTH) != 0) return true;
    // With an access ACL, the group's bits are the most any named user or group gets.
    return (st.st_mode & S_IWGRP) != 0 &&
           (detail::hasAccessList(detail::reachingPath(path)) || groupHasOthers(st.st_gid, st.st_uid));
}

bool othersMayRenameIn(const std::string& path) {
    struct stat st {};
    const detail::Place at = detail::placeOf(path);
    if (::fstatat(at.dir, at.name.c_str(), &st, 0) != 0 || !S_ISDIR(st.st_mode)) return false;
    if (st.st_uid != ::geteuid() && st.st_uid != kRootUser) return true;
    return (st.st_mode & S_ISVTX) == 0 && othersMayWriteInto(path);
}

std::optional<unsigned> ownerOf(const std::string& path, EntryKind kind) {
    struct stat st {};
    if (!statAt(path, st) || kindOf(st) != kind) return std::nullopt;
    return st.st_uid;
}

std::string userName(unsigned user) {
    std::vector<char> buffer(kUserEntryRoom);
    struct passwd entry {};
    struct passwd* found = nullptr;
    while (::getpwuid_r(uid_t(user), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    return found && found->pw_name && *found->pw_name ? std::string(found->pw_name) : "user " + std::to_string(user);
}

unsigned currentUser() { return ::geteuid(); }

std::string executablePath() {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    return std::string(buf, static_cast<std::size_t>(n));
}

std::string executableFolder() {
    const std::string exe = executablePath();
    const auto cut = exe.rfind('/');
    return cut == std::string::npos ? std::string("./") : exe.substr(0, cut + 1);
}

std::string dataFolder() {
    if (!g_dataOverride.empty()) return g_dataOverride;
    const std::string exeDir = executableFolder();
    const std::string beside = exeDir + "data/";
    if (fileType(beside) == FileType::Folder) return beside;
    const std::string installed = exeDir + "../share/kestrova/data/";
    if (fileType(installed) == FileType::Folder) return installed;
    return beside;
}

std::string templateFolder() { return dataFolder() + "template/"; }

std::string userFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return folderPath(base) + "Kestrova/";
}

void overrideDataFolder(const std::string& folder) { g_dataOverride = folder.empty() ? folder : folderPath(folder); }

// ---- InFile ----------------------------------------------------------------------------
bool InFile::open(const std::string& path) {
    close();
    open_ = readWholeFile(path, data_);
    if (!open_) data_.clear();
    outcome_ = open_ ? ReadOutcome::Read : ReadOutcome::Failed;
    return open_;
}

bool InFile::open(const std::string& path, std::size_t maxBytes) {
    close();
    outcome_ = readRegularFile(path, maxBytes, data_);
    open_ = outcome_ == ReadOutcome::Read;
    return open_;
}

void InFile::close() {
    data_.clear();
    pos_ = 0;
    open_ = false;
    past_ = false;
}

bool InFile::readInt(std::int32_t& value) {
    if (remaining() < 4) {
        pos_ = data_.size();
        past_ = true;
        return false;
    }
    const std::uint32_t u = std::uint32_t(data_[pos_]) | std::uint32_t(data_[pos_ + 1]) << 8 |
                            std::uint32_t(data_[pos_ + 2]) << 16 | std::uint32_t(data_[pos_ + 3]) << 24;
    value = static_cast<std::int32_t>(u);
    pos_ += 4;
    return true;
}

bool InFile::readBytes(std::size_t count, std::string& out) {
    if (remaining() < count) {
        pos_ = data_.size();
        past_ = true;
        return false;
    }
    out.assign(reinterpret_cast<const char*>(data_.data() + pos_), count);
    pos_ += count;
    return true;
}

// ---- OutFile ---------------------------------------------------------------------------
void OutFile::open(const std::string& path) {
    path_ = path;
    data_.clear();
}

void OutFile::writeInt(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) data_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void OutFile::writeBytes(const std::string& bytes) { data_.insert(data_.end(), bytes.begin(), bytes.end()); }

bool OutFile::commit() { return !path_.empty() && writeFileAtomic(path_, data_.data(), data_.size()); }

bool isUnfinishedWrite(const std::string& name) {
    const auto mark = name.rfind(kUnfinishedMark);
    if (mark == std::string::npos || mark == 0) return false;
    const std::size_t digits = mark + std::char_traits<char>::length(kUnfinishedMark);
    return digits < name.size() &&
           name.find_first_not_of("0123456789", digits) == std::string::npos;
}

bool isAbandonedWrite(const std::string& path) {
    const std::string bare = withoutEndSeparators(path);
    const std::string name = bare.substr(bare.rfind('/') + 1);
    if (!isUnfinishedWrite(name)) return false;
    const unsigned long long number = std::strtoull(
        name.c_str() + name.rfind(kUnfinishedMark) + std::char_traits<char>::length(kUnfinishedMark), nullptr, 10);
    // No process has the number 0 or one past the largest (for 0, kill would ask about this
    // process's whole group), and this one has written none yet. One that runs (another
    // user's too: root's) may be writing it now, or may only have its number, which tells
    // no more: its file is kept until it ends.
    const bool mayRun = number > 0 && number <= unsigned(INT_MAX) && pid_t(number) != ::getpid();
    if (mayRun && (::kill(pid_t(number), 0) == 0 || errno == EPERM)) return false;
    struct stat st {};
    if (!statAt(path, st)) return false;
    return std::chrono::seconds(std::time(nullptr) - st.st_mtime) >= kWriteUnderWayElsewhere;
}

std::string unfinishedPath(const std::string& path) { return path + kUnfinishedMark + std::to_string(::getpid()); }

bool writeNewFileUnflushed(const std::string& path, const std::string& replacing, const std::uint8_t* data,
                           std::size_t size) {
    detail::fileChanging();
    return fillNewFile(createReplacement(path, replacing), path, data, size);
}

bool isUnfinishedWriteOf(const std::string& temp, const std::string& name) {
    return isNumberedName(temp, name, kUnfinishedMark);
}

std::string copysOwnName(const std::string& name) { return name + kCopysOwnMark + std::to_string(::getpid()); }

bool isCopysOwnName(const std::string& name, const std::string& base) {
    return isNumberedName(name, base, kCopysOwnMark);
}

bool writeFileAtomic(const std::string& path, const std::uint8_t* data, std::size_t size) {
    return writeWhole(path, data, size, WriteOver::WhateverFileStands, MadeFor::AsItReplaces);
}

bool writeNewFileAtomic(const std::string& path, const std::uint8_t* data, std::size_t size) {
    return writeWhole(path, data, size, WriteOver::Nothing, MadeFor::AsItReplaces);
}

bool writePrivateFileAtomic(const std::string& path, const std::uint8_t* data, std::size_t size, WriteOver over) {
    return writeWhole(path, data, size, over, MadeFor::ThePlayerAlone);
}

namespace {

bool writeWhole(const std::string& path, const std::uint8_t* data, std::size_t size, WriteOver over, MadeFor made) {
    detail::fileChanging();
    const std::string temp = unfinishedPath(path);
    // Made closed to all but its maker, a folder's default list gives its users and groups
    // no rights over it: the mode masks them.
    const int fd = made == MadeFor::ThePlayerAlone ? createNew(temp, kPrivateMode)
                   : over == WriteOver::Nothing    ? createNew(temp, kNewFileMode)
                                                   : createReplacement(temp, path);
    if (fd < 0) return false;
    bool written = writeAll(fd, data, size) && ::fsync(fd) == 0;
    int why = errno;
    ::close(fd);
    const detail::Place from = detail::placeOf(temp), to = detail::placeOf(path);
    if (written && !(over == WriteOver::Nothing ? renameWhereNothingIs(to.dir, from.name.c_str(), to.name.c_str())
                                           : renameAt(temp, path))) {
        written = false;
        why = errno;
    }
    if (!written) {
        removeAt(temp);
        errno = why;
        return false;
    }
    // The new name reaches the disk with the folder: until then a power cut could bring the
    // old file back. The file is in place either way, so a flush that fails is no failed
    // write.
    flushPath(folderOf(path));
    return true;
}

}  // namespace

}  // namespace plat
