// Play slots: slot 1..30 names one participant of the current match; slot 0 is never a
// participant. Every per-slot array has one entry per slot number 0..30.
#pragma once

constexpr int kMaxPlays = 30;
constexpr int kSlotEntries = kMaxPlays + 1;
