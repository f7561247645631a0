#include "match/draw/crowd_animation.h"

#include "state/match_state.h"

void CrowdStep() {
    sx += 1;
    // During the match: a 199-step cycle showing cell 1 from step 100.
    if (matchstate <= 2) {
        if (sx == 100) nx = 1;
        if (sx >= 199 && nx == 1) sx = 0, nx = 0;
    }
    // Afterwards the crowd celebrates twice as fast: 99 steps, cell 1 from step 50.
    if (matchstate == 2) {
        if (sx == 50) nx = 1;
        if (sx >= 99 && nx == 1) sx = 0, nx = 0;
    }
}
