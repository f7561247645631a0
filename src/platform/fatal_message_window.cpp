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
// The most lines of text the window shows, however tall the display: a message is a few
// lines, and a folder's path longer than the rest (a deep home folder) loses its middle.
constexpr int kMostLines = 16;
// What a window manager may add round the window (a title bar, borders), kept free on the
// display besides the window's own size.
constexpr int kWindowFrame = 48;

constexpr std::uint32_t kBackground = 0xFF20222Au;
constexpr std::uint32_t kLettering = 0xFFF0F0F0u;
constexpr std::uint32_t kButtonFace = 0xFF3C4254u;
constexpr std::uint32_t kButtonEdge = 0xFFC8CCD8u;

constexpr const char32_t* kOk = U"OK";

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
    void letter(int x, int y, const ShownText& text, std::uint32_t colour) {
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

// The room the window has: the part of the display under the game's window that the
// desktop leaves free (its panels aside), or the whole display, or failing both, no limit.
SDL_Rect roomOn(int display) {
    constexpr SDL_Rect kNoLimit{0, 0, 1 << 20, 1 << 20};
    SDL_Rect room = kNoLimit;
    if (SDL_GetDisplayUsableBounds(display, &room) != 0 && SDL_GetDisplayBounds(display, &room) != 0) room = kNoLimit;
    return room;
}

// The message as it fits the room, window frame included: as many lines as the room's
// height takes (kMostLines at most), as wide as its width allows (kWidestText at most).
Layout drawMessage(const std::string& message, const SDL_Rect& room) {
    const int lineHeight = textHeight(message);
    const int widest = std::clamp(room.w - kWindowFrame - 2 * kMargin, 1, kWidestText);
    const int chrome = kMargin + kButtonGap + kButtonHeight + kMargin;
    const int mostLines = std::clamp((room.h - kWindowFrame - chrome) / std::max(1, lineHeight), 1, kMostLines);
    const std::vector<ShownText> lines = detail::fitMessageLines(message, widest, mostLines);
    int textWide = std::min(kNarrowestText, widest);
    for (const ShownText& line : lines) textWide = std::max(textWide, textWidth(line));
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
    canvas.letter(b.x + (b.w - textWidth(kOk)) / 2, b.y + (b.h - textHeight("")) / 2, kOk, kLettering);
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

// What stands for the letters taken out of a paragraph's middle.
constexpr const char32_t* kCut = U"...";

// A paragraph in at most `lines` lines: as much of its start and its end as fits, with
// kCut between them. A folder's path keeps where it starts and the folders it ends in.
std::vector<ShownText> shortenParagraph(const ShownText& paragraph, int width, std::size_t lines) {
    const auto cut = [&](std::size_t kept) {
        const std::size_t head = (kept + 1) / 2, tail = kept / 2;
        return foldText(paragraph.substr(0, head) + kCut + paragraph.substr(paragraph.size() - tail), width);
    };
    // The most letters kept that still fit, found by halves.
    std::size_t fits = 0, tooMany = paragraph.size();
    while (tooMany - fits > 1) {
        const std::size_t mid = (fits + tooMany) / 2;
        (cut(mid).size() <= lines ? fits : tooMany) = mid;
    }
    return cut(fits);
}

}  // namespace

void setMessageFont(const std::string& name) { g_fontName = name; }

namespace detail {

std::vector<ShownText> fitMessageLines(const std::string& message, int width, int mostLines) {
    struct Paragraph {
        ShownText text;
        std::vector<ShownText> lines;
    };
    std::vector<Paragraph> paragraphs;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = message.find('\n', start);
        const std::size_t length = end == std::string::npos ? std::string::npos : end - start;
        ShownText text = shownMessage(std::string_view(message).substr(start, length));
        std::vector<ShownText> lines = foldText(text, width);
        paragraphs.push_back({std::move(text), std::move(lines)});
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const auto count = [&] {
        std::size_t n = 0;
        for (const Paragraph& p : paragraphs) n += p.lines.size();
        return n;
    };
    // Too many lines: the paragraph that takes most gives up its middle, the later one of
    // equals, so that the first lines, which say what went wrong and where, stay whole.
    const std::size_t most = std::size_t(std::max(1, mostLines));
    while (count() > most) {
        Paragraph* longest = &paragraphs.front();
        for (Paragraph& p : paragraphs)
            if (p.lines.size() >= longest->lines.size()) longest = &p;
        const std::size_t had = longest->lines.size(), over = count() - most;
        std::vector<ShownText> shortened = shortenParagraph(longest->text, width, had > over ? had - over : 1);
        if (shortened.size() >= had) break;   // a line too narrow for even the cut
        longest->lines = std::move(shortened);
    }
    std::vector<ShownText> lines;
    for (const Paragraph& p : paragraphs) lines.insert(lines.end(), p.lines.begin(), p.lines.end());
    // More paragraphs than lines even so: the first ones, the last of them ending in kCut,
    // for what follows is cut as surely as a middle is.
    if (lines.size() > most) {
        lines.resize(most);
        ShownText& last = lines.back();
        while (!last.empty() && textWidth(last + kCut) > width) last.pop_back();
        last += kCut;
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
    // On the display the game's window is on, where the player looks.
    SDL_Window* game = detail::window();
    const int display = std::max(0, game ? SDL_GetWindowDisplayIndex(game) : 0);
    Layout layout = drawMessage(message, roomOn(display));
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                         layout.canvas.width, layout.canvas.height, SDL_WINDOW_HIDDEN);
    if (!window) return false;
    // Its pixels go to the display as they are: SDL would otherwise put an OpenGL renderer
    // behind the window's surface, for a picture drawn once.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Kept above the game's window by the window manager, as a box of the game's.
    if (game) SDL_SetWindowModalFor(window, game);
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
