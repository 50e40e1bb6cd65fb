#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine::ui {
namespace {

constexpr uint32_t PointsPerCorner = 7;
constexpr uint32_t PointsPerRing = 4 * PointsPerCorner;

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

  void AddCorner(Vec2 position, Vec2 spriteFraction, float opacity = 1) {
    Color color = image.color * Lerp(image.lowerTint, colors::White, (position.y - area.min.y) / area.Height());
    color.a *= opacity;
    corners.push_back(
        {context.ToScreen(position), image.sprite ? image.sprite->Uv(spriteFraction) : Vec2(0), context.Faded(color)});
  }

  /// The point given in fractions of the area.
  void AddPoint(Vec2 fraction, float opacity = 1) {
    AddCorner(glm::mix(area.min, area.max, fraction), glm::mix(shown.min, shown.max, glm::clamp(fraction, 0.f, 1.f)),
              opacity);
  }

  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }

  void AddPlain() {
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) AddPoint(corner * FilledShare());
    AddQuad(0, 1, 2, 3);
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

  /// Points all round the rounded edge, that far inside it. Returns the index of the first.
  uint32_t AddRing(float inset, float opacity = 1) {
    const auto first = static_cast<uint32_t>(corners.size());
    const Vec2 size = area.Size();
    const float radius = std::min({image.cornerRadius, size.x / 2, size.y / 2});
    const Vec2 quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
      const Vec2 centre = size / 2.f + quadrants[quadrant] * (size / 2.f - radius);
      for (uint32_t step = 0; step < PointsPerCorner; ++step) {
        const float angle = (quadrant + step / (PointsPerCorner - 1.f)) * Pi / 2;
        AddPoint((centre + Vec2(std::cos(angle), std::sin(angle)) * (radius - inset)) / size, opacity);
      }
    }
    return first;
  }

  void JoinRings(uint32_t inner, uint32_t outer) {
    for (uint32_t i = 0; i < PointsPerRing; ++i) {
      const uint32_t next = (i + 1) % PointsPerRing;
      AddQuad(inner + i, outer + i, outer + next, inner + next);
    }
  }

  /// Each corner is a small fan of its own, for long thin triangles are slow to draw.
  void FillRing(uint32_t ring) {
    for (uint32_t start = ring; start < ring + PointsPerRing; start += PointsPerCorner) {
      const uint32_t end = start + PointsPerCorner - 1;
      for (uint32_t i = start + 1; i < end; ++i) indices.insert(indices.end(), {start, i, i + 1});
      if (start != ring) AddQuad(ring, start - 1, start, end);
    }
  }

  /// The edge fades out over one pixel.
  void AddRounded() {
    const float halfPixel = 0.5f / context.PixelsPerUnit();
    const uint32_t edge = AddRing(halfPixel);
    JoinRings(edge, AddRing(-halfPixel, 0));
    image.bandWidth > 0 ? JoinRings(AddRing(image.bandWidth), edge) : FillRing(edge);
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

}  // namespace engine::ui
