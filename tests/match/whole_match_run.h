// A whole match played in the test program on the headless platform, with the test's
// hand on it: set up once the platform's clock reaches the tick its input script counts
// from, watched after every tick, played frame by frame with only the frames kept as
// pictures drawn (drawing changes nothing of the match), and left however it stands.
// What the match is (the card, the rules, who is at the keys) the test sets before it
// starts; the fixture's keys come from the suite's input script (MatchTest).
#pragma once

#include <functional>
#include <string>
#include <vector>

// A picture of the match kept in the test shots: the first frame before which due() holds
// is drawn and kept as NAME.png.
struct MatchPicture {
    std::string name;
    std::function<bool()> due;
    bool taken = false;
};

class WholeMatchRun {
public:
    // Waits until the platform's clock reaches tick start - 1 (at once when it is past
    // it), so that the set-up's own tick is start; then seeds the game's random numbers,
    // sets the match up and calls watch after each of its ticks.
    WholeMatchRun(long long start, unsigned seed, std::function<void()> watch = {});
    ~WholeMatchRun();   // leaves the match
    WholeMatchRun(const WholeMatchRun&) = delete;
    WholeMatchRun& operator=(const WholeMatchRun&) = delete;

    // Ticks since the set-up's own.
    long long Ticks() const;

    // Plays frames while the match goes on, for `length` ticks from its set-up at most,
    // until done() holds (asked before each frame). A frame is drawn only when a picture
    // is due for it.
    void Play(long long length, const std::function<bool()>& done, std::vector<MatchPicture>& pictures);
    void Play(long long length, const std::function<bool()>& done);

    // Stops watching and leaves the match, ended or not (the end of a match writes its
    // results); once only, whether called or on the way out.
    void Leave();

private:
    long long began_ = 0;
    bool left_ = false;
};
