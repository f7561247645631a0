// The data generator: writes the whole data folder and the template user folder.
//   kestrova_datagen OUTPUT_FOLDER
//   kestrova_datagen --preview FOLDER   (mock screens composed from the pictures)
// Its output is deterministic: the same program writes the same bytes.
#include <cstdio>
#include <string>

#include "pictures/pictures.h"
#include "platform/files.h"
#include "template/template_folder.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--preview") return pictures::writePreviews(argv[2]) ? 0 : 1;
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
    if (!pictures::makePictures(out)) return 1;
    if (!WriteTemplateFolder(out + "template/")) return 1;
    return 0;
}
