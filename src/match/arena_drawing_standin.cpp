// Stand-in for the depth-ordered arena drawing until it lands: the floor, the ring, the
// participants and the ropes, without layers.
#include "match/arena_drawing.h"
#include "match/match_settings.h"
#include "match/match_state.h"
#include "platform/display.h"
#include "state/image_catalogue.h"
#include "state/slots.h"

void DrawArena() {
    plat::drawImage(gGround, cam, 300.0f);
    plat::drawImage(gRing, cam, 232.5f);
    for (int i = 1; i <= no_plays; ++i) {
        const float flip = pDir[i] == 1 ? -1.0f : 1.0f;
        plat::drawImageEx(pLegs[i], pLegsX[i], pLegsY[i], pLegsF[i], flip, 1.0f);
        plat::drawImageEx(pBody[i], pBodyX[i], pBodyY[i], pBodyF[i], flip, 1.0f);
        plat::drawImageEx(pHead[i], pHeadX[i], pHeadY[i], pHeadF[i], flip, 1.0f);
    }
    plat::drawImage(gRopes, cam, 232.5f);
}
