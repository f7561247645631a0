/*
 * Builds a 64-bit FNV-1a checksum of the match state. StateChecksum feeds one StateHasher in a
 * fixed order: the listed per-slot arrays that are marked checksummed, then the remaining slot,
 * team, item, weapon and explosion arrays, then each registered match-wide value, then each added
 * extra part. The registry starts with this layer's values and grows through RegisterMatchValues,
 * so a checksum covers only the values registered before it is taken.
 */
#include "state/state_checksum.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <vector>

#include "state/explosions.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/promos.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/weapons.h"

// One FNV-1a step: xor in the byte, then multiply by the 64-bit FNV prime, wrapping modulo 2^64.
void StateHasher::byte(std::uint8_t b) {
    hash_ ^= b;
    hash_ *= 1099511628211ull;
}

// Bytes go in lowest first by shifting, so the result does not depend on the machine's byte order.
void StateHasher::add(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) byte(static_cast<std::uint8_t>(u >> shift));
}

// The float's bits are hashed, so 0.0f and -0.0f give different checksums.
void StateHasher::add(float v) { add(std::bit_cast<std::int32_t>(v)); }

void StateHasher::add(const std::string& s) {
    // The length goes in first, so "ab" then "c" and "a" then "bc" hashed in a row stay apart.
    add(static_cast<std::int32_t>(s.size()));
    for (char c : s) byte(static_cast<std::uint8_t>(c));
}

namespace {

std::vector<StateChecksumPart>& extraParts() {
    static std::vector<StateChecksumPart> parts;
    return parts;
}

// The match-wide values this layer holds; their arrays are hashed below.
const MatchValue kStateValues[] = {
    KESTROVA_MATCH_INT(no_items), KESTROVA_MATCH_INT(optItems), KESTROVA_MATCH_INT(optItemLoc),
    KESTROVA_MATCH_INT(no_weaps), KESTROVA_MATCH_INT(optWeaps),
    KESTROVA_MATCH_INT(matchtype), KESTROVA_MATCH_INT(rules), KESTROVA_MATCH_INT(pins), KESTROVA_MATCH_INT(subs),
    KESTROVA_MATCH_INT(kos), KESTROVA_MATCH_INT(injs), KESTROVA_MATCH_INT(bleeds), KESTROVA_MATCH_INT(optChamps),
    KESTROVA_MATCH_INT(teams), KESTROVA_MATCH_INT(promo),
    KESTROVA_MATCH_INT(maxHealth), KESTROVA_MATCH_INT(cpuIntensity), KESTROVA_MATCH_INT(cpuAware),
};

std::vector<MatchValue>& matchValues() {
    // On first use the vector holds a copy of kStateValues; registrations append behind them.
    static std::vector<MatchValue> values(std::begin(kStateValues), std::end(kStateValues));
    return values;
}

void hashSlots(StateHasher& h) {
    for (const SlotArray& a : AllSlotArrays()) {
        // A skipped array adds no bytes at all, not even zeros.
        if (!a.checksummed) continue;
        for (int s = 0; s < kSlotEntries; ++s) {
            if (a.ints) h.add(a.ints[s]);
            if (a.reals) h.add(a.reals[s]);
            if (a.texts) h.add(a.texts[s]);
        }
    }
    // These arrays are hashed whole through the array overload of add, slot by slot in index
    // order.
    h.add(pMatchState); h.add(pOut); h.add(pOutTim); h.add(pEnterPos); h.add(pTeam); h.add(pChaosTim);
    h.add(pCarrying); h.add(pHolding);
}

void hashTeams(StateHasher& h) {
    h.add(tmGuys); h.add(tmLegal); h.add(tmFallsFor); h.add(tmFallsAgainst);
    h.add(tmPos1); h.add(tmPos2); h.add(tmPos3); h.add(tmPos4); h.add(tmEnemy);
}

void hashProps(StateHasher& h) {
    h.add(iType); h.add(iFrame); h.add(iState); h.add(iX); h.add(iY); h.add(iZ);
    h.add(iXOff); h.add(iYOff); h.add(iDir); h.add(iCarrier);
    h.add(weapType); h.add(weapX); h.add(weapY); h.add(weapDir); h.add(weapCarrier);
    h.add(exState); h.add(exTim); h.add(exX); h.add(exY); h.add(exZ); h.add(exFrame); h.add(exSlot);
}

void hashMatchValues(StateHasher& h) {
    for (const MatchValue& v : matchValues()) {
        if (v.ints) h.add(static_cast<std::int32_t>(*v.ints));
        if (v.reals) h.add(*v.reals);
    }
}

}  // namespace

void RegisterMatchValues(std::span<const MatchValue> values) {
    auto& all = matchValues();
    for (const MatchValue& v : values) {
        // A value counts as known when both of its pointers match, whatever its name.
        const bool known = std::any_of(all.begin(), all.end(),
                                       [&](const MatchValue& w) { return w.ints == v.ints && w.reals == v.reals; });
        if (!known) all.push_back(v);
    }
}

const std::vector<MatchValue>& RegisteredMatchValues() { return matchValues(); }

void AddStateChecksumPart(StateChecksumPart part) {
    auto& parts = extraParts();
    if (std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(part);
}

std::uint64_t StateChecksum() {
    StateHasher h;
    hashSlots(h);
    hashTeams(h);
    hashProps(h);
    hashMatchValues(h);
    for (StateChecksumPart part : extraParts()) part(h);
    return h.value();
}
