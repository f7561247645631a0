// The generator's command line: asking for help or passing an option it does not know
// never fills a folder named after the option.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"

TEST(DatagenCommandLine, HelpAndUnknownOptionsWriteNothing) {
    struct Case {
        const char* argument;
        int exitCode;
    };
    for (const Case& c : {Case{"--help", 0}, Case{"-h", 0}, Case{"--bogus", 2}}) {
        SCOPED_TRACE(c.argument);
        testing_support::TempFolder folder;
        const std::string command = "cd " + folder.path() + " && " + testing_support::binFolder() +
                                    "kestrova_datagen " + c.argument + " >usage.txt 2>&1";
        EXPECT_EQ(testing_support::runCommand(command), c.exitCode);
        EXPECT_FALSE(std::filesystem::exists(folder.path() + c.argument));
        EXPECT_GT(std::filesystem::file_size(folder.path() + "usage.txt"), 0u) << "the usage is printed";
    }
}
