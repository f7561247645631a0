#include "match/draw/pause_plate.h"

#include "match/draw/camera.h"
#include "match/draw/plate.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/outline.h"

namespace {

// The pause overlay's lines, on one dark plate: they stand where the wrestlers' labels
// are, over the middle of the ring.
struct PauseLine {
    const char* text;
    const plat::Font* font;
    int y, r, g, b;
};
const PauseLine kPauseLines[] = {
    {"PAUSED", &font3, 185, 200, 0, 200},
    {"Press P to resume play", &font1, 205, 255, 255, 255},
    {"Press ESC to quit match", &font1, 230, 200, 200, 200},
};
constexpr PlateMargin kPausePlate{12, 4};
// Unlike the running lines' plates, this one hides what is under it: the labels over the
// men, drawn before it, read through a dimmed plate across its words.
constexpr float kPausePlateAlpha = 1.0f;

}  // namespace

LabelBox PausePlateBox() {
    const int x = ViewCentreX();
    LabelBox plate;
    for (const PauseLine& l : kPauseLines) {
        setfont(*l.font);
        plate = plate.united(PlateBox(l.text, x, l.y, kPausePlate));
    }
    setfont(font1);
    return plate;
}

void DrawPausePlate() {
    Plate(PausePlateBox(), kPausePlateAlpha);
    const int x = ViewCentreX();
    for (const PauseLine& l : kPauseLines) {
        setfont(*l.font);
        Outline(l.text, x, l.y, 0, 0, 0, l.r, l.g, l.b);
    }
    setfont(font1);
}
