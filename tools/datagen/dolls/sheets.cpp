// The contact sheets: figures composed from the data folder's strips and frames.txt the
// way the match composes them (offsets from the position point, x negated and cells
// mirrored when facing -x, layer order head, body, legs; the heel's and the bleeding
// faces), so what the sheets show is what the game will draw.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/cairo_png.h"
#include "dolls/card_playback.h"
#include "dolls/cells.h"
#include "dolls/doll_painter.h"
#include "dolls/frame_builder.h"
#include "dolls/dolls.h"
#include "dolls/frame_table.h"
#include "dolls/grapple_keys.h"
#include "platform/files.h"
#include "state/image_catalogue.h"

namespace dolls {
namespace {

// One loaded PNG strip cut into cells of cellW by cellH, numbered row by row with `across` cells
// to a row; a null surface means the file could not be read.
struct Strip {
    cairo_surface_t* surface = nullptr;
    int cellW = 0, cellH = 0, across = 1;
};

// A strip that fails to load is reported and returned with a null surface rather than aborting, so
// drawCell later skips it. `across` is the strip width divided by the cell width, at least 1.
Strip loadStrip(const std::string& path, int cellW, int cellH) {
    Strip s;
    s.surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s.surface) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        cairo_surface_destroy(s.surface);
        s.surface = nullptr;
        return s;
    }
    s.cellW = cellW;
    s.cellH = cellH;
    s.across = std::max(1, cairo_image_surface_get_width(s.surface) / cellW);
    return s;
}

// The cell is centred on (x, y). Example: cellW 40, across 5, cell 7 gives col 2, row 1, and the
// strip's pixel column 80 lands at x - 20. Mirroring scales about (x, y), so the cell flips in
// place.
void drawCell(cairo_t* cr, const Strip& s, int cell, double x, double y, bool mirrored) {
    if (!s.surface) return;
    const int col = cell % s.across, row = cell / s.across;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (mirrored) cairo_scale(cr, -1, 1);
    cairo_set_source_surface(cr, s.surface, -s.cellW / 2.0 - col * s.cellW, -s.cellH / 2.0 - row * s.cellH);
    cairo_rectangle(cr, -s.cellW / 2.0, -s.cellH / 2.0, s.cellW, s.cellH);
    cairo_fill(cr);
    cairo_restore(cr);
}

// heel and bloody stay false from loadCostume and are set afterwards by the caller; compose reads
// them to pick head cells.
struct Costume {
    Strip head, body, legs;
    bool heel = false, bloody = false;
};

Costume loadCostume(const std::string& data, int head, int body, int legs) {
    return {loadStrip(data + dirHead(head), kHeadW, kHeadH), loadStrip(data + dirBody(body), kBodyW, kBodyH),
            loadStrip(data + dirlegs(legs), kLegsW, kLegsH)};
}

// Call once for each loadCostume; the surfaces are destroyed but the pointers are left as they
// were.
void freeCostume(Costume& c) {
    for (Strip* s : {&c.head, &c.body, &c.legs}) {
        if (s->surface) cairo_surface_destroy(s->surface);
    }
}

using Table = std::map<int, FrameValues>;

// A missing file or a line that does not yield all fourteen numbers adds nothing, so an unreadable
// frames.txt gives an empty table. Text after '#' is dropped, and a frame listed twice keeps its
// last line.
Table readTable(const std::string& path) {
    Table t;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream ls(line);
        FrameValues v;
        if (ls >> v.frame >> v.headF >> v.headX >> v.headY >> v.headZ >> v.talk >> v.bodyF >> v.bodyX >> v.bodyY >> v.bodyZ >>
            v.legsF >> v.legsX >> v.legsY >> v.legsZ)
            t[v.frame] = v;
    }
    return t;
}

// One figure to draw: a frame at a point, facing, on a layer, in a slot order.
struct Figure {
    const Costume* costume;
    int frame;
    double x, y;
    int facing;
    // Base layer; each part adds its own z from the table before sorting.
    int layer;
    // Breaks ties between figures on the same layer: the lower slot is drawn first, so it ends up
    // underneath.
    int slot;
};

// Draws figures as the match does: layer by layer, within a layer slot by slot, head then
// body then legs.
void compose(cairo_t* cr, const Table& table, const std::vector<Figure>& figures) {
    struct Part {
        int layer, slot, order;
        const Strip* strip;
        int cell;
        double x, y;
        bool mirrored;
    };
    std::vector<Part> parts;
    for (const Figure& f : figures) {
        // A frame missing from the table still draws, with a default-constructed FrameValues.
        FrameValues v;
        auto it = table.find(f.frame);
        if (it != table.end()) v = it->second;
        // Any facing other than 0 negates the x offsets, but only facing 1 mirrors the cells.
        // Example: at x = 100 facing 1, a headX of 5 puts the mirrored head at 95.
        const double s = f.facing == 0 ? 1 : -1;
        // A talking frame always shows head cell 0. The heel shift applies only below kHeelFaces,
        // so a face already in the heel's range is not shifted twice. Blood then adds kHeadFaces
        // on top of either.
        int headCell = v.talk ? 0 : v.headF;
        if (f.costume->heel && headCell < kHeelFaces) headCell += kHeelFaces;
        if (f.costume->bloody) headCell += kHeadFaces;
        const bool m = f.facing == 1;
        parts.push_back({f.layer + v.headZ, f.slot, 0, &f.costume->head, headCell, f.x + s * v.headX, f.y + v.headY, m});
        parts.push_back({f.layer + v.bodyZ, f.slot, 1, &f.costume->body, v.bodyF, f.x + s * v.bodyX, f.y + v.bodyY, m});
        // Frames whose legs number is past kLastLegsCell draw no legs at all.
        if (v.legsF <= kLastLegsCell)
            parts.push_back({f.layer + v.legsZ, f.slot, 2, &f.costume->legs, v.legsF, f.x + s * v.legsX, f.y + v.legsY, m});
    }
    // stable_sort keeps parts that tie on all three keys in the order their figures were passed
    // in.
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.slot != b.slot) return a.slot < b.slot;
        return a.order < b.order;
    });
    for (const Part& p : parts) drawCell(cr, *p.strip, p.cell, p.x, p.y, p.mirrored);
}

// A contact sheet on white, saved and let go by finishSheet.
struct Sheet {
    cairo_surface_t* surface;
    cairo_t* cr;
};

Sheet blankSheet(int w, int h) {
    // RGB24 has no alpha, so the white paint is the sheet's final background.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    return {s, cr};
}

// Prints the path whether or not the write worked, then destroys both the context and the surface;
// the Sheet must not be used afterwards.
bool finishSheet(const Sheet& sheet, const std::string& path) {
    const bool ok = datagen::writePng(sheet.surface, path);
    std::printf("%s\n", path.c_str());
    cairo_destroy(sheet.cr);
    cairo_surface_destroy(sheet.surface);
    return ok;
}

void label(cairo_t* cr, double x, double y, const std::string& text, double size = 11) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void panelBackground(cairo_t* cr, double x, double y, double w, double h, double px, double py) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source_rgb(cr, 0.86, 0.88, 0.90);
    cairo_fill(cr);
    // The floor line a standing wrestler's soles touch, and the position point.
    cairo_set_source_rgb(cr, 0.66, 0.70, 0.76);
    // The band runs from 60 below the position point to the panel's bottom edge, so its height is
    // whatever is left of the panel below the floor line.
    cairo_rectangle(cr, x, py + 60, w, y + h - py - 60);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.9, 0.2, 0.2);
    // Two 5-pixel bars make a small red cross centred on the position point.
    cairo_rectangle(cr, px - 2, py - 0.5, 5, 1);
    cairo_rectangle(cr, px - 0.5, py - 2, 1, 5);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.55, 0.57, 0.6);
    cairo_set_line_width(cr, 1);
    // The half-pixel inset keeps the 1-pixel border on whole pixels and inside the panel.
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    cairo_stroke(cr);
}

// Every defined frame, a hundred to a sheet, with one costume.
bool frameSheets(const Table& table, const Costume& c, int facing, const std::string& prefix, const std::string& out) {
    const std::vector<int>& frames = definedFrames();
    // Each panel's position point sits at its horizontal middle and 105 down, leaving room for the
    // head above and the floor band below.
    const int cols = 10, rows = 10, pw = 150, ph = 190;
    bool ok = true;
    for (std::size_t first = 0; first < frames.size(); first += cols * rows) {
        const Sheet sheet = blankSheet(cols * pw, rows * ph);
        cairo_t* cr = sheet.cr;
        for (std::size_t i = first; i < std::min(frames.size(), first + cols * rows); ++i) {
            const int k = static_cast<int>(i - first);
            const double x = (k % cols) * pw, y = (k / cols) * ph;
            const double px = x + pw / 2.0, py = y + 105;
            panelBackground(cr, x, y, pw, ph, px, py);
            compose(cr, table, {{&c, frames[i], px, py, facing, 300, 1}});
            label(cr, x + 4, y + 13, std::to_string(frames[i]));
        }
        char name[64];
        // Each sheet is named after the first frame on it, zero-padded to four digits; for
        // example, frame 7 gives prefix_0007.png.
        std::snprintf(name, sizeof name, "%s_%04d.png", prefix.c_str(), frames[first]);
        // finishSheet comes before `&& ok` so every sheet is still written and freed after an
        // earlier failure.
        ok = finishSheet(sheet, out + name) && ok;
    }
    return ok;
}

// Two figures together: attacker and victim.
struct Scene {
    std::string title;
    KeyPose a, v;
};

std::vector<std::vector<Scene>> pairRows() {
    std::vector<std::vector<Scene>> rows;
    int current = -1;
    for (const GrappleKey& k : grappleKeys()) {
        // A new row starts whenever the move differs from the previous key's, so keys of one move
        // that are not adjacent would split into separate rows.
        if (k.move != current) rows.emplace_back(), current = k.move;
        rows.back().push_back({std::to_string(k.move) + " t>" + std::to_string(k.tick), k.attacker, k.victim});
    }
    // Pins, ground strikes and the ground grapple beside a lying man; the pinner lies 10
    // behind the pinned man's back.
    std::vector<Scene> pinRow, crushRow, standRow;
    for (int f : {470, 471, 472, 473, 474, 475, 476, 477, 479, 480, 481, 482, 483, 484, 485, 486})
        pinRow.push_back({"pin " + std::to_string(f), {f, -10, 2, 0, 0}, {450, 0, 0, 0, 0}});
    pinRow.push_back({"ref 491", {491, -40, -4, 0, 0}, {450, 0, 0, 0, 0}});
    pinRow.push_back({"ref 492", {492, -40, -4, 0, 0}, {450, 0, 0, 0, 0}});
    for (int f : {99, 104, 124, 146, 230}) crushRow.push_back({"stomp " + std::to_string(f), {f, -25, -2, 1, 0}, {370, 0, 0, 0, 0}});
    for (int f : {1, 50, 60, 403, 405}) crushRow.push_back({"stamp " + std::to_string(f), {f, -25, -2, 1, 0}, {370, 0, 0, 0, 0}});
    for (int f : {173, 174, 176, 263, 264, 265, 266, 268, 269, 272, 290, 291, 292, 293, 295, 296, 400, 475, 490})
        crushRow.push_back({"crush " + std::to_string(f), {f, -20, 2, 1, 0}, {370, 0, 0, 0, 0}});
    standRow.push_back({"lock-up", {700, 0, 0, 0, 0}, {710, 30, 0, 0, 1}});
    standRow.push_back({"shuffle", {701, 0, 0, 0, 0}, {711, 30, 0, 0, 1}});
    standRow.push_back({"punch", {200, 0, 0, 0, 0}, {349, 40, 0, 0, 1}});
    standRow.push_back({"long jab", {202, 0, 0, 0, 0}, {300, 50, 0, 0, 1}});
    standRow.push_back({"kick", {220, 0, 0, 0, 0}, {302, 55, 0, 0, 1}});
    standRow.push_back({"break", {60, 0, 0, 0, 0}, {306, 30, 0, 0, 1}});
    standRow.push_back({"chair", {283, 0, 0, 0, 0}, {315, 50, 0, 0, 1}});
    standRow.push_back({"head grab", {950, -30, 0, 0, 0}, {954, 0, 0, 0, 0}});
    standRow.push_back({"legs grab", {950, 40, 0, 0, 1}, {956, 0, 0, 0, 0}});
    standRow.push_back({"reach", {401, -30, 0, 0, 0}, {370, 0, 0, 0, 0}});
    standRow.push_back({"weapon blow", {508, -25, -2, 1, 0}, {370, 0, 0, 0, 0}});
    // The rows are appended in the order standing, pin, then crush, after all the grapple rows.
    rows.push_back(standRow);
    rows.push_back(pinRow);
    rows.push_back(crushRow);
    return rows;
}

bool pairSheets(const Table& table, const Costume& a, const Costume& v, const std::string& out) {
    const std::vector<std::vector<Scene>> rows = pairRows();
    const int pw = 230, ph = 250, rowsPerSheet = 8, cols = 12;
    bool ok = true;
    int sheetNumber = 0;
    // Long rows wrap onto further lines.
    std::vector<std::vector<Scene>> lines;
    for (const auto& r : rows) {
        // Example: a row of 30 scenes becomes three lines of 12, 12 and 6.
        for (std::size_t i = 0; i < r.size(); i += cols)
            lines.emplace_back(r.begin() + static_cast<long>(i), r.begin() + static_cast<long>(std::min(r.size(), i + cols)));
    }
    for (std::size_t first = 0; first < lines.size(); first += rowsPerSheet, ++sheetNumber) {
        // The last sheet holds only the lines left over, so it can be shorter than eight panels
        // tall.
        const int n = static_cast<int>(std::min<std::size_t>(rowsPerSheet, lines.size() - first));
        const Sheet sheet = blankSheet(cols * pw, n * ph);
        cairo_t* cr = sheet.cr;
        for (int r = 0; r < n; ++r) {
            const auto& line = lines[first + static_cast<std::size_t>(r)];
            for (std::size_t i = 0; i < line.size(); ++i) {
                const double x = static_cast<double>(i) * pw, y = r * ph;
                // The position point is 10 left of the panel's middle and 170 down; scene offsets
                // are added to it.
                const double px = x + pw / 2.0 - 10, py = y + 170;
                panelBackground(cr, x, y, pw, ph, px, py);
                const Scene& sc = line[i];
                // The attacker takes slot 1 and the victim slot 2, so on equal layers the victim
                // is drawn over the attacker.
                compose(cr, table,
                        {{&a, sc.a.frame, px + sc.a.x, py + sc.a.y, sc.a.facing, 300 + sc.a.layer, 1},
                         {&v, sc.v.frame, px + sc.v.x, py + sc.v.y, sc.v.facing, 300 + sc.v.layer, 2}});
                label(cr, x + 4, y + 13,
                      sc.title + "  " + std::to_string(sc.a.frame) + "/" + std::to_string(sc.v.frame));
            }
        }
        char name[64];
        std::snprintf(name, sizeof name, "pairs_%02d.png", sheetNumber);
        ok = finishSheet(sheet, out + name) && ok;
    }
    return ok;
}

// Which moves show each frame, a line a frame: a frame redrawn for one move changes all of
// them.
void writeFrameUsers(const std::vector<PlayedMove>& played, const std::string& path) {
    std::map<int, std::set<int>> users;
    for (const PlayedMove& m : played)
        for (const PlayedTick& t : m.ticks) users[t.attacker.frame].insert(m.move), users[t.victim.frame].insert(m.move);
    std::FILE* f = std::fopen(path.c_str(), "w");
    // If the file cannot be opened, nothing is written and no error is reported.
    if (!f) return;
    for (const auto& [frame, moves] : users) {
        std::fprintf(f, "%d:", frame);
        for (int m : moves) std::fprintf(f, " %d", m);
        std::fprintf(f, "\n");
    }
    std::fclose(f);
}

// One move played out, a figure pair every few ticks, the camera fixed on the ring.
bool cardSheet(const Table& table, const Costume& a, const Costume& v, const PlayedMove& m, const std::string& out) {
    constexpr int kEvery = 3, cols = 12, ph = 180;
    constexpr double kFigureRoom = 160;   // a figure's width, and a little
    constexpr double kFeetRoom = 50;   // below the floor line, for the labels' sake
    std::vector<const PlayedTick*> shown;
    for (const PlayedTick& t : m.ticks)
        if (t.tick % kEvery == 1 || &t == &m.ticks.back()) shown.push_back(&t);
    // Returning here also guards the front() call below against a move with no ticks.
    if (shown.empty()) return true;
    // The range covers every tick, not just the shown ones, so the camera stays put across the
    // sheet.
    double low = m.ticks.front().attacker.x, high = low;
    for (const PlayedTick& t : m.ticks)
        for (float x : {t.attacker.x, t.victim.x}) low = std::min<double>(low, x), high = std::max<double>(high, x);
    const double centre = (low + high) / 2;
    // Example: x from 100 to 260 gives a range of 160, pw 320 and centre 180. A move that never
    // moves still gets at least 180.
    const int pw = static_cast<int>(std::max(kFigureRoom + 20, high - low + kFigureRoom));
    const int rows = static_cast<int>((shown.size() + cols - 1) / cols);
    const Sheet sheet = blankSheet(cols * pw, rows * ph);
    cairo_t* cr = sheet.cr;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const PlayedTick& t = *shown[i];
        const double x = static_cast<double>(i % cols) * pw, y = static_cast<double>(i / cols) * ph;
        const double px = x + pw / 2.0, py = y + ph - kFloor - kFeetRoom + 30;
        panelBackground(cr, x, y, pw, ph, px, py);
        cairo_save(cr);
        cairo_rectangle(cr, x, y, pw, ph);
        // The clip stops a figure that strays past its panel from drawing over a neighbour.
        cairo_clip(cr);
        auto at = [&](const Costume* c, const PlayedFigure& f, int slot) {
            // Played layers are used as they come, without the 300 base the other sheets add.
            return Figure{c, f.frame, px + f.x - centre, py + f.y - kPlayedDepth, f.facing, f.layer, slot};
        };
        // Here the victim is slot 1 and the attacker slot 2, so the attacker wins ties, the
        // reverse of pairSheets.
        compose(cr, table, {at(&v, t.victim, 1), at(&a, t.attacker, 2)});
        cairo_restore(cr);
        label(cr, x + 4, y + 13,
              "t" + std::to_string(t.tick) + "  " + std::to_string(t.attacker.frame) + "/" +
                  std::to_string(t.victim.frame), 10);
    }
    char name[64];
    // For example, move 42, a hold, starting at facing 1, gives cards/hold042_1.png.
    std::snprintf(name, sizeof name, "cards/%s%03d_%d.png", m.hold ? "hold" : "card", m.move, m.facing);
    return finishSheet(sheet, out + name);
}

// Every card and hold as the game plays it, one sheet per move and starting facing.
bool cardSheets(const Table& table, const Costume& a, const Costume& v, const std::string& out,
                const std::vector<int>& onlyMoves) {
    bool ok = plat::makeFolders(out + "cards/");
    const std::vector<PlayedMove> played = playEveryMove();
    // The usage list is written from every played move, even when onlyMoves narrows which sheets
    // are drawn.
    writeFrameUsers(played, out + "cards/frame_users.txt");
    for (const PlayedMove& m : played) {
        if (!onlyMoves.empty() && std::find(onlyMoves.begin(), onlyMoves.end(), m.move) == onlyMoves.end()) continue;
        ok = cardSheet(table, a, v, m, out) && ok;
    }
    return ok;
}

// The costumes side by side: every head, body and legs number in its standing frame.
bool costumeSheet(const std::string& data, const Table& table, const std::string& out) {
    const int cols = 17, pw = 90, ph = 150;
    const int count = kHeadCount;
    const int rows = (count + cols - 1) / cols;
    const Sheet sheet = blankSheet(cols * pw, rows * ph);
    cairo_t* cr = sheet.cr;
    for (int n = 1; n <= count; ++n) {
        // Bodies and legs are clamped to their own counts, so heads past kBodyCount or kLegsCount
        // reuse the last body or legs.
        Costume c = loadCostume(data, n, std::min(n, kBodyCount), std::min(n, kLegsCount));
        const double x = ((n - 1) % cols) * pw, y = ((n - 1) / cols) * ph;
        panelBackground(cr, x, y, pw, ph, x + pw / 2.0, y + 75);
        // Frame 1 is drawn with the position point at the same spot as the panel's cross, facing
        // +x.
        compose(cr, table, {{&c, 1, x + pw / 2.0, y + 75, 0, 300, 1}});
        label(cr, x + 3, y + 12, std::to_string(n));
        // Each costume is loaded and freed inside the loop, so only one panel's strips are held at
        // a time.
        freeCostume(c);
    }
    return finishSheet(sheet, out + "costumes.png");
}

}  // namespace

int writeSheets(const std::string& dataFolder, const std::string& outFolder, const std::vector<int>& onlyMoves) {
    const std::string data = plat::folderPath(dataFolder), out = plat::folderPath(outFolder);
    // Both early returns happen before any costume is loaded, so nothing is left to free.
    if (!plat::makeFolders(out)) {
        std::fprintf(stderr, "cannot create %s\n", out.c_str());
        return 1;
    }
    std::printf("cells drawn beyond their edges:\n");
    // The overflowing cells are listed even when the run is limited to chosen moves.
    for (const std::string& line : overflowingCells()) std::printf("  %s\n", line.c_str());
    const Table table = readTable(data + "frames.txt");
    if (table.empty()) {
        std::fprintf(stderr, "no frames in %sframes.txt\n", data.c_str());
        return 1;
    }
    Costume one = loadCostume(data, 1, 1, 1);
    Costume attacker = loadCostume(data, 11, 11, 11);
    Costume victim = loadCostume(data, 29, 24, 24);
    // Facing +x in plain faces, and facing -x as a bleeding heel: the mirrored cells, the
    // heel's faces (+3) and the bloody faces (+26).
    Costume heel = loadCostume(data, 45, 30, 30);
    // Only this costume turns on the heel and bloody head cells in compose.
    heel.heel = heel.bloody = true;
    bool ok = true;
    // With a move list given, only those moves' card sheets are drawn.
    if (onlyMoves.empty()) {
        ok = frameSheets(table, one, 0, "frames", out) && ok;
        ok = frameSheets(table, heel, 1, "mirrored", out) && ok;
        ok = pairSheets(table, attacker, victim, out) && ok;
        ok = costumeSheet(data, table, out) && ok;
    }
    ok = cardSheets(table, attacker, victim, out, onlyMoves) && ok;
    freeCostume(one);
    freeCostume(heel);
    freeCostume(attacker);
    freeCostume(victim);
    // Any sheet that failed to write makes the exit status 1, but every other sheet is still
    // produced.
    return ok ? 0 : 1;
}

}  // namespace dolls
