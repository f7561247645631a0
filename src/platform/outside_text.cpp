// Outside text decoded for showing (display.h): UTF-8 taken a character at a time, and
// whatever would not show as itself written out in plain ASCII, the backslash that starts
// every written-out form among them.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/app.h"
#include "platform/display.h"

namespace plat {
namespace {

// The character that starts at `at`, and its length in bytes; a length of 0 where the
// bytes there are no UTF-8: a stray or missing continuation, a sequence cut short, a form
// longer than it needs, a surrogate, or past the last character Unicode has.
struct Decoded {
    char32_t code = 0;
    std::size_t length = 0;
};

Decoded decodeAt(std::string_view text, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    struct Form {
        unsigned char firstLead, lastLead, payload;
        std::size_t length;
        char32_t least;
    };
    constexpr Form kForms[] = {
        {0xC2, 0xDF, 0x1F, 2, 0x80}, {0xE0, 0xEF, 0x0F, 3, 0x800}, {0xF0, 0xF4, 0x07, 4, 0x10000}};
    for (const Form& f : kForms) {
        if (lead < f.firstLead || lead > f.lastLead) continue;
        if (at + f.length > text.size()) return {};
        char32_t code = lead & f.payload;
        for (std::size_t i = 1; i < f.length; ++i) {
            const unsigned char next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return {};
            code = code << 6 | (next & 0x3F);
        }
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        if (code < f.least || code > 0x10FFFF || surrogate) return {};
        return {code, f.length};
    }
    return {};
}

// A byte, or a control character of ASCII, written out; a character beyond ASCII written
// out in the plane it lies in.
constexpr const char* kByteForm = "\\x%02X";
constexpr const char* kCharacterForm = "\\u%04X";
constexpr const char* kAstralForm = "\\U%08X";
constexpr char32_t kLastOfThePlane = 0xFFFF;

// The characters that draw nothing of their own but act on the text around them: they
// turn the letters after them right to left (U+202E), join or part letters unseen, or
// break the line (U+2028, U+2029). In a path they would make one name show as another.
struct CharacterRange {
    char32_t first, last;
};
constexpr CharacterRange kUnseenCharacters[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

bool isUnseen(char32_t c) {
    for (const CharacterRange& r : kUnseenCharacters)
        if (c >= r.first && c <= r.last) return true;
    return false;
}

void putAscii(ShownText& out, const char* ascii) {
    for (; *ascii; ++ascii) out.push_back(static_cast<unsigned char>(*ascii));
}

// A value written out in hexadecimal digits after its form's prefix: "\xE9", "\u0085",
// "\U000E0001".
void putWritten(ShownText& out, const char* form, unsigned value) {
    char written[16];
    std::snprintf(written, sizeof written, form, value);
    putAscii(out, written);
}

// How a control character is written out: the usual letter where it has one.
void putControl(ShownText& out, char32_t c) {
    constexpr struct {
        char32_t code;
        const char* written;
    } kNamed[] = {{U'\n', "\\n"}, {U'\t', "\\t"}, {U'\r', "\\r"}};
    for (const auto& n : kNamed)
        if (n.code == c) return putAscii(out, n.written);
    putWritten(out, c < 0x80 ? kByteForm : kCharacterForm, unsigned(c));
}

void putUnseen(ShownText& out, char32_t c) {
    putWritten(out, c > kLastOfThePlane ? kAstralForm : kCharacterForm, unsigned(c));
}

// Outside text with what would not show as itself written out; a backslash of its own is
// written out too where the text is raw, so that no written-out form can be typed.
enum class Backslash { WrittenOut, AsItStands };

ShownText shown(std::string_view outside, Backslash backslash) {
    ShownText out;
    out.reserve(outside.size());
    for (std::size_t at = 0; at < outside.size();) {
        const Decoded d = decodeAt(outside, at);
        if (d.length == 0) {
            putWritten(out, kByteForm, static_cast<unsigned char>(outside[at]));
            ++at;
            continue;
        }
        if (isControlCharacter(d.code)) putControl(out, d.code);
        else if (isUnseen(d.code)) putUnseen(out, d.code);
        else if (d.code == U'\\' && backslash == Backslash::WrittenOut) putAscii(out, "\\\\");
        else out.push_back(d.code);
        at += d.length;
    }
    return out;
}

}  // namespace

bool isControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

ShownText shownText(std::string_view outside) { return shown(outside, Backslash::WrittenOut); }

ShownText shownMessage(std::string_view message) { return shown(message, Backslash::AsItStands); }

std::string utf8Of(const ShownText& text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += char(c);
            continue;
        }
        const int more = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
        out += char(kLeads[more] | (c >> (6 * more)));
        for (int i = more - 1; i >= 0; --i) out += char(0x80 | ((c >> (6 * i)) & 0x3F));
    }
    return out;
}

std::string escapedText(std::string_view outside) { return utf8Of(shownText(outside)); }

void reportFileProblem(const std::string& path, const std::string& what) {
    const std::string line = "Kestrova: " + escapedText(path + ": " + what) + "\n";
    std::fputs(line.c_str(), stderr);
}

}  // namespace plat
