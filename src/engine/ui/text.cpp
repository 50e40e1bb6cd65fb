/*
 * Draws a string through two caches: the layout, kept while its string and inputs stay the same,
 * and the mesh built from it, kept while the layout and the mesh options stay the same. Setters do
 * little or nothing to these; Layout() compares the present inputs with those it last used and
 * lays out again on a difference, which also drops the mesh. Draw() goes through Layout() first
 * and then turns the mesh's quads into screen corners.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/outline.h"

namespace engine::ui {
namespace {

/// How far an animation may enlarge a text before its glyphs are rendered at twice the size.
constexpr float ToleratedEnlargement = 1.3f;
// Also keeps a scale of zero away from the logarithm.
constexpr float SmallestZoom = 0.5f;

/// Texels to a canvas unit: one to a pixel at rest, and only doubled or halved by the object's own scale, so that an
/// animation does not render its glyphs anew in every frame.
float ResolutionFor(float pixelsPerUnit) {
  // At rest the zoom is 1 / 1.3 = 0.77, which rounds up to the power 1; an enlargement of 1.4
  // gives 1.08 and so 2.
  const float zoom = pixelsPerUnit / Canvas::Scale() / ToleratedEnlargement;
  return Canvas::Scale() * std::exp2(std::ceil(std::log2(std::max(zoom, SmallestZoom))));
}

/// From a mesh's texels to pixels.
struct TexelsToScreen {
  TexelsToScreen(const DrawContext& context, Vec2 localOrigin, float resolution)
      : origin(context.ToScreen(localOrigin)),
        right(Vec2(context.toScreen[0]) / resolution),
        up(Vec2(context.toScreen[1]) / resolution) {
    // Only when a texel covers exactly one upright pixel does a whole-pixel origin line the glyphs
    // up with the screen.
    const bool texelsArePixels = Distance(right, Vec2(1, 0)) + Distance(up, Vec2(0, 1)) < 1e-3f;
    if (texelsArePixels) origin = glm::round(origin);
  }

  Vec2 operator()(float x, float y) const { return origin + right * x + up * y; }

  Vec2 origin, right, up;
};

void AddCorners(std::span<const TextMesh::Quad> quads, const TexelsToScreen& toScreen, float drop, Color color,
                std::vector<DrawList::Corner>& corners) {
  for (const auto& [area, uv, markupColor] : quads) {
    // Markup replaces the colour but is multiplied by the text's opacity, so tagged letters fade
    // with the rest.
    const PackedColor tint = markupColor ? markupColor->WithAlpha(markupColor->a * color.a) : color;
    // The v coordinate runs against y here: the lower corners take uv.max.y.
    corners.push_back({toScreen(area.min.x, area.min.y - drop), {uv.min.x, uv.max.y}, tint});
    corners.push_back({toScreen(area.max.x, area.min.y - drop), uv.max, tint});
    corners.push_back({toScreen(area.max.x, area.max.y - drop), {uv.max.x, uv.min.y}, tint});
    corners.push_back({toScreen(area.min.x, area.max.y - drop), uv.min, tint});
  }
}

}  // namespace

void Text::SetString(std::string value) {
  if (value == string) return;
  string = std::move(value);
  // The string is not part of LayoutInput, so a change of it has to drop the layout by hand.
  laidOutFor.reset();
}

TextFormat Text::Format() const {
  return {.font = font,
          .size = static_cast<float>(fontSize),
          .style = fontStyle,
          .lineSpacing = lineSpacing,
          .richText = supportRichText,
          .reorderLines = reorderLines};
}

const TextLayout& Text::Layout() {
  LayoutInput input{Format()};
  // The rectangle's size enters the input only for the options that use it; without them, resizing
  // costs no new layout.
  if (wrapLines) input.format.wrapWidth = Area().Width();
  if (truncateLines) input.maxHeight = Area().Height();
  if (bestFit) input.fitInto = Area().Size();
  if (input != laidOutFor) LayOut(input);
  return layout;
}

void Text::LayOut(const LayoutInput& input) {
  TextFormat format = input.format;
  layout = TextLayout(string, format);
  while (input.fitInto && format.size > 1 &&
         (layout.Width() > input.fitInto->x || layout.Height() > input.fitInto->y)) {
    constexpr float ShrinkStep = 0.95f;
    // Rounding down makes each step at least one unit: 48 becomes 45, then 42, and 2 becomes 1,
    // where the loop ends even if the text still does not fit.
    format.size = std::floor(format.size * ShrinkStep);
    layout = TextLayout(string, format);
  }
  if (input.maxHeight) layout.Truncate(*input.maxHeight);
  // This stores the input as asked for, not the shrunken size, or a fitted text would be laid out
  // again on each call.
  laidOutFor = input;
  // The mesh options do not reflect a new layout, so equal options must not keep the old mesh.
  meshBuiltFor.reset();
}

Vec2 Text::PreferredSize() {
  if (!wrapLines && !truncateLines && !bestFit) return {Layout().Width(), Layout().Height()};
  // Measures the text at its full size, without shrinking or truncating. The width is that of
  // unwrapped lines, while the height follows from wrapping at the present width. Neither layout
  // is cached.
  TextFormat format = Format();
  const float unwrappedWidth = TextLayout(string, format).Width();
  if (wrapLines) format.wrapWidth = Area().Width();
  return {std::ceil(unwrappedWidth), std::ceil(TextLayout(string, format).Height())};
}

void Text::Draw(const DrawContext& context) {
  const float pixelsPerUnit = context.PixelsPerUnit();
  if (Layout().Glyphs().empty() || !IsFinite(pixelsPerUnit)) return;

  const Outline* outline = Get<Outline>();
  if (outline && !outline->Enabled()) outline = nullptr;
  // A 48 unit font that was laid out at 24 gets half the rim and half the drop.
  const float rimScale = outlineScale * layout.Size() / static_cast<float>(fontSize);
  const TextMesh::Options options{ResolutionFor(pixelsPerUnit), outline ? outline->width * rimScale : 0, alignment};
  if (options != meshBuiltFor) mesh.Build(layout, options);
  meshBuiltFor = options;

  const Rect area = Area().LocalRect();
  const TexelsToScreen toScreen(context, area.min + area.Size() * alignment, mesh.Resolution());
  const Color fill = context.Faded(color);
  // One buffer serves every text and keeps its capacity, so two texts must not be drawn at the
  // same time.
  static std::vector<DrawList::Corner> corners;
  corners.clear();
  if (outline) {
    // The rim also lies under the letters, so it fades faster than they do or it would show through and muddy them.
    const Color rim = outline->color.WithAlpha(outline->color.a * fill.a * fill.a);
    const float drop = std::round(outline->depth * rimScale * mesh.Resolution());
    // The dropped rim, the rim and the letters are added in this order so that the letters lie on
    // top.
    if (drop != 0) AddCorners(mesh.Rims(), toScreen, drop, rim, corners);
    if (outline->width > 0) AddCorners(mesh.Rims(), toScreen, 0, rim, corners);
  }
  AddCorners(mesh.Letters(), toScreen, 0, fill, corners);
  context.list.AddQuads(corners, mesh.Page(), DrawList::Shading::Glyph);
}

}  // namespace engine::ui
