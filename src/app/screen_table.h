// The game's screens by number: the one place that names every screen's routine, above
// the front end, the match and career mode it reaches into.
#pragma once

#include "shell/dispatcher.h"

const ScreenTable& GameScreens();
