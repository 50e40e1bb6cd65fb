/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType, both from one font file held in
 * memory. Open loads the file and sets up the shaper on first use; Rasterize adds the FreeType
 * face when a glyph is first drawn. Shape reports positions in fractions of the font size, while
 * Rasterize works in pixels. Both take the thickness from Thickening, so that spacing and drawing
 * agree. The shaping buffer is shared between calls, so one face must not be used from two threads
 * at once.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "engine/support/console.h"

namespace engine {
namespace {

constexpr float BoldThickening = 0.03f;
constexpr float ItalicSlant = 0.2f;
constexpr float UsualCapHeight = 0.7f;
/// FreeType measures outlines in 64ths of a pixel, and matrices in 65536ths.
constexpr int SubPixels = 64;
constexpr FT_Fixed FixedOne = 0x10000;

// The release function is part of the type, so the pointer needs no extra storage for it.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

FT_Library Library() {
  // Never released: faces outlive every static that could own it.
  static FT_Library library = [] {
    FT_Library created = nullptr;
    FT_Init_FreeType(&created);
    return created;
  }();
  return library;
}

FT_Pos ToSubPixels(float pixels) { return std::lround(pixels * SubPixels); }

/// An empty bitmap just large enough for the outline.
GlyphBitmap BitmapAround(FT_Outline& outline) {
  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  // Divides as a double so that negative values round down too: -10 sub-pixels give -1, where
  // integer division would give 0.
  const auto down = [](FT_Pos value) { return static_cast<int>(std::floor(static_cast<double>(value) / SubPixels)); };
  const auto up = [](FT_Pos value) { return static_cast<int>(std::ceil(static_cast<double>(value) / SubPixels)); };
  GlyphBitmap bitmap;
  bitmap.left = down(box.xMin);
  bitmap.top = up(box.yMax);
  bitmap.width = up(box.xMax) - bitmap.left;
  bitmap.height = bitmap.top - down(box.yMin);
  bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
  return bitmap;
}

/// Adds the outline's coverage to what the bitmap holds.
void Paint(FT_Outline& outline, GlyphBitmap& bitmap) {
  FT_Raster_Params params{};
  params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT;
  params.user = &bitmap;
  params.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
    auto& target = *static_cast<GlyphBitmap*>(user);
    // FreeType counts rows upwards and the bitmap downwards: with top at 11, row 10 of the outline
    // is row 0 here.
    const int row = target.top - 1 - y;
    // In direct mode FreeType does not know the size of the target, so rows and columns are
    // clipped here.
    if (row < 0 || row >= target.height) return;
    for (const FT_Span* span = spans; span != spans + count; ++span) {
      const int end = std::min(span->x + span->len - target.left, target.width);
      for (int column = std::max(span->x - target.left, 0); column < end; ++column) {
        uint8_t& pixel = target.coverage[static_cast<size_t>(row * target.width + column)];
        // Stops at 255 where the glyph and its band overlap: 200 + 100 would wrap round to 44.
        pixel = static_cast<uint8_t>(std::min(pixel + span->coverage, 255));
      }
    }
  };
  FT_Outline_Render(Library(), &outline, &params);
}

/// The band that a round pen of that radius draws along the glyph's edges.
Owned<FT_GlyphRec, FT_Done_Glyph> Stroked(FT_GlyphSlot slot, float radius) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(Library(), &stroker)) return nullptr;
  const Owned<FT_StrokerRec_, FT_Stroker_Done> ownedStroker(stroker);
  FT_Stroker_Set(stroker, ToSubPixels(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);

  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(slot, &glyph)) return nullptr;
  const Owned<FT_GlyphRec, FT_Done_Glyph> plain(glyph);
  // Puts a new glyph into the pointer. False leaves the original alone, since plain already owns
  // it and would free it a second time.
  if (FT_Glyph_Stroke(&glyph, stroker, false)) return nullptr;
  return Owned<FT_GlyphRec, FT_Done_Glyph>(glyph);
}

}  // namespace

// Members are destroyed in reverse order, and the rasterizer reads straight from the file's bytes,
// so file must stay declared before it.
struct FontFace::Handles {
  Owned<hb_blob_t, hb_blob_destroy> file;
  Owned<hb_font_t, hb_font_destroy> shaper;
  Owned<hb_buffer_t, hb_buffer_destroy> buffer;
  Owned<FT_FaceRec, FT_Done_Face> rasterizer;
  float unitsPerEm = 1;
  float capHeight = UsualCapHeight;
};

FontFace::FontFace(std::string path, Adjustments adjustments) : path(std::move(path)), adjustments(adjustments) {}

FontFace::~FontFace() = default;

FontFace::Handles& FontFace::Open() const {
  if (handles) return *handles;
  handles = std::make_unique<Handles>();
  handles->file.reset(hb_blob_create_from_file(path.c_str()));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(handles->file.get(), 0));
  // HarfBuzz returns an empty face instead of null, so the handles are kept and later calls find
  // no characters without logging again.
  if (hb_face_get_glyph_count(face.get()) == 0) Console::Error("Cannot read the font file '" + path + "'.");
  handles->shaper.reset(hb_font_create(face.get()));
  handles->buffer.reset(hb_buffer_create());
  handles->unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));

  hb_codepoint_t capital = 0;
  hb_glyph_extents_t extents;
  if (hb_font_get_nominal_glyph(handles->shaper.get(), 'H', &capital) &&
      hb_font_get_glyph_extents(handles->shaper.get(), capital, &extents)) {
    // The top of the H above the baseline: 716 units of 1000 give 0.716. Without a measurable H
    // the usual height stands.
    handles->capHeight = static_cast<float>(extents.y_bearing) / handles->unitsPerEm;
  }
  return *handles;
}

bool FontFace::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(Open().shaper.get(), character, &glyph);
}

float FontFace::CapHeight() const { return Open().capHeight; }

// The larger of the two and not their sum: a face with embolden 0.02 has 0.03 in bold.
float FontFace::Thickening(FontStyle style) const {
  return std::max(adjustments.embolden, IsBold(style) ? BoldThickening : 0);
}

float FontFace::Shape(std::u32string_view run, FontStyle style, float pen, std::vector<ShapedGlyph>& glyphs) const {
  if (run.empty()) return pen;
  const Handles& open = Open();
  hb_buffer_t* buffer = open.buffer.get();
  hb_buffer_clear_contents(buffer);
  hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  // Each character's index is its cluster number, by which the loop below finds the character a
  // glyph came from.
  for (size_t i = 0; i < run.size(); ++i) hb_buffer_add(buffer, run[i], static_cast<unsigned>(i));
  hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  // Left to right whatever the script, so that the glyphs come out in the order of the characters.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  // Set explicitly, because the guess below would fill a missing language from the process locale.
  // It leaves the direction alone too and supplies just the script.
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(open.shaper.get(), buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  const auto inEms = [&](hb_position_t units) { return static_cast<float>(units) / open.unitsPerEm; };
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({this, infos[i].codepoint, pen + inEms(positions[i].x_offset), inEms(positions[i].y_offset)});
    // Glyphs that do not advance, such as combining marks, get no extra width. An advance of 500
    // units of 1000 in bold moves the pen by 0.53.
    if (positions[i].x_advance != 0) pen += inEms(positions[i].x_advance) + Thickening(style);
    if (run[infos[i].cluster] == ' ') pen += adjustments.wordSpacing;
  }
  return pen;
}

GlyphBitmap FontFace::Rasterize(uint32_t glyph, float pixelSize, FontStyle style, float outline) const {
  Handles& open = Open();
  if (!open.rasterizer) {
    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(open.file.get(), &length));
    FT_Face opened = nullptr;
    if (length == 0 || FT_New_Memory_Face(Library(), bytes, length, 0, &opened)) return {};
    open.rasterizer.reset(opened);
  }
  FT_Face face = open.rasterizer.get();
  // With no resolution given FreeType assumes 72 dpi, so a point equals a pixel. Hinting is off to
  // match the unhinted advances, and embedded bitmaps are off because the steps below need an
  // outline.
  if (FT_Set_Char_Size(face, 0, ToSubPixels(pixelSize), 0, 0) ||
      FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || face->glyph->outline.n_points == 0) {
    return {};
  }

  FT_Outline& shape = face->glyph->outline;
  if (const FT_Pos thickening = ToSubPixels(Thickening(style) * pixelSize)) {
    FT_Outline_Embolden(&shape, thickening);
    // Emboldening grows the outline up and to the right. Moving it down by half centres the growth
    // vertically; the wider advance from Shape makes room on the right.
    FT_Outline_Translate(&shape, 0, -thickening / 2);
  }
  if (IsItalic(style)) {
    // Adds a fifth of the height to x: a point 50 pixels up moves 10 to the right, and the
    // baseline stays put.
    const FT_Matrix slant{FixedOne, static_cast<FT_Fixed>(ItalicSlant * FixedOne), 0, FixedOne};
    FT_Outline_Transform(&shape, &slant);
  }

  // Comes last because it copies the outline from the slot, thickened and slanted by now. If
  // stroking fails, the glyph is drawn without its band.
  const auto stroke = outline > 0 ? Stroked(face->glyph, outline) : nullptr;
  FT_Outline* band = stroke ? &reinterpret_cast<FT_OutlineGlyph>(stroke.get())->outline : nullptr;
  // The band surrounds the glyph's edges, so a bitmap that holds the band holds the glyph as well.
  GlyphBitmap bitmap = BitmapAround(band ? *band : shape);
  Paint(shape, bitmap);
  if (band) Paint(*band, bitmap);
  return bitmap;
}

}  // namespace engine
