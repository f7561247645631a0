// The data generator: writes the whole data folder and the template user folder. Its
// output is deterministic: the same program writes the same bytes.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dolls/dolls.h"
#include "dolls/frame_table.h"
#include "pictures/pictures.h"
#include "movies/movie_files.h"
#include "platform/files.h"
#include "sounds/sound_files.h"
#include "template/template_folder.h"

namespace {

constexpr const char* kUsage =
    "usage: kestrova_datagen OUTPUT_FOLDER\n"
    "         writes the data folder and the template user folder\n"
    "       kestrova_datagen --preview FOLDER\n"
    "         mock screens composed from the pictures\n"
    "       kestrova_datagen --sheets DATA_FOLDER SHEET_FOLDER [MOVE...]\n"
    "         the dolls' contact sheets, and every card and hold played out under cards/;\n"
    "         given move numbers, only theirs\n"
    "       kestrova_datagen --frames FILE\n"
    "         only the frame-composition table\n";

struct Step {
    const char* what;
    bool (*make)(const std::string& dataFolder);
};

// The template comes last: it is written through the game's own file code and needs
// nothing else, but a failure there should not hide a failure in the media above it.
const Step kSteps[] = {
    {"pictures", [](const std::string& out) { return pictures::makePictures(out); }},
    {"paper dolls", [](const std::string& out) { return dolls::writeDolls(out); }},
    {"sounds and music", [](const std::string& out) { return sounds::writeGameSounds(out); }},
    {"movies", [](const std::string& out) { return movies::writeGameMovies(out); }},
    {"template user folder", [](const std::string& out) { return WriteTemplateFolder(out + "template/"); }},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--preview") return pictures::writePreviews(argv[2]) ? 0 : 1;
    if (argc >= 4 && std::string(argv[1]) == "--sheets") {
        std::vector<int> moves;
        for (int i = 4; i < argc; ++i) moves.push_back(std::atoi(argv[i]));
        return dolls::writeSheets(argv[2], argv[3], moves);
    }
    if (argc == 3 && std::string(argv[1]) == "--frames") return dolls::writeFrameTable(argv[2]) ? 0 : 1;
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // An option it does not know is never taken for a folder to fill.
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string out = plat::folderPath(argv[1]);
    for (const char* sub : {"music", "sfx", "gfx", "arena", "items", "chars/heads", "chars/bodies", "chars/legs",
                            "template"}) {
        if (!plat::makeFolders(out + sub)) {
            std::fprintf(stderr, "cannot create %s%s\n", out.c_str(), sub);
            return 1;
        }
    }
    for (const Step& step : kSteps) {
        if (!step.make(out)) {
            std::fprintf(stderr, "kestrova_datagen: the %s could not be made\n", step.what);
            return 1;
        }
    }
    return 0;
}
