// The caving-in picture of an item that gives way: shown only for a break the drawing saw
// happen, for a fixed while, after the landing tick itself.
#include <gtest/gtest.h>

#include <string>

#include "match/draw/breaking_items.h"
#include "state/items.h"

namespace {

// The cells drawn for slot k over ticks from..., the item's frame at each tick given by
// frames (one character a tick: 0 whole, 1 broken, 2 burning); a space leaves that tick
// undrawn. The cells: the same, and 3 caving in.
std::string drawn(int k, long long from, const std::string& frames) {
    std::string out;
    for (std::size_t t = 0; t < frames.size(); ++t) {
        if (frames[t] == ' ') {
            out += ' ';
            continue;
        }
        iFrame[k] = frames[t] - '0';
        out += std::to_string(ItemCellShown(k, from + static_cast<long long>(t)));
    }
    return out;
}

}  // namespace

TEST(BreakingItems, CavesInOnlyUnderABreakTheDrawingSaw) {
    static_assert(kItemBreakingTicks == 10, "the cases below count ten ticks of caving in");
    struct Case {
        const char* what;
        std::string frames, cells;
    };
    const Case cases[] = {
        {"a break drawn tick by tick", "00111111111111", "00033333333331"},
        {"set back up while caving in", "0011100", "0003300"},
        {"first drawn broken after undrawn ticks", "0      11", "0      11"},
        {"a burning item burnt out", "2221111", "2221111"},
    };
    int slot = 1;
    long long from = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(drawn(slot, from, c.frames), c.cells);
        ++slot;
        from += 100;
    }
}
