#include "content/levels/level2d/ground_paint.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/levels/level2d/pictures.h"
#include "engine/math/scalars.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_queue.h"
#include "engine/render/sprite.h"

using namespace engine;

namespace content {
namespace {

/// Degrees past which a slope is a cliff.
constexpr float SteepestBand = 62;
/// The filled area under a sloping stretch of a solid strip is a stair of at most so many steps, each this much
/// higher than the last, in metres.
constexpr float StairRise = 0.25f;
constexpr int MostStairSteps = 16;

/// Columns of vertices from left to right, each from the top down, and the triangles between them. A long strip is cut
/// into pieces small enough for the renderer to merge and to leave out where they are out of view; each piece begins
/// with the last column of the one before.
class Strip {
 public:
  /// A solid strip has no see-through parts.
  explicit Strip(bool solid = false) : solid(solid) {}

  /// In a solid strip, a column that stands upright, joined to the last one, also notes the area that the two fill
  /// between them, under the line from top to top.
  void AddColumn(std::span<const Vertex> column, bool joinToLast) {
    const auto rows = static_cast<uint32_t>(column.size());
    if (pieces.empty() || pieces.back().vertices.size() + rows > RenderQueue::MaxMergedVertices) {
      Piece next;
      if (joinToLast && !pieces.empty()) {
        const std::vector<Vertex>& last = pieces.back().vertices;
        next.vertices.assign(last.end() - rows, last.end());
      }
      pieces.push_back(std::move(next));
    }
    Piece& piece = pieces.back();
    std::vector<Vertex>& vertices = piece.vertices;
    const auto first = static_cast<uint32_t>(vertices.size());
    joinToLast = joinToLast && first >= rows;
    if (solid && joinToLast && IsUpright(column) && IsUpright(std::span(vertices).last(rows))) {
      const Vec3 &leftTop = vertices[first - rows].position, &leftFoot = vertices[first - 1].position;
      const Vec3 &rightTop = column.front().position, &rightFoot = column.back().position;
      // The rectangle under the lower top would leave out most of a long slope; a stair of narrower ones follows it.
      const float foot = std::max(leftFoot.y, rightFoot.y);
      const int steps =
          std::clamp(static_cast<int>(std::ceil(std::abs(rightTop.y - leftTop.y) / StairRise)), 1, MostStairSteps);
      for (int step = 0; step < steps; ++step) {
        const Vec3 from = glm::mix(leftTop, rightTop, static_cast<float>(step) / steps);
        const Vec3 to = glm::mix(leftTop, rightTop, static_cast<float>(step + 1) / steps);
        const Rect filled{{std::min(from.x, to.x), foot}, {std::max(from.x, to.x), std::min(from.y, to.y)}};
        if (!filled.IsEmpty()) piece.filledAreas.push_back(filled);
      }
    }
    vertices.insert(vertices.end(), column.begin(), column.end());
    for (uint32_t right = first; joinToLast && right + 1 < first + rows; ++right) {
      const uint32_t left = right - rows;
      piece.indices.insert(piece.indices.end(), {left, right, right + 1, left, right + 1, left + 1});
    }
  }

  /// One child of `parent` for each piece that has triangles, drawn from `white` if it is given (see
  /// `MeshRenderer::picture`).
  std::vector<MeshRenderer*> AddTo(SceneObject& parent, const std::string& name, const Sprite* tile, bool blended,
                                   int paintOrder, const Sprite* white = nullptr) const {
    std::vector<MeshRenderer*> added;
    for (const Piece& piece : pieces) {
      if (piece.indices.empty()) continue;
      auto mesh = Mesh::Create(piece.vertices, piece.indices);
      mesh->SetFilledAreas(piece.filledAreas);
      added.push_back(
          &parent.AddChild(name).Add<MeshRenderer>(std::move(mesh), MaterialFor(tile, blended), paintOrder));
      added.back()->picture = white;
    }
    return added;
  }

 private:
  struct Piece {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Rect> filledAreas;
  };

  static std::shared_ptr<Material> MaterialFor(const Sprite* tile, bool blended) {
    static std::map<std::pair<const Sprite*, bool>, std::shared_ptr<Material>> materials;
    const std::shared_ptr<Material>& plain = blended ? Material::FlatBlended() : Material::Flat();
    if (!tile) return plain;
    std::shared_ptr<Material>& material = materials[{tile, blended}];
    if (!material) {
      material = plain->Clone();
      material->SetMainTexture(tile->texture);
    }
    return material;
  }

  /// From the top down, in one line across z = 0.
  static bool IsUpright(std::span<const Vertex> column) {
    return column.size() >= 2 &&
           std::ranges::all_of(column,
                               [&](const Vertex& vertex) {
                                 return vertex.position.x == column.front().position.x && vertex.position.z == 0;
                               }) &&
           std::ranges::is_sorted(column, std::ranges::greater{}, [](const Vertex& v) { return v.position.y; });
  }

  bool solid;
  std::vector<Piece> pieces;
};

const Sprite* ReadTile(const Data& paint, std::string_view key) {
  if (!paint.Has(key)) return nullptr;
  const Sprite& tile = FindArt(paint[key]);
  if (!tile.name.ends_with("_tile")) paint[key].Fail("must name a picture that ends in \"_tile\"");
  return &tile;
}

}  // namespace

GroundPaint GroundPaint::Read(const Data& paint) {
  GroundPaint read{.fill = ReadTile(paint, "fill"), .band = ReadTile(paint, "band")};
  for (const auto& [key, length] :
       {std::pair("fillSize", &read.fillSize), {"shadeDepth", &read.shadeDepth}, {"bandHeight", &read.bandHeight}}) {
    if (paint.Has(key)) *length = ReadPositive(paint[key]);
  }
  read.seeThrough = paint.Get("seeThrough", false);
  read.color = paint.Get("color", colors::White);
  read.deepColor = paint.Get("deepColor", read.color);
  read.bandAbove = paint.Get("bandAbove", 0.f);
  return read;
}

std::vector<MeshRenderer*> GroundPaint::AddFill(SceneObject& parent, const Profile& profile, float bottom,
                                                int paintOrder, float softEdge) const {
  const bool fades = softEdge > 0 && !band;
  const bool blended = seeThrough || fades;
  const Vec2 tileSize = fill ? fill->size * (fillSize / fill->size.x) : Vec2(1);
  // Tiles are laid from the top left corner, so that a facade's windows fit its building.
  const Vec2 corner = profile.points.front();
  // A plain fill drawn from a white picture takes its middle everywhere.
  const Sprite* white = !fill && blended ? plain : nullptr;
  const auto vertex = [&](Vec2 point, Color tint) {
    return Vertex{{point, 0}, tint, white ? white->Uv({0.5f, 0.5f}) : (point - corner) / tileSize * Vec2(1, -1)};
  };

  Strip strip(!blended);
  for (const Vec2& top : profile.points) {
    const float foot = std::min(bottom, top.y), shaded = std::max(top.y - shadeDepth, foot);
    const Color shade = Lerp(color, deepColor, (top.y - shaded) / shadeDepth);
    const std::array column{vertex(top + Vec2(0, softEdge), color.WithAlpha(0)), vertex(top, color),
                            vertex({top.x, shaded}, shade), vertex({top.x, foot}, shade)};
    strip.AddColumn(std::span(column).subspan(fades ? 0 : 1), &top != &profile.points.front());
  }
  return strip.AddTo(parent, "Fill", fill, blended, paintOrder, white);
}

std::vector<MeshRenderer*> GroundPaint::AddBand(SceneObject& parent, const Profile& profile, int paintOrder) const {
  if (!band) return {};
  const std::vector<Vec2>& points = profile.points;
  // The direction of the piece that ends at a point; zero where there is none, or a cliff.
  const auto runInto = [&](size_t end) {
    if (end == 0 || end == points.size()) return Vec2(0);
    const Vec2 along = Normalized(points[end] - points[end - 1]);
    return along.x > std::cos(SteepestBand * DegToRad) ? along : Vec2(0);
  };
  const float tileLength = SizeAtHeight(*band, bandHeight).x;
  // The tile repeats upwards too; keep its top and bottom rows from showing at each other's edge.
  constexpr float Inset = 0.04f;

  Strip strip;
  float length = points.front().x;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) length += Distance(points[i - 1], points[i]);
    const Vec2 along = Normalized(runInto(i) + runInto(i + 1));
    const Vec2 up(-along.y, along.x);
    const auto vertex = [&](float v) {
      return Vertex{{points[i] + up * (bandAbove - v * bandHeight), 0}, colors::White, {length / tileLength, v}};
    };
    strip.AddColumn(std::array{vertex(Inset), vertex(1 - Inset)}, runInto(i) != Vec2(0));
  }
  return strip.AddTo(parent, "Band", band, true, paintOrder);
}

}  // namespace content
