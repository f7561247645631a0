// A roster file can hold any number where a style or a frame belongs: each is held to
// its table here, once, so no strike, taunt, sell or pin reads past a table.
#include <algorithm>
#include <iterator>

#include "match/match_start.h"
#include "state/frame_table.h"
#include "state/slots.h"
#include "state/styles.h"

namespace {

struct StyleRange {
    int* field;
    int count;   // styles 1..count
};

}  // namespace

void HoldStylesToTables(int i) {
    const StyleRange styles[] = {
        {pStandStyle, no_stances}, {pRunStyle, no_stances}, {pSpecialStand, no_stances},
        {pSpecialRun, no_stances}, {pPunchStyle, no_punches}, {pKickStyle, no_kicks},
        {pBigStyle, no_bigs},      {pFlyStyle, no_bigs},     {pStompStyle, no_stomps},
        {pCrushStyle, no_crushes}, {pSplashStyle, no_crushes}, {pTaunt1, no_taunts},
        {pTaunt2, no_taunts},      {pTaunt3, no_taunts},     {pTaunt4, no_taunts},
        {pTaunt5, no_taunts},      {pTauntX, no_taunts},     {pBeltStyle, static_cast<int>(std::size(BeltStance)) - 1},
    };
    for (const StyleRange& s : styles) s.field[i] = std::clamp(s.field[i], 1, s.count);
    for (int* frame : {pSellFrameA, pSellFrameB, pPinStyle}) frame[i] = std::clamp(frame[i], 1, kFrameEntries - 1);
}
