// Processes that hold no right to pass over file modes and owners, so that a folder closed
// to writing is closed to them too, even when the tests run as root (root's rights to read
// and write whatever the modes say, and to give a file to any group, are given up; an
// ordinary user has none to give up).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Runs `check` in a child process without those rights; returns what it returned ("" for
// all well), or why it could not run.
std::string InAChildWithoutFileRights(const std::function<std::string()>& check);

// Runs a command line through the shell in a process, and every program it starts,
// without those rights; returns its exit status as runCommand does.
int RunCommandWithoutFileRights(const std::string& commandLine);

// What people other than its owner may do with a file of group `newGroup` and mode
// `newMode` that they could not with the one of `oldGroup` and `oldMode` it replaced, each
// by the class the modes put them in: members of the old group only, of the new group only,
// of both, or of neither. "" when nobody gains anything; else who gains what.
std::string RightsGained(gid_t oldGroup, mode_t oldMode, gid_t newGroup, mode_t newMode);

// A file's access list (ACL) as the system keeps it, in the extended attribute
// system.posix_acl_access (a folder's default list in system.posix_acl_default): its
// version, then an entry each of a class's tag (linux/posix_acl.h: ACL_USER_OBJ, ACL_USER,
// ACL_GROUP_OBJ, ACL_GROUP, ACL_MASK, ACL_OTHER), its rights (read 4, write 2, run 1) and,
// for a named user or group, his number. Written out by hand, so that no test needs the
// setfacl program; the entries go in the order the system keeps them, by tag, then number.
struct AccessEntry {
    unsigned tag;
    unsigned rights;
    unsigned id = unsigned(-1);
};
std::vector<std::uint8_t> AccessListBytes(std::initializer_list<AccessEntry> entries);
enum class ListKind { Access, Default };
// Gives the file or folder that list; false when the system would not.
bool GiveAccessList(const std::string& path, const std::vector<std::uint8_t>& list, ListKind kind = ListKind::Access);
// The file's access list, empty where it has none.
std::vector<std::uint8_t> AccessListOf(const std::string& path);
// Read 4, write 2, run 1, as the system grants them over the open file `fd` to the user of
// number `uid`, in none of the groups the file names (its own, or its list's): his entry in
// the file's access list bounded by its mask, else what its mode gives everyone else.
// Reckoned from the file's mode and list, so that it answers for any user, not root only.
mode_t RightsOver(int fd, uid_t uid);

// Whether the user of number `uid` in the groups `groups` may open the file so (O_RDONLY,
// O_WRONLY), asked in a child process that becomes him: only root can, and the answer is
// empty for anyone else.
std::optional<bool> MayOpen(const std::string& path, uid_t uid, const std::vector<gid_t>& groups, int access);
// Whether he may read it.
std::optional<bool> MayRead(const std::string& path, uid_t uid, const std::vector<gid_t>& groups);

}  // namespace testing_support
