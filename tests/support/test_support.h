// Helpers shared by the tests: temporary folders and paths to the build's outputs.
#pragma once

#include <string>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed when the object dies.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }   // ends with '/'

private:
    std::string path_;
};

std::string dataFolder();   // the generated data folder of this build
std::string binFolder();    // where the build's executables are
// Where tests keep what they leave to be looked at (pictures, a failure's records), in the
// build tree; made if missing. Ends with '/'.
std::string shotFolder();

// Runs a command line through the shell; returns its exit status.
int runCommand(const std::string& commandLine);

// Makes a file or a folder (not a link's target) look last written `seconds` ago; false
// when it cannot.
bool writtenAgo(const std::string& path, long seconds);

// Where a test that needs a real window runs: always on a virtual display of its own
// (xvfb-run), the same on every machine, never on the desktop the tests were started
// from. Outside that display, the tests of `binary` matching `filter` run again under it
// and the outcome is recorded here as a failure or not, and the caller returns
// (Elsewhere). With no xvfb-run to lend one, that is the failure (the build's packages
// include xvfb).
enum class WindowRun { Here, Elsewhere };
WindowRun runWithAWindow(const std::string& binary, const std::string& filter);

// Under the leak check, keeps the OpenGL driver that an open window loaded (Mesa's, from
// its dri/ folder) loaded until the process ends. Mesa's software driver keeps a few
// blocks in its own globals that it does not free when the display closes and unloads it;
// with its pages gone the check at exit finds them held by nothing, in a module it can no
// longer name, so no suppression can single them out. Kept loaded, they are held, and a
// leak of the game's still shows. Without the leak check it does nothing: the driver
// leaves with the display, as in the game.
void keepOpenGlDriverLoaded();

}  // namespace testing_support
