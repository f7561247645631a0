#include "combat/blood.h"

#include <cmath>

#include "platform/display.h"
#include "platform/random.h"
#include "state/arena_geometry.h"
#include "state/image_catalogue.h"
#include "state/match_state.h"
#include "state/slot_count.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/state_checksum.h"

namespace {

constexpr int kDropLife = 20;        // the timer a drop starts from; it goes below 0 at update 21
constexpr int kDropDarkFrom = 5;     // a drop at this timer or less shows its small cell
constexpr float kDropSpreadX = 10.0f, kDropAbove = 8.0f, kDropBelow = 3.0f;
constexpr float kStainSpreadX = 30.0f, kStainSpreadDepth = 10.0f;

// A list in arrival order that holds at most N. Every entry lives as long as the others
// of its kind, so the entries that expire are always the oldest, at the front.
template <typename T, int N>
class Ring {
public:
    void push(const T& t) {
        if (size_ == N) pop();
        at(size_) = t;
        ++size_;
    }
    void pop() {
        first_ = (first_ + 1) % N;
        --size_;
    }
    void clear() { first_ = size_ = 0; }
    int size() const { return size_; }
    T& at(int n) { return items_[(first_ + n) % N]; }

private:
    T items_[N];
    int first_ = 0, size_ = 0;
};

Ring<typ_blood, kMaxBloodDrops> drops;
Ring<typ_gore, kMaxStains> stains;

}  // namespace

void typ_blood::add(int p) {
    if (p < 1 || p >= kSlotEntries) return;
    typ_blood d;
    d.timer = kDropLife;
    d.x = Rnd(wX[p] - kDropSpreadX, wX[p] + kDropSpreadX);
    d.y = Rnd(pY[p] - kDropAbove, pY[p] + kDropBelow);
    d.z = pZ[p] + 1;
    drops.push(d);
}

void typ_blood::handle() {
    for (int n = 0; n < drops.size(); ++n) {
        drops.at(n).y += 1.0f;
        drops.at(n).timer -= 1;
    }
    while (drops.size() > 0 && drops.at(0).timer < 0) drops.pop();
}

void typ_blood::draw(int layer) {
    for (int n = 0; n < drops.size(); ++n) {
        const typ_blood& d = drops.at(n);
        if (d.z == layer) plat::drawImage(gBlood, cam + d.x, camY + d.y, d.timer > kDropDarkFrom ? 1 : 0);
    }
}

void typ_blood::clear() { drops.clear(); }
int typ_blood::count() { return drops.size(); }
const typ_blood& typ_blood::nth(int n) { return drops.at(n); }

void typ_gore::add(int p, int, int y0) {
    if (p < 1 || p >= kSlotEntries) return;
    typ_gore g;
    g.x = Rnd(wX[p] - kStainSpreadX, wX[p] + kStainSpreadX);
    g.y = Rnd(static_cast<float>(y0) - kStainSpreadDepth, static_cast<float>(y0) + kStainSpreadDepth);
    stains.push(g);
}

void typ_gore::handle() {
    for (int n = 0; n < stains.size(); ++n) stains.at(n).timer += 1;
    while (stains.size() > 0 && stains.at(0).timer > kStainLife) stains.pop();
}

namespace {

// A stain made by a wrestler in the ring lies on the ring's mat, which the ring's picture
// draws over the ground: it has to come after the ring. Every other stain lies on the
// ground itself.
bool onRingMat(const typ_gore& g) { return std::fabs(g.x) <= kRingMatHalfWidth && g.y < kFrontFloorTop; }

void drawStains(bool ringMat) {
    for (int n = 0; n < stains.size(); ++n) {
        const typ_gore& g = stains.at(n);
        if (onRingMat(g) != ringMat) continue;
        plat::setAlpha(1.0f - static_cast<float>(g.timer) / static_cast<float>(kStainLife));
        plat::drawImage(gGore, cam + g.x, camY + g.y, g.frame);
    }
    plat::setAlpha(1.0f);
}

}  // namespace

void typ_gore::draw(int layer) {
    if (layer == kRingLayer) drawStains(true);
}

void typ_gore::drawOnGround() { drawStains(false); }

void typ_gore::clear() { stains.clear(); }
int typ_gore::count() { return stains.size(); }
const typ_gore& typ_gore::nth(int n) { return stains.at(n); }

void HashBlood(StateHasher& h) {
    h.add(drops.size());
    for (int n = 0; n < drops.size(); ++n) {
        const typ_blood& d = drops.at(n);
        h.add(d.x), h.add(d.y), h.add(d.z), h.add(d.timer);
    }
    h.add(stains.size());
    for (int n = 0; n < stains.size(); ++n) {
        const typ_gore& g = stains.at(n);
        h.add(g.x), h.add(g.y), h.add(g.frame), h.add(g.timer);
    }
}
