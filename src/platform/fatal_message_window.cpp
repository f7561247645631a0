// The fatal message in a window of the game's own. SDL's message box on X11 letters its
// text with the X server's core fonts, and a server without them (a virtual display, a
// desktop without the core font package) showed no box at all: the game's window opened
// and vanished, and the reason went to a terminal the player does not have. This window
// is drawn into its own surface in the game's typeface, and needs nothing of the display
// but a window.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/layers.h"
#include "platform/text_coverage.h"

namespace plat {
namespace {

std::string g_fontName;

// The window's measures, in pixels.
constexpr int kTextHeight = 17;
constexpr int kMargin = 20;
constexpr int kWidestText = 600;
constexpr int kNarrowestText = 280;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 30;
constexpr int kButtonGap = 18;   // between the text and the button

constexpr std::uint32_t kBackground = 0xFF20222Au;
constexpr std::uint32_t kLettering = 0xFFF0F0F0u;
constexpr std::uint32_t kButtonFace = 0xFF3C4254u;
constexpr std::uint32_t kButtonEdge = 0xFFC8CCD8u;

constexpr const char* kOk = "OK";

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool holds(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// A picture in 0xAARRGGBB pixels, the window's contents.
struct Canvas {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    void fill(const Box& box, std::uint32_t colour) {
        for (int y = std::max(0, box.y); y < std::min(height, box.y + box.h); ++y)
            for (int x = std::max(0, box.x); x < std::min(width, box.x + box.w); ++x)
                pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = colour;
    }
    // The current font's lettering in colour over what is there, its box's corner at x, y.
    void letter(int x, int y, const std::string& text, std::uint32_t colour) {
        const TextCoverage ink = textCoverage(text);
        for (int ty = 0; ty < ink.height; ++ty)
            for (int tx = 0; tx < ink.width; ++tx) {
                const int px = x + tx, py = y + ty;
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                const unsigned a = ink.coverage[std::size_t(ty) * std::size_t(ink.width) + std::size_t(tx)];
                std::uint32_t& out = pixels[std::size_t(py) * std::size_t(width) + std::size_t(px)];
                std::uint32_t mixed = 0xFF000000u;
                for (int shift = 0; shift <= 16; shift += 8) {
                    const unsigned under = (out >> shift) & 0xFFu, over = (colour >> shift) & 0xFFu;
                    mixed |= ((over * a + under * (255u - a) + 127u) / 255u) << shift;
                }
                out = mixed;
            }
    }
};

struct Layout {
    Canvas canvas;
    Box button;
};

Layout drawMessage(const std::string& message) {
    const std::vector<std::string> lines = detail::fitMessageLines(message, kWidestText);
    const int lineHeight = textHeight(message);
    int textWide = kNarrowestText;
    for (const std::string& line : lines) textWide = std::max(textWide, textWidth(line));
    Layout out;
    Canvas& canvas = out.canvas;
    canvas.width = textWide + 2 * kMargin;
    const int textHigh = lineHeight * int(lines.size());
    canvas.height = kMargin + textHigh + kButtonGap + kButtonHeight + kMargin;
    canvas.pixels.assign(std::size_t(canvas.width) * std::size_t(canvas.height), kBackground);
    for (std::size_t i = 0; i < lines.size(); ++i)
        canvas.letter(kMargin, kMargin + int(i) * lineHeight, lines[i], kLettering);
    out.button = Box{canvas.width - kMargin - kButtonWidth, kMargin + textHigh + kButtonGap, kButtonWidth, kButtonHeight};
    const Box& b = out.button;
    canvas.fill(b, kButtonEdge);
    canvas.fill(Box{b.x + 1, b.y + 1, b.w - 2, b.h - 2}, kButtonFace);
    canvas.letter(b.x + (b.w - textWidth(kOk)) / 2, b.y + (b.h - textHeight(kOk)) / 2, kOk, kLettering);
    return out;
}

// Copies the picture to the window; false when the window has no surface to take it.
bool present(SDL_Window* window, Canvas& canvas) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(canvas.pixels.data(), canvas.width, canvas.height, 32,
                                                              canvas.width * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool shown = surface && picture && SDL_BlitSurface(picture, nullptr, surface, nullptr) == 0 &&
                       SDL_UpdateWindowSurface(window) == 0;
    if (picture) SDL_FreeSurface(picture);
    return shown;
}

bool takesOk(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE || key == SDLK_ESCAPE;
}

// Shows the window until its OK is taken: a key, a click on the button, a close.
void waitForOk(SDL_Window* window, Layout& layout) {
    const Uint32 id = SDL_GetWindowID(window);
    bool pressed = false;   // the button went down over OK
    for (;;) {
        SDL_Event event;
        if (!SDL_WaitEvent(&event)) return;
        switch (event.type) {
        case SDL_QUIT:
            return;
        case SDL_KEYDOWN:
            // A key held from before the message (the one that skipped the intro) repeats
            // into it: only a new press takes the OK.
            if (!event.key.repeat && takesOk(event.key.keysym.sym)) return;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.windowID == id && event.button.button == SDL_BUTTON_LEFT)
                pressed = layout.button.holds(event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.windowID == id && event.button.button == SDL_BUTTON_LEFT && pressed &&
                layout.button.holds(event.button.x, event.button.y))
                return;
            pressed = false;
            break;
        case SDL_WINDOWEVENT:
            // Closing either window, the message's or the game's behind it, is an OK.
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return;
            if (event.window.windowID == id) present(window, layout.canvas);
            break;
        default:
            break;
        }
    }
}

}  // namespace

void setMessageFont(const std::string& name) { g_fontName = name; }

namespace detail {

std::vector<std::string> fitMessageLines(const std::string& message, int width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = message.find('\n', start);
        const std::string paragraph = message.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string line;
        std::size_t at = 0;
        while (at < paragraph.size()) {
            const std::size_t space = paragraph.find(' ', at);
            const std::string word = paragraph.substr(at, space == std::string::npos ? std::string::npos : space - at);
            at = space == std::string::npos ? paragraph.size() : space + 1;
            const std::string joined = line.empty() ? word : line + " " + word;
            if (textWidth(joined) <= width) {
                line = joined;
                continue;
            }
            if (!line.empty()) lines.push_back(line);
            line.clear();
            for (char c : word) {
                if (!line.empty() && textWidth(line + c) > width) {
                    lines.push_back(line);
                    line.clear();
                }
                line += c;
            }
        }
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

bool showOwnMessage(const std::string& title, const std::string& message) {
    const Font font = g_fontName.empty() ? 0 : loadFont(g_fontName, kTextHeight, true, false);
    if (font == 0) {
        SDL_SetError("no font to letter it in");
        return false;
    }
    setFont(font);
    Layout layout = drawMessage(message);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          layout.canvas.width, layout.canvas.height, SDL_WINDOW_HIDDEN);
    if (!window) return false;
    // Its pixels go to the display as they are: SDL would otherwise put an OpenGL renderer
    // behind the window's surface, for a picture drawn once.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Kept above the game's window by the window manager, as a box of the game's.
    if (SDL_Window* game = detail::window()) SDL_SetWindowModalFor(window, game);
    // Only what the player does once the message shows answers it: a key pressed before
    // (skipping the intro as it ended) would take its OK unread.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
    SDL_ShowWindow(window);
    const bool shown = present(window, layout.canvas);
    if (shown) {
        SDL_RaiseWindow(window);
        waitForOk(window, layout);
    }
    SDL_DestroyWindow(window);
    return shown;
}

}  // namespace detail
}  // namespace plat
