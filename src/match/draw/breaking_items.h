// The moment an item gives way: the rules break an item on the tick a body lands on it,
// while the thrown man is still coming down onto it, so the drawing shows the item caving
// in under him for a few ticks before it lies in pieces. Drawing only: the item's state
// and the rules do not wait for it.
#pragma once

#include <cstdint>

// Ticks the caving-in picture shows: about as long as a slammed man takes from the
// landing tick to lying on the floor.
constexpr int kItemBreakingTicks = 10;

// The strip cell to draw for item slot k (0..3, before the facing's offset), given the
// platform's tick: the item's own frame, or, once it is seen broken after being drawn
// whole, whole for that tick still (a move's landing tick shows the row before the
// landing; the man comes down from the next) and then its caving-in cell for
// kItemBreakingTicks.
int ItemCellShown(int k, std::int64_t tick);
