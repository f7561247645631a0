/*
 * Checks the reader that fills the shared per-frame arrays (fHeadF, fHeadX and the rest) from
 * lines of fourteen numbers and returns a FrameTableReport: whether the file opened, how many
 * lines were accepted, and one message per skipped line. ReadFrameTable starts from an emptied
 * table, while the inline test calls ClearFrameTable itself before ApplyFrameText. Row turns one
 * frame's fourteen values into a snapshot that can be compared and printed whole.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "state/frame_table.h"
#include "support/folder_names.h"

namespace {

std::string fixture(const char* name) {
    return std::string(KESTROVA_TEST_SOURCE_DIR) + "/state/fixtures/" + name;
}

// One frame's row of the table, as a snapshot: a difference prints both rows whole.
struct Row {
    // Fields follow the order of the fourteen values on a file line, which the brace rows below
    // and tableRow rely on; a row written as {n} leaves every other field 0.
    int frame;
    int headF = 0;
    float headX = 0, headY = 0;
    int headZ = 0, talk = 0, bodyF = 0;
    float bodyX = 0, bodyY = 0;
    int bodyZ = 0, legsF = 0;
    float legsX = 0, legsY = 0;
    int legsZ = 0;
    // The defaulted comparison checks every field exactly, floats included.
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << "frame " << r.frame << ": head " << r.headF << " at " << r.headX << "," << r.headY << " z " << r.headZ
               << (r.talk ? " talking" : "") << ", body " << r.bodyF << " at " << r.bodyX << "," << r.bodyY << " z "
               << r.bodyZ << ", legs " << r.legsF << " at " << r.legsX << "," << r.legsY << " z " << r.legsZ;
}

Row tableRow(int n) {
    return {n,         fHeadF[n], fHeadX[n], fHeadY[n], fHeadZ[n], fTalk[n],  fBodyF[n],
            fBodyX[n], fBodyY[n], fBodyZ[n], fLegsF[n], fLegsX[n], fLegsY[n], fLegsZ[n]};
}

void expectRow(const Row& r) { EXPECT_EQ(tableRow(r.frame), r); }

// Frames the good fixture does not list, frame 0 among them; each must read all zero.
const Row kZero[] = {{0}, {3}, {6}, {14}, {1002}, {1099}};

}  // namespace

TEST(FrameTableFile, GoodFileFillsListedFramesAndLeavesTheRestZero) {
    const FrameTableReport report = ReadFrameTable(fixture("frames_good.txt"));
    EXPECT_TRUE(report.opened);
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    // frames counts accepted lines rather than distinct frames, so a repeated frame counts again
    // and its later line overwrites the earlier values.
    EXPECT_EQ(report.frames, 12);   // 900 is listed twice

    const Row listed[] = {
        {1, 0, 0, -41, 1, 1, 0, 0, -37, 0, 0, 0, 30, -1},
        {2, 0, 1, -40, 1, 1, 0, 0, -36, 0, 1, 0, 30, -1},
        {5, 22, -2, -40, 1, 0, 0, 0, -36, 0, 0, 0, 30, -1},
        {370, 18, -34, 41, 1, 0, 36, 3, 40, 0, 26, -2, 40, -1},
        {470, 0, 3, 26, 1, 1, 39, 1, 41, 0, kNoLegs, 0, 0, 0},
        {889, 15, 15, 61, -1, 0, 30, -5, 51, 0, 31, 0, 30, 0},
        {900, 2, 0, -40, 1, 0, 20, 0, -30, 0, 34, 0, 22, 0},   // the second line for 900
        {1100, 25, 200, -200, 10, 0, 97, -200, 200, -10, 34, 0, 0, 0},
    };
    for (const Row& r : listed) expectRow(r);
    for (const Row& r : kZero) expectRow(r);
}

TEST(FrameTableFile, DamagedLinesAreSkippedOneByOne) {
    const FrameTableReport report = ReadFrameTable(fixture("frames_bad.txt"));
    EXPECT_EQ(report.frames, 2);   // the first and last lines
    EXPECT_EQ(report.problems.size(), 17u);
    expectRow({1, 0, 0, -41, 1, 1, 0, 0, -37, 0, 0, 0, 30, -1});
    expectRow({2, 0, 1, -40, 1, 1, 0, 0, -36, 0, 1, 0, 30, -1});
    // Frames 3..18 stay zero, so a damaged line writes nothing, not even the values read before
    // its fault.
    for (int n = 3; n <= 18; ++n) expectRow({n});
    expectRow({1100});

    // Each message names the file and line, and what is wrong.
    struct Expect {
        int index;
        const char* text;
    };
    // Matched by substring, so only this part of each message is fixed. A fraction, a letter, or a
    // number too large for an int are all reported as not a whole number, and the legs cell
    // accepts 44 besides 0..34.
    const Expect messages[] = {
        {0, "frames_bad.txt:3: has 13 values, not 14"},
        {1, "frames_bad.txt:4: more than 14 values"},
        {2, "head y \"-41.5\" is not a whole number"},
        {3, "body cell \"x\" is not a whole number"},
        {4, "frame 1101 is outside 0..1100"},
        {6, "head cell 26 is outside 0..25"},
        {9, "body cell 98 is outside 0..97"},
        {10, "legs cell 35 is outside 0..34 or 44"},
        {16, "legs layer \"99999999999\" is not a whole number"},
    };
    for (const Expect& e : messages) {
        // Stops here when the list is shorter than expected, so the next line never indexes past
        // its end.
        ASSERT_LT(std::size_t(e.index), report.problems.size());
        EXPECT_NE(report.problems[e.index].find(e.text), std::string::npos) << report.problems[e.index];
    }
}

TEST(FrameTableFile, ReadingAgainStartsFromAnEmptyTable) {
    ReadFrameTable(fixture("frames_good.txt"));
    ReadFrameTable(fixture("frames_bad.txt"));
    // 370 and 900 come only from the good file, so their being zero after the bad read shows the
    // second read emptied the table first.
    expectRow({370});
    expectRow({900});
}

TEST(FrameTableFile, MissingFileLeavesEveryFrameZero) {
    ReadFrameTable(fixture("frames_good.txt"));
    // A missing file also clears what the earlier read left, and counts as one problem.
    const FrameTableReport report = ReadFrameTable(fixture("no_such_frames.txt"));
    EXPECT_FALSE(report.opened);
    EXPECT_EQ(report.frames, 0);
    EXPECT_EQ(report.problems.size(), 1u);
    expectRow({1});
    expectRow({470});
}

TEST(FrameTableFile, TextWithoutFinalNewlineAndWithCarriageReturns) {
    ClearFrameTable();
    // The # line is not counted, carriage returns before newlines are accepted, and the last line
    // is taken without a newline.
    const FrameTableReport report = ApplyFrameText(
        "# dos\r\n1 0 0 -41 1 1 0 0 -37 0 0 0 30 -1\r\n2 0 1 -40 1 1 0 0 -36 0 1 0 30 -1", "inline");
    EXPECT_TRUE(report.problems.empty());
    EXPECT_EQ(report.frames, 2);
    expectRow({2, 0, 1, -40, 1, 1, 0, 0, -36, 0, 1, 0, 30, -1});
}

// A line skipped is told with the file's path and what it holds written out, as every line
// that names a file is: one line, whatever the data folder is called or the line holds.
TEST(FrameTableFile, ASkippedLineIsToldInOneLineWhateverTheFolderAndTheLineHold) {
    for (const testing_support::FolderName& f : testing_support::FolderNames()) {
        SCOPED_TRACE(f.what);
        const std::string source = "/data/" + f.name + "/frames.txt";
        testing::internal::CaptureStderr();
        // A control character sits in the head cell field; the message must show it as escaped
        // text, give the folder name in its written form, and end with line skipped.
        const FrameTableReport report = ApplyFrameText("7 \x1B[2J 4 -40 1 0 0 10 0 0 44 0 0 0\n", source);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(report.problems.size(), 1u);
        EXPECT_EQ(said, "Kestrova: /data/" + f.written +
                            "/frames.txt:1: head cell \"\\x1B[2J\" is not a whole number; line skipped\n");
    }
}
