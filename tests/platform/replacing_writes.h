// The writers that put a new file in an old one's place, and the users the tests of their
// rights name in access lists.
#pragma once

#include <linux/posix_acl.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/file_rights.h"

// The two writers: a save of one file, and a set's file, written beside it and renamed
// once the set is whole.
struct Replacing {
    const char* what;
    bool (*write)(const std::string& path, const std::uint8_t* data, std::size_t size);
};
inline const Replacing kReplacings[] = {
    {"a save of one file", plat::writeFileAtomic},
    {"a set's file",
     [](const std::string& path, const std::uint8_t* data, std::size_t size) {
         const std::string temp = plat::unfinishedPath(path);
         return plat::writeNewFileUnflushed(temp, path, data, size) && plat::renameFile(temp, path);
     }},
};

// Numbers of a user and a group that no one has here, named in the access lists.
constexpr uid_t kNamedUser = 4321;
constexpr uid_t kSomeoneElse = 4322;
constexpr gid_t kSomeGroup = 4331;

// A folder's default list that lets the named user read and write every new file in it,
// and everyone else read it.
inline std::vector<std::uint8_t> LettingInByDefault() {
    return testing_support::AccessListBytes(
        {{ACL_USER_OBJ, 7}, {ACL_USER, 6, kNamedUser}, {ACL_GROUP_OBJ, 5}, {ACL_MASK, 7}, {ACL_OTHER, 5}});
}
