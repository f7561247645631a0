#include "state/sprite_composition.h"

#include "platform/random.h"
#include "state/frame_table.h"
#include "state/slots.h"

namespace {

// A frame number outside the table composes as frame 0 (every part centred, cell 0).
int frameRow(int s) {
    const int n = pFrame[s];
    return n >= 0 && n < kFrameEntries ? n : 0;
}

// Every so often a talking face opens or closes its mouth; the chosen face goes into the
// table so that the lookup below shows it.
void talk(int n, int& face) {
    if (fTalk[n] != 1) return;
    const int r = static_cast<int>(Rnd(0.0f, 45.0f));
    if (r == 0) face = static_cast<int>(Rnd(0.0f, 2.0f));
    if (r == 1) face = 0;
    fHeadF[n] = face;
}

void placeParts(int s, int n) {
    const float side = pDir[s] == 1 ? -1.0f : 1.0f;
    pHeadF[s] = fHeadF[n];
    pHeadX[s] = pX[s] + side * fHeadX[n];
    pHeadY[s] = pY[s] + fHeadY[n];
    pHeadZ[s] = pZ[s] + fHeadZ[n];
    pBodyF[s] = fBodyF[n];
    pBodyX[s] = pX[s] + side * fBodyX[n];
    pBodyY[s] = pY[s] + fBodyY[n];
    pBodyZ[s] = pZ[s] + fBodyZ[n];
    pLegsF[s] = fLegsF[n];
    pLegsX[s] = pX[s] + side * fLegsX[n];
    pLegsY[s] = pY[s] + fLegsY[n];
    pLegsZ[s] = pZ[s] + fLegsZ[n];
}

void heelFace(int s, int heel) {
    if (heel == 1 && pHeadF[s] <= kLastHeelShiftedFace) pHeadF[s] += kHeelFaceShift;
}

}  // namespace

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
