/*
 * Shapes the props that line a track from boxes, panels, beams and lathed profiles. The builders
 * named in the table take a variant number, which some ignore, and return a finished mesh; Cloth,
 * Pole and Bullseye are parts they share. Trackside() pairs the builders with names and variant
 * counts, and is the only way to reach them from outside. The ground is y = 0, and details for the
 * front lie towards -z. In a lathe profile a point's colour fills the band up to the next point,
 * so the last point needs none.
 */
#include "content/models/palette.h"
#include "content/models/props/prop_catalogue.h"
#include "content/models/region.h"

namespace content::props {
namespace {

using namespace palette;

MeshBuilder Barrier(int variant) {
  MeshBuilder plank, legs;
  plank.Box({{0, 0.95f, 0}}, {3, 0.42f, 0.1f}, variant ? Yellow : White);
  // The stripes run from y = 0.7 to 1.2, past the plank's own 0.74 to 1.16, so the slanted cuts
  // reach both of its edges.
  for (const float x : {-1.45f, -0.65f, 0.15f, 0.95f}) {
    plank.Paint(Region::FromEnd({{x, 0.7f}, {x + 0.3f, 1.2f}, {x + 0.7f, 1.2f}, {x + 0.4f, 0.7f}}),
                variant ? Ink : Red);
  }
  // Only the end at x = 1.2 is built, with two legs that lean together; AppendPair supplies the
  // other end, lamp included.
  for (const float z : {-0.4f, 0.4f}) legs.Beam({1.2f, 0, z}, {1.2f, 1.1f, z * 0.25f}, 0.11f, Slate);
  return plank.AppendPair(legs.Append(MeshBuilder().Ball({{1.2f, 1.28f, 0}}, 0.15f, Orange, 0).Glow()));
}

MeshBuilder Cone(int) {
  return Block({}, {0.7f, 0.08f, 0.7f}, Orange.Shaded(0.85f))
      .Lathe({},
             {{0.28f, 0.08f, Orange}, {0.2f, 0.4f, White}, {0.14f, 0.64f, Orange}, {0.06f, 0.95f, Orange}, {0, 0.95f}});
}

MeshBuilder Barrel(int variant) {
  const Color color = Bright(variant);
  return MeshBuilder()
      .Lathe({},
             {{0, 0, color},
              {0.45f, 0, color},
              {0.48f, 0.42f, White},
              {0.48f, 0.78f, color},
              {0.45f, 1.2f, color.Shaded(0.8f)},
              {0, 1.16f}},
             9)
      .Smooth();
}

MeshBuilder Crate(int) {
  constexpr float Size = 1.2f, Half = Size / 2;
  MeshBuilder side = Panel({0, 0, -Half}, Vec2(Size), Wood.Shaded(1.08f)), crate;
  // The paint goes on before the brace, which so keeps its lighter wood. It leaves a frame 0.16
  // wide, and the brace lies 0.02 in front to avoid flicker between surfaces at the same depth.
  side.Paint(Region().X(-0.44f, 0.44f).Y(-0.44f, 0.44f), Wood.Shaded(0.76f))
      .Append(Panel({0, 0, -Half - 0.02f}, {0.17f, 1.3f}, Wood.Shaded(1.08f)), {{}, {0, 0, 45}});
  // The side faces -z at a distance Half from the crate's centre, so six turns about that centre
  // close the cube. The lift by Half then sets it on the ground.
  for (const Vec3& angles :
       {Vec3(0), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(90, 0, 0), Vec3(-90, 0, 0)})
    crate.Append(side, {{0, Half, 0}, angles});
  return crate;
}

MeshBuilder TyreStack(int variant) {
  MeshBuilder stack;
  for (int i = 0; i < 3; ++i) {
    const Color color = i == 1 ? White : variant ? Red : Rubber;
    stack.Lathe({{0, 0.38f * i, 0}}, {{0.45f, 0, color}, {0.6f, 0.19f, color}, {0.45f, 0.38f}});
  }
  // Closes the top with a dark hollow, from the last tyre's rim at 3 * 0.38 = 1.14 down to 0.9.
  return stack.Lathe({}, {{0.45f, 1.14f, Ink}, {0, 0.9f}});
}

MeshBuilder ToyBlock(int variant) { return MeshBuilder().Box({{0, 0.5f, 0}}, {2, 1, 1}, Bright(variant), 0.07f); }

/// A rippling cloth that flies along +x from the origin, coloured by column and row.
MeshBuilder Cloth(Vec2 size, int columns, int rows, float taper, const std::function<Color(int, int)>& colorAt) {
  // Maps a grid corner to space. A taper of 1 shrinks the height to 0 at the far end, where the
  // last quads become triangles; 0 keeps a rectangle. The ripple is 0 at the near edge, which
  // therefore stays on the pole.
  const auto point = [&](int column, int row) {
    const float along = static_cast<float>(column) / columns;
    return Vec3(along * size.x, (static_cast<float>(row) / rows - 0.5f) * size.y * (1 - taper * along),
                0.09f * size.x * std::sin(along * 6));
  };
  MeshBuilder cloth;
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row)
      cloth.Quad(point(column, row), point(column, row + 1), point(column + 1, row + 1), point(column + 1, row),
                 colorAt(column, row));
  }
  // The reversed copy shows the cloth from behind. It is a separate builder, so the cloth is not
  // appended to while it is being read.
  return cloth.Append(MeshBuilder(cloth).TurnInsideOut());
}

MeshBuilder Pole(float height) {
  return MeshBuilder().Lathe({}, {{0.08f, -0.5f, White}, {0.06f, height}}, 5).Ball({{0, height, 0}}, 0.16f, Yellow, 0);
}

MeshBuilder Flag(int) {
  return Pole(4).Append(Cloth({2, 1.3f}, 5, 4, 0, [](int column, int row) { return (column + row) % 2 ? Red : White; }),
                        {{0, 3.15f, 0}});
}

MeshBuilder Pennant(int variant) {
  return Pole(5).Append(Cloth({2.2f, 1.2f}, 4, 1, 1, [variant](int, int) { return Bright(variant); }), {{0, 4.2f, 0}});
}

MeshBuilder ChevronSign(int) {
  MeshBuilder sign, arrows;
  sign.Box({{0, 1.9f, 0}}, {1.5f, 1.9f, 0.1f}, Red).Append(Block({0, -0.5f, 0.1f}, {0.16f, 2, 0.12f}, Steel));
  // The arrows are flat and lie 0.02 in front of the board's face at z = -0.05. They are kept
  // apart from the sign so that only they glow.
  for (const float y : {1.2f, 1.9f})
    arrows.Extrude({{0, y, -0.07f}}, {{-0.55f, 0}, {-0.55f, 0.32f}, {0, 0.75f}, {0.55f, 0.32f}, {0.55f, 0}, {0, 0.43f}},
                   0, White);
  return sign.Append(arrows.Glow());
}

/// Red and white rings round a yellow middle, lying flat with its top at `thickness`.
MeshBuilder Bullseye(float radius, float thickness) {
  return MeshBuilder().Lathe({},
                             {{radius, 0, Red.Shaded(0.8f)},
                              {radius, thickness, Red},
                              {radius * 0.8f, thickness, White},
                              {radius * 0.6f, thickness, Red},
                              {radius * 0.4f, thickness, White},
                              {radius * 0.2f, thickness, Yellow},
                              {0, thickness}},
                             20);
}

MeshBuilder Target(int) {
  MeshBuilder target;
  // The quarter turn makes the disc's top face -z. Two of them, back to back, show the rings from
  // both sides and hide each other's open base.
  AppendAround(target, MeshBuilder().Append(Bullseye(2, 0.18f), {{0, 2.5f, 0}, {-90, 0, 0}}), 2);
  return target.AppendPair(
      MeshBuilder().Beam({1.4f, 0, 0}, {0.9f, 1.2f, 0}, 0.24f, Bark).Box({{1.4f, 0.1f, 0}}, {0.3f, 0.2f, 1.6f}, Bark));
}

MeshBuilder Arch(int) {
  constexpr int Stones = 9;
  constexpr float Inner = 6, Outer = 7.6f, Spring = 2;
  MeshBuilder arch;
  // The pillars end at y = -1 + 3 = 2, the height from which the ring of stones springs, and are a
  // little wider than the stones.
  arch.AppendPair(Block({(Inner + Outer) / 2, -1, 0}, {1.9f, Spring + 1, 2.4f}, White));
  // A joint's place on a half circle: joint 0 is at 0 degrees, joint 1 at 20 and joint 9 at 180.
  // Neighbouring stones share a joint, so no gap opens. With nine stones, both end stones and the
  // keystone are orange.
  const auto at = [](int joint, float radius) {
    const float angle = glm::radians(180.f * joint / Stones);
    return Vec2(std::cos(angle), std::sin(angle)) * radius;
  };
  for (int i = 0; i < Stones; ++i)
    arch.Extrude({{0, Spring, 0}}, {at(i, Inner), at(i, Outer), at(i + 1, Outer), at(i + 1, Inner)}, 2,
                 i % 2 ? White : Orange);
  return arch;
}

MeshBuilder Wall(int) {
  constexpr int Courses = 6;
  constexpr float HalfWidth = 6, BrickLength = 2;
  MeshBuilder wall = Block({}, {2 * HalfWidth, Courses - 0.3f, 1}, Color::Hex(0xf0dcc0)), bricks;
  for (int course = 0; course < Courses; ++course) {
    // Odd courses start one unit further left, and the clamping cuts them to the wall. Course 1
    // starts at -7, so its first brick runs from -6 to -5 and its last from 5 to 6, each half a
    // brick.
    for (float x = -HalfWidth - course % 2; x < HalfWidth; x += BrickLength) {
      const float left = std::max(x, -HalfWidth), right = std::min(x + BrickLength, HalfWidth);
      bricks.Append(Panel({(left + right) / 2, 0.95f * (course + 0.5f), -0.54f}, {right - left - 0.12f, 0.83f},
                          Color::Hex(0xdd6a48)));
    }
  }
  // The bricks stand 0.04 in front of the core, which shows through the 0.12 gaps as mortar. They
  // are collected apart so that Dapple leaves the core's colour alone.
  AppendAround(wall, Dapple(bricks, 0.1f), 2);
  return wall.Box({{0, Courses - 0.15f, 0}}, {2 * HalfWidth + 0.3f, 0.3f, 1.3f}, Concrete);
}

}  // namespace

std::vector<Recipe> Trackside() {
  return {{"barrier", Barrier, 2},
          {"cone", Cone},
          {"barrel", Barrel, 4},
          {"crate", Crate},
          {"tyre_stack", TyreStack, 2},
          {"block", ToyBlock, 8},
          {"flag", Flag},
          {"pennant", Pennant, 8},
          {"chevron_sign", ChevronSign},
          {"target", Target},
          {"target_pad", [](int) { return Bullseye(5, 0.25f); }},
          {"arch", Arch},
          {"wall", Wall},
          {"star", [](int) { return GoldStar(1); }}};
}

}  // namespace content::props
