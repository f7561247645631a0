// The runner's harm trace from a short match: wrestler 1 at the keyboard walks up to the
// computer's wrestler punching, and the harm file must name his punch on slot 2 and agree
// with the per-tick trace about everyone's health.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "state/anim_numbers.h"
#include "support/test_support.h"

namespace {

// The worked example's road into a one-on-one exhibition, but with the first head taken
// twice (the computer's, then the keyboard's); then, after the bell, wrestler 1 walks
// left, towards him, and punches (A) every 12 ticks.
std::string PunchingScript() {
    std::string script =
        "1 press Escape\n"
        "+21 press Return\n"
        "+21 press Return\n"
        "+21 press Return\n"
        "+21 press Return\n"
        "+10 press Return\n"
        "+10 press Right\n"
        "+10 press Return\n"
        "+10 press Up\n"
        "+1 press Return\n"
        "+21 press Return\n"
        "+10 press Up\n"
        "+1 press Return\n"
        "+22 press Return\n"
        "+150 down Left\n";
    for (int i = 0; i < 60; ++i) script += "+12 press A\n";
    return script + "+1 up Left\n+1 end\n";
}

using Rows = std::vector<std::vector<std::string>>;

Rows ReadCsv(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    plat::readWholeFile(path, bytes);
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    Rows rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace

TEST(HarmTrace, NamesThePunchOnTheRightSlotAndAgreesWithTheTrace) {
    testing_support::TempFolder home;
    const std::string script = home.path() + "punch.script";
    ASSERT_TRUE(plat::writeFileAtomic(script, reinterpret_cast<const std::uint8_t*>(PunchingScript().data()),
                                      PunchingScript().size()));
    const int exit = testing_support::runCommand("XDG_DATA_HOME=" + home.path() + " " + testing_support::binFolder() +
                                                 "kestrova_headless --no-draw --script " + script + " --trace " +
                                                 home.path() + "trace.csv --harm " + home.path() + "harm.csv >" +
                                                 home.path() + "out.txt 2>&1");
    ASSERT_EQ(exit, 0);
    const Rows harm = ReadCsv(home.path() + "harm.csv");
    const Rows trace = ReadCsv(home.path() + "trace.csv");
    ASSERT_FALSE(harm.empty());
    EXPECT_EQ(harm[0], (std::vector<std::string>{"tick", "victim", "attacker", "cause", "amount", "health"}));

    // Every wrestler starts the match at full health, and wrestler 1's punch reaches 2.
    const std::string punch = std::to_string(kAnimPunch);
    int setUps = 0, punches = 0;
    for (std::size_t i = 1; i < harm.size(); ++i) {
        ASSERT_EQ(harm[i].size(), 6u) << "line " << i;
        if (harm[i][3] == "set-up") ++setUps;
        if (harm[i][1] == "2" && harm[i][2] == "1" && harm[i][3] == punch) ++punches;
    }
    EXPECT_GE(setUps, 2);
    EXPECT_GT(punches, 0) << "wrestler 1 never punched wrestler 2";

    // Health changes only through the door, so on every traced tick a slot's health is
    // what its last harm line up to that tick left, and every line's amount is the step
    // from the line before.
    std::map<std::string, long long> health;   // by slot
    std::size_t next = 1;
    auto tickOf = [](const std::vector<std::string>& row) { return std::stoll(row[0]); };
    std::size_t compared = 0;
    for (std::size_t i = 1; i < trace.size(); ++i) {
        const auto& row = trace[i];
        ASSERT_EQ(row.size(), 8u) << "trace line " << i;
        for (; next < harm.size() && tickOf(harm[next]) <= tickOf(row); ++next) {
            const auto& h = harm[next];
            if (health.count(h[1]) != 0) {
                EXPECT_EQ(health[h[1]] - std::stoll(h[4]), std::stoll(h[5])) << "harm line " << next;
            }
            health[h[1]] = std::stoll(h[5]);
        }
        if (health.count(row[1]) == 0) continue;
        EXPECT_EQ(std::stoll(row[7]), health[row[1]]) << "tick " << row[0] << ", slot " << row[1];
        ++compared;
    }
    EXPECT_GT(compared, 100u);
}
