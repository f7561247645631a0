// The data generator: writes the whole data folder and the template user folder.
//   kestrova_datagen OUTPUT_FOLDER
// Its output is deterministic: the same program writes the same bytes.
#include <cstdio>
#include <string>

#include "platform/files.h"
#include "movies/movie_files.h"
#include "sounds/sound_files.h"
#include "template/template_folder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestrova_datagen OUTPUT_FOLDER\n");
        return 2;
    }
    std::string out = argv[1];
    if (out.back() != '/') out += '/';
    for (const char* sub : {"music", "sfx", "gfx", "arena", "items", "chars/heads", "chars/bodies", "chars/legs",
                            "template"}) {
        if (!plat::makeFolders(out + sub)) {
            std::fprintf(stderr, "cannot create %s%s\n", out.c_str(), sub);
            return 1;
        }
    }
    if (!WriteTemplateFolder(out + "template/")) return 1;
    if (!sounds::writeGameSounds(out)) return 1;
    if (!movies::writeGameMovies(out)) return 1;
    return 0;
}
