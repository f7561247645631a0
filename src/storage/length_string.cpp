#include "storage/length_string.h"

#include <algorithm>
#include <cstdint>

#include "platform/display.h"

namespace {
// A name the game wrote holds no control character: the keyboard types none into it. One
// read with such a byte took in the bytes that follow a name, a damaged length's doing.
bool IsName(const std::string& text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return plat::isControlCharacter(static_cast<unsigned char>(c)); });
}
}  // namespace

bool ReadString(plat::InFile& in, std::string& out) {
    std::int32_t length = 0;
    if (!in.readInt(length)) return false;
    out.clear();
    if (length == 0) return true;
    if (length < 0 || length > kNameCap) return false;
    return in.readBytes(static_cast<std::size_t>(length), out) && IsName(out);
}

void WriteString(plat::OutFile& out, const std::string& text) {
    const std::size_t length = std::min<std::size_t>(text.size(), kNameCap);
    out.writeInt(static_cast<std::int32_t>(length));
    out.writeBytes(text.substr(0, length));
}
