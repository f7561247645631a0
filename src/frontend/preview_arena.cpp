#include "frontend/preview_arena.h"

#include <cstring>
#include <string>
#include <vector>

#include "state/match_state.h"
#include "state/explosions.h"
#include "state/frame_table.h"
#include "state/items.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/weapons.h"

namespace {

// A stretch of plain memory the preview may change: put aside, cleared, put back.
struct Block {
    void* at;
    std::size_t bytes;
    bool clear = true;   // false: kept as it is while the preview runs, put back after
};

template <typename T, std::size_t N>
Block Whole(T (&array)[N]) {
    return {array, sizeof(array)};
}
template <typename T>
Block One(T& value) {
    return {&value, sizeof(value)};
}
template <typename T, std::size_t N>
Block Kept(T (&array)[N]) {
    return {array, sizeof(array), false};
}

// What of the match a move could reach: the props and their counts, the blasts, the
// per-slot values kept outside the slot groups, and the match's running values.
std::vector<Block> MatchBlocks() {
    return {
        One(no_items),  Whole(iType),   Whole(iFrame),   Whole(iState),   Whole(iX),        Whole(iY),
        Whole(iZ),      Whole(iXOff),   Whole(iYOff),    Whole(iDir),     Whole(iCarrier),  Whole(pCarrying),
        One(no_weaps),  Whole(weapType), Whole(weapX),   Whole(weapY),    Whole(weapDir),   Whole(weapCarrier),
        Whole(pHolding), Whole(exState), Whole(exTim),   Whole(exX),      Whole(exY),       Whole(exZ),
        Whole(exFrame), One(exSlot),    Whole(pMatchState), Whole(pOut),  Whole(pOutTim),   Whole(pEnterPos),
        Whole(pTeam),   Whole(pChaosTim), One(matchstate), One(winner),   One(leader),      One(gassed),
        One(warzone),   One(playing),   One(cam),        One(camfoc),     Kept(fHeadF),   // the talking faces written into the frame table
    };
}

}  // namespace

struct PreviewArena::Saved {
    std::vector<std::vector<unsigned char>> blocks;
    std::vector<std::vector<int>> ints;
    std::vector<std::vector<float>> reals;
    std::vector<std::vector<std::string>> texts;
};

PreviewArena::PreviewArena() : saved_(std::make_unique<Saved>()) {
    for (const Block& b : MatchBlocks()) {
        const auto* p = static_cast<const unsigned char*>(b.at);
        saved_->blocks.emplace_back(p, p + b.bytes);
        if (b.clear) std::memset(b.at, 0, b.bytes);
    }
    for (const SlotArray& a : AllSlotArrays()) {
        if (a.ints) {
            saved_->ints.emplace_back(a.ints, a.ints + kSlotEntries);
            std::fill(a.ints, a.ints + kSlotEntries, 0);
        } else if (a.reals) {
            saved_->reals.emplace_back(a.reals, a.reals + kSlotEntries);
            std::fill(a.reals, a.reals + kSlotEntries, 0.0f);
        } else if (a.texts) {
            saved_->texts.emplace_back(a.texts, a.texts + kSlotEntries);
            std::fill(a.texts, a.texts + kSlotEntries, std::string());
        }
    }
    // An empty arena still has a match running in it, so the figures act as in a match.
    matchstate = 1;
    playing = 0;
}

PreviewArena::~PreviewArena() {
    const std::vector<Block> blocks = MatchBlocks();
    for (std::size_t k = 0; k < blocks.size(); ++k) std::memcpy(blocks[k].at, saved_->blocks[k].data(), blocks[k].bytes);
    std::size_t ints = 0, reals = 0, texts = 0;
    for (const SlotArray& a : AllSlotArrays()) {
        if (a.ints) std::copy(saved_->ints[ints].begin(), saved_->ints[ints].end(), a.ints), ++ints;
        else if (a.reals) std::copy(saved_->reals[reals].begin(), saved_->reals[reals].end(), a.reals), ++reals;
        else if (a.texts) std::copy(saved_->texts[texts].begin(), saved_->texts[texts].end(), a.texts), ++texts;
    }
}
