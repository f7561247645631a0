// The grapple pair for the holds: the holder in slot 1 and its victim in slot 2 (a
// referee may be placed in slot 3), each its own team and inside the ring, with the
// game's sounds loaded from the build's data folder so the tests hear what played.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "grapple_fixture.h"
#include "support/headless_session.h"

class HoldTest : public Grapple {
protected:
    static constexpr int kHolder = 1, kVictim = 2, kReferee = 3;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // As the grapple's, taking part in the match inside the ring.
    static void Place(int slot, float x, float y, int dir);
    // One match tick of animation steps for slots 1..no_plays.
    static void Step() { Steps(1); }
    // The sounds played since the last call, by file name ("pain4f.ogg").
    static std::vector<std::string> Heard();

private:
    static std::unique_ptr<testing_support::HeadlessSession> session_;
};
