#include "support/test_support.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"

namespace testing_support {

TempFolder::TempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/kestrova-test-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern + "/";
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string dataFolder() { return std::string(KESTROVA_TEST_DATA_DIR) + "/"; }
std::string binFolder() { return std::string(KESTROVA_BIN_DIR) + "/"; }

std::string shotFolder() {
    const std::string shots = std::filesystem::path(KESTROVA_BIN_DIR).parent_path().string() + "/test-shots/";
    plat::makeFolders(shots);
    return shots;
}

namespace {
// Set for the run under the virtual display a test starts for itself.
constexpr const char* kOnAVirtualDisplay = "KESTROVA_TEST_ON_A_VIRTUAL_DISPLAY";
// The same display on every machine, whatever it has installed: a screen of one size, and
// the X server's built-in fonts alone, as a server without the core font package has them
// (Debian installs those only as a recommended package, which the set-up leaves out). It
// never resets: by default the server starts afresh whenever its last client leaves, as a
// test's look at the windows did before the game had connected, and a game connecting
// during that reset lost its connection, and its windows, unnoticed.
constexpr const char* kVirtualDisplay = "-screen 0 1024x768x24 -fp built-ins -noreset";
}  // namespace

int runCommand(const std::string& commandLine) {
    const int status = std::system(commandLine.c_str());
    if (status == -1) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

bool writtenAgo(const std::string& path, long seconds) {
    const std::time_t then = std::time(nullptr) - seconds;
    const timespec times[2] = {{then, 0}, {then, 0}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

WindowRun runWithAWindow(const std::string& binary, const std::string& filter) {
    if (std::getenv(kOnAVirtualDisplay)) return WindowRun::Here;
    if (runCommand("command -v xvfb-run >/dev/null 2>&1") != 0) {
        ADD_FAILURE() << "no xvfb-run to lend a virtual display: install the Debian package xvfb";
        return WindowRun::Elsewhere;
    }
    const std::string self = binFolder() + binary;
    // ctest runs several window tests at once, and two `xvfb-run -a` started together can
    // both take the first free server number, so one of them fails to start. Each search
    // starts from a number of this process's own.
    const std::string serverNumber = std::to_string(1000 + getpid() % 50000);
    // The run's own report is kept and shown when it fails, so a failure under a virtual
    // display says what failed.
    TempFolder folder;
    const std::string report = folder.path() + "report.txt";
    const int code = runCommand(std::string(kOnAVirtualDisplay) + "=1 xvfb-run -a -n " + serverNumber + " -s '" +
                                kVirtualDisplay + "' " + self + " --gtest_filter='" + filter + "' >" + report +
                                " 2>&1");
    if (code != 0) {
        std::vector<std::uint8_t> bytes;
        plat::readWholeFile(report, bytes);
        ADD_FAILURE() << self << " --gtest_filter='" << filter << "' under a virtual display ended with " << code
                      << ":\n"
                      << std::string(bytes.begin(), bytes.end());
    }
    return WindowRun::Elsewhere;
}

void keepOpenGlDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    // Gathered first and pinned after the walk, which holds a lock of the loader's.
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* module, std::size_t, void* found) {
            if (module->dlpi_name && std::strstr(module->dlpi_name, "/dri/"))
                static_cast<std::vector<std::string>*>(found)->push_back(module->dlpi_name);
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) ::dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace testing_support
