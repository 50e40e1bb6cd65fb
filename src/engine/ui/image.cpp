#include "engine/ui/image.h"

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine::ui {
namespace {

/// Maps a part of an image's sprite onto an area, in one of several shapes.
class ImagePainter {
 public:
  ImagePainter(const Image& image, const DrawContext& context)
      : image(image), context(context), area(image.Area().LocalRect()) {
    corners.clear();
    indices.clear();
  }

  void Paint() {
    if (area.IsEmpty() || (image.fill != Image::Fill::None && !(image.fillAmount > 0))) return;
    if (IsSliced()) {
      area.max -= area.Size() * (1.f - FilledShare());
      AddSlices();
    } else if (!image.sprite && image.cornerRadius > 0 && image.fill != Image::Fill::Clockwise) {
      area.max -= area.Size() * (1.f - FilledShare());
      AddRounded();
    } else {
      FitSprite();
      if (image.fill == Image::Fill::Clockwise) {
        AddSector();
      } else if (image.cornerRadius > 0 && image.fill == Image::Fill::None) {
        AddRounded();
      } else {
        AddPlain();
      }
    }
    context.list.AddTriangles(corners, indices, image.sprite ? image.sprite->texture : nullptr);
  }

 private:
  bool IsSliced() const {
    if (!image.sprite || image.fill == Image::Fill::Clockwise) return false;
    const Sprite::Border& border = image.sprite->border;
    return border.left + border.right + border.bottom + border.top > 0;
  }

  Vec2 FilledShare() const {
    const float amount = Clamp01(image.fillAmount);
    return {image.fill == Image::Fill::Rightwards ? amount : 1, image.fill == Image::Fill::Upwards ? amount : 1};
  }

  void FitSprite() {
    if (!image.sprite || image.fit == Image::Fit::Stretch) return;
    const Vec2 zoom = area.Size() / image.sprite->size;
    if (image.fit == Image::Fit::Contain) {
      area = Rect::Around(area.Center(), image.sprite->size * std::min(zoom.x, zoom.y));
    } else {
      shown = Rect::Around(Vec2(0.5f), zoom / std::max(zoom.x, zoom.y));
    }
  }

  void AddCorner(Vec2 position, Vec2 spriteFraction, const DrawList::Rounding& rounding = {}) {
    const Color color = image.color * Lerp(image.lowerTint, colors::White, (position.y - area.min.y) / area.Height());
    corners.push_back({context.ToScreen(position), image.sprite ? image.sprite->Uv(spriteFraction) : Vec2(0),
                       context.Faded(color), rounding});
  }

  /// The point given in fractions of the area.
  void AddPoint(Vec2 fraction, const DrawList::Rounding& rounding = {}) {
    AddCorner(glm::mix(area.min, area.max, fraction), glm::mix(shown.min, shown.max, glm::clamp(fraction, 0.f, 1.f)),
              rounding);
  }

  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }

  void AddPlain() {
    const auto addPart = [&](Vec2 from, Vec2 to) {
      const auto first = static_cast<uint32_t>(corners.size());
      for (const Vec2& corner : {from, Vec2(from.x, to.y), to, Vec2(to.x, from.y)}) AddPoint(corner);
      AddQuad(first, first + 1, first + 2, first + 3);
    };
    // A whole picture leaves out its empty cells where that saves filling.
    const bool whole = image.sprite && image.fill == Image::Fill::None && shown == Rect{{0, 0}, {1, 1}};
    if (whole && image.sprite->IsWorthCropping(area.Size() * context.PixelsPerUnit())) {
      image.sprite->ForEachFilledRun(addPart);
    } else {
      addPart({0, 0}, FilledShare());
    }
  }

  void AddSlices() {
    const Sprite& sprite = *image.sprite;
    const Vec2 low(sprite.border.left, sprite.border.bottom), high(sprite.border.right, sprite.border.top);
    // Borders that do not fit are squeezed; one that is not sliced along an axis stretches along it.
    const Vec2 scale = glm::min(Vec2(image.borderScale), area.Size() / glm::max(low + high, 1e-3f));
    const Vec2 places[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    const Vec2 fractions[] = {Vec2(0), low / sprite.size, 1.f - high / sprite.size, Vec2(1)};
    for (uint32_t y = 0; y < 4; ++y) {
      for (uint32_t x = 0; x < 4; ++x) {
        AddCorner({places[x].x, places[y].y}, {fractions[x].x, fractions[y].y});
        if (x == 0 || y == 0 || places[x].x <= places[x - 1].x || places[y].y <= places[y - 1].y) continue;
        const uint32_t last = y * 4 + x;
        AddQuad(last, last - 1, last - 5, last - 4);
      }
    }
  }

  /// A fan from the centre, with a point at each of the rectangle's corners that it passes.
  void AddSector() {
    const auto addRim = [&](float degrees) {
      const Vec2 direction(std::sin(degrees * DegToRad), std::cos(degrees * DegToRad));
      AddPoint(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const float sweep = 360 * Clamp01(image.fillAmount);
    AddPoint(Vec2(0.5f));
    addRim(0);
    for (float degrees = 45; degrees < sweep; degrees += 90) addRim(degrees);
    addRim(sweep);
    for (uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {0, i - 1, i});
  }

  /// Points between which the device rounds off the corners: the outer ones half a pixel beyond the edge, for it fades
  /// out over a pixel. How far a point lies beyond its corner's centre changes evenly from the edge to the middle, so
  /// a shape needs only a quad for each corner, and the device's time goes on pixels rather than on triangles. A band
  /// leaves the middle out: its inner points lie where the corners' curves end, or the band inside them.
  void AddRounded() {
    const float pixels = context.PixelsPerUnit(), margin = 0.5f / pixels;
    const Vec2 size = area.Size(), middle = size / 2.f;
    const float radius = std::min({image.cornerRadius, middle.x, middle.y});
    const bool banded = image.bandWidth > 0 && !image.sprite;
    const Vec2 inset = banded ? glm::min(Vec2(std::max(radius, image.bandWidth + margin)), middle) : middle;
    // A plain shape uses the first three.
    const std::array<Vec2, 4> places = banded ? std::array{-Vec2(margin), inset, size - inset, size + margin}
                                              : std::array{-Vec2(margin), middle, size + margin, size + margin};
    const uint32_t across = banded ? 4 : 3;
    for (uint32_t y = 0; y < across; ++y) {
      for (uint32_t x = 0; x < across; ++x) {
        const Vec2 point(places[x].x, places[y].y);
        // Counted outwards from the nearer edge, along each axis.
        const Vec2 beyond = radius - glm::min(point, size - point);
        const DrawList::Rounding rounding{
            .beyondCentre = beyond * pixels, .radius = radius * pixels, .band = banded ? image.bandWidth * pixels : 0};
        AddPoint(point / size, rounding);
        if (x == 0 || y == 0 || (banded && x == 2 && y == 2)) continue;
        const uint32_t last = y * across + x;
        AddQuad(last, last - 1, last - across - 1, last - across);
      }
    }
  }

  static inline std::vector<DrawList::Corner> corners;
  static inline std::vector<uint32_t> indices;

  const Image& image;
  const DrawContext& context;
  Rect area;
  Rect shown{{0, 0}, {1, 1}};  ///< The part of the sprite, in fractions.
};

}  // namespace

Vec2 Image::PreferredSize() { return sprite ? sprite->size : Area().Size(); }

void Image::Draw(const DrawContext& context) { ImagePainter(*this, context).Paint(); }

std::optional<Rect> Image::OpaqueArea(const Mat4& toScreen, float alpha) const {
  const bool plain = !sprite && fill == Fill::None && bandWidth == 0;
  const bool upright = toScreen[0].y == 0 && toScreen[1].x == 0;
  if (!plain || !upright || color.a * alpha < 1 || lowerTint.a < 1) return std::nullopt;
  const Rect local = Area().LocalRect();
  const Vec2 scale = glm::abs(Vec2(toScreen[0].x, toScreen[1].y));
  const float radius = std::min({cornerRadius, local.Width() / 2, local.Height() / 2});
  // Of the two bands that the rounded corners leave whole, the one along the longer sides is the larger.
  const bool wide = local.Width() * scale.x >= local.Height() * scale.y;
  const Vec2 inset = (wide ? Vec2(0, radius) : Vec2(radius, 0)) * scale + 1.f;
  const Vec2 a = Vec2(toScreen * Vec4(local.min, 0, 1)), b = Vec2(toScreen * Vec4(local.max, 0, 1));
  const Rect inside{glm::min(a, b) + inset, glm::max(a, b) - inset};
  return inside.IsEmpty() ? std::nullopt : std::optional(inside);
}

}  // namespace engine::ui
