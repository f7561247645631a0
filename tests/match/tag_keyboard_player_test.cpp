// A player's tag match, played on the headless keyboard as a player plays it: the keys go
// in through the platform, the way real keys do, and the player looks only at what he sees
// of the match. As the legal man he walks to the rope in front of his partner waiting on
// the apron and pushes towards him; as a partner he walks into the side ropes beside his
// team's corner post, waits on the apron, calls for the tag with the taunt key and is
// tagged in by his computer legal man. Both teams' corners are played: their positions
// lie differently round the ring.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "anim/apron_positions.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/keys.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/key_codes.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slots.h"
#include "state/teams.h"

namespace {

constexpr float kNear = 3;            // close enough to a spot on the way
constexpr float kShortOfTheRope = 20;  // walking along a rope, he closes on it from further off
// Beside his corner post on the side ropes: team 1's post is the front-left one, team 2's
// the back-right one.
constexpr float kByTheCorner = 20;
constexpr long long kWaitOnTheApron = 600;   // ten seconds

// The apron position the slot waits at, with its state family, or nullptr.
const ApronPosition* WaitingAt(int slot) {
    const ApronPosition* p = ApronPositionOf(pAnim[slot]);
    return p && pAnim[slot] == p->firstAnim + kApronWait ? p : nullptr;
}

class TagKeyboardPlayer {
public:
    explicit TagKeyboardPlayer(int slot) : me_(slot) {}

    void Play() {
        wanted_.clear();
        if (matchstate == 1 && pMatchState[me_] == 1) {
            if (tmLegal[pTeam[me_]] == me_) tagAPartner();
            else if (WaitingAt(me_)) {
                if (calling) want(keyTaunt);
            } else if (pReady[me_] == 1 && pInside[me_] == 1) {
                goOut();
            }
        }
        apply();
    }
    void LetGo() {
        wanted_.clear();
        apply();
    }
    // That key alone, held from the next tick on.
    void Hold(int scanCode) {
        wanted_.clear();
        want(scanCode);
        apply();
    }

    bool calling = false;

private:
    void want(int scanCode) { wanted_.insert(scanCode); }

    // Along the rope to the point in front of the spot, closing on the rope on the way
    // while he is well short of it, then into the rope with the outward key alone.
    void pushInto(float x, float depth, int outward) {
        const bool sideRope = outward == scan::Left || outward == scan::Right;
        const float along = sideRope ? pY[me_] : wX[me_], spot = sideRope ? depth : x;
        const float off = sideRope ? std::fabs(wX[me_] - x) : std::fabs(pY[me_] - depth);
        if (std::fabs(along - spot) > kNear) {
            if (sideRope) want(spot < along ? scan::Up : scan::Down);
            else want(spot < along ? scan::Left : scan::Right);
            if (off > kShortOfTheRope) want(outward);
            return;
        }
        want(outward);
    }

    // To the rope in front of the partner he sees on the apron, then into it, towards him.
    void tagAPartner() {
        if (pReady[me_] != 1 || pInside[me_] != 1) return;
        for (int s = 1; s <= no_wrestlers; ++s) {
            if (s == me_ || pTeam[s] != pTeam[me_] || !WaitingAt(s)) continue;
            if (std::fabs(wX[s]) > kRingRight) {
                const float depth = std::clamp(pY[s], float(kRingBack), float(kRingFront));
                pushInto(wX[s] < 0 ? kRingLeft : kRingRight, depth, wX[s] < 0 ? scan::Left : scan::Right);
            } else {
                const float x = std::clamp(wX[s], float(kRingLeft), float(kRingRight));
                pushInto(x, pY[s] < kRingBack ? kRingBack : kRingFront, pY[s] < kRingBack ? scan::Up : scan::Down);
            }
            return;
        }
    }

    // Into the side ropes beside his own corner post.
    void goOut() {
        if (pTeam[me_] == 1) pushInto(kRingLeft, kRingFront - kByTheCorner, scan::Left);
        else pushInto(kRingRight, kRingBack + kByTheCorner, scan::Right);
    }

    void apply() {
        for (int code : held_)
            if (wanted_.count(code) == 0) plat::headless::holdKey(VKEY[static_cast<std::size_t>(code)], false);
        for (int code : wanted_)
            if (held_.count(code) == 0) plat::headless::holdKey(VKEY[static_cast<std::size_t>(code)], true);
        held_ = wanted_;
    }

    int me_;
    std::set<int> held_, wanted_;
};

TagKeyboardPlayer* g_player = nullptr;

struct Side {
    int team, starter, partner;   // the set-up makes each side's last slot its legal man
};
constexpr Side kSides[] = {{1, 2, 1}, {2, 4, 3}};

class TagKeyboardMatch : public MatchTest {
protected:
    // Two against two, the player on the given slot, to the bell.
    void startMatch(int player, int tagControl, unsigned seed) {
        MatchTest::SetUp();
        TagCard();
        pControl[player] = 1;
        optTagControl = tagControl;
        plat::seedRandom(seed);
        SetUpMatch();
        player_ = std::make_unique<TagKeyboardPlayer>(player);
        g_player = player_.get();
        matchTickObserver = [] { g_player->Play(); };
        while (matchstate == 0) MatchFrame(false);
    }
    // Plays on until done() holds or the ticks run out; the ticks played.
    template <typename Done>
    long long playUntil(Done done, long long limit) {
        long long t = 0;
        while (!done() && t < limit && matchstate == 1) {
            MatchFrame(false);
            ++t;
        }
        return t;
    }
    // Lets the keys go and leaves the match, once.
    void finish() {
        if (!player_) return;
        matchTickObserver = nullptr;
        player_->LetGo();
        player_.reset();
        g_player = nullptr;
        go = -1;
        LeaveMatch();
    }
    void TearDown() override { finish(); }
    std::unique_ptr<TagKeyboardPlayer> player_;
};

constexpr long long kMinute = 60 * 60;

}  // namespace

// As the legal man: his computer partner goes out to the apron when the referee sends
// him; the player walks to him and pushes into the ropes in front of him. The tag makes
// the partner the legal man, and with the controller going with the tag the keys move
// the new legal man once he has climbed in.
TEST_F(TagKeyboardMatch, TheLegalManTagsHisPartnerAndTheKeysGoWithTheTag) {
    for (const Side& side : kSides) {
        SCOPED_TRACE("team " + std::to_string(side.team));
        startMatch(side.starter, 0, 7);
        const long long played = playUntil([&] { return tmLegal[side.team] == side.partner; }, 2 * kMinute);
        ASSERT_EQ(tmLegal[side.team], side.partner) << "no tag in " << played << " ticks";
        EXPECT_EQ(pAnim[side.starter], kAnimTagSlap);
        EXPECT_EQ(pControl[side.partner], 1) << "the keyboard goes with the tag";
        EXPECT_EQ(pControl[side.starter], 0);
        playUntil([&] { return pReady[side.partner] == 1 && pInside[side.partner] == 1; }, kMinute);
        ASSERT_EQ(pReady[side.partner], 1) << "he climbs in";
        // The player's own arrow key, held: the new legal man walks on it (the old one,
        // on his way out by the same ropes, may stand in his way).
        matchTickObserver = nullptr;
        const int towardsTheMiddle = side.team == 1 ? scan::Right : scan::Left;
        player_->Hold(towardsTheMiddle);
        playUntil([&] { return pAnim[side.partner] == kAnimWalking; }, 60);
        EXPECT_EQ(pAnim[side.partner], kAnimWalking);
        EXPECT_EQ((side.team == 1 ? cRight : cLeft)[side.partner], 1);
        finish();
    }
}

// As a partner: at the bell he walks into the side ropes beside his corner post and goes
// out to the apron; he waits there ten seconds, untouched; then he calls for the tag with
// the taunt key and his computer legal man comes over and tags him in.
TEST_F(TagKeyboardMatch, APartnerWaitsOnTheApronCallsForTheTagAndIsTaggedIn) {
    for (const Side& side : kSides) {
        SCOPED_TRACE("team " + std::to_string(side.team));
        startMatch(side.partner, 1, 7);
        playUntil([&] { return WaitingAt(side.partner) != nullptr; }, 10 * 60);
        const ApronPosition* p = WaitingAt(side.partner);
        ASSERT_NE(p, nullptr) << "he never reached the apron";
        EXPECT_EQ(ApronHolder(*p), side.partner);
        const float x = wX[side.partner], depth = pY[side.partner];
        long long stayed = 0;
        playUntil([&] { return !WaitingAt(side.partner) || ++stayed > kWaitOnTheApron; }, kWaitOnTheApron + 1);
        EXPECT_GT(stayed, kWaitOnTheApron) << "he left the apron after " << stayed << " ticks";
        EXPECT_EQ(wX[side.partner], x);
        EXPECT_EQ(pY[side.partner], depth);

        g_player->calling = true;
        const long long called = playUntil([&] { return tmLegal[side.team] == side.partner; }, 2 * kMinute);
        ASSERT_EQ(tmLegal[side.team], side.partner) << "no tag in " << called << " ticks of calling";
        EXPECT_EQ(pAnim[side.partner], p->firstAnim + kApronTakeTag);
        g_player->calling = false;
        playUntil([&] { return pReady[side.partner] == 1; }, kMinute);
        EXPECT_EQ(pInside[side.partner], 1);
        EXPECT_EQ(pControl[side.partner], 1) << "his keyboard stays his";
        finish();
    }
}

// Where the controller goes with the tag, a player who picked the partner who waits plays
// his team's legal man from the start; where each keeps his own, he stays with his pick.
TEST_F(TagKeyboardMatch, WhereTheControllerGoesWithTheTagThePlayerStartsOnTheLegalMan) {
    for (int tagControl : {0, 1}) {
        SCOPED_TRACE("tag control " + std::to_string(tagControl));
        startMatch(kSides[0].partner, tagControl, 7);
        EXPECT_EQ(pControl[kSides[0].starter], tagControl == 0 ? 1 : 0);
        EXPECT_EQ(pControl[kSides[0].partner], tagControl == 0 ? 0 : 1);
        finish();
    }
}
