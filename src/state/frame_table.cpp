/*
 * Reads the frame-composition text into the parallel per-frame arrays. ReadFrameTable clears every
 * entry, reads the whole file and hands its text to ApplyFrameText. ApplyFrameText splits the text
 * into lines and cuts each at '#'; parseLine then turns the line into fourteen whole numbers, each
 * checked against its column in kColumns. A good line is stored under the frame number in its
 * first value; a bad one is reported with source and line and leaves that frame as it was.
 * Clearing before reading is what makes an unlisted frame compose to cell 0 of each part at offset
 * 0.
 */
#include "state/frame_table.h"

#include <charconv>
#include <climits>
#include <cstdint>

#include "platform/app.h"
#include "platform/files.h"
#include "state/data_folder.h"
#include "state/image_catalogue.h"

int fHeadF[kFrameEntries], fHeadZ[kFrameEntries], fTalk[kFrameEntries], fBodyF[kFrameEntries],
    fBodyZ[kFrameEntries], fLegsF[kFrameEntries], fLegsZ[kFrameEntries];
float fHeadX[kFrameEntries], fHeadY[kFrameEntries], fBodyX[kFrameEntries], fBodyY[kFrameEntries],
    fLegsX[kFrameEntries], fLegsY[kFrameEntries];

namespace {

// Offsets and layers far beyond any pose would put a part off the figure; they can only
// come from a damaged file.
constexpr int kMaxOffset = 200;
constexpr int kMaxLayer = 10;
// A bleeding figure shows its head cell + 26, so only the clean faces may be named.
constexpr int kLastHeadCell = kHeadStrip.cells / 2 - 1;

// Marks a column with no extra allowed value; the range message leaves out its "or" part for it.
constexpr int kNone = INT_MIN;

// One column's allowed values. For example, the head cell runs 0..kLastHeadCell, which is 52 / 2 -
// 1 = 25, and the legs cell runs 0..34 (kLastLegsCell, 35 - 1) with kNoLegs, 44, also allowed.
struct Column {
    const char* name;
    int low, high;
    int alsoAllowed = kNone;   // one value outside low..high that is valid too
};

// In file order: frame, then head cell, x, y, layer, talk, body cell, x, y, layer, legs
// cell, x, y, layer.
const Column kColumns[] = {
    {"frame", 0, kFrameEntries - 1},
    {"head cell", 0, kLastHeadCell},
    {"head x", -kMaxOffset, kMaxOffset},
    {"head y", -kMaxOffset, kMaxOffset},
    {"head layer", -kMaxLayer, kMaxLayer},
    {"talk", 0, 1},
    {"body cell", 0, kBodyStrip.cells - 1},
    {"body x", -kMaxOffset, kMaxOffset},
    {"body y", -kMaxOffset, kMaxOffset},
    {"body layer", -kMaxLayer, kMaxLayer},
    {"legs cell", 0, kLastLegsCell, kNoLegs},
    {"legs x", -kMaxOffset, kMaxOffset},
    {"legs y", -kMaxOffset, kMaxOffset},
    {"legs layer", -kMaxLayer, kMaxLayer},
};
// Fourteen: every non-blank line must have exactly this many values.
constexpr int kValues = sizeof(kColumns) / sizeof(kColumns[0]);

bool valid(const Column& c, int v) { return (v >= c.low && v <= c.high) || v == c.alsoAllowed; }

// v[0] has passed the frame column's check of 0..kFrameEntries - 1, so it indexes within the
// arrays; offsets become floats, while cells, layers and talk stay ints.
void store(const int (&v)[kValues]) {
    const int n = v[0];
    fHeadF[n] = v[1];
    fHeadX[n] = static_cast<float>(v[2]);
    fHeadY[n] = static_cast<float>(v[3]);
    fHeadZ[n] = v[4];
    fTalk[n] = v[5];
    fBodyF[n] = v[6];
    fBodyX[n] = static_cast<float>(v[7]);
    fBodyY[n] = static_cast<float>(v[8]);
    fBodyZ[n] = v[9];
    fLegsF[n] = v[10];
    fLegsX[n] = static_cast<float>(v[11]);
    fLegsY[n] = static_cast<float>(v[12]);
    fLegsZ[n] = v[13];
}

// '\n' is not listed because the text is already split at it; '\r' is, so lines ending in "\r\n"
// parse the same.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Reads one line's values; returns an empty string or what is wrong with the line.
std::string parseLine(std::string_view line, int (&values)[kValues], bool& blank) {
    // blank stays true until a token is found, so a line of spaces, or one cut down to nothing at
    // '#', comes back blank with no problem.
    int count = 0;
    std::size_t pos = 0;
    blank = true;
    while (true) {
        while (pos < line.size() && isSpace(line[pos])) ++pos;
        if (pos == line.size()) break;
        std::size_t end = pos;
        while (end < line.size() && !isSpace(line[end])) ++end;
        const std::string_view token = line.substr(pos, end - pos);
        pos = end;
        blank = false;
        // Checked before the token is parsed, so a fifteenth token is refused even when it is a
        // valid number.
        if (count == kValues) return "more than " + std::to_string(kValues) + " values";
        int v = 0;
        // from_chars takes an optional '-' but no '+'; the ptr test also refuses a token with
        // characters after its digits, such as "12x".
        const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
        if (ec != std::errc() || ptr != token.data() + token.size())
            return std::string(kColumns[count].name) + " \"" + std::string(token) + "\" is not a whole number";
        // Builds messages such as "head x 250 is outside -200..200" or "legs cell 40 is outside
        // 0..34 or 44".
        if (!valid(kColumns[count], v)) {
            const Column& c = kColumns[count];
            std::string range = std::to_string(c.low) + ".." + std::to_string(c.high);
            if (c.alsoAllowed != kNone) range += " or " + std::to_string(c.alsoAllowed);
            return std::string(c.name) + " " + std::to_string(v) + " is outside " + range;
        }
        values[count++] = v;
    }
    // A short line gives, for three values, "has 3 values, not 14"; the values already parsed are
    // dropped because the caller skips the line.
    if (!blank && count < kValues)
        return "has " + std::to_string(count) + " values, not " + std::to_string(kValues);
    return {};
}

}  // namespace

// ReadFrameTable calls this first, so a frame the file leaves out reads as all zeros.
void ClearFrameTable() {
    for (int n = 0; n < kFrameEntries; ++n) {
        fHeadF[n] = fHeadZ[n] = fTalk[n] = fBodyF[n] = fBodyZ[n] = fLegsF[n] = fLegsZ[n] = 0;
        fHeadX[n] = fHeadY[n] = fBodyX[n] = fBodyY[n] = fLegsX[n] = fLegsY[n] = 0.0f;
    }
}

FrameTableReport ApplyFrameText(std::string_view text, const std::string& source) {
    FrameTableReport report;
    // The text is already in hand here; only ReadFrameTable's failed read leaves opened false.
    report.opened = true;
    int lineNumber = 0;
    std::size_t start = 0;
    // A last line with no '\n' is still read, as end becomes text.size(); a trailing '\n' ends the
    // loop without an extra empty line.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Every line counts, blank and comment lines included, so the numbers in messages match
        // the file's own line numbers.
        ++lineNumber;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);

        int values[kValues] = {};
        bool blank = true;
        const std::string problem = parseLine(line, values, blank);
        // Blank and comment-only lines are skipped with no message.
        if (blank) continue;
        if (!problem.empty()) {
            // The message reads source, ':', the line number, ': ', the problem and "; line
            // skipped".
            const std::string where = source + ":" + std::to_string(lineNumber), what = problem + "; line skipped";
            report.problems.push_back(where + ": " + what);
            plat::reportFileProblem(where, what);
            continue;
        }
        // A later line for the same frame overwrites this one, so a frame listed twice keeps its
        // last line.
        store(values);
        ++report.frames;
    }
    return report;
}

FrameTableReport ReadFrameTable(const std::string& path) {
    ClearFrameTable();
    std::vector<std::uint8_t> bytes;
    // On failure opened stays false and frames 0, and the cleared table stays all zeros.
    if (!plat::readWholeFile(path, bytes)) {
        FrameTableReport report;
        const std::string what = "cannot be read; every figure shows cell 0 of each part";
        report.problems.push_back(path + ": " + what);
        plat::reportFileProblem(path, what);
        return report;
    }
    // The view shares bytes' storage without copying it; bytes outlives the ApplyFrameText call
    // that reads it.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return ApplyFrameText(text, path);
}

// The report is dropped here; each problem has already gone to plat::reportFileProblem. appData
// ends with '/', so the file name is simply appended.
void LoadFrameTable() { ReadFrameTable(appData + "frames.txt"); }
