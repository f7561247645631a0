/*
 * Keeps every catalogue picture in one table of fixed files and one of numbered series, each
 * tagged with a load group. catalogue() expands both into a flat list of entries with full file
 * names, and each group loader walks that list and fills the handles of its group. The strip shape
 * decides whether a file is loaded as one picture or cut into cells. DecodeImagesAhead and
 * ImageCatalogueFiles walk the same list, so a file name lives in one place. The hall group alone
 * is loaded and freed on demand, with gHall as its marker.
 */
#include "state/image_catalogue.h"

#include <algorithm>

#include "state/data_folder.h"
#include "state/explosions.h"
#include "state/result_panel_layout.h"

plat::Image gMainLogo, gMainBG, gMenuBG, gStatus;
plat::Image gHeader1, gHeader2, gHeader3, gHeader4, gHeader5;
plat::Image gFrame1, gFrame2, gFrame3, gFrame4, gFrame5, gFrame6;
plat::Image gSelection, gProfile, gChamp, gBigBelt1, gWin, gPaper;
plat::Image gBelt1, gVs, gMystery, gvsBG, gloading, gSpeech, gHost, gLevel1;
plat::Image gfxMatch[kMatchPictures];
plat::Image gfxRing[no_rings + 2], gfxRopes[no_rings + 2];
plat::Image gRing, gRopes;
plat::Image gGround, gCrowd1, gCrowd2, gCrowd3, gCage, gGas, gSigns;
plat::Image gHall, gCrowd4, gCrowd5, gCrowd6, gVideoScreen, gRailings;
plat::Image gBlood, gGore, gExplosion, gTapHand;
plat::Image gHeads, gBodies, gLegs, gPortraits, gSelect;

namespace {

// Hall: what only the arena set-up's view of the hall draws, loaded while it is open (the
// hall picture alone is the largest the game has).
enum class Group { Menu, Hall, Effects, Characters, VersusAndCareer };

// One fixed picture; its group decides which loader fills its handle.
struct Picture {
    Group group;
    plat::Image* handle;
    const char* file;
    StripShape strip;   // cells 0: a single picture
};

// Zero cells makes loadPicture and decodeAhead treat the file as one picture.
constexpr StripShape kSingle{0, 0, 0};

const Picture kPictures[] = {
    {Group::Menu, &gMainLogo, "gfx/mainlogo.png", kSingle},
    {Group::Menu, &gMainBG, "gfx/mainBG.png", kSingle},
    {Group::Menu, &gMenuBG, "gfx/menuBG.png", kSingle},
    {Group::Menu, &gStatus, "gfx/status.png", kSingle},
    {Group::Menu, &gHeader1, "gfx/header1.png", kSingle},
    {Group::Menu, &gHeader2, "gfx/header2.png", kSingle},
    {Group::Menu, &gHeader3, "gfx/header3.png", kSingle},
    {Group::Menu, &gHeader4, "gfx/header4.png", kSingle},
    {Group::Menu, &gHeader5, "gfx/header5.png", kSingle},
    {Group::Menu, &gFrame1, "gfx/frame1.png", kSingle},
    {Group::Menu, &gFrame2, "gfx/frame2.png", kSingle},
    {Group::Menu, &gFrame3, "gfx/frame3.png", kSingle},
    {Group::Menu, &gFrame4, "gfx/frame4.png", kSingle},
    {Group::Menu, &gFrame5, "gfx/frame5.png", kSingle},
    {Group::Menu, &gFrame6, "gfx/frame6.png", kSingle},
    {Group::Menu, &gSelection, "gfx/selectBG.png", kSingle},
    {Group::Menu, &gProfile, "gfx/profile.png", kSingle},
    {Group::Menu, &gChamp, "gfx/champ.png", kSingle},
    {Group::Menu, &gBigBelt1, "gfx/bigbelt01.png", kSingle},
    // the winner's panel, nobody's
    {Group::Menu, &gWin, "gfx/winner.png", {result_panel::kWidth, result_panel::kHeight, result_panel::kCells}},
    {Group::Menu, &gPaper, "gfx/paper.png", kSingle},
    {Group::Menu, &gGround, "arena/ground.png", kSingle},
    {Group::Menu, &gCrowd1, "arena/crowd01.png", {740, 190, 2}},
    {Group::Menu, &gCrowd2, "arena/crowd02.png", {200, 200, 2}},
    {Group::Menu, &gCrowd3, "arena/crowd03.png", {200, 200, 2}},
    {Group::Menu, &gCage, "arena/cage.png", kSingle},
    {Group::Menu, &gGas, "arena/gas.png", kSingle},
    {Group::Menu, &gSigns, "arena/signs.png", {85, 65, 32}},
    {Group::Hall, &gHall, "arena/hall.png", kSingle},
    {Group::Hall, &gCrowd4, "arena/crowd04.png", kSingle},
    {Group::Hall, &gCrowd5, "arena/crowd05.png", kSingle},
    {Group::Hall, &gCrowd6, "arena/crowd06.png", kSingle},
    {Group::Hall, &gVideoScreen, "arena/video.png", kSingle},
    {Group::Hall, &gRailings, "arena/railings.png", kSingle},

    {Group::Effects, &gBlood, "gfx/blood01.png", {30, 120, 2}},
    {Group::Effects, &gGore, "gfx/blood02.png", {85, 120, 3}},
    {Group::Effects, &gExplosion, "items/explosion.png", {170, 120, 3}},
    {Group::Effects, &gTapHand, "gfx/taphand.png", {kTapHandWidth, kTapHandHeight, kTapHandCells}},

    {Group::Characters, &gHeads, "chars/heads/heads.png", {30, 30, 75}},
    {Group::Characters, &gBodies, "chars/bodies/bodies.png", {105, 65, 63}},
    {Group::Characters, &gLegs, "chars/legs/legs.png", {130, 70, 50}},
    {Group::Characters, &gPortraits, "chars/portraits.png", {100, 100, 75}},
    {Group::Characters, &gSelect, "chars/select.png", {60, 30, 75}},

    {Group::VersusAndCareer, &gSpeech, "gfx/bubble01.png", kSingle},
    {Group::VersusAndCareer, &gLevel1, "gfx/level01.png", kSingle},
    {Group::VersusAndCareer, &gHost, "gfx/host.png", kSingle},
    {Group::VersusAndCareer, &gvsBG, "gfx/vsBG.png", kSingle},
    {Group::VersusAndCareer, &gVs, "gfx/vs.png", kSingle},
    {Group::VersusAndCareer, &gBelt1, "gfx/belt01.png", kSingle},
    {Group::VersusAndCareer, &gMystery, "gfx/mystery.png", kSingle},
    {Group::VersusAndCareer, &gloading, "gfx/loading.png", kSingle},
};

// Numbered pictures: entry n of the array is prefix + n + ".png".
struct Series {
    // The array the numbered files fill, and its full size.
    plat::Image* handles;
    int size;
    const char* prefix;
    // For gfxRing, size is no_rings + 2 = 7 and last is 5, so "arena/ring00.png" to
    // "arena/ring05.png" are loaded and entry 6 stays 0; gfxMatch loads "gfx/match0.png" to
    // "gfx/match11.png".
    int last;   // entries 0..last are loaded, the others stay 0
};

const Series kMenuSeries[] = {
    {gfxMatch, kMatchPictures, "gfx/match", kMatchPictures - 1},
    {gfxRing, no_rings + 2, "arena/ring0", no_rings},
    {gfxRopes, no_rings + 2, "arena/ropes0", no_rings},
};

// Holds its file name as a std::string because series names are built at run time.
struct Entry {
    Group group;
    plat::Image* handle;
    std::string file;
    StripShape strip;
};

// Rebuilt on every call, with the fixed pictures first and then each series in order; the loaders,
// the decoding and the file list all call it.
std::vector<Entry> catalogue() {
    std::vector<Entry> entries;
    for (const Picture& p : kPictures) entries.push_back({p.group, p.handle, p.file, p.strip});
    for (const Series& s : kMenuSeries)
        for (int n = 0; n <= s.last; ++n)
            entries.push_back({Group::Menu, &s.handles[n], s.prefix + std::to_string(n) + ".png", kSingle});
    return entries;
}

// The path is the data folder plus file; a strip is cut by its cell width, cell height and cell
// count.
plat::Image loadPicture(const std::string& file, StripShape strip) {
    if (strip.cells == 0) return plat::loadImage(appData + file);
    return plat::loadStrip(appData + file, strip.cellWidth, strip.cellHeight, 0, strip.cells);
}

// Makes the same single-or-strip choice as loadPicture, so the picture decoded ahead is the one
// the loader asks for.
void decodeAhead(const std::string& file, StripShape strip) {
    if (strip.cells == 0) plat::decodeImageAhead(appData + file);
    else plat::decodeStripAhead(appData + file, strip.cellWidth, strip.cellHeight, 0, strip.cells);
}

// Sets every handle of the group, in catalogue order.
void loadGroup(Group group) {
    for (const Entry& e : catalogue())
        if (e.group == group) *e.handle = loadPicture(e.file, e.strip);
}

// Pads only to two digits: 7 gives "07", 12 gives "12", 123 gives "123".
std::string numbered(const char* prefix, int n) {
    std::string digits = std::to_string(n);
    if (digits.size() == 1) digits = "0" + digits;
    return prefix + digits + ".png";
}

}  // namespace

// For example, 7 gives "chars/heads/head07.png".
std::string dirHead(int n) { return numbered("chars/heads/head", n); }
std::string dirBody(int n) { return numbered("chars/bodies/body", n); }
std::string dirlegs(int n) { return numbered("chars/legs/legs", n); }

// Cut by kHeadStrip (30 by 30, 52 cells), not by the thumbnail shape gHeads uses.
plat::Image LoadHeadStrip(int n) { return loadPicture(dirHead(n), kHeadStrip); }
plat::Image LoadBodyStrip(int n) { return loadPicture(dirBody(n), kBodyStrip); }
plat::Image LoadLegsStrip(int n) { return loadPicture(dirlegs(n), kLegsStrip); }

// Matches by handle address, so a handle outside the catalogue starts nothing; only the decoding
// starts here, and the handles are still made by their loaders.
void DecodeImagesAhead(std::span<const plat::Image* const> handles) {
    for (const Entry& e : catalogue())
        if (std::find(handles.begin(), handles.end(), e.handle) != handles.end()) decodeAhead(e.file, e.strip);
}

// Zeroes every series entry, including those past last, before the group loads, so an entry such
// as gfxRing[6] reads 0.
void LoadMenuImages() {
    for (const Series& s : kMenuSeries)
        for (int n = 0; n < s.size; ++n) s.handles[n] = 0;
    loadGroup(Group::Menu);
}

// A nonzero gHall means the group is in place, so a second call does nothing; if gHall failed to
// load, the next call reloads the whole group.
void LoadHallImages() {
    if (gHall == 0) loadGroup(Group::Hall);
}

// Setting the handles back to 0 is what lets LoadHallImages load the group again.
void FreeHallImages() {
    for (const Entry& e : catalogue())
        if (e.group == Group::Hall) {
            plat::freeImage(*e.handle);
            *e.handle = 0;
        }
}

// The explosion slots are cleared here as well, so this loader also resets their state.
void LoadEffectImages() {
    loadGroup(Group::Effects);
    CreateExplosionSlots();
}

void LoadCharacterStrips() { loadGroup(Group::Characters); }

void LoadVersusAndCareerImages() { loadGroup(Group::VersusAndCareer); }

// Lists the same entries the loaders use, the hall pictures and every series file up to last
// included.
std::vector<ImageFile> ImageCatalogueFiles() {
    std::vector<ImageFile> files;
    for (const Entry& e : catalogue()) files.push_back({e.file, e.strip});
    return files;
}
