// Set-up of the items and weapons: how many, which kinds, where they lie, and the
// weapons the participants bring in their hands.
#include <algorithm>
#include <iterator>

#include "match/match_media.h"
#include "match/match_start.h"
#include "platform/random.h"
#include "state/arena_geometry.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/slots.h"
#include "state/styles.h"
#include "state/weapons.h"

namespace {

constexpr int kAnnounceTable = 0;
constexpr int kWoodenTable = 1, kGlassTable = 2, kLadder = 7;
// A participant enters holding the weapon he brings, up to the World belt; a Hardcore or
// Tag champion's belt stays out of his hands.
constexpr int kLastBroughtKind = kWeaponWorldBelt;
// Weapons lie in the ring, this far clear of the side ropes.
constexpr float kWeaponClearOfRopes = 20;

struct Area {
    float left, right, top, bottom;
};
// Item places 1..4: back of the arena, at the entrance, in front of the ring, in it.
constexpr Area kItemPlaces[] = {
    {350, 700, 200, 550}, {-700, -350, 200, 550}, {-350, 350, 410, 550}, {-180, 180, kRingBack, kRingFront}};
// The railing row along the back of the floor.
constexpr float kRailingX[] = {-795, -550, -450, -350, 350, 450, 550, 650, 750};

int itemKind() {
    if (optItems >= 1 && optItems <= no_itemOpts - 1) return optItems;
    int kind = TruncRnd(1.0f, static_cast<float>(items_available));
    if (optItems == no_itemOpts) {
        static constexpr int kStandard[] = {1, 1, 4, 6};
        kind = kStandard[TruncRnd(0.0f, 4.0f)];
    }
    if (optItems == kTablesAndLadders) {
        static constexpr int kHardcore[] = {kWoodenTable, kWoodenTable, kGlassTable, kLadder};
        kind = kHardcore[TruncRnd(0.0f, 4.0f)];
    }
    return kind;
}

// The belts are no loose weapons when the draw is left to chance: a drawn belt becomes
// a chair or a microphone, and the title belts are laid out on their own.
int looseKind(int kind) {
    if (kind == kWeaponWorldBelt || kind == kWeaponHardcoreBelt) return kWeaponChair;
    if (kind == kWeaponTagBelt) return kWeaponMicrophone;
    return kind;
}

// A chosen kind, belts included, is what every weapon becomes.
int weaponKind() {
    if (optWeaps >= 1 && optWeaps <= no_weapOpts - 1) return optWeaps;
    int kind = looseKind(TruncRnd(1.0f, static_cast<float>(weaps_available)));
    if (optWeaps == no_weapOpts) {
        static constexpr int kStandard[] = {kWeaponChair, kWeaponChair, kWeaponMicrophone, kWeaponPan};
        kind = kStandard[TruncRnd(0.0f, 4.0f)];
    }
    return kind;
}

void readyItem(int k) {
    i[k] = SharedMatchImage(LoadItemImage, iType[k]);
    iState[k] = iFrame[k] = iCarrier[k] = 0;
}

void placeItem(int k) {
    iType[k] = itemKind();
    const int place = optItemLoc == 0 ? TruncRnd(1.0f, 4.0f) : std::clamp(optItemLoc, 1, 4);
    const Area& a = kItemPlaces[place - 1];
    iX[k] = Rnd(a.left, a.right);
    iY[k] = Rnd(a.top, a.bottom);
    iDir[k] = TruncRnd(0.0f, 1.0f);
    if (k == 1) {
        iType[k] = kAnnounceTable;
        iDir[k] = 1;
        const bool tableInTheRing = optApron == 12 && matchtype == 0;
        iX[k] = tableInTheRing ? 60.0f : 450.0f;
        iY[k] = 220.0f;
    }
    readyItem(k);
}

void placeRailing(int k, int n) {
    iType[k] = kItemRailing;
    iDir[k] = 0;
    iX[k] = kRailingX[n];
    iY[k] = kRailingRowDepth;
    readyItem(k);
}

void placeWeapon(int k) {
    weapType[k] = weaponKind();
    weapX[k] = Rnd(kRingLeft + kWeaponClearOfRopes, kRingRight - kWeaponClearOfRopes);
    weapY[k] = Rnd(kRingBack, kRingFront);
    struct TitleBelt {
        int champs, slot, kind;
        float x, y;
    };
    static constexpr TitleBelt kTitleBelts[] = {
        {2, 1, kWeaponWorldBelt, 0, 420}, {3, 1, kWeaponHardcoreBelt, 0, 420}, {4, 1, kWeaponTagBelt, -10, 415}, {4, 2, kWeaponTagBelt, 10, 425}};
    for (const TitleBelt& b : kTitleBelts) {
        if (optChamps != b.champs || k != b.slot) continue;
        weapType[k] = b.kind;
        weapX[k] = b.x;
        weapY[k] = b.y;
    }
    weap[k] = SharedMatchImage(LoadWeaponImage, weapType[k]);
    if (optItemLoc == 0 && weapType[k] == kWeaponMicrophone) {
        weapX[k] = Rnd(400.0f, 500.0f);
        weapY[k] = 220.0f;
    }
    weapDir[k] = TruncRnd(0.0f, 1.0f);
    weapCarrier[k] = 0;
}

}  // namespace

void PlaceItems() {
    // The announce table and the railing row come on top of the items asked for, so
    // railings never crowd out what the player chose.
    const int railings = optRailings == 1 ? static_cast<int>(std::size(kRailingX)) : 0;
    no_items = std::clamp(no_items, 0, kMaxItems - 1 - railings) + 1;
    for (int k = 1; k <= no_items; ++k) placeItem(k);
    for (int n = 0; n < railings; ++n) placeRailing(++no_items, n);
}

void PlaceWeapons() {
    // Room for the title belts and one weapon brought by every participant stays free.
    no_weaps = std::clamp(no_weaps, 0, kMaxWeapons - 2 - kMaxPlays);
    if (optChamps == 2 || optChamps == 3) no_weaps += 1;
    if (optChamps == 4) no_weaps += 2;
    for (int k = 1; k <= no_weaps; ++k) placeWeapon(k);
}

void HandOutBroughtWeapons() {
    for (int s = 1; s <= no_plays; ++s) {
        const int kind = attWeapon[s];
        if (kind < kWeaponChair || kind > kLastBroughtKind || no_weaps >= kMaxWeapons) continue;
        const int k = ++no_weaps;
        weapType[k] = kind;
        weap[k] = SharedMatchImage(LoadWeaponImage, kind);
        weapCarrier[k] = s;
        weapX[k] = wX[s];
        weapY[k] = pY[s];
        weapDir[k] = 0;
        pHolding[s] = k;
        const bool belt = kind >= kFirstBelt && kind <= kLastBelt;
        const int frame = belt ? Lookup(BeltStance, pBeltStyle[s]) + Lookup(BeltOff, kind) : Lookup(weapFrame, kind);
        pStandFrame[s] = pRunFrame[s] = frame;
    }
}
