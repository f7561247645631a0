#include "storage/length_string.h"

#include <algorithm>
#include <cstdint>

bool ReadString(plat::InFile& in, std::string& out) {
    std::int32_t length = 0;
    if (!in.readInt(length)) return false;
    out.clear();
    if (length <= 0) return true;
    if (length > kNameCap) return false;
    return in.readBytes(static_cast<std::size_t>(length), out);
}

void WriteString(plat::OutFile& out, const std::string& text) {
    const std::size_t length = std::min<std::size_t>(text.size(), kNameCap);
    out.writeInt(static_cast<std::int32_t>(length));
    out.writeBytes(text.substr(0, length));
}
