// Everything the start finds to tell reaches the player's screen: a folder of his open to
// others and a damaged config.dat at one start showed the file on the first title, the
// failed options save on the later ones, and the open folder, which the first title was
// to show, on none. The title shows each in turn, and one whose turn had not come when the
// player left it shows on the next title. Each screenshot of the whole game is held up to
// one of a start that found the one thing alone, in the same folder: the same picture but
// for the band's headline, which says which of how many it is.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "storage/user_folder_fixture.h"

namespace {

enum class Shown { HeldFile, OpenFolder, SettingsNotSaved };

// Whether a row of a screenshot is mostly the notices' crimson.
bool CrimsonRow(const std::vector<std::uint8_t>& rgba, int width, int y) {
    int crimson = 0;
    for (int x = 0; x < width; ++x) {
        const std::uint8_t* p = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
        crimson += std::abs(p[0] - 170) < 12 && p[1] < 24 && std::abs(p[2] - 30) < 12;
    }
    return crimson > width / 2;
}

// The band's rows, whose headline alone may differ: from its first crimson row, whose
// edge no letter reaches, to its last, within the band's height.
constexpr int kBandHeight = 40;
std::pair<int, int> BandRows(const std::vector<std::uint8_t>& rgba, int width) {
    const int height = int(rgba.size() / 4) / width;
    for (int y = 0; y < height; ++y) {
        if (!CrimsonRow(rgba, width, y)) continue;
        int last = y;
        for (int below = y; below < std::min(height, y + kBandHeight); ++below)
            if (CrimsonRow(rgba, width, below)) last = below;
        return {y, last};
    }
    return {0, -1};
}

// Pixels that differ between two screenshots outside the band's rows.
int Differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width) {
    if (a.empty() || a.size() != b.size()) return -1;
    const int height = int(a.size() / 4) / width;
    const auto [top, bottom] = BandRows(a, width);
    if (BandRows(b, width) != std::pair{top, bottom}) return -1;
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        if (y >= top && y <= bottom) continue;
        for (int x = 0; x < width; ++x) {
            const std::size_t at = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
            differing += a[at] != b[at] || a[at + 1] != b[at + 1] || a[at + 2] != b[at + 2];
        }
    }
    return differing;
}

constexpr int kShotWidth = 800;

// Eight seconds of the title's 60 ticks, and a little more.
#define NEXT_TURN "+500"

}  // namespace

TEST_F(UserFolderTest, AFolderOpenToOthersAndADamagedFileAreBothShownOnTheTitle) {
    testing_support::TempFolder dir;
    const std::string home = dir.path() + "home/", user = home + "Kestrova/";
    ASSERT_TRUE(plat::makeFolders(home + "shots"));
    const auto run = [&](const std::string& script) {
        PutText(dir.path() + "script", script);
        const GameRun r = RunTheGame(home, dir.path() + "script", FileRights::Dropped);
        EXPECT_EQ(r.exit, 0) << r.err;
        return r.err;
    };
    run("1 press Escape\n+5 end\n");
    Bytes config;
    ASSERT_TRUE(plat::readWholeFile(user + "config.dat", config));
    const Bytes damaged = config + Bytes{0};   // a byte past its record: damaged beyond reading

    // Each notice alone, as a start that found only its one thing shows it; the failed
    // options save over the title after the options.
    const std::string openThenOptions = "1 press Escape\n+20 shot alone\n+1 press Down\n+11 press Down\n"
                                        "+11 press Return\n+30 press Escape\n+40 shot back_alone\n+1 end\n";
    std::map<Shown, std::vector<std::uint8_t>> alone;
    ASSERT_EQ(::chmod(user.c_str(), 0700), 0);
    Put(user, "config.dat", damaged);
    run(openThenOptions);
    alone[Shown::HeldFile] = ShotPixels(home, "alone");
    alone[Shown::SettingsNotSaved] = ShotPixels(home, "back_alone");
    Put(user, "config.dat", config);
    ASSERT_EQ(::chmod(user.c_str(), 0777), 0);
    run("1 press Escape\n+20 shot alone\n+1 end\n");
    alone[Shown::OpenFolder] = ShotPixels(home, "alone");
    for (const auto& [shown, pixels] : alone) ASSERT_GT(CrimsonPixels(pixels), kBandPixels);
    ASSERT_GT(Differing(alone[Shown::HeldFile], alone[Shown::OpenFolder], kShotWidth), 0) << "the two tell apart";

    const struct {
        const char* what;
        std::string script;
        std::vector<std::pair<const char*, Shown>> shots;
    } cases[] = {
        {"the title kept a while: the two in turn",
         "1 press Escape\n+20 shot first\n" NEXT_TURN " shot second\n" NEXT_TURN " shot third\n+1 end\n",
         {{"first", Shown::HeldFile}, {"second", Shown::OpenFolder}, {"third", Shown::HeldFile}}},
        {"the title left at once for the options: the folder on the next title, under the failed save",
         "1 press Escape\n+20 shot first\n+1 press Down\n+11 press Down\n+11 press Return\n"
         "+30 press Escape\n+40 shot back\n+10 press Space\n+20 shot next\n+1 end\n",
         {{"first", Shown::HeldFile}, {"back", Shown::SettingsNotSaved}, {"next", Shown::OpenFolder}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put(user, "config.dat", damaged);
        const std::string said = run(c.script);
        EXPECT_NE(said.find("others may add, replace and remove files"), std::string::npos) << said;
        EXPECT_NE(said.find(user + "config.dat: is larger than"), std::string::npos) << said;
        for (const auto& [shot, shown] : c.shots) {
            const std::vector<std::uint8_t> pixels = ShotPixels(home, shot);
            EXPECT_GT(CrimsonPixels(pixels), kBandPixels) << shot;
            EXPECT_EQ(Differing(pixels, alone.at(shown), kShotWidth), 0) << shot;
        }
    }
}
