// The 2D drawing layer: display modes, the virtual canvas, images and strips, image
// fonts, shapes, and screenshots.
//
// Coordinates are virtual-canvas coordinates. The canvas maps onto the window by one
// uniform scale, window height / canvas height, with its top on the window's top and
// either its left edge on the window's left edge or a chosen canvas x on the window's
// centre; what falls outside the window is cut off. Pictures drawn unscaled stay sharp
// at any window size (the frame is drawn at the largest whole multiple of the canvas
// that fits, then scaled to the window once). The canvas can be switched in the middle of a
// frame (the match draws its arena on one canvas size and its panel on another).
//
// One drawing colour and alpha apply to everything drawn, images included (a tint).
// Handle 0 stands for "no image" / "no font": drawing it does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// ---- display -------------------------------------------------------------------
struct DisplayRequest {
    int width = 800;
    int height = 600;
    // true: a full screen of width x height. The monitor's mode is never switched: the
    // width x height picture fills as much of the desktop as its shape allows, centred
    // between black bars.
    bool fullscreen = false;
    bool desktop = false;      // with fullscreen: the desktop's own size (width/height ignored)
    // false: a window presents each frame at once instead of at the screen's refresh, so a
    // benchmark times the drawing rather than the wait.
    bool waitForRefresh = true;
};
// Opens (or re-opens) the window. Loaded images, fonts and sounds stay valid across a
// close and reopen; key and mouse state is cleared and the drawing state reset: colour
// white, alpha 1, clear colour black, the canvas the window's size (the current font
// stays). In headless mode the "window" is an offscreen surface of the same size, and
// the desktop is the size headless::Options gives (1280x720 unless a test says otherwise).
bool openDisplay(const DisplayRequest& request);
void closeDisplay();
bool displayOpen();
int windowWidth();
int windowHeight();
// True for any size up to the desktop's at depth 0, 16, 24 or 32 (see DisplayRequest).
bool hasFullscreenMode(int width, int height, int depth);
void desktopSize(int& width, int& height);

void setCanvas(int width, int height);   // left edge on the window's left edge
// centreX: the canvas x shown at the window's horizontal centre.
void setCanvas(int width, int height, float centreX);
int canvasWidth();
int canvasHeight();

// ---- drawing state ---------------------------------------------------------------
void setColor(int r, int g, int b);   // the drawing colour (tint), 0..255
void getColor(int& r, int& g, int& b);
void setAlpha(float alpha);           // 0..1
float getAlpha();
void setClearColor(int r, int g, int b);
void cls();
// Shows the frame (synchronised to the display in window mode). In headless mode this
// completes the frame that scripted screenshots capture.
void flip();
// For a wait on work that is not the frames' own (the movie libraries loading, start-up
// filling its tables): takes in events, so that the window's close button and the signals
// are answered, and shows the last frame again when none has been shown for a while, so
// the window never stands blank. Headless, only the signals are answered. Never call it
// between cls() and flip().
void keepWindowAlive();
// Whether the frame about to be drawn will be looked at: always in a window; in a headless
// run told to draw only for its screenshots, just while a screenshot is waiting.
bool frameWanted();

// ---- shapes (in the drawing colour) ---------------------------------------------------
// Canvas pixel n covers [n, n+1). Lines are one window pixel wide and run through the
// window pixels under the middles of their end pixels.
void drawLine(float x1, float y1, float x2, float y2);   // end point drawn
void fillRect(float x, float y, float w, float h);
void fillOval(float x, float y, float w, float h);       // ellipse in the box

// ---- images --------------------------------------------------------------------------
using Image = int;

// While on (the game turns it on at start-up), every image loaded afterwards has its
// handle at the centre of the image or cell, so it draws centred on the given point.
// For an odd size the centre is rounded down to a whole pixel (a 105-wide cell has its
// handle at 52), so a cell drawn at a whole position on a 1:1 canvas stays sharp.
void setAutoMidHandle(bool on);

// PNG, masked (a file without alpha shows pure black as transparent) and filtered.
// Returns 0 when the file is missing or cannot be decoded.
Image loadImage(const std::string& path);
// A strip of equal cells, left to right then top to bottom. Fails (0) when the file
// holds fewer than first + count cells.
Image loadStrip(const std::string& path, int cellWidth, int cellHeight, int first, int count);
// Starts decoding what a later loadImage or loadStrip of the same file and cells will
// take, so that it is ready, or nearly, when loaded. A file that would not load is left
// alone here: the load itself fails as it would have.
void decodeImageAhead(const std::string& path);
void decodeStripAhead(const std::string& path, int cellWidth, int cellHeight, int first, int count);
// Start-up's order: pictures loaded after holdPictureDecoding() wait to be decoded until
// they are first drawn, or until the frame after endPictureHoldAfterNextFrame() has been
// shown; then those still waiting decode in the background, behind the screen. The first
// screen's pictures, decoded ahead, go first, and it shows without waiting for the rest.
void holdPictureDecoding();
void endPictureHoldAfterNextFrame();
// Waits until every picture loaded so far has decoded and reached its textures, which
// the frames otherwise see to a few milliseconds at a time, start-up's held ones too (the
// hold ends here): for a benchmark that times the frames after loading, not the loading
// spread over them.
void finishLoadingPictures();
// A blank image the caller fills (the movie player's frame buffer).
Image createImage(int width, int height);
// Replaces the pixels of a whole image from 24-bit RGB rows.
void updateImageRGB(Image image, const std::uint8_t* rgb, int width, int height, int pitch);
void freeImage(Image image);
bool imageValid(Image image);
int imageWidth(Image image);    // of one cell
int imageHeight(Image image);
int imageCells(Image image);
// Number of live images (a leak check for tests).
int liveImageCount();

void drawImage(Image image, float x, float y, int cell = 0);
// Scaled about the handle (negative x scale mirrors), rotated by degrees.
void drawImageEx(Image image, float x, float y, int cell, float scaleX, float scaleY,
                 float rotationDegrees = 0.0f);
// Draws the image stretched to fill the box (movie frames, backgrounds).
void drawImageRect(Image image, float x, float y, float w, float h, int cell = 0);

// ---- image fonts ------------------------------------------------------------------
using Font = int;
// Makes a block of bytes openable by name, like a file (the embedded fonts).
void registerEmbeddedFile(const std::string& name, const unsigned char* data, std::size_t size);
// Loads a TrueType font (a registered name or a path) at a pixel height, anti-aliased.
// The bold and italic flags are recorded only: a face is as bold as its file.
Font loadFont(const std::string& name, int pixelHeight, bool bold, bool italic);
void setFont(Font font);
Font currentFont();
// Strings are bytes, shown as Latin-1 (the control codes show nothing). Width and
// height agree with what drawText draws: the ink lies inside the textWidth by
// textHeight box whose top-left corner is at x, y. textHeight is the font's line
// height (ascent + descent, whatever the text); the baseline is ascent below y. Font 0
// (none set) measures 0 and draws nothing.
int textWidth(const std::string& text);
int textHeight(const std::string& text);
void drawText(float x, float y, const std::string& text);   // top-left corner at x, y

// Text from outside the game (a folder's path, the system's words) comes as the system's
// bytes, UTF-8 where they are text at all, while the game's own strings are Latin-1 (a
// name typed in the editor is kept a byte a letter, and must draw as it always has). So
// outside text is never drawn as a string: it is decoded into its characters first.
// Every character is drawn as the font holds it, one the font lacks as a stand-in (the
// replacement mark where the font has it, else '?'); a control character is written out
// ("\n", "\t", "\r", "\x1B"; "\u0085" beyond ASCII) and never breaks a line, a
// character that draws nothing but acts on the text around it (U+202E, which turns the
// letters after it right to left; a line separator; a joiner) is written out as "\u202E",
// a byte that is no UTF-8 is written out as "\xE9", never taken for a letter, and a
// backslash as "\\", so that a name typed with "\xE9" in it never reads as the byte.
// (escapedText, app.h, writes them out alike for a message.)
using ShownText = std::u32string;
ShownText shownText(std::string_view outside);
// A message whose outside text came in through escapedText (app.h), shown: its backslashes
// start the forms written out already and stand as they are; anything else is shown as
// shownText shows it.
ShownText shownMessage(std::string_view message);
// Whether a character is a control character (ASCII's, DEL, or those of Latin-1 above it):
// text shows none as itself, and the keyboard types none into a name.
bool isControlCharacter(char32_t c);
// Shown text back in UTF-8 (what escapedText gives), for a message or a log.
std::string utf8Of(const ShownText& text);
int textWidth(const ShownText& text);
// Text in lines no wider than `width` in the current font: broken between words, and a
// word wider than a line between its letters. Empty text is one empty line.
std::vector<ShownText> foldText(const ShownText& text, int width);
void drawText(float x, float y, const ShownText& text);

// ---- reading back ---------------------------------------------------------------------
// The last finished frame (window-sized), as 0xAARRGGBB pixels. With a real window
// the shown frame is gone, so this reads the frame being drawn.
std::vector<std::uint32_t> readFrame(int& width, int& height);
bool saveScreenshot(const std::string& pngPath);

}  // namespace plat
