#include "match/match_checksum.h"

#include <cstdint>

#include "match/match_loop.h"
#include "match/match_settings.h"
#include "match/match_setup.h"
#include "match/match_state.h"
#include "platform/random.h"
#include "shell/game.h"
#include "state/options.h"
#include "state/state_checksum.h"

namespace {

void hashMatch(StateHasher& h) {
    for (int v : {matchstate, matchtim, promotim, winner, leader, guysleft, dqs, gassed, warzone, playing, champLine,
                  actor1, actor2, rMins, rSecs, pauseMins, pauseSecs, paused, optFocus, camfoc, go, gotim, screen})
        h.add(static_cast<std::int32_t>(v));
    // Not cam: the camera is the drawing's, and a match runs the same whichever way it looks.
    for (float v : {vCrowd, vTCrowd, vCrowdMin, vCrowdMax, pCrowd, pTCrowd}) h.add(v);
    for (int v : {keyWait, quitPrompt, entranceTurn, gasJitterX, gasY, won, blastMinute})
        h.add(static_cast<std::int32_t>(v));
    for (int v : {no_wrestlers, no_refs, no_plays, no_managers, guy1, guy2, guysleft1, guysleft2, timelim, blasttim,
                  gastim, optRing, optApron, optEntrances, optRailings, optCrowd, optCage, optBrawl, optDifficulty,
                  optLength, optManagers, optTagControl})
        h.add(static_cast<std::int32_t>(v));
    h.add(pInterfereTim);
    h.add(pInterfereSec);
    const std::uint64_t random = plat::randomState();
    h.add(static_cast<std::int32_t>(random));
    h.add(static_cast<std::int32_t>(random >> 32));
}

}  // namespace

void AddMatchChecksumPart() { AddStateChecksumPart(hashMatch); }
