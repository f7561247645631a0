// A checksum over the game state that a match changes, for replays and for comparing
// two runs tick by tick. It covers the per-slot arrays, the match-state and team arrays,
// the item and weapon slots, the explosion slots, the match settings and the talking
// faces written into the frame table. Media handles and channels are left out: they
// depend on the platform, not on the game. Subsystems that own more match state add
// it with AddStateChecksumPart().
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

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

// One match-wide value in the checksum's registry: exactly one pointer is set.
struct MatchValue {
    const char* name;
    int* ints = nullptr;
    float* reals = nullptr;
};
#define KESTROVA_MATCH_INT(name) MatchValue{#name, &(name), nullptr}
#define KESTROVA_MATCH_REAL(name) MatchValue{#name, nullptr, &(name)}

// Adds match-wide values to the registry that every StateChecksum() walks, in the order
// added, after the per-slot arrays. A value already there is not added again. The state
// layer registers its own; the match registers its loop values when it adds its part.
void RegisterMatchValues(std::span<const MatchValue> values);
const std::vector<MatchValue>& RegisteredMatchValues();

using StateChecksumPart = void (*)(StateHasher&);
// Adds a part that every later StateChecksum() hashes after the built-in ones, in the
// order added. Adding the same part twice has no effect.
void AddStateChecksumPart(StateChecksumPart part);

std::uint64_t StateChecksum();
