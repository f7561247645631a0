#include "platform/access_list.h"

#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstddef>

#include "platform/mode_classes.h"

namespace plat::detail {
namespace {

// The system keeps a file's access list as an extended attribute of this name: a version,
// then one entry each of a tag, its rights and a user's or group's number, all little-endian.
constexpr const char* kAccessListName = "system.posix_acl_access";
constexpr std::size_t kHeadBytes = sizeof(posix_acl_xattr_header);
constexpr std::size_t kEntryBytes = sizeof(posix_acl_xattr_entry);
// A list that grows between its size and its read is asked again, a few times.
constexpr int kReadTries = 3;

unsigned littleEndian(const std::uint8_t* at, std::size_t bytes) {
    unsigned value = 0;
    for (std::size_t i = bytes; i-- > 0;) value = value << 8 | at[i];
    return value;
}

struct ListEntry {
    unsigned tag;
    mode_t rights;
};

ListEntry entryAt(const std::uint8_t* at) {
    return {littleEndian(at + offsetof(posix_acl_xattr_entry, e_tag), sizeof(posix_acl_xattr_entry::e_tag)),
            littleEndian(at + offsetof(posix_acl_xattr_entry, e_perm), sizeof(posix_acl_xattr_entry::e_perm)) &
                kClassRights};
}

// Where the system keeps no list at all: the mode says everything.
bool noList(int error) { return error == ENODATA || error == ENOTSUP || error == EOPNOTSUPP; }

}  // namespace

AccessList accessListOf(const std::string& path) {
    for (int attempt = 0; attempt < kReadTries; ++attempt) {
        const ssize_t size = ::lgetxattr(path.c_str(), kAccessListName, nullptr, 0);
        if (size < 0) return {noList(errno) ? AccessList::Kind::None : AccessList::Kind::Unknown, {}};
        AccessList list{AccessList::Kind::Listed, std::vector<std::uint8_t>(std::size_t(size))};
        const ssize_t read = ::lgetxattr(path.c_str(), kAccessListName, list.bytes.data(), list.bytes.size());
        if (read >= 0) {
            list.bytes.resize(std::size_t(read));
            return list;
        }
        if (errno != ERANGE) return {noList(errno) ? AccessList::Kind::None : AccessList::Kind::Unknown, {}};
    }
    return {AccessList::Kind::Unknown, {}};
}

bool hasAccessList(const std::string& path) { return ::getxattr(path.c_str(), kAccessListName, nullptr, 0) > 0; }

bool giveAccessList(int fd, const AccessList& list) {
    switch (list.kind) {
    case AccessList::Kind::Listed:
        return ::fsetxattr(fd, kAccessListName, list.bytes.data(), list.bytes.size(), 0) == 0;
    case AccessList::Kind::None: return ::fremovexattr(fd, kAccessListName) == 0 || noList(errno);
    case AccessList::Kind::Unknown: break;
    }
    return false;
}

mode_t rightsGivenToAll(const AccessList& list, mode_t permissions) {
    const mode_t group = rightsOf(permissions, ModeClass::Group), others = rightsOf(permissions, ModeClass::Others);
    if (list.kind == AccessList::Kind::None) return group & others;
    const std::vector<std::uint8_t>& b = list.bytes;
    if (list.kind != AccessList::Kind::Listed || b.size() < kHeadBytes || (b.size() - kHeadBytes) % kEntryBytes != 0 ||
        littleEndian(b.data(), sizeof(posix_acl_xattr_header::a_version)) != POSIX_ACL_XATTR_VERSION)
        return 0;
    std::vector<ListEntry> entries;
    for (std::size_t at = kHeadBytes; at < b.size(); at += kEntryBytes) entries.push_back(entryAt(b.data() + at));
    // The mask bounds what every named entry and the file's group give; the others' entry
    // stands alone.
    mode_t mask = kClassRights, all = kClassRights;
    for (const ListEntry& e : entries)
        if (e.tag == ACL_MASK) mask = e.rights;
    for (const ListEntry& e : entries) {
        switch (e.tag) {
        case ACL_USER:
        case ACL_GROUP_OBJ:
        case ACL_GROUP: all &= e.rights & mask; break;
        case ACL_OTHER: all &= e.rights; break;
        case ACL_USER_OBJ:
        case ACL_MASK: break;
        default: return 0;
        }
    }
    return all;
}

}  // namespace plat::detail
