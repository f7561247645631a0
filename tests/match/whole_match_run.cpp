/*
 * Drives a whole match for a test. The constructor waits on the platform clock, seeds the random
 * numbers, sets the match up and hooks the tick observer. Play then runs frames, drawing only
 * those that a picture is due on, and Leave unhooks everything and leaves the match once. The
 * watch is kept in a file-level function object because the match loop takes only a plain
 * function.
 */
#include "match/whole_match_run.h"

#include <utility>

#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/display.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "support/test_support.h"

namespace {

// The match loop tells a plain function of each tick: this one passes it on to the
// running match's watch.
std::function<void()> g_watch;
void passOnTheTick() {
    if (g_watch) g_watch();
}

}  // namespace

WholeMatchRun::WholeMatchRun(long long start, unsigned seed, std::function<void()> watch) {
    while (plat::tickCount() < start - 1) gamespeed();
    plat::seedRandom(seed);
    SetUpMatch();
    began_ = plat::tickCount();
    g_watch = std::move(watch);
    matchTickObserver = passOnTheTick;
}

WholeMatchRun::~WholeMatchRun() { Leave(); }

long long WholeMatchRun::Ticks() const { return plat::tickCount() - began_; }

void WholeMatchRun::Play(long long length, const std::function<bool()>& done, std::vector<MatchPicture>& pictures) {
    while (go == 0 && Ticks() < length && !(done && done())) {
        std::vector<MatchPicture*> due;
        for (MatchPicture& p : pictures)
            if (!p.taken && p.due()) due.push_back(&p);
        // Each picture's taken flag comes from whether its screenshot was saved, so a picture
        // whose save failed stays due and is tried again on the next frame.
        MatchFrame(!due.empty());
        for (MatchPicture* p : due) p->taken = plat::saveScreenshot(testing_support::shotFolder() + p->name + ".png");
    }
}

void WholeMatchRun::Play(long long length, const std::function<bool()>& done) {
    std::vector<MatchPicture> none;
    Play(length, done, none);
}

void WholeMatchRun::Leave() {
    if (left_) return;
    left_ = true;
    matchTickObserver = nullptr;
    g_watch = nullptr;
    // The ending is forced with -1 only while the match still runs, so a value of go that is
    // already set stays as it is.
    if (go == 0) go = -1;
    LeaveMatch();
}
