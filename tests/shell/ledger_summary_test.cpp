// The ledger's summary of its player outside, as a user reads it, with a real process: a
// figure taken over runs that came to nothing is none, never a nought.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/test_support.h"

namespace {

// What kestrova_falls prints for these arguments, run in `home`, the user folder there too.
std::string LedgerSays(const std::string& home, const std::string& arguments) {
    const std::string out = home + "out.txt";
    testing_support::runCommand("cd " + home + " && XDG_DATA_HOME=" + home + " " + testing_support::binFolder() +
                                "kestrova_falls " + arguments + " >" + out + " 2>&1");
    std::vector<std::uint8_t> bytes;
    plat::readWholeFile(out, bytes);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

// Runs given up before any blow could land (the cap counts from the bell where he has not
// stepped out yet): the summary printed "the first blow after 0 ticks at the median" of
// runs in which nobody struck him, as though he was struck at once.
TEST(LedgerSummary, AMedianOfNoRunsIsNone) {
    struct Case {
        const char* what;
        const char* arguments;
        const char* says;   // what the summary says in its place
    };
    const Case cases[] = {
        {"standing out", "--kind 0 --seeds 11 --player-out left --cap 30", "no blow landed on him"},
        {"pressing in where it takes him nowhere", "--kind 6 --seeds 11 --player-out left-corner --cap 30",
         "pressing in: 0 pressed in, 0 of them struck or in the ring again, 0 within 1200 ticks and 0 within 3600; "
         "none of them"},
        {"coming back", "--kind 6 --seeds 11 --player-out left-back --cap 30",
         "coming back: 0 turned back, 0 of them stood in the ring again, 0 within 1200 ticks and 0 within 3600; "
         "none of them"},
        {"keeping at it", "--kind 1 --seeds 11 --player-out left-tap --cap 30", "struck or in the ring in 0, "
         "0 within 1200 ticks and 0 within 3600 (none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder home;
        const std::string said = LedgerSays(home.path(), c.arguments);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(said.find(" 0 ticks at the median"), std::string::npos) << said;
        EXPECT_EQ(said.find(" after 0 ticks"), std::string::npos) << said;
    }
}
