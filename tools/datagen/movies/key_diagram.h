// The keyboard as the tutorial shows it: the six command keys in their places on the
// keyboard, the arrow keys, and captions with keys drawn as little keycaps.
#pragma once

#include <string>

#include "movies/stage.h"

namespace movies {

// `lit` names the keys lit up now: the letters A S D Z X C and < > ^ v for the
// arrows. `labels` 0..1 fades in the name of each key's command.
void keyDiagram(Painter& p, double x, double y, const std::string& lit, double labels);
// A line of text in which [A] or [<] is drawn as a keycap; centred on cx.
void captionLine(Painter& p, const char* text, double cx, double baseline, double size, double alpha);

}  // namespace movies
