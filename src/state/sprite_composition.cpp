#include "state/sprite_composition.h"

#include "platform/random.h"
#include "state/frame_table.h"
#include "state/slots.h"

namespace {

int tableRow(int n) { return n >= 0 && n < kFrameEntries ? n : 0; }

// A frame number outside the table composes as frame 0 (every part centred, cell 0).
int frameRow(int s) { return tableRow(pFrame[s]); }

// Every so often a talking face opens or closes its mouth; the chosen face goes into the
// table so that the lookup below shows it.
void talk(int n, int& face) {
    if (fTalk[n] != 1) return;
    const int r = static_cast<int>(Rnd(0.0f, 45.0f));
    if (r == 0) face = static_cast<int>(Rnd(0.0f, 2.0f));
    if (r == 1) face = 0;
    fHeadF[n] = face;
}

// One placed part into the slot's arrays for it.
void putPart(const PlacedPart& p, int& cell, float& x, float& y, int& layer) {
    cell = p.cell;
    x = p.x;
    y = p.y;
    layer = p.layer;
}

void placeParts(int s, int n) {
    const PlacedFigure f = PlaceFrame(n, pX[s], pY[s], pZ[s], pDir[s]);
    putPart(f.head, pHeadF[s], pHeadX[s], pHeadY[s], pHeadZ[s]);
    putPart(f.body, pBodyF[s], pBodyX[s], pBodyY[s], pBodyZ[s]);
    putPart(f.legs, pLegsF[s], pLegsX[s], pLegsY[s], pLegsZ[s]);
}

void heelFace(int s, int heel) {
    if (heel == 1 && pHeadF[s] <= kLastHeelShiftedFace) pHeadF[s] += kHeelFaceShift;
}

}  // namespace

PlacedFigure PlaceFrame(int frame, float x, float y, int z, int dir) {
    const int n = tableRow(frame);
    const float side = dir == 1 ? -1.0f : 1.0f;
    return {{fHeadF[n], x + side * fHeadX[n], y + fHeadY[n], z + fHeadZ[n]},
            {fBodyF[n], x + side * fBodyX[n], y + fBodyY[n], z + fBodyZ[n]},
            {fLegsF[n], x + side * fLegsX[n], y + fLegsY[n], z + fLegsZ[n]}};
}

void ComposeSprite(int s, float cam) {
    pX[s] = cam + wX[s];
    const int n = frameRow(s);
    talk(n, pTalkHead[s]);
    placeParts(s, n);
    heelFace(s, pHeel[s]);
    if (pBloody[s] == 1) pHeadF[s] += kBloodFaceShift;
}

void ComposePreviewSprite(int s, int& talkingFace, int heel) {
    const int n = frameRow(s);
    talk(n, talkingFace);
    placeParts(s, n);
    heelFace(s, heel);
}

void ComposePreviewPartner(int s) { placeParts(s, frameRow(s)); }
