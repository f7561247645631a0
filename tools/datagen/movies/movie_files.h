// The three movies of the data folder: the intro with its own soundtrack and the title
// card, the tutorial, and the end credits.
#pragma once

#include <string>

#include "movies/movie_render.h"

namespace movies {

MovieScript introMovie();
MovieScript tutorialMovie();
MovieScript creditsMovie();

// Writes intro.mov, tutorial.mov and end.mov into dataFolder (which ends with '/').
bool writeGameMovies(const std::string& dataFolder);

}  // namespace movies
