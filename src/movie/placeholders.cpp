// The movie player, until it lands.
#include "shell/screens.h"

int InitMovieModule() { return 0; }
