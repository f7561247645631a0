// All per-slot state together: the three groups of fields, their creation at start-up,
// and a list of every per-slot array for the code that walks them all (the reset, the
// state checksum).
#pragma once

#include <string>
#include <vector>

#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_count.h"
#include "state/slot_figure.h"

// One per-slot array: exactly one of the three pointers is set.
struct SlotArray {
    const char* name;
    int* ints = nullptr;
    float* reals = nullptr;
    std::string* texts = nullptr;
    // False for media handles and channels (they depend on what the platform hands out,
    // not on the game), for the tag text rebuilt by the drawing and for the screen x
    // positions, which move with the camera.
    bool checksummed = true;
};

// Every array declared in slot_figure.h, slot_condition.h and slot_control.h.
const std::vector<SlotArray>& AllSlotArrays();

// Start-up: every per-slot array zero (texts empty) and the match-wide values of these
// groups at their start values.
void CreateSlotArrays();

// The lists behind AllSlotArrays(), one per group (each in its own .cpp).
void ListFigureArrays(std::vector<SlotArray>& out);
void ListConditionArrays(std::vector<SlotArray>& out);
void ListControlArrays(std::vector<SlotArray>& out);

// Used by those .cpp files: define the arrays of a field list and list them.
#define KESTROVA_DEFINE_INT_SLOTS(name) int name[kSlotEntries];
#define KESTROVA_DEFINE_REAL_SLOTS(name) float name[kSlotEntries];
#define KESTROVA_DEFINE_TEXT_SLOTS(name) std::string name[kSlotEntries];
#define KESTROVA_LIST_INT_SLOTS(name) out.push_back({#name, name, nullptr, nullptr});
#define KESTROVA_LIST_REAL_SLOTS(name) out.push_back({#name, nullptr, name, nullptr});
#define KESTROVA_LIST_TEXT_SLOTS(name) out.push_back({#name, nullptr, nullptr, name});
#define KESTROVA_LIST_UNCHECKED_INT_SLOTS(name) out.push_back({#name, name, nullptr, nullptr, false});
#define KESTROVA_LIST_UNCHECKED_REAL_SLOTS(name) out.push_back({#name, nullptr, name, nullptr, false});
#define KESTROVA_LIST_UNCHECKED_TEXT_SLOTS(name) out.push_back({#name, nullptr, nullptr, name, false});
