// How the platform's file calls reach a file of the held folder (plat::holdFolder): through
// the handle, by a name relative to it, never again by the folder's path. Nothing outside
// src/platform/ includes this.
#pragma once

#include <string>

namespace plat::detail {

// Where a file call acts: `name` relative to the folder open at `dir`. A path in the held
// folder goes to its handle (the folder itself is "."); any other path is taken as it is,
// relative to the working folder (AT_FDCWD). A path is in the held folder only as spelt
// from the held folder's path (repeated separators and "." names aside); one that would
// reach it, or climb out of it, through a ".." has no place, and every call on it fails
// (folder_handle.cpp says why).
struct Place {
    int dir;
    std::string name;
};
Place placeOf(const std::string& path);
// As placeOf, for a call about what stands at a name itself, a link not followed: the held
// folder's own path names what stands at its name now (a link put there, say), which only
// the path can tell, and is taken as it is.
Place placeOfEntry(const std::string& path);

// A path that reaches the same file through the held folder's handle, for the few calls
// that take no handle (an extended attribute's): the handle's own name under /proc. Any
// other path as it is.
std::string reachingPath(const std::string& path);

}  // namespace plat::detail
