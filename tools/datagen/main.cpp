// The data generator: writes the whole data folder and the template user folder. Its
// output is deterministic: the same program writes the same bytes.
#include <cstdio>
#include <string>

#include "dolls/dolls.h"
#include "dolls/frame_table.h"
#include "pictures/pictures.h"
#include "movies/movie_files.h"
#include "platform/files.h"
#include "shell/command_line.h"
#include "sounds/sound_files.h"
#include "template/template_folder.h"

namespace {

// Exactly one of these three must be non-empty after parsing; main refuses any other mix.
std::string g_output, g_previewFolder, g_frameFile;

// Stores the value and returns an empty string for every input. Each option's callback hands that
// back to the command-line reader.
std::string keep(std::string& into, const std::string& value) {
    into = value;
    return {};
}

constexpr CommandOption kOptions[] = {
    {"--preview", "FOLDER", "draw the pictures into FOLDER/data/ and compose mock screens from them",
     [](const std::string& v) { return keep(g_previewFolder, v); }},
    {"--frames", "FILE", "write only the frame-composition table",
     [](const std::string& v) { return keep(g_frameFile, v); }},
};

// The positional OUTPUT_FOLDER reaches g_output through the last callback.
const CommandLine kLine{
    "kestrova_datagen",
    "Writes the data folder (pictures, paper dolls, sounds, movies) and the template user\n"
    "folder into OUTPUT_FOLDER, the same bytes every time; the build runs it.\n",
    kOptions,
    "The dolls' contact sheets are kestrova_sheets'.\n",
    "[OUTPUT_FOLDER]",
    0,
    1,
    [](const std::string& v) { return keep(g_output, v); },
    false,
};

// what names the step in the failure message; make gets the data folder and returns false on
// failure.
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
    // When ReadCommandLine yields an exit code, main returns it before doing any work.
    if (const auto exit = ReadCommandLine(kLine, argc, argv)) return *exit;
    // Counts the non-empty modes. For example, OUTPUT_FOLDER plus --frames gives 2 and none gives
    // 0; both are refused.
    if (int(!g_output.empty()) + int(!g_previewFolder.empty()) + int(!g_frameFile.empty()) != 1)
        return RefuseCommandLine(kLine, "expects one of OUTPUT_FOLDER, --preview FOLDER and --frames FILE");
    // The preview and frame-table modes skip the folder setup and every step below.
    if (!g_previewFolder.empty()) return pictures::writePreviews(g_previewFolder) ? 0 : 1;
    if (!g_frameFile.empty()) return dolls::writeFrameTable(g_frameFile) ? 0 : 1;
    const std::string out = plat::folderPath(g_output);
    for (const char* sub : {"music", "sfx", "gfx", "arena", "items", "chars/heads", "chars/bodies", "chars/legs",
                            "template"}) {
        // Every subfolder is made before any step runs, and the first one that cannot be made ends
        // the run with exit 1.
        if (!plat::makeFolders(out + sub)) {
            std::fprintf(stderr, "cannot create %s%s\n", out.c_str(), sub);
            return 1;
        }
    }
    // Steps run in kSteps order. The first failure ends the run with exit 1, and the steps after
    // it never run.
    for (const Step& step : kSteps) {
        if (!step.make(out)) {
            std::fprintf(stderr, "kestrova_datagen: the %s could not be made\n", step.what);
            return 1;
        }
    }
    return 0;
}
