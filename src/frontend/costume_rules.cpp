#include "frontend/costume_rules.h"

#include <climits>
#include <span>

namespace {

struct Range {
    int lo, hi;
    bool holds(int v) const { return v >= lo && v <= hi; }
};
constexpr Range kNone{1, 0};

// A rule applies when the head lies in one of its two ranges and the value in `value`;
// the rules run one after another in table order, each seeing the earlier ones' result.
struct CostumeRule {
    Range heads, moreHeads;
    Range value;
    int becomes;
    bool applies(int head, int v) const { return (heads.holds(head) || moreHeads.holds(head)) && value.holds(v); }
};

constexpr Range Below(int n) { return {INT_MIN, n - 1}; }
constexpr Range Above(int n) { return {n + 1, INT_MAX}; }
constexpr Range Just(int n) { return {n, n}; }

// Head 62 shares the bodies of heads 63 and 64, as it shares their legs.
constexpr CostumeRule kBodyRules[] = {
    {{1, 12}, kNone, Just(63), 20},     {{1, 12}, kNone, {21, 61}, 1},
    {{13, 46}, kNone, Below(21), 42},   {{13, 46}, kNone, Above(42), 21},
    {{47, 50}, kNone, Below(43), 52},   {{47, 50}, kNone, Above(52), 43},
    {{51, 61}, kNone, Below(53), 57},   {{51, 61}, kNone, Above(57), 53},
    {{62, 64}, kNone, Below(58), 59},   {{62, 64}, kNone, Above(59), 58},
    {{65, 65}, kNone, Below(60), 61},   {{65, 65}, kNone, Above(61), 60},
};

constexpr CostumeRule kLegsRules[] = {
    {{1, 12}, {51, 61}, Just(16), 40},  {{1, 12}, {51, 61}, Just(39), 15},
    {{1, 12}, {51, 61}, Just(49), 1},   {{1, 12}, {51, 61}, {17, 39}, 1},
    {{13, 45}, {62, 64}, Just(31), 40}, {{13, 45}, {62, 64}, Below(16), 48},
    {{13, 45}, {62, 64}, Just(49), 16}, {{13, 45}, {62, 64}, Just(39), 30},
    {{13, 45}, {62, 64}, {32, 39}, 30}, {{46, 50}, kNone, Just(30), 48},
    {{46, 50}, kNone, Just(49), 31},    {{46, 50}, kNone, Below(30), 48},
    {{65, 65}, kNone, Just(30), 48},    {{65, 65}, kNone, Just(49), 31},
    {{65, 65}, kNone, Below(30), 33},
};

constexpr int kLastHead = 65;       // heads 66 and 67 are the referee's and a spare
constexpr int kSpareLegs = 50;      // worn by no ring attire
constexpr int kUnwornLegs = 33;     // only the last head wears these

void Apply(std::span<const CostumeRule> rules, int head, int& value) {
    for (const CostumeRule& r : rules)
        if (r.applies(head, value)) value = r.becomes;
}

}  // namespace

void ApplyCostumeRules(int& head, int& body, int& legs) {
    Apply(kBodyRules, head, body);
    // Stepping past the last head comes round to the first, and back again.
    if (head == kLastHead + 1) head = 1;
    if (head == kLastHead + 2) head = kLastHead;
    if (legs == kSpareLegs) legs = 48;
    Apply(kLegsRules, head, legs);
}

void SkipUnwornLegs(int head, int& legs, int step) {
    if (legs == kUnwornLegs && head != kLastHead) legs += step;
}
