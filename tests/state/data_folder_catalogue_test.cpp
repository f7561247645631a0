// Start-up against the generated data folder: every picture and sound the catalogues
// name must be there and load.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/files.h"
#include "shell/game.h"
#include "state/explosions.h"
#include "state/frame_table.h"
#include "state/image_catalogue.h"
#include "state/items.h"
#include "state/sound_catalogue.h"
#include "state/weapons.h"
#include "support/test_support.h"

namespace {

struct Load {
    std::string what;
    std::function<int()> load;
};

// Returns, in input order, each name that is not a regular file under appData, so the fixture must
// have set appData first; a name listed twice is reported twice.
std::vector<std::string> missingFiles(const std::vector<std::string>& files) {
    std::vector<std::string> missing;
    for (const std::string& f : files)
        if (plat::fileType(appData + f) != plat::FileType::File) missing.push_back(f);
    return missing;
}

// For pictures loaded only to see that they load.
int loadedAndFreed(plat::Image image) {
    // The handle is freed before it is returned, so callers may only compare the number with 0 and
    // must not draw with it.
    plat::freeImage(image);
    return image;
}

// Loads everything, then fails for each handle 0.
void expectAllLoad(const std::vector<Load>& loads) {
    // Every load runs before any failure is added, so one bad file does not hide the others; each
    // handle of 0 gives its own failure under its label.
    std::vector<std::string> failed;
    for (const Load& l : loads)
        if (l.load() == 0) failed.push_back(l.what);
    for (const std::string& f : failed) ADD_FAILURE() << f << " did not load";
}

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // Headless start lets pictures and sounds load without a window; appData then points at
        // the generated data folder every path is joined to, and TearDown shuts the platform down
        // after each test.
        plat::init(plat::Backend::Headless);
        appData = testing_support::dataFolder();
    }
    void TearDown() override { plat::shutdown(); }
};

}  // namespace

TEST_F(DataFolder, EverySoundOfTheCatalogueLoads) {
    std::vector<std::string> files;
    for (const SoundFile& f : SoundCatalogueFiles()) files.push_back(f.file);
    const std::vector<std::string> missing = missingFiles(files);
    // The streamed message, and with it missing[0], is built only when the assertion fails, which
    // is when missing holds at least one name.
    ASSERT_TRUE(missing.empty()) << missing.size() << " sound files are not in the data folder, e.g. " << missing[0];

    StartMenuMusic();
    LoadSoundCatalogue();
    std::vector<Load> loads = {{"music/kestrova.ogg", [] { return sSong; }}};
    // All effects share one label, so a failure here does not say which effect it was.
    for (plat::Sound* s : {&sFall, &sChair, &sWood, &sFire, &sBurn, &sGlass, &sTrash, &sStab, &sBleed, &sMic,
                           &sBike, &sExplode, &sShuffle, &sBell, &sTacks, &sDQ, &sImpact})
        loads.push_back({"a single effect", [s] { return *s; }});
    struct Series {
        const char* name;
        plat::Sound* handles;
        int last;
    };
    const Series series[] = {{"sCrowd", sCrowd, 7}, {"sHit", sHit, 4},     {"sPainM", sPainM, 4},
                             {"sPainF", sPainF, 4}, {"sCount", sCount, 3}, {"sTheme", sTheme, 2}};
    for (const Series& s : series) {
        // Series count from 1 except sTheme, which starts at 0, so sCrowd adds seven checks (1..7)
        // and sTheme three (0..2); the decayed array pointer tells sTheme apart.
        for (int n = s.handles == sTheme ? 0 : 1; n <= s.last; ++n) {
            const std::string what = std::string(s.name) + "[" + std::to_string(n) + "]";
            loads.push_back({what, [s, n] { return s.handles[n]; }});
        }
    }
    expectAllLoad(loads);

    // Entries outside the checked ranges stay 0, and the two menu sounds are the same handles as
    // sHit[3] and sImpact.
    EXPECT_EQ(sCrowd[0], 0);
    EXPECT_EQ(sHit[5], 0);
    EXPECT_EQ(sPainM[5], 0);
    EXPECT_EQ(sPainF[0], 0);
    EXPECT_EQ(sMenuGo, sHit[3]);
    EXPECT_EQ(sMenuBack, sImpact);
}

TEST_F(DataFolder, EveryPictureOfTheCatalogueLoads) {
    std::vector<std::string> files;
    for (const ImageFile& f : ImageCatalogueFiles()) files.push_back(f.file);
    // Head, body and leg strips are numbered from 1 up to their counts and are checked by file
    // name besides the catalogue.
    for (int n = 1; n <= no_heads; ++n) files.push_back(dirHead(n));
    for (int n = 1; n <= no_bodies; ++n) files.push_back(dirBody(n));
    for (int n = 1; n <= no_legs; ++n) files.push_back(dirlegs(n));
    // The item and weapon tables must be filled before iGfx and weapGfx are read; weapon entries
    // with an empty name are left out of the file check.
    FillItemTables();
    FillWeaponTables();
    for (const std::string& f : iGfx) files.push_back(f);
    for (const std::string& f : weapGfx)
        if (!f.empty()) files.push_back(f);
    const std::vector<std::string> missing = missingFiles(files);
    ASSERT_TRUE(missing.empty()) << missing.size() << " picture files are not in the data folder, e.g. " << missing[0];

    LoadMenuImages();
    LoadEffectImages();
    LoadCharacterStrips();
    LoadVersusAndCareerImages();
    std::vector<Load> loads;
    for (const ImageFile& f : ImageCatalogueFiles()) {
        // Load each file again the way its loader does, so a failure names the file.
        const ImageFile file = f;
        loads.push_back({file.file, [file] {
                             const std::string path = appData + file.file;
                             const StripShape& s = file.strip;
                             // A cell count of 0 marks a single picture; otherwise the file loads
                             // as a strip of that many cells of the given size, and either way it
                             // is freed at once.
                             return loadedAndFreed(s.cells == 0 ? plat::loadImage(path)
                                                                : plat::loadStrip(path, s.cellWidth,
                                                                                  s.cellHeight, 0, s.cells));
                         }});
    }
    for (plat::Image* g : {&gMainLogo, &gMenuBG, &gGround, &gSigns, &gBlood, &gExplosion, &gHeads, &gSelect,
                           &gSpeech, &gloading, &gfxMatch[9], &gfxRing[5], &gfxRopes[0]})
        loads.push_back({"a catalogue handle", [g] { return *g; }});
    struct Numbered {
        int first, last;
        std::string (*file)(int);
        plat::Image (*load)(int);
    };
    const Numbered numbered[] = {
        {1, no_heads, dirHead, LoadHeadStrip},
        {1, no_bodies, dirBody, LoadBodyStrip},
        {1, no_legs, dirlegs, LoadLegsStrip},
        {0, kItemKinds - 1, [](int k) { return iGfx[k]; }, LoadItemImage},
        {1, kWeaponKinds - 1, [](int k) { return weapGfx[k]; }, LoadWeaponImage},
    };
    for (const Numbered& group : numbered)
        for (int n = group.first; n <= group.last; ++n)
            loads.push_back({group.file(n), [group, n] { return loadedAndFreed(group.load(n)); }});
    expectAllLoad(loads);

    EXPECT_NE(gfxMatch[10], 0) << "the battle royal has its picture";
    EXPECT_EQ(gfxRing[6], 0);
}

TEST_F(DataFolder, FrameDataReadsWithoutADamagedLine) {
    const FrameTableReport report = ReadFrameTable(appData + "frames.txt");
    EXPECT_TRUE(report.opened) << "frames.txt is not in the data folder";
    for (const std::string& p : report.problems) ADD_FAILURE() << p;
    // The real file must give at least 664 accepted lines, counted by the report, with no problem
    // reported.
    EXPECT_GE(report.frames, 664);
}
