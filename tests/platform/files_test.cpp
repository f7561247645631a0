#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/posix_acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/replacing_writes.h"
#include "support/file_rights.h"
#include "support/second_process.h"
#include "support/test_support.h"

using testing_support::TempFolder;

TEST(BinaryFiles, IntegersRoundTripLittleEndian) {
    TempFolder dir;
    const std::string path = dir.path() + "ints.dat";
    plat::OutFile out(path);
    for (std::int32_t v : {0, 1, -1, 0x12345678, INT32_MIN, INT32_MAX}) out.writeInt(v);
    ASSERT_TRUE(out.commit());

    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(plat::readWholeFile(path, bytes));
    ASSERT_EQ(bytes.size(), 24u);
    EXPECT_EQ(bytes[12], 0x78);   // 0x12345678 starts at byte 12, low byte first
    EXPECT_EQ(bytes[15], 0x12);

    plat::InFile in(path);
    std::int32_t v = 0;
    for (std::int32_t want : {0, 1, -1, 0x12345678, INT32_MIN, INT32_MAX}) {
        ASSERT_TRUE(in.readInt(v));
        EXPECT_EQ(v, want);
    }
    EXPECT_TRUE(in.eof());
    EXPECT_FALSE(in.past());
}

TEST(BinaryFiles, ShortFileReadsReportAndKeepTheOldValue) {
    TempFolder dir;
    const std::string path = dir.path() + "short.dat";
    const std::uint8_t bytes[] = {7, 0, 0, 0, 9, 9};   // one whole integer and two stray bytes
    ASSERT_TRUE(plat::writeFileAtomic(path, bytes, sizeof bytes));

    plat::InFile in(path);
    std::int32_t v = 0;
    ASSERT_TRUE(in.readInt(v));
    EXPECT_EQ(v, 7);
    v = 42;
    EXPECT_FALSE(in.readInt(v));
    EXPECT_EQ(v, 42);
    EXPECT_TRUE(in.past());
    EXPECT_TRUE(in.eof());
}

TEST(BinaryFiles, MissingFileIsNotOpen) {
    TempFolder dir;
    plat::InFile in(dir.path() + "nothing.dat");
    EXPECT_FALSE(in.isOpen());
    std::int32_t v = 5;
    EXPECT_FALSE(in.readInt(v));
    EXPECT_EQ(v, 5);
}

TEST(BinaryFiles, UncommittedWriteLeavesTheOldFileWhole) {
    TempFolder dir;
    const std::string path = dir.path() + "keep.dat";
    {
        plat::OutFile first(path);
        first.writeInt(1);
        ASSERT_TRUE(first.commit());
    }
    {
        plat::OutFile second(path);   // as if the program died before the write finished
        second.writeInt(2);
        second.writeInt(3);
    }
    plat::InFile in(path);
    EXPECT_EQ(in.size(), 4u);
    EXPECT_EQ(plat::listFolder(dir.path()), std::vector<std::string>{"keep.dat"});
}

TEST(BinaryFiles, CommitReplacesTheWholeFileAndLeavesNoTemporary) {
    TempFolder dir;
    const std::string path = dir.path() + "data.dat";
    const std::uint8_t longer[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    ASSERT_TRUE(plat::writeFileAtomic(path, longer, sizeof longer));
    plat::OutFile out(path);
    out.writeInt(77);
    ASSERT_TRUE(out.commit());
    std::vector<std::uint8_t> got;
    ASSERT_TRUE(plat::readWholeFile(path, got));
    EXPECT_EQ(got, (std::vector<std::uint8_t>{77, 0, 0, 0})) << "no tail of the old file survives";
    EXPECT_EQ(plat::listFolder(dir.path()), std::vector<std::string>{"data.dat"});
}

namespace {

struct Owned {
    gid_t group;
    mode_t mode;
};

Owned OwnedAs(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return {st.st_gid, st.st_mode & 07777};
}

// A group other than this process's own that it may give a file: any, for root; else one
// of the user's other groups, if he has one.
std::optional<gid_t> AnotherGroupToGive() {
    if (::geteuid() == 0) return gid_t(4242);
    std::vector<gid_t> groups(std::size_t(std::max(0, ::getgroups(0, nullptr))));
    groups.resize(std::size_t(std::max(0, ::getgroups(int(groups.size()), groups.data()))));
    for (const gid_t g : groups)
        if (g != ::getegid()) return g;
    return std::nullopt;
}

// The modes a player gives his files, and what a replacement that cannot keep the file's
// group is given: its group and its others keep only what the old file gave both.
struct GroupLost {
    mode_t mode, after;
};
const GroupLost kGroupLost[] = {
    {0604, 0600}, {0640, 0600}, {0660, 0600}, {0606, 0600}, {0620, 0600},
    {0644, 0644}, {0664, 0644}, {0646, 0644}, {0666, 0666}, {0600, 0600},
};

std::string Octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", unsigned(mode));
    return text;
}

}  // namespace

// A save never opens a file to anyone it was closed to: the replacement keeps its file's
// group with its mode, and where this process may not give that group, the new file's
// group class holds people who were others, and the old group's people fall among the
// others, so both classes keep only what the old file gave both. Only root can make a file
// of a group its maker is not in, so only a run as root shows the second case (in a process
// that gives up root's rights over owners, with a group root is not in); a user who is not
// root shows the first with his own group, and another of his if he has one.
TEST(BinaryFiles, AReplacementKeepsItsFilesGroupOrOpensItToNobodyNew) {
    TempFolder dir;
    const std::string path = dir.path() + "shared.dat";
    const std::uint8_t old[] = {1}, fresh[] = {2};
    const std::optional<gid_t> other = AnotherGroupToGive();
    std::vector<gid_t> groupsToGive{::getegid()};
    if (other) groupsToGive.push_back(*other);
    const auto putOld = [&](gid_t group, mode_t mode) {
        ::unlink(path.c_str());
        ASSERT_TRUE(plat::writeFileAtomic(path, old, sizeof old));
        ASSERT_EQ(::chown(path.c_str(), uid_t(-1), group), 0);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    };
    for (const Replacing& r : kReplacings) {
        for (const gid_t group : groupsToGive) {
            for (const GroupLost& m : kGroupLost) {
                SCOPED_TRACE(std::string(r.what) + ", a file of mode " + Octal(m.mode) + " and group " +
                             std::to_string(group) + ", this process's being " + std::to_string(::getegid()));
                putOld(group, m.mode);
                ASSERT_TRUE(r.write(path, fresh, sizeof fresh));
                EXPECT_EQ(OwnedAs(path).group, group);
                EXPECT_EQ(Octal(OwnedAs(path).mode), Octal(m.mode));
            }
        }
    }
    if (::geteuid() != 0) return;
    for (const Replacing& r : kReplacings) {
        for (const GroupLost& m : kGroupLost) {
            SCOPED_TRACE(std::string(r.what) + ", a file of mode " + Octal(m.mode) + " and group " +
                         std::to_string(*other) + ", which this process may not give");
            putOld(*other, m.mode);
            const std::string wrong = testing_support::InAChildWithoutFileRights([&] {
                if (!r.write(path, fresh, sizeof fresh)) return std::string("the write failed");
                const Owned now = OwnedAs(path);
                std::string why = testing_support::RightsGained(*other, m.mode, now.group, now.mode);
                if (now.group == *other) why += "the group was given though it may not be; ";
                if (now.mode != m.after) why += "mode " + Octal(now.mode) + " where " + Octal(m.after) + " was due; ";
                return why;
            });
            EXPECT_EQ(wrong, "");
        }
    }
}

namespace {

// A list that names a user, which a replacement carries where it keeps its file's group,
// and what a replacement that cannot keep it (nor its file's group) is given: everyone but
// the owner keeps only what every class of the old file gave.
struct ListLost {
    const char* what;
    std::vector<std::uint8_t> list;
    bool namedUserReads;   // where the list goes with the file
    mode_t after;
};

std::vector<ListLost> ListsLost() {
    using testing_support::AccessListBytes;
    return {
        {"644 with one user shut out",
         AccessListBytes({{ACL_USER_OBJ, 6}, {ACL_USER, 0, kNamedUser}, {ACL_GROUP_OBJ, 4}, {ACL_MASK, 4}, {ACL_OTHER, 4}}),
         false, 0600},
        {"600 with one user let in to read",
         AccessListBytes({{ACL_USER_OBJ, 6}, {ACL_USER, 4, kNamedUser}, {ACL_GROUP_OBJ, 0}, {ACL_MASK, 4}, {ACL_OTHER, 0}}),
         true, 0600},
        {"644 with one user given write, masked to read",
         AccessListBytes({{ACL_USER_OBJ, 6}, {ACL_USER, 6, kNamedUser}, {ACL_GROUP_OBJ, 4}, {ACL_MASK, 4}, {ACL_OTHER, 4}}),
         true, 0644},
        // The mask alone keeps the user and the group from writing: without it, a file
        // that everyone else may write.
        {"646 with one user and the group given write, the mask read",
         AccessListBytes({{ACL_USER_OBJ, 6}, {ACL_USER, 6, kNamedUser}, {ACL_GROUP_OBJ, 6}, {ACL_MASK, 4}, {ACL_OTHER, 6}}),
         true, 0644},
    };
}

}  // namespace

// A replacement carries its file's access list, and nothing more: a file without one does
// not take the one its folder gives new files (a default list that lets a user in); one
// with a list has it whole on the new file, its mask too, so that a user it names may do
// no more than the mask lets him (tried where the tests run as root); and where the list
// cannot go with the new file (its group cannot be kept: as root, in a process that gives
// up root's rights over owners), the new file has none, and everyone but its owner keeps
// only what the old file gave all of them.
TEST(BinaryFiles, AReplacementKeepsItsFilesAccessListAndNoOther) {
    TempFolder dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0) << "the users tried must reach the folder";
    const std::string path = dir.path() + "shared.dat";
    const std::uint8_t old[] = {1}, fresh[] = {2};
    const auto putOld = [&](mode_t mode) {
        ::unlink(path.c_str());
        ASSERT_TRUE(plat::writeFileAtomic(path, old, sizeof old));
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    };
    const std::vector<std::uint8_t> lettingIn = LettingInByDefault();
    for (const Replacing& r : kReplacings) {
        SCOPED_TRACE(std::string(r.what) + ", a file of 640 without a list, in a folder whose new files let a user in");
        putOld(0640);
        ASSERT_TRUE(testing_support::GiveAccessList(dir.path(), lettingIn, testing_support::ListKind::Default));
        ASSERT_TRUE(r.write(path, fresh, sizeof fresh));
        ASSERT_EQ(::removexattr(dir.path().c_str(), "system.posix_acl_default"), 0);
        EXPECT_EQ(testing_support::AccessListOf(path), std::vector<std::uint8_t>{});
        EXPECT_EQ(Octal(OwnedAs(path).mode), Octal(0640));
        if (const auto mayRead = testing_support::MayRead(path, kNamedUser, {kSomeGroup})) {
            EXPECT_FALSE(*mayRead);
        }
    }
    for (const Replacing& r : kReplacings) {
        for (const ListLost& l : ListsLost()) {
            SCOPED_TRACE(std::string(r.what) + ", a file of " + l.what + ", of this process's group");
            putOld(0600);
            ASSERT_TRUE(testing_support::GiveAccessList(path, l.list));
            const mode_t listed = OwnedAs(path).mode;
            ASSERT_TRUE(r.write(path, fresh, sizeof fresh));
            EXPECT_EQ(testing_support::AccessListOf(path), l.list) << "the list goes with it, its mask too";
            EXPECT_EQ(Octal(OwnedAs(path).mode), Octal(listed));
            // The named user, within the mask.
            const auto may = [&](int access) { return testing_support::MayOpen(path, kNamedUser, {kSomeGroup}, access); };
            if (const auto reads = may(O_RDONLY), writes = may(O_WRONLY); reads && writes) {
                EXPECT_EQ(*reads, l.namedUserReads) << "read";
                EXPECT_FALSE(*writes) << "write";
            }
        }
    }
    if (::geteuid() != 0) return;
    const gid_t foreign = *AnotherGroupToGive();
    for (const Replacing& r : kReplacings) {
        for (const ListLost& l : ListsLost()) {
            SCOPED_TRACE(std::string(r.what) + ", a file of " + l.what + " and group " + std::to_string(foreign) +
                         ", which this process may not give");
            putOld(0600);
            ASSERT_EQ(::chown(path.c_str(), uid_t(-1), foreign), 0);
            ASSERT_TRUE(testing_support::GiveAccessList(path, l.list));
            const std::string wrong = testing_support::InAChildWithoutFileRights([&] {
                if (!r.write(path, fresh, sizeof fresh)) return std::string("the write failed");
                std::string why;
                if (!testing_support::AccessListOf(path).empty()) why += "the list went with the new file; ";
                if (OwnedAs(path).mode != l.after)
                    why += "mode " + Octal(OwnedAs(path).mode) + " where " + Octal(l.after) + " was due; ";
                return why;
            });
            EXPECT_EQ(wrong, "");
            for (const uid_t who : {kNamedUser, kSomeoneElse}) {
                const std::optional<bool> mayRead = testing_support::MayRead(path, who, {foreign});
                ASSERT_TRUE(mayRead);
                EXPECT_EQ(*mayRead, (l.after & 0004) != 0) << "user " << who << ", of the old group";
            }
        }
    }
}

TEST(BinaryFiles, WriteIntoMissingFolderFailsCleanly) {
    TempFolder dir;
    plat::OutFile out(dir.path() + "no/such/folder/file.dat");
    out.writeInt(1);
    EXPECT_FALSE(out.commit());
}

TEST(Folders, CopyFillsInOnlyWhatIsMissing) {
    TempFolder dir;
    const std::string src = dir.path() + "src/";
    const std::string dst = dir.path() + "dst/";
    ASSERT_TRUE(plat::makeFolders(src + "sub"));
    const std::uint8_t a[] = {1}, b[] = {2}, c[] = {3};
    ASSERT_TRUE(plat::writeFileAtomic(src + "a.dat", a, 1));
    ASSERT_TRUE(plat::writeFileAtomic(src + "sub/b.dat", b, 1));
    ASSERT_TRUE(plat::makeFolders(dst));
    ASSERT_TRUE(plat::writeFileAtomic(dst + "a.dat", c, 1));   // the user's own file

    ASSERT_TRUE(plat::copyFolder(src, dst));
    std::vector<std::uint8_t> got;
    ASSERT_TRUE(plat::readWholeFile(dst + "a.dat", got));
    EXPECT_EQ(got, std::vector<std::uint8_t>{3});
    ASSERT_TRUE(plat::readWholeFile(dst + "sub/b.dat", got));
    EXPECT_EQ(got, std::vector<std::uint8_t>{2});
    EXPECT_EQ(plat::fileType(dst + "sub"), plat::FileType::Folder);
    EXPECT_EQ(plat::fileType(dst + "none"), plat::FileType::None);
}

using testing_support::AGoneProcess;

namespace {

// Long past the while a save under way on another machine is given.
constexpr long kAnHourAgo = 3600;

}  // namespace

// A whole copy appears at once or not at all, and clears away the temporary folders of
// copies whose process is gone, never those of a copy still running, nor one written in
// the last moments (a copy on another machine that shares the folder may be making it).
TEST(Folders, AWholeCopyAppearsOnlyWhole) {
    TempFolder dir;
    const std::string src = dir.path() + "src/";
    ASSERT_TRUE(plat::makeFolders(src + "sub"));
    const std::uint8_t a[] = {1, 2, 3}, b[] = {4};
    ASSERT_TRUE(plat::writeFileAtomic(src + "a.dat", a, 3));
    ASSERT_TRUE(plat::writeFileAtomic(src + "sub/b.dat", b, 1));
    const pid_t gone = AGoneProcess(), goneToo = AGoneProcess();
    ASSERT_GT(gone, 0);
    ASSERT_GT(goneToo, 0);
    const std::string abandoned = dir.path() + "dst.tmp-" + std::to_string(gone);
    const std::string running = dir.path() + "dst.tmp-" + std::to_string(::getppid());
    const std::string recent = dir.path() + "dst.tmp-" + std::to_string(goneToo);
    for (const std::string& folder : {abandoned, running, recent}) ASSERT_TRUE(plat::makeFolders(folder));
    ASSERT_TRUE(testing_support::writtenAgo(abandoned, kAnHourAgo));
    ASSERT_TRUE(testing_support::writtenAgo(running, kAnHourAgo));

    ASSERT_TRUE(plat::copyFolderWhole(src, dir.path() + "dst/"));
    std::vector<std::uint8_t> got;
    ASSERT_TRUE(plat::readWholeFile(dir.path() + "dst/a.dat", got));
    EXPECT_EQ(got, std::vector<std::uint8_t>({1, 2, 3}));
    ASSERT_TRUE(plat::readWholeFile(dir.path() + "dst/sub/b.dat", got));
    EXPECT_EQ(got, std::vector<std::uint8_t>{4});
    std::vector<std::string> want{"dst", "dst.tmp-" + std::to_string(::getppid()),
                                  "dst.tmp-" + std::to_string(goneToo), "src"};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(plat::listFolder(dir.path()), want);

    // A folder already there (another start's copy) is left as it is.
    const std::uint8_t own[] = {9};
    ASSERT_TRUE(plat::writeFileAtomic(dir.path() + "dst/a.dat", own, 1));
    EXPECT_FALSE(plat::copyFolderWhole(src, dir.path() + "dst"));
    ASSERT_TRUE(plat::readWholeFile(dir.path() + "dst/a.dat", got));
    EXPECT_EQ(got, std::vector<std::uint8_t>{9});
    EXPECT_EQ(plat::listFolder(dir.path()).size(), 4u) << "no temporary folder is left behind";
    EXPECT_FALSE(plat::copyFolderWhole(dir.path() + "missing/", dir.path() + "other/"));
    EXPECT_EQ(plat::fileType(dir.path() + "other"), plat::FileType::None);
}

TEST(Folders, UserFolderFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(plat::userFolder(), "/tmp/xdg-test/Kestrova/");
    setenv("XDG_DATA_HOME", "relative/not/allowed", 1);   // the XDG rule: ignore relative paths
    EXPECT_NE(plat::userFolder().rfind("/.local/share/Kestrova/"), std::string::npos);
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

TEST(Folders, AFolderPathEndsWithOneSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "./"}, {"a", "a/"}, {"a/", "a/"}, {"/", "/"}, {"/tmp/x", "/tmp/x/"},
    };
    for (const auto& [given, want] : cases) EXPECT_EQ(plat::folderPath(given), want) << '"' << given << '"';
}

namespace {

using testing_support::SecondProcess;
using Whose = SecondProcess::Whose;

struct Entry {
    bool plain;
    uid_t owner;
    mode_t mode;
    ino_t inode;
};
Entry EntryAt(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {false, uid_t(-1), 0, 0};
    return {S_ISREG(st.st_mode), st.st_uid, st.st_mode & 07777, st.st_ino};
}

void PutFile(const std::string& path, mode_t mode) {
    const std::uint8_t none[] = {0};
    ASSERT_TRUE(plat::writeFileAtomic(path, none, 0));
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

// What stands at the lock file's name before a start takes the lock, and who else holds
// the lock then.
struct LockCase {
    const char* what;
    std::function<void(const std::string& lockFile)> put;
    std::optional<Whose> holder;   // a second process that holds the lock first
    plat::FolderLock want;
};

const LockCase kLockCases[] = {
    {"nothing", [](const std::string&) {}, std::nullopt, plat::FolderLock::Taken},
    {"the player's lock file", [](const std::string& f) { PutFile(f, 0600); }, std::nullopt,
     plat::FolderLock::Taken},
    {"the player's lock file, held by another process of his", [](const std::string& f) { PutFile(f, 0600); },
     Whose::TheSameUser, plat::FolderLock::HeldElsewhere},
    {"the player's lock file, open to others", [](const std::string& f) { PutFile(f, 0644); }, std::nullopt,
     plat::FolderLock::Taken},
    {"the player's lock file, open to others and held by a second user",
     [](const std::string& f) { PutFile(f, 0644); }, Whose::AnotherUserWhereRoot, plat::FolderLock::HeldUnknown},
    {"a link to a lock file of the player's",
     [](const std::string& f) {
         PutFile(f + ".elsewhere", 0600);
         ASSERT_EQ(::symlink((f + ".elsewhere").c_str(), f.c_str()), 0);
     },
     std::nullopt, plat::FolderLock::NotLockable},
    {"a link that leads nowhere",
     [](const std::string& f) { ASSERT_EQ(::symlink((f + ".nowhere").c_str(), f.c_str()), 0); }, std::nullopt,
     plat::FolderLock::NotLockable},
    {"a folder", [](const std::string& f) { ASSERT_TRUE(plat::makeFolders(f)); }, std::nullopt,
     plat::FolderLock::NotLockable},
    {"a pipe", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, std::nullopt,
     plat::FolderLock::NotLockable},
    // Only root can give a file to another user; a user who is not root has one he cannot
    // open.
    {"a file that is not the player's to lock (another user's, or one closed to him)",
     [](const std::string& f) {
         PutFile(f, 0600);
         if (::geteuid() == 0) ASSERT_EQ(::chown(f.c_str(), 65534, 65534), 0);
         else ASSERT_EQ(::chmod(f.c_str(), 0), 0);
     },
     std::nullopt, plat::FolderLock::NotLockable},
};

}  // namespace

// The lock that keeps the user folder is taken on a lock file that only the player's own
// processes (and root) can hold: his own plain file, closed to everyone else, never reached
// through a link. What it finds in its place, and who holds it, it tells apart: another
// process of his through his private file is another copy of the game; through a file
// others may open, or with anything else in its place, who holds it cannot be told. A lock
// file others could open is, once taken, replaced by a private one.
TEST(FolderLocks, OnlyThePlayersOwnProcessesCanHoldTheLock) {
    for (const LockCase& c : kLockCases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        // A second user reaches the lock file through the folders it stands in.
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::string lockFile = dir.path() + "kestrova.lock";
        c.put(lockFile);
        const Entry before = EntryAt(lockFile);
        std::optional<SecondProcess> holder;
        if (c.holder) {
            holder.emplace(*c.holder, [&] { return testing_support::TakeLock(lockFile); });
            ASSERT_TRUE(holder->done()) << holder->said();
        }
        int handle = -1;
        EXPECT_EQ(plat::lockFolder(lockFile, handle), c.want);
        EXPECT_EQ(handle >= 0, c.want == plat::FolderLock::Taken);
        const Entry after = EntryAt(lockFile);
        if (c.want == plat::FolderLock::Taken) {
            EXPECT_TRUE(after.plain && after.owner == ::geteuid() && after.mode == 0600)
                << "mode " << Octal(after.mode) << ", owner " << after.owner;
            if (before.plain) {
                EXPECT_EQ(after.inode != before.inode, before.mode != 0600)
                    << "a file open to others is replaced, a private one is kept";
            }
            // A second start while this one holds it finds another copy.
            const std::string second = testing_support::InAChildWithoutFileRights([&] {
                int other = -1;
                return plat::lockFolder(lockFile, other) == plat::FolderLock::HeldElsewhere ? ""
                                                                                           : "a second start took it";
            });
            EXPECT_EQ(second, "");
        } else {
            EXPECT_EQ(after.inode, before.inode) << "what stood there is left as it was";
            EXPECT_EQ(after.mode, before.mode);
        }
        plat::releaseFolderLock(handle);
        EXPECT_EQ(handle, -1);
    }
}

// Where no lock file stands and none can be made, nobody can hold the lock: the folder is
// as one that takes no locks.
TEST(FolderLocks, NoLockFileCanBeMadeInAFolderClosedToWriting) {
    TempFolder dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    const std::string wrong = testing_support::InAChildWithoutFileRights([&] {
        int handle = -1;
        const plat::FolderLock got = plat::lockFolder(dir.path() + "kestrova.lock", handle);
        const int why = errno;
        if (got != plat::FolderLock::Unsupported) return std::string("it was not told as no lock");
        return why == EACCES ? std::string() : "errno " + std::to_string(why) + " where EACCES was due";
    });
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(wrong, "");
    EXPECT_EQ(plat::listFolder(dir.path()), std::vector<std::string>{});
}

namespace {

// A temporary of a process and written some while ago, and whether a start without the
// lock may take it for one abandoned.
struct LeftWrite {
    const char* what;
    std::function<std::string()> number;   // what its name carries after ".tmp-"
    long writtenAgo;                       // seconds
    bool folder;
    bool abandoned;
};

std::string Number(long n) { return std::to_string(n); }

const LeftWrite kLeftWrites[] = {
    {"of a process that has ended, long ago", [] { return Number(AGoneProcess()); }, kAnHourAgo, false, true},
    {"of a process that has ended, just now (perhaps one of another machine's)",
     [] { return Number(AGoneProcess()); }, 0, false, false},
    {"of a process that still runs", [] { return Number(::getppid()); }, kAnHourAgo, false, false},
    {"of another user's process that still runs", [] { return Number(1); }, kAnHourAgo, false, false},
    {"of this process's number, long ago (an earlier run's)", [] { return Number(::getpid()); }, kAnHourAgo,
     false, true},
    {"of this process's number, just now", [] { return Number(::getpid()); }, 0, false, false},
    {"of no process (0), long ago", [] { return Number(0); }, kAnHourAgo, false, true},
    {"of a number past any process's, long ago", [] { return std::string("99999999999999999999"); }, kAnHourAgo,
     false, true},
    {"a whole copy's folder, of a process that has ended, long ago", [] { return Number(AGoneProcess()); },
     kAnHourAgo, true, true},
};

}  // namespace

// Without the lock that keeps other copies out, a start clears a save's temporary only
// when no copy can still be writing it: its maker no longer runs on this machine, and,
// since a copy on another machine that shares the folder has a number that tells nothing
// here, nothing has written it for a while.
TEST(Folders, ATemporaryIsAbandonedOnlyWhenNoCopyCanStillBeWritingIt) {
    TempFolder dir;
    for (const LeftWrite& w : kLeftWrites) {
        SCOPED_TRACE(w.what);
        const std::string path = dir.path() + "wrestler1.dat.tmp-" + w.number();
        if (w.folder) {
            ASSERT_TRUE(plat::makeFolders(path));
        } else {
            PutFile(path, 0600);
        }
        ASSERT_TRUE(testing_support::writtenAgo(path, w.writtenAgo));
        EXPECT_EQ(plat::isAbandonedWrite(path), w.abandoned);
        if (w.folder) {
            EXPECT_EQ(plat::isAbandonedWrite(path + "/"), w.abandoned) << "named as a folder";
        }
        std::filesystem::remove_all(path);
    }
    PutFile(dir.path() + "wrestler1.dat", 0600);
    ASSERT_TRUE(testing_support::writtenAgo(dir.path() + "wrestler1.dat", kAnHourAgo));
    EXPECT_FALSE(plat::isAbandonedWrite(dir.path() + "wrestler1.dat")) << "a file that is no temporary";
    EXPECT_FALSE(plat::isAbandonedWrite(dir.path() + "gone.dat.tmp-1")) << "nothing there";
}
