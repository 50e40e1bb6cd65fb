/*
 * Assembles the props of the coast, along with a brick wall and an arch, from simple primitives.
 * Palm() serves both as a prop of its own and as a part of Islet(). Where a base is roughened or
 * dappled, whatever stands on it is appended afterwards and so keeps its own shape and colours.
 * Seaside() is the way in from outside and sets how many variants each builder is asked for.
 */
#include "content/models/palette.h"
#include "content/models/props/prop_catalogue.h"
#include "engine/math/scalars.h"

namespace content::props {
namespace {

using namespace palette;

constexpr Color Sand = Color::Hex(0xffe3a1), Brick = Color::Hex(0xe8764f), Mortar = Color::Hex(0xffe9cf);

MeshBuilder Palm(int variant) {
  constexpr int Joints = 5;
  const float height = 7 + variant, lean = 1.2f + 0.6f * variant;
  const auto trunk = [&](int joint) {
    const float share = static_cast<float>(joint) / Joints;
    // Squaring the share lets the trunk start almost upright and bend more towards the top. For
    // variant 0 it runs from (0, -0.3) to (1.2, 6.7), with its foot sunk in the ground.
    return Vec3(lean * share * share, height * share - 0.3f, 0);
  };
  MeshBuilder palm, frond, crown;
  for (int i = 0; i < Joints; ++i) palm.Cylinder(trunk(i), trunk(i + 1), 0.26f, i % 2 ? Wood : Bark, 5, 0.36f);

  const Vec3 spine(0, 1, 1.9f), edge(0.85f, 0.5f, 1.9f), tip(0, -0.9f, 4.2f);
  frond.AppendPair(MeshBuilder().Triangle({}, spine, edge, Green).Triangle(spine, tip, edge, Green.Shaded(1.12f)));
  // The blades have no thickness, so a reversed copy makes them visible from below as well. The
  // copy is taken first so that the frond keeps its upper faces.
  frond.Append(MeshBuilder(frond).TurnInsideOut());
  AppendAround(crown, frond, 7);
  // The crown tips by 8 degrees towards +x, the way the trunk leans.
  return palm.Append(crown.Ball({{0, -0.2f, 0}}, 0.55f, Bark, 0), {trunk(Joints), {0, 0, -8}});
}

MeshBuilder Parasol(int variant) {
  MeshBuilder parasol, canopy;
  canopy.Lathe({}, {{0, 2.3f}, {2, 2.3f}, {1.2f, 2.9f}, {0, 3.2f}}, 8).RecolorFaces([&](Vec3 centre, Vec3, Color) {
    // Scaling by 4 / pi numbers the eight panels of 45 degrees: a centre at 60 degrees gives 1.33,
    // so panel 1, which is white. Negative odd numbers leave -1, which also counts as true. The
    // pole is added later and is not striped.
    return engine::FloorToInt(std::atan2(centre.x, centre.z) * 4 / engine::Pi) % 2 ? White : Bright(variant);
  });
  parasol.Append(canopy.Cylinder({}, {0, 2.4f, 0}, 0.08f, White, 4), {{}, {0, 0, 9}});
  return parasol.Append(Block({1.6f, 0, 0.6f}, {1.2f, 0.08f, 2.4f}, Bright(variant + 1)));
}

MeshBuilder Lighthouse(int) {
  constexpr int Bands = 5;
  constexpr float Gallery = 20;
  std::vector<MeshBuilder::Ring> rings;
  for (int i = 0; i <= Bands; ++i) rings.push_back({3.2f - 0.25f * i, Gallery * i / Bands, i % 2 ? White : Red});
  rings.insert(rings.end(), {{2.9f, Gallery + 0.4f, Slate},
                             {2.9f, Gallery + 1, Slate},
                             {1.5f, Gallery + 1, LampLight},
                             {1.5f, Gallery + 3.4f, Red},
                             {2.2f, Gallery + 3.4f, Red},
                             {0, Gallery + 5.4f, Red}});
  MeshBuilder rock = MeshBuilder().Ball({{}, {}, {1, 0.4f, 1}}, 8, Stone);
  // The rock is flattened to a height of about 3.2 and the tower's foot is at 2, so it stands in
  // the stone and not on top of it.
  return Dapple(Roughen(rock, 0.9f, 3)).Lathe({{0, 2, 0}}, rings, 10);
}

MeshBuilder Islet(int variant) {
  MeshBuilder islet;
  islet.Lathe({}, {{17, -1, Sand}, {12, 1, Sand}, {9, 1.4f, Green}, {5, 3.2f, Green}, {0, 3.8f, Green}}, 9);
  Dapple(Roughen(islet, 0.5f, variant));
  for (int i = 0; i < 3; ++i) {
    // The same turn places the palm and rotates it, so each one leans away from the middle. They
    // stand 2, 4 and 6 out; at 6 the ground is about 2.75 high, so a foot at 1.8 stays buried even
    // after roughening.
    const float turn = 120.f * i + 50 * variant;
    islet.Append(Palm(i), {engine::Euler(0, turn, 0) * Vec3(2.f + 2 * i, 1.8f, 0), {0, turn, 0}, Vec3(1.25f)});
  }
  return islet;
}

/// A brick wall 16 wide, 4 thick and 24 high, with battlements. Sink it for a lower one.
MeshBuilder Rampart(int) {
  constexpr Vec3 Size{16, 24, 4};
  constexpr float Course = 1.5f, BrickLength = 2.7f, Joint = 0.16f;
  MeshBuilder wall = Block({}, Size - Vec3(0, 1.2f, 0), Mortar);
  const auto lay = [&](float width, float depth, float turn) {
    MeshBuilder bricks, bothSides;
    for (int course = 0; course < 15; ++course) {
      // Odd courses start half a brick further left: at -9.35 instead of -8 for a width of 16,
      // which the clamp below cuts to a half brick from -8 to -6.65. Stopping a joint's width
      // before the end avoids a last brick of zero or negative width.
      for (float x = -(width + course % 2 * BrickLength) / 2; x < width / 2 - Joint; x += BrickLength) {
        const float left = std::max(x, -width / 2), right = std::min(x + BrickLength, width / 2);
        // Bricks are flat panels 0.06 in front of the mortar, far enough out not to flicker
        // against it.
        bricks.Append(Panel({(left + right) / 2, Course * (course + 0.5f), -depth / 2 - 0.06f},
                            {right - left - Joint, Course - Joint}, Brick));
      }
    }
    AppendAround(bothSides, Dapple(bricks, 0.1f), 2);
    wall.Append(bothSides, {{}, {0, turn, 0}});
  };
  lay(Size.x, Size.z, 0);
  // The ends of the wall are its long sides with width and depth swapped, turned by a quarter.
  lay(Size.z, Size.x, 90);
  wall.Box({{0, Size.y - 1.2f, 0}}, {Size.x + 0.8f, 0.8f, Size.z + 0.8f}, White);
  for (const float x : {-7.f, -3.5f, 0.f, 3.5f, 7.f})
    wall.Append(Block({x, Size.y - 0.8f, 0}, {2, 0.8f, Size.z}, Brick));
  return wall;
}

/// A rainbow-coloured arch whose opening is 16 wide and 24 high, under 6 of stone. Sink it for a lower one.
MeshBuilder TallArch(int) {
  constexpr int Stones = 12;
  constexpr float Inner = 8, Band = 1.5f, Spring = 16, Depth = 3;
  MeshBuilder arch;
  for (int band = 0; const Color color : {Teal, Yellow, Orange, Red}) {
    // The four bands cover 8 to 9.5, 9.5 to 11, 11 to 12.5 and 12.5 to 14, each starting where the
    // last one stopped.
    const float from = Inner + Band * band++, to = from + Band;
    // One closed loop: up the outer right leg, over the outer curve, down to the left foot, then
    // back along the inner curve to the right foot. The second curve has to run backwards or the
    // outline would cross itself, which is why the loop in addCurve checks both ends.
    Outline outline{{to, 0}};
    const auto addCurve = [&](float radius, int first, int step) {
      for (int joint = first; joint >= 0 && joint <= Stones; joint += step) {
        const float angle = engine::Pi * joint / Stones;
        outline.push_back({radius * std::cos(angle), Spring + radius * std::sin(angle)});
      }
    };
    addCurve(to, 0, 1);
    outline.insert(outline.end(), {{-to, 0}, {-from, 0}});
    addCurve(from, Stones, -1);
    outline.push_back({from, 0});
    arch.Extrude({}, outline, Depth, color);
  }
  return arch;
}

}  // namespace

std::vector<Recipe> Seaside() {
  return {{"palm", Palm, 3},   {"parasol", Parasol, 8}, {"lighthouse", Lighthouse},
          {"islet", Islet, 3}, {"rampart", Rampart},    {"tall_arch", TallArch}};
}

}  // namespace content::props
