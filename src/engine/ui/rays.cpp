#include "engine/ui/rays.h"

#include <cmath>

#include "engine/render/draw_list.h"

namespace engine::ui {
namespace {

/// How far the beams reach, as a share of half the square's side.
constexpr float Reach = 0.985f;
/// How many pixels wide a beam's soft side is, and the pieces along it.
constexpr float SoftPixels = 2.5f;
constexpr uint32_t EdgePieces = 4;

}  // namespace

void Rays::Draw(const DrawContext& context) {
  const Rect area = Area().LocalRect();
  const float radius = std::min(area.Width(), area.Height()) / 2 * Reach;
  if (count <= 0 || !(radius > 0) || !(width > 0)) return;
  // A beam's sides fade out over a few pixels, as a picture's soft edges would; in pieces, so that the fade runs across
  // the side and not along it.
  const float softness = SoftPixels / 2 / context.PixelsPerUnit();
  const Color lit = context.Faded(color);
  const float halfWidth = std::min(width, 360.f / static_cast<float>(count)) / 2 * DegToRad;

  std::vector<DrawList::Corner> corners;
  std::vector<uint32_t> indices;
  const auto add = [&](Vec2 point, float opacity) {
    corners.push_back({context.ToScreen(area.Center() + point), Vec2(0), lit.WithAlpha(lit.a * opacity)});
    return static_cast<uint32_t>(corners.size() - 1);
  };
  for (int beam = 0; beam < count; ++beam) {
    const float angle = 2 * Pi * static_cast<float>(beam) / static_cast<float>(count);
    // Where the insides of the soft sides meet.
    const uint32_t root = add(Vec2(std::sin(angle), std::cos(angle)) * (softness / std::sin(halfWidth)), 1);
    // The inner points of both sides, which the beam's middle is strung between, sharing them to leave no cracks.
    uint32_t inside[2][EdgePieces + 1];
    for (const int side : {0, 1}) {
      const float edge = angle + (side ? halfWidth : -halfWidth);
      const Vec2 along(std::sin(edge), std::cos(edge)), out = side ? Vec2(along.y, -along.x) : Vec2(-along.y, along.x);
      uint32_t lastInner = root, lastOuter = root;
      for (uint32_t piece = 0; piece <= EdgePieces; ++piece) {
        const float share = static_cast<float>(piece) / EdgePieces;
        const uint32_t inner = piece == 0 ? root : add(along * radius * share - out * softness, 1 - share);
        inside[side][piece] = inner;
        const uint32_t outer = add(along * radius * share + out * softness, 0);
        if (piece > 0) indices.insert(indices.end(), {lastInner, lastOuter, outer, lastInner, outer, inner});
        lastInner = inner;
        lastOuter = outer;
      }
    }
    indices.insert(indices.end(), {root, inside[0][1], inside[1][1]});
    for (uint32_t piece = 2; piece <= EdgePieces; ++piece) {
      const uint32_t left = inside[0][piece], right = inside[1][piece];
      indices.insert(indices.end(),
                     {inside[0][piece - 1], left, right, inside[0][piece - 1], right, inside[1][piece - 1]});
    }
  }
  context.list.AddTriangles(corners, indices, nullptr);
}

}  // namespace engine::ui
