/*
 * Holds one frame's canvas: an RGB24 image surface with its cairo context, plus the lettering face
 * loaded by FreeType from font data built into the program. The FreeType library is one global
 * shared by every Painter and guarded by a mutex, and each face is tied to its cairo font face, so
 * it is released when cairo drops its last reference. paintKept draws a picture once onto a
 * transparent surface, keeps it by key in `kept_`, and copies it onto the frame on later calls.
 * copyRgb then unpacks the finished frame into packed RGB bytes.
 */
#include "movies/painter.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <mutex>

#include "shell/embedded_fonts.h"

namespace movies {
namespace {

// FreeType lets faces of one library be used on different threads, as long as
// faces are made and dropped one at a time.
std::mutex g_freetype;
// Created on the first makeFace call, under the mutex, and shared by all faces; nothing here frees
// it.
FT_Library g_library = nullptr;
// Cairo uses only this key's address, to find the FreeType face attached to a cairo font face.
const cairo_user_data_key_t kFaceKey{};

// Cairo calls this when the font face's last reference goes, so it takes the same lock that
// makeFace holds while creating faces.
void dropFace(void* face) {
    std::lock_guard<std::mutex> lock(g_freetype);
    FT_Done_Face(static_cast<FT_Face>(face));
}

cairo_font_face_t* makeFace() {
    FT_Face face = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_freetype);
        // A failed init leaves g_library null, so a later Painter tries again.
        if (!g_library && FT_Init_FreeType(&g_library) != 0) return nullptr;
        // On failure face_ stays null and font() leaves the context on cairo's default face.
        if (FT_New_Memory_Face(g_library, kestrova_font1, static_cast<FT_Long>(kestrova_font1_size), 0, &face) != 0)
            return nullptr;
    }
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    // From here on the cairo face owns the FT_Face: it lives as long as any context still uses the
    // font, and dropFace releases it afterwards.
    cairo_font_face_set_user_data(cf, &kFaceKey, face, dropFace);
    return cf;
}

}  // namespace

Painter::Painter() {
    // RGB24 keeps each pixel in 32 bits with the top byte unused; copyRgb depends on that layout.
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cr_ = cairo_create(surface_);
    face_ = makeFace();
    // Hinting would snap glyphs to whole pixels and make moving lettering shimmer.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
}

Painter::~Painter() {
    for (auto& [key, picture] : kept_) cairo_surface_destroy(picture);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
    // Drops only this Painter's reference; the FreeType face goes when cairo releases the font.
    if (face_) cairo_font_face_destroy(face_);
}

void Painter::font(double size) const {
    if (face_) cairo_set_font_face(cr_, face_);
    cairo_set_font_size(cr_, size);
}

void Painter::paintKept(const std::string& key, int x, int y, int width, int height,
                        const std::function<void(cairo_t*)>& draw) {
    // A movie shows a few dozen pieces of lettering at a time; past that, old ones go.
    constexpr std::size_t kMostKept = 96;
    // Lookup is by exact key, so a second call with the same key reuses the first picture whatever
    // `draw` does.
    auto it = kept_.find(key);
    if (it == kept_.end()) {
        // When full, every picture is dropped, not just the oldest: the 97th distinct key empties
        // the map and starts it again with itself.
        if (kept_.size() >= kMostKept) {
            for (auto& [oldKey, picture] : kept_) cairo_surface_destroy(picture);
            kept_.clear();
        }
        // A new ARGB32 surface starts fully transparent, so only what `draw` paints covers the
        // frame.
        cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* pcr = cairo_create(picture);
        cairo_font_options_t* options = cairo_font_options_create();
        // Options, face and font matrix are copied so lettering drawn here matches lettering drawn
        // straight onto the frame.
        cairo_get_font_options(cr_, options);
        cairo_set_font_options(pcr, options);
        cairo_font_options_destroy(options);
        cairo_set_font_face(pcr, cairo_get_font_face(cr_));
        cairo_matrix_t size;
        cairo_get_font_matrix(cr_, &size);
        cairo_set_font_matrix(pcr, &size);
        draw(pcr);
        cairo_destroy(pcr);
        cairo_surface_flush(picture);
        it = kept_.emplace(key, picture).first;
    }
    cairo_save(cr_);
    // With the identity matrix, (x, y) are device pixels whatever transform the caller has set;
    // save and restore give the caller back its matrix and source.
    cairo_identity_matrix(cr_);
    cairo_set_source_surface(cr_, it->second, x, y);
    cairo_rectangle(cr_, x, y, width, height);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void Painter::copyRgb(std::vector<std::uint8_t>& out) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    out.resize(static_cast<size_t>(kWidth) * kHeight * 3);
    std::uint8_t* dst = out.data();
    for (int y = 0; y < kHeight; ++y) {
        // Rows are `stride` bytes apart, which can be more than kWidth * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < kWidth; ++x) {
            // In the native-endian 32-bit pixel, red is bits 16 to 23, green 8 to 15 and blue 0 to
            // 7: 0x00FF8000 becomes the bytes 255, 128, 0.
            const std::uint32_t p = row[x];
            *dst++ = static_cast<std::uint8_t>(p >> 16);
            *dst++ = static_cast<std::uint8_t>(p >> 8);
            *dst++ = static_cast<std::uint8_t>(p);
        }
    }
}

}  // namespace movies
