// Files and folders: the binary reader and writer of the user folder's files (32-bit
// little-endian integers and bytes), folder tests and copies, and where the game's
// folders are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// ---- folders ---------------------------------------------------------------------
enum class FileType { None = 0, File = 1, Folder = 2 };
// What the path leads to, links followed: a link that leads nowhere is None.
FileType fileType(const std::string& path);
// What stands at the path itself, a link not followed: the user folder's files are the
// player's, and a link or a device in one's place is told apart from a file.
enum class EntryKind { None, PlainFile, Folder, Link, Other };
EntryKind entryKind(const std::string& path);
// Where a link points, as it is written; empty when the path is not a link.
std::string linkTarget(const std::string& path);
bool makeFolders(const std::string& path);
// As makeFolders, but each folder it makes is the user's alone (0700), as the base-directory
// rules ask of the folders that hold a user's data: the user folder and the folders above
// it that were missing. A folder that stands keeps its mode. Each one it makes is opened
// without following a link and must be a folder of the user's own: in a folder others may
// write, another user can put a link or a folder of his in its place the moment it is made.
// On failure errno says why the first folder that failed could not be made or opened.
bool makePrivateFolders(const std::string& path);
// Copies src into dst recursively. Files that already exist at the destination are
// left alone, so a copy over a partial earlier copy only fills in what is missing.
// Returns false when anything could not be copied.
bool copyFolder(const std::string& src, const std::string& dst);
// Copies src to dst, where nothing is yet, so that dst only ever appears whole: the copy
// is made in a temporary folder beside it (named as writeFileAtomic names its temporary
// files), its files are flushed to disk side by side, and it is renamed into place.
// Temporary folders that an earlier copy left, its process gone, are removed first. The
// temporary folder is one this call made, filled through a handle on it that was opened
// without following a link: whatever another user puts at its name gets nothing. False,
// with nothing of its own left behind, when anything fails, dst appeared meanwhile or what
// took dst's name is not the folder it filled; errno then says why the step that failed
// did (EEXIST where something took dst's name first).
bool copyFolderWhole(const std::string& src, const std::string& dst);
std::vector<std::string> listFolder(const std::string& path);   // names, sorted
// A folder's path as the rest of the code joins names to it: ending with '/'. An empty
// path is the working folder, "./".
std::string folderPath(std::string path);
// The folder that holds path, by its name alone: what comes before its last separator.
std::string folderOf(const std::string& path);
// A path without the separators at its end, as the name of what it leads to: "name/" names
// no file ("/" stays as it is).
std::string withoutEndSeparators(std::string path);
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& out);
// What a bounded read found. The user folder is outside the game's hands: a name there
// can be a FIFO that never delivers, a link to an endless device or a file grown huge,
// so its readers take regular files only, and only up to the most their record holds.
enum class ReadOutcome {
    Read,
    Missing,
    NotAFile,
    TooLarge,
    Failed,
    LinkToNothing,   // a link whose target is not there (or lies in a folder not there)
    LinkLoop,        // a link that leads round in a loop
    Closed,          // closed to this user by its mode or owner (or a link's target so)
};
// Reads a regular file of at most maxBytes into out (emptied on any other outcome).
// Never waits on a FIFO or a device and never reads more than maxBytes + 1 bytes.
ReadOutcome readRegularFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out);
bool removeFile(const std::string& path);
bool renameFile(const std::string& from, const std::string& to);
// As renameFile, but only where nothing stands at `to` (EEXIST where anything does): both
// names in one folder.
bool renameFileWhereNothingStands(const std::string& from, const std::string& to);
// Flushes a folder's list of names to disk: a rename in it is then kept through a power
// cut.
bool flushFolder(const std::string& path);
// Flushes every file to disk, several side by side (the filesystem's journal takes the
// flushes that come together in one write). False when any could not be flushed.
bool flushFiles(const std::vector<std::string>& paths);

// The lock that keeps a folder for one process at a time: an advisory lock (flock) on a
// lock file in it. The file is the user's own, made closed to everyone else (0600), opened
// without following a link and checked to be his plain file: only his own processes (and
// root) can open it, so no other user who may open the folder can hold the lock. The system
// lets go of it when the process ends, however it ends (a kill -9 too), so no lock outlives
// its holder.
enum class FolderLock {
    Taken,          // this process holds it, through the handle, until releaseFolderLock
    HeldElsewhere,  // another process holds it through the user's private lock file: one
                    // of his own, or root's
    HeldUnknown,    // another process holds it through a lock file that others may open:
                    // who holds it cannot be told
    NotLockable,    // something else stands at the lock file's name (a link, a folder, a
                    // pipe, another user's file, one he cannot open): whether anyone holds
                    // the folder cannot be told
    Unsupported,    // the filesystem takes no locks, or no lock file can be made where none
                    // stands (errno says why): nobody can hold it
};
// Takes the lock on the file at lockFile without waiting, making it where none stands. The
// handle is -1 unless Taken. A lock file of the user's that others may open is, once
// taken, replaced by a private one: a process that opened the old one can no longer hold
// the lock.
FolderLock lockFolder(const std::string& lockFile, int& handle);
// Lets go of a lock taken, and sets the handle to -1; nothing for -1.
void releaseFolderLock(int& handle);

// ---- whose folders are ----------------------------------------------------------------
// The user folder must be the player's own: one that another user made (in a folder others
// may write, before the game's first start) or put in the place of his, that user can read
// and empty; and root, whose rights pass over every mode, must not make folders of its own
// under another user's home.
constexpr unsigned kRootUser = 0;
struct FolderOwner {
    bool stands = false;           // a folder stands at the path, links followed
    unsigned owner = 0;            // its owner's number
    bool mine = false;             // it is the folder of the user this process acts for
    unsigned mode = 0;             // its permission bits
};
// Found through a handle on the folder itself (one that needs no right to read it).
FolderOwner folderOwner(const std::string& path);
// Whether, by its mode (or an access ACL), users besides its owner may add, replace and
// remove names in the folder at path: everyone, or a group that has other members.
bool othersMayWriteInto(const std::string& path);
// Whether users besides the one this process acts for may rename an entry of his in the
// folder at path, so moving it aside and putting another in its place: the folder's owner,
// where he is another user than root (who may anyway); and, where its sticky bit does not
// keep each entry to its owner, everyone who may write into it (othersMayWriteInto).
bool othersMayRenameIn(const std::string& path);
// The owner of what stands at path itself, a link not followed, where it is of that kind (a
// plain file, a link); nullopt where there is none.
std::optional<unsigned> ownerOf(const std::string& path, EntryKind kind);
// A user's login name, or "user <number>" where he has none.
std::string userName(unsigned user);
// The user this process acts for (its effective user).
unsigned currentUser();

// ---- the held folder -------------------------------------------------------------------
// A folder checked at the start must be the one its files go to for the whole run. In a
// folder others may write, another user can move the player's folder aside after the check
// and put his own (or a link to one) at its name; every file call that then went by the
// path would go into his. So the checked folder is opened once and held, and every file
// call on a path in it afterwards (the folder's path, then a name) acts through that handle,
// relative to it: the folder moved aside keeps the files, and one that is gone fails them.
// A link on the way that another user made is followed nowhere: it leads where he chooses.
struct ForeignLink {
    std::string path;    // the link, by the path it was reached at
    unsigned owner = 0;  // who made it
};
// The first link on the way to the folder at path, one name at a time and each link's
// target in turn, that neither this process's user nor root made; nullopt where there is
// none on the way as far as the path leads.
std::optional<ForeignLink> foreignLinkOnTheWay(const std::string& path);
enum class HoldOutcome {
    Held,          // the folder is the user's own and is held
    ForeignLink,   // a link of another user's is on the way (link says which)
    NotMine,       // the folder reached is another user's (owner says whose)
    Failed,        // no folder could be opened there; errno says why
};
struct HeldFolder {
    HoldOutcome outcome = HoldOutcome::Failed;
    ForeignLink link;
    unsigned owner = 0;
};
// Opens the folder at path (every link on the way as foreignLinkOnTheWay follows them),
// checks the handle itself (a folder, the user's own) and holds it for the run. Any folder
// held before is let go first, and on any outcome but Held none is held.
HeldFolder holdFolder(const std::string& path);
void letGoOfHeldFolder();
// Where the held folder stands now, when its path no longer leads to it (moved elsewhere,
// perhaps with something else put at its name); empty where it is gone. nullopt while its
// path still leads to it, or none is held.
std::optional<std::string> heldFolderMoved();
// Whether the held folder is gone: removed, or moved to another filesystem (which copies it
// there and removes it here). Asked of the handle alone: no file call goes by its path.
bool heldFolderGone();

// ---- the game's folders (each ends with '/') --------------------------------------
std::string executablePath();
std::string executableFolder();
// The read-only data folder: "data/" beside the executable (the build tree), or
// ../share/kestrova/data/ from it (an installed tree). Never the working folder.
std::string dataFolder();
// The template of the user folder, inside the data folder.
std::string templateFolder();
// $XDG_DATA_HOME/Kestrova/, by default ~/.local/share/Kestrova/.
std::string userFolder();
// Tests point the game at their own folders.
void overrideDataFolder(const std::string& folder);

// ---- binary files ----------------------------------------------------------------------
// Reads a whole file into memory. Reading past the end is defined: the read reports
// false and leaves its output untouched, and past() turns true.
class InFile {
public:
    InFile() = default;
    explicit InFile(const std::string& path) { open(path); }
    // Opens a regular file of at most maxBytes only (see readRegularFile).
    InFile(const std::string& path, std::size_t maxBytes) { open(path, maxBytes); }
    // Reads an image of a file that the game keeps in memory, as it read it once.
    explicit InFile(std::vector<std::uint8_t> image)
        : data_(std::move(image)), open_(true), outcome_(ReadOutcome::Read) {}
    bool open(const std::string& path);
    bool open(const std::string& path, std::size_t maxBytes);
    bool isOpen() const { return open_; }
    ReadOutcome outcome() const { return outcome_; }   // of the last open
    bool readInt(std::int32_t& value);
    bool readBytes(std::size_t count, std::string& out);
    bool eof() const { return pos_ >= data_.size(); }
    bool past() const { return past_; }
    std::size_t remaining() const { return data_.size() - pos_; }
    std::size_t size() const { return data_.size(); }
    void close();

private:
    std::vector<std::uint8_t> data_;
    std::size_t pos_ = 0;
    bool open_ = false;
    bool past_ = false;
    ReadOutcome outcome_ = ReadOutcome::Missing;
};

// Writes into memory; commit() writes a temporary file in the same folder, flushes it
// to disk and renames it over the target, so a crash never leaves a half-written file.
// Dropping an OutFile without commit() leaves the old file as it was.
class OutFile {
public:
    OutFile() = default;
    explicit OutFile(const std::string& path) { open(path); }
    void open(const std::string& path);
    void writeInt(std::int32_t value);
    void writeBytes(const std::string& bytes);
    bool commit();
    const std::vector<std::uint8_t>& bytes() const { return data_; }

private:
    std::string path_;
    std::vector<std::uint8_t> data_;
};

// The atomic write that OutFile::commit() uses, for whole buffers: a temporary file beside
// the target, flushed to disk, renamed over it, then the folder flushed, so that a power
// cut after it returns keeps the new file. The temporary is always a new file of the
// game's own: whatever already stands at its name (a file, a link, a FIFO) fails the write
// with EEXIST and is not touched. The new file keeps the permissions and the access list
// (ACL) of the plain file it replaces, and its group where this process may give it (else,
// or where the list cannot be kept, it has no list, and its group and its others keep only
// what the old file gave all who are not its owner); at no step of its making is it open to
// anyone whom the finished file shuts out. One that replaces nothing is made read and write
// for all, less the umask. On failure errno is as the failing step set it.
bool writeFileAtomic(const std::string& path, const std::uint8_t* data, std::size_t size);
// As writeFileAtomic, but only where nothing stands at path: the new file appears there
// whole or not at all, and whatever stands there already fails the write with EEXIST and
// is left as it is. It is made as a file that replaces nothing is.
bool writeNewFileAtomic(const std::string& path, const std::uint8_t* data, std::size_t size);
// What a whole write may take the place of at its name: whatever plain file stands there
// (writeFileAtomic), or nothing (writeNewFileAtomic).
enum class WriteOver { WhateverFileStands, Nothing };
// As those two, for a file of the game's own that nobody but the player has reason to open
// (a save's journal): made closed to everyone else (mode 600), whatever the file it
// replaces gave or the folder's default access list gives the files made in it, and so at
// every step of its making. Another user whom the list let write there could otherwise
// open its temporary before its rename, and write it through that handle afterwards.
bool writePrivateFileAtomic(const std::string& path, const std::uint8_t* data, std::size_t size, WriteOver over);
// The temporary file beside `path` that this process writes it through.
std::string unfinishedPath(const std::string& path);
// A name of this process's own for a file of a kind that every copy of the game keeps
// one of (a save's journal, where no lock keeps other copies out of the folder): `name`,
// '-' and the process's number.
std::string copysOwnName(const std::string& name);
// Whether `name` is one of copysOwnName's names for `base`, by any process.
bool isCopysOwnName(const std::string& name, const std::string& base);
// Writes a whole buffer to a new file at path, without flushing it to disk: for files that
// are flushed together afterwards (flushFiles) and then renamed over `replacing`, whose
// permissions the new file takes as writeFileAtomic's does. Fails with EEXIST where
// anything stands at path, and leaves nothing of itself behind on failure.
bool writeNewFileUnflushed(const std::string& path, const std::string& replacing, const std::uint8_t* data,
                           std::size_t size);
// Whether a file name is one of writeFileAtomic's temporary files, which only a write
// cut off before its rename leaves behind.
bool isUnfinishedWrite(const std::string& name);
// Whether the temporary file or folder at `path` (named as unfinishedPath names them, by
// any process) is one that no write under way can still want, for a start to clear where
// it holds no lock that keeps every other copy of the game out: the process its name
// carries no longer runs on this machine (or is this one, which has none under way at its
// start: the number is an earlier run's), and nothing has written it for a while, for a
// process of that number on another machine that shares the folder may be writing it.
bool isAbandonedWrite(const std::string& path);
// Whether `temp` is the name of a temporary file that a write of `name` (by any process)
// goes through.
bool isUnfinishedWriteOf(const std::string& temp, const std::string& name);

}  // namespace plat
