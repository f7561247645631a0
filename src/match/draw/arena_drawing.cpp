#include "match/draw/arena_drawing.h"

#include <cmath>
#include <numbers>

#include "combat/blood.h"
#include "match/draw/breaking_items.h"
#include "match/draw/camera.h"
#include "match/draw/crowd_animation.h"
#include "match/draw/slot_meters.h"
#include "match/draw/tap_out_hand.h"
#include "match/match_loop.h"
#include "platform/display.h"
#include "platform/timer.h"
#include "shell/graphics.h"
#include "state/explosions.h"
#include "state/image_catalogue.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slots.h"
#include "state/weapons.h"

namespace {

constexpr int kFirstLayer = 0, kLastLayer = 600;
constexpr int kFloorWeaponLayer = 168;   // weapons lying anywhere, just after the ring
constexpr int kGasLayer = 580;
constexpr int kItemFacingCells = 4;      // an item's cells for facing 1 follow those for facing 0

// The fixed scenery, by layer: the crowd behind the ring, the ring, the front ropes over
// everyone on the mat, the cage over the ropes.
struct Scenery {
    int layer;
    const plat::Image* image;
    bool crowdCell;   // cell nx of the crowd's animation, else cell 0
    float dx, y;      // centre: cam + dx, y
    bool (*shown)();
};
const Scenery kScenery[] = {
    {120, &gCrowd1, true, 0, 94, [] { return optCrowd >= 1; }},
    {155, &gCrowd2, true, 220, 130, [] { return optChamps >= 1; }},
    {155, &gCrowd3, true, -220, 130, [] { return optChamps >= 1; }},
    {kRingLayer, &gRing, false, 0, 232.5f, [] { return true; }},
    {400, &gRopes, false, 0, 232.5f, [] { return true; }},
    // Only in a cage match: a cage standing round an ordinary match would mislead.
    {405, &gCage, false, -2, 170, [] { return optCage == 1; }},
};

// The big-head pulse: from 1.5 up to 2.5 and back once a second.
float headPulse() {
    const float t = float(plat::millisecs() % 1000);
    return 1.5f + std::sin(std::numbers::pi_v<float> * t / 1000.0f);
}

void drawParts(int i, int layer, float pulse) {
    const float facing = pDir[i] == 1 ? -1.0f : 1.0f;
    const float head = optBig != 0 ? pulse : 1.0f;
    if (layer == pHeadZ[i])
        plat::drawImageEx(pHead[i], pHeadX[i], camY + pHeadY[i], pHeadF[i], facing * head, head);
    if (layer == pBodyZ[i]) plat::drawImageEx(pBody[i], pBodyX[i], camY + pBodyY[i], pBodyF[i], facing, 1.0f);
    if (layer == pLegsZ[i] && pLegsF[i] <= kLastLegsCell)
        plat::drawImageEx(pLegs[i], pLegsX[i], camY + pLegsY[i], pLegsF[i], facing, 1.0f);
}

void drawItems(int layer) {
    for (int k = 1; k <= no_items && k < kItemEntries; ++k) {
        if (iZ[k] != layer || (iDir[k] != 0 && iDir[k] != 1)) continue;
        const int cell = ItemCellShown(k, plat::tickCount()) + iDir[k] * kItemFacingCells;
        plat::drawImage(i[k], cam + iX[k], camY + iY[k], cell);
    }
}

void drawScenery(int layer) {
    for (const Scenery& s : kScenery)
        if (s.layer == layer && s.shown()) plat::drawImage(*s.image, cam + s.dx, camY + s.y, s.crowdCell ? nx : 0);
}

void drawFloorWeapons() {
    for (int k = 1; k <= no_weaps && k < kWeaponEntries; ++k)
        if (weapCarrier[k] == 0) plat::drawImage(weap[k], cam + weapX[k], camY + weapY[k], weapDir[k]);
}

void drawExplosions(int layer) {
    for (int k = 1; k <= no_explodes; ++k)
        if (exZ[k] == layer && exState[k] > 0) plat::drawImage(gExplosion, cam + exX[k], camY + exY[k], exFrame[k]);
}

void showView(int width, int height, int ringCentreX, bool atOnce) {
    plat::setCanvas(width, height, float(ringCentreX));
    RestCamera(float(ringCentreX), height, atOnce);
    if (atOnce) ForgetLabelPlaces();
}

}  // namespace

void NormalView(bool atOnce) { showView(kArenaCanvasWidth, kArenaCanvasHeight, wide(271), atOnce); }

void SpecialView() { showView(kSpecialCanvasWidth, kSpecialCanvasHeight, wide(266), false); }

void DrawArena() {
    // The view closes in for as long as someone is in special mode, not for the rest of
    // the match: once nobody is, the normal view comes back, keeping the camera's pan as
    // the special view kept it. The whole frame is drawn in the view it takes.
    if (SpecialViewWanted()) SpecialView();
    else if (camViewHeight == kSpecialCanvasHeight) NormalView(false);
    plat::drawImage(gGround, cam, camY + 300);
    if (optBlood > 0) typ_gore::drawOnGround();
    const float pulse = headPulse();
    const int slots = no_plays < kSlotEntries ? no_plays : kMaxPlays;
    for (int layer = kFirstLayer; layer <= kLastLayer; ++layer) {
        for (int s = 1; s <= slots; ++s) drawParts(s, layer, pulse);
        DrawTapOutHands(layer, slots);
        drawItems(layer);
        drawScenery(layer);
        CrowdStep();
        if (layer == kFloorWeaponLayer) drawFloorWeapons();
        if (layer == kGasLayer && gassed == 1) plat::drawImage(gGas, cam - gasJitterX, camY + gasY);
        drawExplosions(layer);
        if (optBlood > 0) {
            typ_blood::draw(layer);
            typ_gore::draw(layer);
        }
    }
    // Over everything, so that no lifted body or rope hides a bar or a tag.
    DrawAllMeters();
}
