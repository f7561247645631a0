#include "platform/text_input.h"

#include "platform/app.h"
#include "platform/display.h"
#include "platform/input.h"

namespace plat {
namespace {

std::string g_typed;
// A long burst of typing between two reads is cut, so a stuck key cannot grow it.
constexpr std::size_t kMaxPending = 256;
// Names are kept a byte a letter: what lies beyond Latin-1 is not typed.
constexpr unsigned kLastLatin1 = 0xff;

void append(unsigned code) {
    const bool printable = code <= kLastLatin1 && !isControlCharacter(code);
    if (printable && g_typed.size() < kMaxPending) g_typed.push_back(char(code));
}

}  // namespace

std::string takeTypedText() {
    pumpEvents();
    std::string out;
    out.swap(g_typed);
    return out;
}

namespace detail {

void textEvent(const char* utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
        unsigned code = *p;
        int more = 0;
        if (code >= 0xf0) code &= 0x07, more = 3;
        else if (code >= 0xe0) code &= 0x0f, more = 2;
        else if (code >= 0xc0) code &= 0x1f, more = 1;
        else if (code >= 0x80) code = 0xfffd;   // a stray continuation byte
        ++p;
        for (; more > 0 && (*p & 0xc0) == 0x80; --more, ++p) code = code << 6 | (*p & 0x3f);
        if (more > 0) code = 0xfffd;   // cut short
        append(code);
    }
}

void typedKey(int vk) {
    const bool shift = keyDown(vk::LShift) || keyDown(vk::RShift);
    if (vk >= vk::A && vk <= vk::Z) append(unsigned(shift ? vk : vk - vk::A + 'a'));
    else if (vk >= vk::Digit0 && vk <= vk::Digit0 + 9) append(unsigned(vk));
    else if (vk == vk::Space) append(' ');
}

}  // namespace detail
}  // namespace plat
