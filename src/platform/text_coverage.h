// A line of text in the current font (display.h) as coverage, one byte a pixel (0 none,
// 255 full ink), rows packed, in the textWidth by textHeight box with the ink where
// drawText puts it: lettering for a window no renderer draws (the fatal message's own),
// and for reading words back from a picture of one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"

namespace plat {

struct TextCoverage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};
TextCoverage textCoverage(const std::string& text);
TextCoverage textCoverage(const ShownText& text);   // outside text (display.h)

}  // namespace plat
