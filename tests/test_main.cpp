// The main of every test program. A test that skips fails: the tests run in full on every
// machine that builds the game (a display is lent by xvfb-run, sound goes to OpenAL Soft's
// null driver, the data folder is built first), so a test that cannot run has found a
// fault in the machine or the build, and says so as a failure rather than passing unseen.
// A disabled test fails its program's run in the same way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class SkipIsAFailure : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override {
        const ::testing::TestResult& result = *test.result();
        if (!result.Skipped()) return;
        std::string why;
        for (int i = 0; i < result.total_part_count(); ++i)
            if (result.GetTestPartResult(i).skipped()) why += result.GetTestPartResult(i).message();
        ADD_FAILURE() << "the test skipped, and every test must run: " << (why.empty() ? "(no reason given)" : why);
    }

    void OnTestIterationEnd(const ::testing::UnitTest& tests, int) override {
        const int disabled = tests.reportable_disabled_test_count();
        if (disabled > 0)
            ADD_FAILURE() << disabled << (disabled == 1 ? " test is" : " tests are") << " disabled, and every test must run";
    }
};

}  // namespace

int main(int argc, char** argv) {
    // As ctest runs them, so that a test program started by hand plays no sound on the
    // machine's card and has a sound device all the same.
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Appended after the printer, so it hears of a test's end first and the printer
    // reports the test failed.
    ::testing::UnitTest::GetInstance()->listeners().Append(new SkipIsAFailure);
    return RUN_ALL_TESTS();
}
