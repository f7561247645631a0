// A file's access list (its POSIX ACL): the rights it gives named users and groups beside
// those of its mode. A player may give his files one (setfacl), to shut one user out of a
// file the others may read, or to let one in; a file that replaces such a file must carry
// it, or that user would be let in by the mode alone. Nothing outside src/platform/ (and
// its tests) includes this.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace plat::detail {

struct AccessList {
    enum class Kind {
        None,      // the mode says everything
        Listed,    // the list, in the system's own form
        Unknown,   // there may be one, which could not be read
    };
    Kind kind = Kind::None;
    std::vector<std::uint8_t> bytes;
};

// The access list of what stands at path, a link not followed.
AccessList accessListOf(const std::string& path);

// Whether what stands at path, a link followed, has an access list of its own.
bool hasAccessList(const std::string& path);

// Gives the open file exactly that list: its own, or none (a list the file took from its
// folder's default list is dropped). False when the system would not, or for Unknown.
bool giveAccessList(int fd, const AccessList& list);

// The rights (read 4, write 2, run 1) that a file of these permission bits and this list
// gives every user who is not its owner, whichever of its classes he falls in: a named
// user, the file's group, a named group, everyone else. Nothing for a list that could not
// be read, or that is not of a form this knows.
mode_t rightsGivenToAll(const AccessList& list, mode_t permissions);

}  // namespace plat::detail
