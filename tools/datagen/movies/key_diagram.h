// The keyboard as the tutorial shows it: the six command keys in their places on the
// keyboard, the arrow keys, and captions with keys drawn as little keycaps.
#pragma once

#include <string>

#include "movies/stage.h"
#include "state/default_controls.h"

namespace movies {

// The mark by which `lit` names a command's default key.
char keyMark(const DefaultControl& control);
// `lit` names the keys lit up now: the commands' keys by keyMark and < > ^ v for the
// arrows. `labels` 0..1 fades in the name of each key's command.
void keyDiagram(Painter& p, double x, double y, const std::string& lit, double labels);
// A line of text in which [<] (an arrow) or [Punch] (a command, by the name the diagram
// gives it) is drawn as the keycap of that key; centred on cx. A key the diagram does not
// have stops the generator.
void captionLine(Painter& p, const char* text, double cx, double baseline, double size, double alpha);

}  // namespace movies
