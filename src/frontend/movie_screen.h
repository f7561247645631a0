// The loop the intro, the tutorial and the end credits share: a movie from the data
// folder played over the whole canvas, one shown frame per pass, until it is done.
#pragma once

#include <functional>
#include <string>

class TQuickTime;

// Skip times, in movie time units (1/600 s): both lie past the end of their movies, so
// a skip ends the movie on the pass it was asked for.
constexpr int kIntroSkipTime = 20000;
constexpr int kTutorialSkipTime = 40000;

// The canvas maps onto the window by its height, so a 960-wide movie on the menus' canvas
// would lose its right edge in the 800-wide window. While a movie plays the canvas is
// made tall enough for the whole width to show, and the movie sits in its middle.
struct MovieView {
    int canvasHeight;
    int x, y;   // where the movie's top-left corner sits on that canvas
};
MovieView FitMovie();

enum class MovieScreenEnd { Played, Quit, NotLoaded };
enum class MoviePass { Go, Quit };

// Plays appData + file with `movie`. After each shown frame `tests` (may be empty)
// runs the screen's own skip and quit tests; MoviePass::Quit leaves at once. The loop
// also ends once the movie's length (and a little) has passed, so a movie that never
// reports its end cannot hold the game. The movie is closed and the image released
// before this returns: nothing of it (decoder, picture buffer, sound, the movie
// libraries) outlives the screen.
MovieScreenEnd PlayMovieScreen(TQuickTime& movie, const std::string& file,
                               const std::function<MoviePass(TQuickTime&)>& tests);

// Q held with a Super (command) key.
bool QuitKeysHeld();

// A movie the game cannot start without: "error" on standard output, and the program
// ends at once.
[[noreturn]] void MovieNotLoaded();
