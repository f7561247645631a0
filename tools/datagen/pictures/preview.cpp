// Mock screens composed from the generated pictures, placed where the game's screens
// draw them, so that a developer can look at the pictures in context:
//   kestrova_datagen --preview FOLDER
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "common/cairo_png.h"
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
    explicit Library(const std::string& folder) : folder_(folder) {}
    ~Library() {
        for (auto& [name, surface] : loaded_) cairo_surface_destroy(surface);
    }
    cairo_surface_t* get(const std::string& file) {
        auto it = loaded_.find(file);
        if (it != loaded_.end()) return it->second;
        cairo_surface_t* s = cairo_image_surface_create_from_png((folder_ + file).c_str());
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
        cairo_surface_t* s = get(file);
        if (!s) return;
        const int w = cellW > 0 ? cellW : cairo_image_surface_get_width(s);
        const int h = cairo_image_surface_get_height(s);
        cairo_save(cr);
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

void outlineText(cairo_t* cr, const std::string& s, double x, double y, double size, Rgb c) {
    TextStyle t;
    t.size = size;
    t.fill = c;
    t.outlineWidth = 1;
    drawText(cr, s, x, y, t);
}

Look wrestlerLook(int i) {
    Look l;
    l.skin = palette::skins[(i * 2) % 5];
    l.top = l.skin;
    const Rgb trunks[] = {palette::crimson, rgb(30, 60, 170), rgb(20, 20, 20), rgb(230, 180, 40), rgb(40, 140, 80)};
    l.trunks = trunks[i % 5];
    l.legs = i % 2 ? l.skin : shade(l.trunks, 0.8);
    l.boots = i % 3 ? rgb(20, 20, 24) : rgb(220, 220, 220);
    l.hair = i % 2 ? rgb(30, 20, 15) : rgb(160, 110, 40);
    return l;
}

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
    drawFigure(cr, cam + worldX, depth + 60, 116, facing, pose, look);
    // health bar as the match draws it
    const double x0 = cam + worldX - 25;
    cairo_rectangle(cr, x0, depth - 60, 50, 5);
    setColor(cr, rgb(0, 130, 0));
    cairo_fill(cr);
    cairo_rectangle(cr, x0 + 1, depth - 59, 46, 3);
    setColor(cr, rgb(0, 200, 0));
    cairo_fill(cr);
}

struct Prop {
    double x, y;
    const char* file;
    int cell;
    bool item;
};

void matchScene(Library& lib, cairo_t* cr, int ringStyle, bool cage, bool cheering, bool props, double cam) {
    setColor(cr, Rgb{0, 0, 0});
    cairo_paint(cr);
    const int cell = cheering ? 1 : 0;
    lib.draw(cr, "arena/ground.png", cam, 300);
    const std::string n = "0" + std::to_string(ringStyle);
    // the depth-ordered pass, with the scenery at its layers
    struct Slot {
        double x, depth;
        int facing;
        Pose pose;
        Look look;
    };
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
        if (layer == 120) lib.draw(cr, "arena/crowd01.png", cam, 94, cell, 740);
        if (layer == 155) {
            lib.draw(cr, "arena/crowd02.png", cam + 220, 130, cell, 200);
            lib.draw(cr, "arena/crowd03.png", cam - 220, 130, cell, 200);
        }
        if (layer == 165) lib.draw(cr, "arena/ring" + n + ".png", cam, 232.5);
        if (layer == 168 && props)
            for (const Prop& p : propList)
                if (!p.item) lib.draw(cr, p.file, cam + p.x, p.y, p.cell, 170);
        if (layer == 168) lib.draw(cr, "gfx/blood02.png", cam - 40, 258, 0, 85, 0.9);
        if (layer == 400) lib.draw(cr, "arena/ropes" + n + ".png", cam, 232.5);
        if (layer == 405 && cage) lib.draw(cr, "arena/cage.png", cam - 2, 170);
    }
    gameText(cr, "3 : 07", cam, 8, 15, Rgb{1, 1, 1});
}

bool save(cairo_surface_t* s, const std::string& path) {
    const bool ok = datagen::writePng(s, path);
    cairo_surface_destroy(s);
    return ok;
}

cairo_surface_t* canvas(int w, int h, cairo_t*& cr) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(s);
    return s;
}

}  // namespace

bool writePreviews(const std::string& outFolder) {
    std::string out = outFolder;
    if (out.back() != '/') out += '/';
    if (!makePictures(out + "data/")) return false;
    Library lib(out + "data/");
    bool ok = true;
    cairo_t* cr;
    // match scenes, 650 x 410
    struct MatchShot {
        const char* name;
        int ring;
        bool cage, cheering, props;
        double cam;
    };
    const MatchShot shots[] = {{"match_ring0.png", 0, false, false, true, 271},
                               {"match_ring1_cheer.png", 1, false, true, false, 271},
                               {"match_ring2_cage.png", 2, true, true, true, 271},
                               {"match_ring3_wide.png", 3, false, false, true, 325},
                               {"match_ring4.png", 4, false, true, true, 266},
                               {"match_ring5.png", 5, false, false, false, 271}};
    for (const MatchShot& shot : shots) {
        cairo_surface_t* s = canvas(650, 410, cr);
        matchScene(lib, cr, shot.ring, shot.cage, shot.cheering, shot.props, shot.cam);
        cairo_destroy(cr);
        ok = save(s, out + shot.name) && ok;
    }
    // every item and weapon cell on the arena floor, floor line marked
    {
        const char* strips[] = {"items/announce.png", "items/table.png",   "items/glass.png",  "items/trash.png",
                                "items/steps.png",    "items/wire.png",    "items/railing.png", "items/ladder.png",
                                "items/barrel.png",   "items/cart.png",    "items/chair.png",  "items/sign.png",
                                "items/mic.png",      "items/belt01.png",  "items/belt02.png", "items/belt03.png",
                                "items/tnt.png",      "items/tacks.png",   "items/pan.png",    "items/2x4.png",
                                "items/bat.png",      "items/explosion.png", "gfx/blood02.png"};
        const int n = sizeof(strips) / sizeof(strips[0]);
        cairo_surface_t* s = canvas(8 * 170, n * 120, cr);
        fillVertical(cr, 0, 0, 8 * 170, n * 120, rgb(40, 44, 58), rgb(30, 33, 44));
        for (int i = 0; i < n; ++i) {
            cairo_surface_t* strip = lib.get(strips[i]);
            if (!strip) continue;
            cairo_rectangle(cr, 0, i * 120 + 119, 8 * 170, 1);
            setColor(cr, Rgb{1, 1, 0}, 0.25);
            cairo_fill(cr);
            cairo_set_source_surface(cr, strip, 0, i * 120);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        ok = save(s, out + "props_sheet.png") && ok;
    }
    return ok;
}

}  // namespace pictures
