// Mock screens composed from the generated pictures, placed where the game's screens
// draw them, so that a developer can look at the pictures in context:
//   kestrova_datagen --preview FOLDER
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "common/cairo_png.h"
#include "platform/files.h"
#include "state/result_panel_layout.h"
#include "pictures/catalogue.h"
#include "pictures/figures.h"
#include "pictures/lettering.h"
#include "pictures/palette.h"
#include "pictures/pictures.h"

namespace pictures {

namespace {

// The pictures, by file name, as drawn for this preview.
class Library {
public:
    // The folder is prefixed to each file name as is, so it must end with a separator, as the out
    // + "data/" passed by writePreviews does.
    explicit Library(const std::string& folder) : folder_(folder) {}
    // The library owns every surface it has cached; pointers returned by get() become invalid once
    // it is destroyed.
    ~Library() {
        for (auto& [name, surface] : loaded_) cairo_surface_destroy(surface);
    }
    // Loads each file at most once: later calls return the cached pointer, and a failed load is
    // cached as null, so a missing file is neither retried nor reported again.
    cairo_surface_t* get(const std::string& file) {
        auto it = loaded_.find(file);
        if (it != loaded_.end()) return it->second;
        cairo_surface_t* s = cairo_image_surface_create_from_png((folder_ + file).c_str());
        // cairo_image_surface_create_from_png reports failure through an error surface rather than
        // a null pointer, so the status must be checked and the error surface released.
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            s = nullptr;
        }
        loaded_[file] = s;
        return s;
    }
    // Draws cell `cell` of a strip of cellW-wide cells centred on (x, y), as the game does.
    void draw(cairo_t* cr, const std::string& file, double x, double y, int cell = 0, int cellW = 0,
              double alpha = 1.0) {
        // A picture that failed to load is skipped silently, so a preview still renders with a gap
        // where it would be.
        cairo_surface_t* s = get(file);
        if (!s) return;
        // cellW of 0 treats the whole image as a single cell; the cell height is always the full
        // image height.
        const int w = cellW > 0 ? cellW : cairo_image_surface_get_width(s);
        const int h = cairo_image_surface_get_height(s);
        cairo_save(cr);
        // Clips to the w x h box centred on (x, y), then shifts the source left by cell * w so
        // that only the chosen cell shows: for cell 2, cellW 170 and x 100 the clip spans 15..185
        // and the strip is placed at -325, exposing its columns 340..510.
        cairo_rectangle(cr, x - w / 2.0, y - h / 2.0, w, h);
        cairo_clip(cr);
        cairo_set_source_surface(cr, s, x - w / 2.0 - cell * w, y - h / 2.0);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }

private:
    std::string folder_;
    std::map<std::string, cairo_surface_t*> loaded_;
};

// The game's text helper: centred, with an optional one-pixel black shadow.
void gameText(cairo_t* cr, const std::string& s, double x, double y, double size, Rgb c, bool shadow = true,
              Face face = Face::Sans) {
    // One style is used for both passes: the black shadow is drawn one pixel right and down first,
    // then the text in colour c over it.
    TextStyle t;
    t.face = face;
    t.size = size;
    if (shadow) {
        t.fill = Rgb{0, 0, 0};
        drawText(cr, s, x + 1, y + 1, t);
    }
    t.fill = c;
    drawText(cr, s, x, y, t);
}

// Gives each index a distinct look: the skin index (i * 2) % 5 visits 0, 2, 4, 1, 3 for i = 0..4,
// so five wrestlers get five different skins. For i = 3 this gives skins[1], the yellow trunks,
// bare legs because i is odd, white boots because 3 % 3 is 0, and dark hair.
Look wrestlerLook(int i) {
    Look l;
    l.skin = palette::skins[(i * 2) % 5];
    // The top takes the skin colour, which reads as a bare chest.
    l.top = l.skin;
    const Rgb trunks[] = {palette::crimson, rgb(30, 60, 170), rgb(20, 20, 20), rgb(230, 180, 40), rgb(40, 140, 80)};
    l.trunks = trunks[i % 5];
    l.legs = i % 2 ? l.skin : shade(l.trunks, 0.8);
    l.boots = i % 3 ? rgb(20, 20, 24) : rgb(220, 220, 220);
    l.hair = i % 2 ? rgb(30, 20, 15) : rgb(160, 110, 40);
    return l;
}

// The referee keeps the same skin for every scene and differs from the wrestlers by a light
// sleeved top and dark trousers.
Look refereeLook() {
    Look l;
    l.skin = palette::skins[1];
    l.top = rgb(230, 230, 230);
    l.trunks = rgb(20, 20, 20);
    l.legs = rgb(25, 25, 30);
    l.sleeves = true;
    return l;
}

// A stand-in wrestler at world x and depth: its feet touch the ground at depth + 60.
void standIn(cairo_t* cr, double cam, double worldX, double depth, int facing, const Pose& pose, const Look& look) {
    // The figure's feet stand at depth + 60, and the health bar sits at depth - 60, 120 pixels
    // above them, centred on the same x.
    drawFigure(cr, cam + worldX, depth + 60, 116, facing, pose, look);
    // health bar as the match draws it
    const double x0 = cam + worldX - 25;
    cairo_rectangle(cr, x0, depth - 60, 50, 5);
    setColor(cr, rgb(0, 130, 0));
    cairo_fill(cr);
    // The brighter inner bar is inset one pixel from the left and top of the 50 x 5 darker bar.
    cairo_rectangle(cr, x0 + 1, depth - 59, 46, 3);
    setColor(cr, rgb(0, 200, 0));
    cairo_fill(cr);
}

// x is relative to the camera, y is both the screen row and, for items, the depth layer; cell
// picks a cell of a 170-wide strip. Items are drawn in the depth pass at their own y; the rest are
// drawn at layer 168, flat on the ring floor under every wrestler.
struct Prop {
    double x, y;
    const char* file;
    int cell;
    bool item;
};

// Paints back to front: layers run from 0 to 600, and at each one the wrestlers whose depth
// truncates to it are drawn first, then the items there, then any scenery fixed to that layer, so
// each later layer covers the earlier ones. Every x is offset by cam, which places the scene's
// centre.
void matchScene(Library& lib, cairo_t* cr, int ringStyle, bool cage, bool cheering, bool props, double cam,
                bool hazards = false) {
    // Clears to opaque black, since a new canvas starts fully transparent.
    setColor(cr, Rgb{0, 0, 0});
    cairo_paint(cr);
    // Cheering selects cell 1 of the crowd strips, otherwise cell 0.
    const int cell = cheering ? 1 : 0;
    lib.draw(cr, "arena/ground.png", cam, 300);
    // Zero-padded to two digits only for styles 0 to 9: style 3 gives "03", so the ring is read
    // from arena/ring03.png.
    const std::string n = "0" + std::to_string(ringStyle);
    // the depth-ordered pass, with the scenery at its layers
    struct Slot {
        double x, depth;
        int facing;
        Pose pose;
        Look look;
    };
    // Depths are compared to the layer after truncation to int, so a depth outside 0..600 would
    // never be drawn.
    const Slot slots[] = {
        {-60, 250, 1, poses::punch(), wrestlerLook(0)},
        {-8, 252, -1, poses::fightStance(), wrestlerLook(1)},
        {150, 190, -1, poses::stand(), refereeLook()},
        {120, 300, -1, poses::armsRaised(), wrestlerLook(2)},
        {-150, 180, 1, poses::kick(), wrestlerLook(3)},
        {-272, 299, 1, poses::stand(), wrestlerLook(4)},   // waiting on the left apron
    };
    const Prop propList[] = {
        {-120, 290, "items/table.png", 0, true},  {40, 200, "items/ladder.png", 0, true},
        {250, 320, "items/steps.png", 4, true},   {-250, 350, "items/trash.png", 1, true},
        {60, 290, "items/chair.png", 0, false},   {-30, 200, "items/belt01.png", 1, false},
        {170, 260, "items/tacks.png", 0, false},  {-190, 230, "items/bat.png", 1, false},
    };
    for (int layer = 0; layer <= 600; ++layer) {
        for (const Slot& s : slots)
            if (int(s.depth) == layer) standIn(cr, cam, s.x, s.depth, s.facing, s.pose, s.look);
        if (props)
            for (const Prop& p : propList)
                if (p.item && int(p.y) == layer) lib.draw(cr, p.file, cam + p.x, p.y, p.cell, 170);
        // The back crowd at layer 120 lies behind every wrestler, the shallowest of whom is at
        // depth 180.
        if (layer == 120) lib.draw(cr, "arena/crowd01.png", cam, 94, cell, 740);
        if (layer == 155) {
            lib.draw(cr, "arena/crowd02.png", cam + 220, 130, cell, 200);
            lib.draw(cr, "arena/crowd03.png", cam - 220, 130, cell, 200);
        }
        // The ring at layer 165 covers the crowds, and every wrestler, drawn from layer 180 on,
        // stands on top of it.
        if (layer == 165) lib.draw(cr, "arena/ring" + n + ".png", cam, 232.5);
        if (layer == 168 && props)
            for (const Prop& p : propList)
                if (!p.item) lib.draw(cr, p.file, cam + p.x, p.y, p.cell, 170);
        // This blood splat is drawn in every scene, hazards or not, at 90% opacity.
        if (layer == 168) lib.draw(cr, "gfx/blood02.png", cam - 40, 258, 0, 85, 0.9);
        // The ropes at layer 400 come after the deepest wrestler (300), so they cross in front of
        // all figures; the cage at 405 is drawn over the ropes.
        if (layer == 400) lib.draw(cr, "arena/ropes" + n + ".png", cam, 232.5);
        if (layer == 405 && cage) lib.draw(cr, "arena/cage.png", cam - 2, 170);
        // The blood at layer 301 lands just after the wrestler at depth 300, next to his x of 120.
        if (hazards && layer == 301) lib.draw(cr, "gfx/blood01.png", cam + 118, 296, 1, 30);
        // At layer 190 the referee is drawn first by the slot loop, so the explosion covers him.
        if (hazards && layer == 190) lib.draw(cr, "items/explosion.png", cam + 60, 200, 2, 170);
        if (hazards && layer == 580) lib.draw(cr, "arena/gas.png", cam - 3, 240);
    }
    // Drawn after the layer loop, so the clock sits above everything, including the gas.
    gameText(cr, "3 : 07", cam, 8, 15, Rgb{1, 1, 1});
}

// Takes ownership of the surface: it is destroyed whether or not the write succeeds.
bool save(cairo_surface_t* s, const std::string& path) {
    const bool ok = datagen::writePng(s, path);
    cairo_surface_destroy(s);
    return ok;
}

// Returns a new ARGB32 surface and hands back a context on it through cr; callers destroy cr and
// then pass the surface to save().
cairo_surface_t* canvas(int w, int h, cairo_t*& cr) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(s);
    return s;
}

// A menu laid out for 800 wide on the 960 x 640 canvas, stretched by `wide` (1 or 1.2).
struct MenuCanvas {
    Library& lib;
    cairo_t* cr;
    double wide;
    // Only x is stretched: W(400) is 400 at wide 1 and 480 at wide 1.2, the centre of the 960-wide
    // canvas; y values are used unchanged.
    double W(double x) const { return x * wide; }
    void helpLine(const char* text) const {
        // The status bar is centred one row above the help text, at row 579 against the text's
        // 580.
        lib.draw(cr, "gfx/status.png", W(400), 579);
        gameText(cr, text, W(400), 580, 10, rgb(200, 200, 200));
    }
};

// kWhite marks the selected entry of a menu and kGrey the others.
const Rgb kWhite{1, 1, 1};
const Rgb kGrey = rgb(155, 155, 155);

void titleMenu(const MenuCanvas& m) {
    m.lib.draw(m.cr, "gfx/mainBG.png", m.W(400), 300);
    m.lib.draw(m.cr, "gfx/mainlogo.png", m.W(400), 220);
    const char* entries[5] = {"Tournament", "Exhibition", "Editor", "Options", "Quit"};
    // Entries are 35 rows apart from row 330; index 1 is shown as selected in white, the rest in
    // dark grey.
    for (int i = 0; i < 5; ++i)
        gameText(m.cr, entries[i], m.W(400), 330 + 35 * i, 25, i == 1 ? kWhite : rgb(55, 55, 55), true,
                 Face::SansItalic);
}

void optionsMenu(const MenuCanvas& m) {
    m.lib.draw(m.cr, "gfx/menuBG.png", m.W(400), 300);
    m.lib.draw(m.cr, "gfx/frame1.png", m.W(403), 360);
    m.lib.draw(m.cr, "gfx/header1.png", m.W(400), 24);
    const char* rows[11] = {"Display Mode", "Difficulty", "Damage", "Life Meters", "Big Heads", "Redefine Keyboard",
                            "Redefine Gamepad", "View Tutorial", "Credits", "Save & Exit", ""};
    const char* values[11] = {"Window", "Normal", "Normal", "Wrestlers", "Off", "", "", "", "", "", ""};
    // Each row's value sits 15 rows under its label, and rows are 32 apart; rows without a value,
    // and the blank last row, draw empty strings.
    for (int n = 0; n < 11; ++n) {
        gameText(m.cr, rows[n], m.W(400), 199 + 32 * n, 15, n == 1 ? kWhite : kGrey);
        gameText(m.cr, values[n], m.W(400), 214 + 32 * n, 15, n == 1 ? kWhite : kGrey);
    }
    m.helpLine("UP/DOWN=Select option, LEFT/RIGHT=Adjust value, RETURN/BUTTON1=Proceed, ESC=Exit");
}

// The profile card of the wrestler selection: name, attributes and record.
void profileCard(const MenuCanvas& m) {
    // The card's coordinates are not passed through W, so it stays at the same place on both
    // canvas widths.
    cairo_t* cr = m.cr;
    m.lib.draw(cr, "gfx/profile.png", 238, 145);
    m.lib.draw(cr, "gfx/mystery.png", 292, 135);
    gameText(cr, "Iron Vasko", 170, 85, 20, rgb(255, 10, 10));
    const char* labels[5] = {"Fans:", "Stamina:", "Power:", "Technique:", "Speed:"};
    for (int i = 0; i < 5; ++i) {
        TextStyle t;
        t.size = 15;
        t.fill = Rgb{0, 0, 0};
        double tw, th;
        // drawText centres on x, so adding half the measured width puts each label's left edge at
        // 112 for the black shadow and 111 for the dark-grey text one pixel up and left of it.
        measureText(cr, labels[i], t, tw, th);
        drawText(cr, labels[i], 112 + tw / 2, 104 + 16 * i + 6, t);
        t.fill = rgb(30, 30, 30);
        drawText(cr, labels[i], 111 + tw / 2, 103 + 16 * i + 6, t);
        // The attribute values come out as 60, 67, 74, 81 and 88.
        gameText(cr, std::to_string(60 + i * 7), 214, 109 + 16 * i, 15, rgb(255, 180, 0));
    }
    gameText(cr, "Wins: 12 Draws: 3 Losses: 7", 200, 205, 15, kWhite, false);
    m.lib.draw(cr, "gfx/champ.png", 356, 136);
}

void selectMenu(const MenuCanvas& m) {
    cairo_t* cr = m.cr;
    m.lib.draw(cr, "gfx/menuBG.png", m.W(400), 300);
    m.lib.draw(cr, "gfx/selectBG.png", m.W(400), 370);
    m.lib.draw(cr, "gfx/header2.png", m.W(400), 24);
    profileCard(m);
    for (int i = 1; i <= 40; ++i) {
        // Cells fill a nine-column grid 70 wide and 40 high: cell 1 is at (82, 234), cell 10
        // starts the second row at (82, 274), and cell 40 lands at (292, 394).
        const double x = 82 + 70 * ((i - 1) % 9), y = 234 + 40 * ((i - 1) / 9);
        cairo_rectangle(cr, m.W(x), y, m.W(60), 30);
        setColor(cr, i == 3 ? rgb(255, 0, 0) : rgb(175, 175, 175));
        cairo_fill(cr);
        // The outline is inset half a pixel so the one-pixel stroke covers whole pixels; cell 5
        // gets a gold outline and the rest grey.
        cairo_rectangle(cr, m.W(x) + 0.5, y + 0.5, m.W(60) - 1, 29);
        stroke(cr, Pen{i == 5 ? rgb(255, 180, 0) : rgb(100, 100, 100), 1});
        if (i == 3) {   // the champion's belt as a 24-wide badge in his cell's right end
            cairo_save(cr);
            cairo_translate(cr, m.W(x + 47), y + 22);
            // Scales the 210-wide belt picture down to 24, and since draw() centres on (0, 0) the
            // badge is centred 47 right of and 22 below the cell's corner.
            cairo_scale(cr, 24.0 / 210, 24.0 / 210);
            m.lib.draw(cr, "gfx/bigbelt01.png", 0, 0);
            cairo_restore(cr);
        }
    }
    gameText(cr, "PROCEED", m.W(400), 550, 15, rgb(255, 110, 110));
    m.helpLine("DIRECTION=Select character, RETURN/BUTTON1=Cycle control method, SPACE/BUTTON2=Random, ESC=Exit");
}

void matchSetupMenu(const MenuCanvas& m) {
    m.lib.draw(m.cr, "gfx/menuBG.png", m.W(400), 300);
    m.lib.draw(m.cr, "gfx/frame3.png", m.W(200), 292);
    m.lib.draw(m.cr, "gfx/header4.png", m.W(400), 24);
    m.lib.draw(m.cr, "gfx/match7.png", m.W(562), 292);
    const char* types[11] = {"One on One",    "Free for All", "Four Corners", "Two on Two",  "Submission",  "Best of Three",
                             "Iron Man",      "Deathmatch",   "First Blood",  "Street Fight", "Battle Royal"};
    // Entries are 19 rows apart; index 7 is shown as selected.
    const double ys[11] = {195, 214, 233, 252, 271, 290, 309, 328, 347, 366, 385};
    for (int i = 0; i < 11; ++i) gameText(m.cr, types[i], m.W(200), ys[i], 15, i == 7 ? kWhite : kGrey);
    m.helpLine("UP/DOWN=Select option, RETURN/BUTTON1=Proceed, SPACE/BUTTON2=Random, ESC=Exit");
}

// The versus screen: four wrestlers and the World title.
void versusMenu(const MenuCanvas& m) {
    m.lib.draw(m.cr, "gfx/vsBG.png", m.W(400), 300);
    m.lib.draw(m.cr, "gfx/loading.png", m.W(400), 536);
    m.lib.draw(m.cr, "gfx/belt01.png", m.W(400), 300);
    for (int i = 0; i < 4; ++i)
        m.lib.draw(m.cr, "gfx/mystery.png", m.W(100 + 600 * (i % 2)) - 1, (i < 2 ? 139 : 440) - 15);
    m.lib.draw(m.cr, "gfx/vs.png", m.W(400), 278);
    gameText(m.cr, "Loading", m.W(400), 520, 15, rgb(255, 180, 0), false);
    gameText(m.cr, "Loading 3 of 5 characters.", m.W(400), 540, 15, kWhite, false);
}

// The tournament browser.
void careerMenu(const MenuCanvas& m) {
    cairo_t* cr = m.cr;
    m.lib.draw(cr, "gfx/menuBG.png", m.W(400), 300);
    m.lib.draw(cr, "gfx/header5.png", m.W(400), 24);
    m.lib.draw(cr, "gfx/frame6.png", m.W(400), 180);
    m.lib.draw(cr, "gfx/bubble01.png", m.W(540), 60);
    gameText(cr, "The Rumble in the Jungle", m.W(400), 170, 25, rgb(255, 170, 0), true, Face::SansItalic);
    gameText(cr, "Welcome to the tournament! Let's see what you've got.", m.W(540), 59, 15, Rgb{0, 0, 0}, false);
    const double o = 100;
    for (int t = 1; t <= 4; ++t) {
        // Tiers are 200 apart; with o = 100, tier t sits at -225 + 200 * t, so tier 2 is at 175
        // and tier 4 at 575, and these positions are not stretched by W.
        const double px = o - 325 + 200 * (t - 1) + 200;
        m.lib.draw(cr, "gfx/level01.png", px, 353);
        cairo_rectangle(cr, px - 75, 403, 150, 17);
        setColor(cr, rgb(60, 60, 70));
        cairo_fill(cr);
        gameText(cr, "TIER " + std::string(t == 1 ? "I" : t == 2 ? "II" : t == 3 ? "III" : "IV"), px, 414, 15,
                 t == 2 ? rgb(255, 180, 0) : kGrey);
        // Tier t lists the numbers 4t - 3 to 4t, 50 apart from 75 left of its centre: tier 2 shows
        // 5 to 8.
        for (int r = 0; r < 4; ++r) gameText(cr, std::to_string(4 * t - 3 + r), px - 75 + 50 * r, 300, 15, kWhite);
    }
    // This resolves to x = 175, tier 2's position, so the portrait is drawn over that tier's
    // picture.
    m.lib.draw(cr, "gfx/mystery.png", o - 325 + 200 + 200, 353);
    m.lib.draw(cr, "gfx/host.png", m.W(340), 170);
    m.helpLine("LEFT/RIGHT=Browse Tournament, RETURN/BUTTON1=Play, ESC=Exit");
}

struct Menu {
    const char* name;
    void (*draw)(const MenuCanvas& m);
};
// Each name becomes an output file, with "_wide" added for the stretched pass.
const Menu kMenus[] = {{"menu_title", titleMenu},           {"menu_options", optionsMenu},
                       {"menu_select", selectMenu},         {"menu_matchsetup", matchSetupMenu},
                       {"menu_versus", versusMenu},         {"menu_career", careerMenu}};

// Match scenes, 650 x 410.
struct MatchShot {
    const char* name;
    int ring;
    bool cage, cheering, props;
    double cam;
    bool hazards = false;
};
// Only the last shot sets hazards, since the field defaults to false.
const MatchShot kShots[] = {{"match_ring0.png", 0, false, false, true, 271},
                            {"match_ring1_cheer.png", 1, false, true, false, 271},
                            {"match_ring2_cage.png", 2, true, true, true, 271},
                            {"match_ring3_wide.png", 3, false, false, true, 325},
                            {"match_ring4.png", 4, false, true, true, 266},
                            {"match_ring5.png", 5, false, false, false, 271},
                            {"match_hazards.png", 1, false, true, true, 271, true}};

// The match-over panel over a finished match.
bool matchOver(Library& lib, const std::string& out) {
    cairo_t* cr;
    cairo_surface_t* s = canvas(650, 410, cr);
    // Ring style 0 with a cheering crowd and no props; the panel is centred on x 271, the same
    // value as cam, and its rows come from the result_panel constants.
    matchScene(lib, cr, 0, false, true, false, 271);
    namespace rp = result_panel;
    lib.draw(cr, "gfx/winner.png", 271, rp::kCentreY, 0, rp::kWidth);
    lib.draw(cr, "gfx/mystery.png", 271, rp::kPortraitY);
    gameText(cr, "MATCH OVER!", 271, rp::kHeadingY, 20, rgb(255, 0, 0));
    gameText(cr, "Iron Vasko won this contest!", 271, rp::kResultY, 15, Rgb{1, 1, 1});
    gameText(cr, "That belt is my life, nothing is going to get in my way!", 271, rp::kQuoteY, 15, Rgb{0, 0, 0},
             false);
    gameText(cr, "Press RETURN/ESC to proceed.", 271, rp::kPromptY, 15, Rgb{1, 1, 1});
    cairo_destroy(cr);
    return save(s, out + "match_over.png");
}

// Every item and weapon cell on the arena floor, floor line marked.
bool propsSheet(Library& lib, const std::string& out) {
    const char* strips[] = {"items/announce.png", "items/table.png",   "items/glass.png",  "items/trash.png",
                            "items/steps.png",    "items/wire.png",    "items/railing.png", "items/ladder.png",
                            "items/barrel.png",   "items/cart.png",    "items/chair.png",  "items/sign.png",
                            "items/mic.png",      "items/belt01.png",  "items/belt02.png", "items/belt03.png",
                            "items/tnt.png",      "items/tacks.png",   "items/pan.png",    "items/2x4.png",
                            "items/bat.png",      "items/explosion.png", "gfx/blood02.png"};
    const int n = sizeof(strips) / sizeof(strips[0]);
    cairo_t* cr;
    // One 120-high row per strip across 8 cells of 170, so the 23 strips give a 1360 x 2760 sheet.
    cairo_surface_t* s = canvas(8 * 170, n * 120, cr);
    fillVertical(cr, 0, 0, 8 * 170, n * 120, rgb(40, 44, 58), rgb(30, 33, 44));
    for (int i = 0; i < n; ++i) {
        cairo_surface_t* strip = lib.get(strips[i]);
        // A strip that failed to load leaves its row empty, without a floor line.
        if (!strip) continue;
        // The faint yellow line along each row's bottom pixel marks the floor the strip's cells
        // stand on.
        cairo_rectangle(cr, 0, i * 120 + 119, 8 * 170, 1);
        setColor(cr, Rgb{1, 1, 0}, 0.25);
        cairo_fill(cr);
        cairo_set_source_surface(cr, strip, 0, i * 120);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    return save(s, out + "props_sheet.png");
}

}  // namespace

bool writePreviews(const std::string& outFolder) {
    const std::string out = plat::folderPath(outFolder);
    // The previews are drawn from the freshly written pictures, so a failed write stops here
    // before any preview is made.
    if (!makePictures(out + "data/")) return false;
    Library lib(out + "data/");
    bool ok = true;
    cairo_t* cr;
    for (const MatchShot& shot : kShots) {
        cairo_surface_t* s = canvas(650, 410, cr);
        matchScene(lib, cr, shot.ring, shot.cage, shot.cheering, shot.props, shot.cam, shot.hazards);
        cairo_destroy(cr);
        // save() is called before ok is tested, so one failed write does not skip the later ones.
        ok = save(s, out + shot.name) && ok;
    }
    // The first pass writes menu_x.png at 800-wide layout and the second menu_x_wide.png stretched
    // by 1.2.
    for (double wide : {1.0, 1.2}) {
        for (const Menu& menu : kMenus) {
            cairo_surface_t* s = canvas(960, 640, cr);
            menu.draw(MenuCanvas{lib, cr, wide});
            cairo_destroy(cr);
            ok = save(s, out + menu.name + (wide > 1 ? "_wide.png" : ".png")) && ok;
        }
    }
    ok = matchOver(lib, out) && ok;
    ok = propsSheet(lib, out) && ok;
    return ok;
}

}  // namespace pictures
