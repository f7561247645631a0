// A window on a display without a graphics card is drawn with SDL's software renderer, and
// the display alone tells so: OpenGL's libraries (Mesa's and LLVM's, some 50 MB that
// could never be unloaded again) are never loaded to find it out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/layers.h"
#include "support/test_support.h"

namespace {

// OpenGL's libraries mapped into this process, one a line.
std::string mappedOpenGl() {
    std::ifstream in("/proc/self/maps");
    const std::string maps{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string mapped;
    for (const char* library : {"libGL.so", "libGLX.so", "libGLX_mesa.so", "/dri/", "libLLVM"})
        if (maps.find(library) != std::string::npos) mapped += std::string(library) + "\n";
    return mapped;
}

}  // namespace

TEST(WindowRenderer, AVirtualDisplaysWindowIsDrawnInSoftwareWithoutLoadingOpenGl) {
    // The test's own virtual display is known to have no graphics card.
    const testing_support::WindowRun run = testing_support::runWithAWindow("test_platform", "WindowRenderer.*");
    if (run == testing_support::WindowRun::Elsewhere) return;
    ::unsetenv("KESTROVA_RENDERER");
    plat::init(plat::Backend::Window);
    // The first window, and another after a change of screen mode.
    for (const plat::DisplayRequest& request : {plat::DisplayRequest{800, 600, false, false, false},
                                                plat::DisplayRequest{1024, 768, false, false, false}}) {
        SCOPED_TRACE(std::to_string(request.width) + " by " + std::to_string(request.height));
        ASSERT_TRUE(plat::openDisplay(request));
        EXPECT_TRUE(plat::detail::softwareRenderer());
        EXPECT_EQ(mappedOpenGl(), "");
    }
    plat::shutdown();
}
