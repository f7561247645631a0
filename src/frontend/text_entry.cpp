/*
 * Applies one frame's typing to a name: erase hits drop characters from its end, typed text is
 * appended, and the result is cut to the cap.
 */
#include "frontend/text_entry.h"

#include "platform/input.h"
#include "platform/text_input.h"

std::string EditName(const std::string& name, int cap) {
    std::string out = name;
    const int erase = plat::keyHit(plat::vk::Backspace) + plat::keyHit(plat::vk::Delete);
    // Each erase hit removes one character; hits beyond the name's length do nothing.
    for (int n = 0; n < erase && !out.empty(); ++n) out.pop_back();
    out += plat::takeTypedText();
    if (int(out.size()) > cap) out.resize(std::size_t(cap));
    return out;
}

void DiscardTyping() {
    plat::keyHit(plat::vk::Backspace);
    plat::keyHit(plat::vk::Delete);
    plat::takeTypedText();
}
