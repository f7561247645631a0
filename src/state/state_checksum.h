// A checksum over the game state that a match changes, for replays and for comparing
// two runs tick by tick. It covers the per-slot arrays, the match-state and team arrays,
// the item and weapon slots, the explosion slots, the match settings and the talking
// faces written into the frame table. Media handles and channels are left out: they
// depend on the platform, not on the game. Subsystems that own more match state add
// it with AddStateChecksumPart().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class StateHasher {
public:
    void add(std::int32_t v);
    void add(float v);   // by its bits
    void add(const std::string& s);
    template <typename T, std::size_t N>
    void add(const T (&values)[N]) {
        for (const T& v : values) add(v);
    }
    std::uint64_t value() const { return hash_; }

private:
    void byte(std::uint8_t b);
    std::uint64_t hash_ = 14695981039346656037ull;   // FNV-1a
};

using StateChecksumPart = void (*)(StateHasher&);
// Adds a part that every later StateChecksum() hashes after the built-in ones, in the
// order added. Adding the same part twice has no effect.
void AddStateChecksumPart(StateChecksumPart part);

std::uint64_t StateChecksum();
