/*
 * Assembles the match's share of the state checksum. kMatchValues names the match-wide integers
 * and reals to register, and kLeftOut names the globals excluded from it. AddMatchChecksumPart
 * registers that table along with two hashers, one for the platform's random state and HashBlood
 * for the blood. MatchValuesLeftOut hands the exclusion list to callers.
 */
#include "match/match_checksum.h"

#include <cstdint>

#include "combat/blood.h"
#include "match/match_loop.h"
#include "match/match_start.h"
#include "platform/random.h"
#include "shell/game.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/state_checksum.h"

namespace {

// The match-wide values the match reads and writes, wherever they are kept.
const MatchValue kMatchValues[] = {
    KESTROVA_MATCH_INT(matchstate), KESTROVA_MATCH_INT(matchtim), KESTROVA_MATCH_INT(promotim),
    KESTROVA_MATCH_INT(winner), KESTROVA_MATCH_INT(leader), KESTROVA_MATCH_INT(guysleft), KESTROVA_MATCH_INT(dqs),
    KESTROVA_MATCH_INT(gassed), KESTROVA_MATCH_INT(warzone), KESTROVA_MATCH_INT(playing),
    KESTROVA_MATCH_INT(champLine), KESTROVA_MATCH_INT(actor1), KESTROVA_MATCH_INT(actor2), KESTROVA_MATCH_INT(rMins),
    KESTROVA_MATCH_INT(rSecs), KESTROVA_MATCH_INT(pauseMins), KESTROVA_MATCH_INT(pauseSecs),
    KESTROVA_MATCH_INT(paused), KESTROVA_MATCH_INT(optFocus), KESTROVA_MATCH_INT(camfoc), KESTROVA_MATCH_INT(go),
    KESTROVA_MATCH_INT(gotim), KESTROVA_MATCH_INT(screen),
    KESTROVA_MATCH_REAL(vCrowd), KESTROVA_MATCH_REAL(vTCrowd),
    KESTROVA_MATCH_REAL(vCrowdMin), KESTROVA_MATCH_REAL(vCrowdMax), KESTROVA_MATCH_REAL(pCrowd),
    KESTROVA_MATCH_REAL(pTCrowd),
    KESTROVA_MATCH_INT(keyWait), KESTROVA_MATCH_INT(quitPrompt), KESTROVA_MATCH_INT(entranceTurn),
    KESTROVA_MATCH_INT(gasJitterX), KESTROVA_MATCH_INT(gasY), KESTROVA_MATCH_INT(won),
    KESTROVA_MATCH_INT(blastMinute),
    KESTROVA_MATCH_INT(no_wrestlers), KESTROVA_MATCH_INT(no_refs), KESTROVA_MATCH_INT(no_plays),
    KESTROVA_MATCH_INT(no_managers), KESTROVA_MATCH_INT(guy1), KESTROVA_MATCH_INT(guy2),
    KESTROVA_MATCH_INT(guysleft1), KESTROVA_MATCH_INT(guysleft2), KESTROVA_MATCH_INT(timelim),
    KESTROVA_MATCH_INT(blasttim), KESTROVA_MATCH_INT(gastim),
    KESTROVA_MATCH_INT(optBG), KESTROVA_MATCH_INT(optGround), KESTROVA_MATCH_INT(optRing),
    KESTROVA_MATCH_INT(optApron), KESTROVA_MATCH_INT(optEntrances), KESTROVA_MATCH_INT(optRailings),
    KESTROVA_MATCH_INT(optCrowd), KESTROVA_MATCH_INT(optSigns), KESTROVA_MATCH_INT(optVideo),
    KESTROVA_MATCH_INT(optCage), KESTROVA_MATCH_INT(optBrawl),
    KESTROVA_MATCH_INT(optDifficulty), KESTROVA_MATCH_INT(optLength), KESTROVA_MATCH_INT(optManagers),
    KESTROVA_MATCH_INT(optTagControl), KESTROVA_MATCH_INT(wrencher),
};

// Match-wide globals kept out on purpose: media handles and channels depend on the
// platform, the camera and the crowd's animation only on drawing (a match runs the same
// whichever way it looks), the clock mark on when the match ran.
const char* const kLeftOut[] = {"levelMusic", "levelChannel", "chCrowd", "cam",    "camY",
                                "camHome",    "camViewHeight", "sx",      "nx",     "clockMark"};

// The 64-bit random state is fed in as two 32-bit values, the low half first, then the high half.
// This way two states that differ only in their upper bits still sum differently.
void hashRandom(StateHasher& h) {
    const std::uint64_t random = plat::randomState();
    // The cast keeps only the low 32 bits, and the shift by 32 brings the high bits down for the
    // second add.
    h.add(static_cast<std::int32_t>(random));
    h.add(static_cast<std::int32_t>(random >> 32));
}

}  // namespace

// The span views kLeftOut's ten entries in place. The array has static storage, so the span stays
// valid for the whole run.
std::span<const char* const> MatchValuesLeftOut() { return kLeftOut; }

void AddMatchChecksumPart() {
    RegisterMatchValues(kMatchValues);
    // hashRandom is handed over here, not called. The random state is read each time the hasher
    // runs, not when the part is added.
    AddStateChecksumPart(hashRandom);
    AddStateChecksumPart(HashBlood);
}
