/*
 * Gives the prop builders their shared tools: noise that depends only on a position and a seed,
 * mesh changes driven by that noise, and a few ready-made shapes. Roughen() and Dapple() change
 * the mesh they are given and return it, so calls can be chained.
 */
#include "content/models/props/prop_catalogue.h"

#include "content/models/outlines.h"
#include "content/models/palette.h"

namespace content::props {

float Hash(Vec3 point, int seed) {
  // Positions snap to cells of 1/64. The 0.137 keeps multiples of 1/128 off the rounding border,
  // where a tiny float error would change the result. Negative coordinates go through signed
  // integers first, since casting a negative float straight to unsigned is undefined.
  const glm::u64vec3 cell(glm::i64vec3(glm::round(point * 64.f + 0.137f)));
  return engine::RandomStream(cell.x * 73856093 + cell.y * 19349663 + cell.z * 83492791 + seed * 7919ull).Value();
}

MeshBuilder& Roughen(MeshBuilder& mesh, float amount, int seed) {
  // Corners at the same position get the same shift, whichever face they belong to. Taking three
  // seeds per call, from 3 * seed on, keeps the axes independent and neighbouring seeds from
  // overlapping.
  return mesh.Deform([=](Vec3 point) {
    return point +
           (Vec3(Hash(point, 3 * seed), Hash(point, 3 * seed + 1), Hash(point, 3 * seed + 2)) * 2.f - 1.f) * amount;
  });
}

MeshBuilder& Dapple(MeshBuilder& mesh, float amount) {
  return mesh.RecolorFaces(
      [=](Vec3 centre, Vec3, Color color) { return color.Shaded(1 + (Hash(centre) * 2 - 1) * amount); });
}

MeshBuilder Panel(Vec3 centre, Vec2 size, Color color) {
  const Vec3 right(size.x / 2, 0, 0), up(0, size.y / 2, 0);
  // The order of the corners decides the facing: the first edge goes up, the second right, and up
  // cross right is -z.
  return MeshBuilder().Quad(centre - right - up, centre - right + up, centre + right + up, centre + right - up, color);
}

MeshBuilder Block(Vec3 base, Vec3 size, Color color) {
  std::vector<Vec3> bottom, top;
  for (const Vec2& corner : outlines::Rectangle(Vec2(-0.5f), Vec2(0.5f))) {
    bottom.push_back(base + Vec3(corner.x, 0, corner.y) * size);
    top.push_back(base + Vec3(corner.x, 1, corner.y) * size);
  }
  return MeshBuilder().Loft({bottom, top}, color).Face(top, color);
}

void AppendAround(MeshBuilder& mesh, const MeshBuilder& piece, int count) {
  for (int i = 0; i < count; ++i) mesh.Append(piece, {{}, {0, 360.f * i / count, 0}});
}

MeshBuilder GoldStar(float radius) {
  const Outline points = outlines::Star(radius);
  MeshBuilder side, star;
  for (std::size_t i = 0; i < points.size(); ++i) {
    side.Triangle({0, 0, -0.3f * radius}, {points[i], 0}, {points[(i + 1) % points.size()], 0},
                  i % 2 ? palette::Yellow : Color::Hex(0xffb020));
  }
  // The copy turned by 180 degrees closes the back; the halves meet because a star is symmetric
  // from left to right.
  AppendAround(star, side.Glow(), 2);
  return star;
}

}  // namespace content::props
