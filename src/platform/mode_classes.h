// A file's permission bits as the system lays them out: three classes of rights (read 4,
// write 2, run 1), the owner's above the group's above everyone else's, each class three
// bits wide.
#pragma once

#include <sys/types.h>

namespace plat {

enum class ModeClass { Others = 0, Group = 1, Owner = 2 };

// One class's rights, at the foot of a mode.
constexpr mode_t kClassRights = 07;
constexpr int kClassBits = 3;

// The rights a mode gives a class.
constexpr mode_t rightsOf(mode_t mode, ModeClass c) { return mode >> (kClassBits * int(c)) & kClassRights; }
// The mode bits that give a class those rights.
constexpr mode_t modeGiving(mode_t rights, ModeClass c) { return (rights & kClassRights) << (kClassBits * int(c)); }

constexpr mode_t kOwnerBits = modeGiving(kClassRights, ModeClass::Owner);
constexpr mode_t kGroupBits = modeGiving(kClassRights, ModeClass::Group);
constexpr mode_t kOthersBits = modeGiving(kClassRights, ModeClass::Others);
// The permissions, without the set-id and sticky bits.
constexpr mode_t kPermissionBits = kOwnerBits | kGroupBits | kOthersBits;

}  // namespace plat
