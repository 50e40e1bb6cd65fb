/*
 * Builds the wheel, shadow, light beams and boost flame that CarModel keeps beside the bodywork.
 * Apart from the shadow, the shapes are turned about y, coloured and repeated in that simple
 * position, and swung onto the car's axes as a last step. The functions share no state and return
 * geometry that is not yet a mesh.
 */
#include "content/models/cars/car_accessories.h"

#include "content/cars/car_description.h"
#include "content/models/outlines.h"
#include "content/models/palette.h"
#include "engine/math/math.h"

namespace content::car_accessories {

using namespace palette;

MeshBuilder Wheel(const CarDescription& car) {
  constexpr int Sides = 15, Spokes = 5, Lugs = 12;
  constexpr float KnobblyFromRadius = 0.7f;
  const float half = car.wheelWidth / 2;
  // Big wheels give up 7% of their radius to the lugs. With wheelRadius 1 the tyre measures 0.93,
  // and a lug centred at 0.97 of that and 0.2 of it deep reaches 0.93 * 1.07 = 0.995, so the wheel
  // keeps to its stated radius.
  const bool isKnobbly = car.wheelRadius >= KnobblyFromRadius;
  const float radius = car.wheelRadius * (isKnobbly ? 0.93f : 1), rim = radius * (isKnobbly ? 0.52f : 0.64f);

  // One side, built about y.
  MeshBuilder side;
  side.Lathe({},
             {{radius, 0, Rubber},
              {radius, half * 0.6f, Rubber},
              {radius * 0.88f, half, Rubber.Shaded(1.2f)},
              {rim, half, car.rims},
              {rim * 0.84f, half * 0.9f, Ink},
              {0, half * 0.6f}},
             Sides)
      .Smooth(40);
  for (int i = 0; i < Spokes; ++i) {
    const Outline spoke = {{-rim * 0.2f, 0}, {-rim * 0.24f, rim * 0.88f}, {rim * 0.24f, rim * 0.88f}, {rim * 0.2f, 0}};
    side.Extrude({{0, half * 0.93f, 0}, {90, 360.f * i / Spokes, 0}}, spoke, 0, car.rims);
  }
  // The hub starts just under the spokes, which lie at 0.93 of the half width, and rises through
  // them to cover where they meet.
  side.Lathe({}, {{rim * 0.26f, half * 0.9f, Red}, {rim * 0.2f, half * 1.06f, Red}, {0, half * 1.1f}}, 6);
  for (int i = 0; isKnobbly && i < Lugs; ++i) {
    side.Append(
        MeshBuilder().Box({{0, half * 0.5f, radius * 0.97f}, {0, 0, 18}}, {0.2f, half * 0.95f, radius * 0.2f}, Rubber),
        {{}, {0, 360.f * i / Lugs, 0}});
  }
  // Turning by -90 degrees about z swings the outer face from y to x. The mirrored copy closes the
  // wheel at x = 0, where the profile began.
  return MeshBuilder().AppendPair(MeshBuilder().Append(side, {{}, {0, 0, -90}}));
}

MeshBuilder Shadow(const engine::Bounds& body) {
  constexpr Color Core{0.05f, 0.07f, 0.16f, 0.42f};
  constexpr float Blur = 0.45f;
  const Outline core = outlines::Rounded(
      outlines::Rectangle({body.min.x + 0.05f, body.min.z + 0.1f}, {body.max.x - 0.05f, body.max.z - 0.1f}), 0.5f);
  const Outline fringe = outlines::Grown(core, Blur);
  const auto corner = [](Vec2 point, Color color) { return engine::Vertex{{point.x, 0, point.y}, color}; };
  MeshBuilder shadow;
  shadow.Extrude({{}, {90, 0, 0}}, core, 0, Core);
  // Joins each core edge to the fringe edge with the same index, so Grown has to keep the number
  // and order of the points.
  for (std::size_t i = 0; i < core.size(); ++i) {
    const std::size_t next = (i + 1) % core.size();
    shadow.ShadedFace({corner(fringe[i], Core.WithAlpha(0)), corner(fringe[next], Core.WithAlpha(0)),
                       corner(core[next], Core), corner(core[i], Core)});
  }
  return shadow;
}

MeshBuilder HeadlightBeams(const engine::Bounds& headlights) {
  constexpr float Reach = 11;
  MeshBuilder beam;
  beam.Lathe({}, {{0.14f, 0}, {0.6f, Reach * 0.3f}, {1.7f, Reach}});
  // Faded before it is posed, while y is still the distance from the lamp: 0.28 at the lamp, about
  // 0.115 at the ring at 3.3, and 0 at the end. A profile longer than Reach would give the power a
  // negative base.
  beam.Recolor([](Vec3 point, Color) { return LampLight.WithAlpha(0.28f * std::pow(1 - point.y / Reach, 2.5f)); });
  // Starts at the outermost lamp, so a car with two lamps a side still gets one beam there. It
  // dips by 2 degrees, and the scale halves its height but not its width.
  const Pose pose{
      {headlights.max.x - 0.15f, headlights.Center().y, headlights.max.z - 0.05f}, {92, 2, 0}, {1, 1, 0.5f}};
  return MeshBuilder().AppendPair(MeshBuilder().Append(beam, pose));
}

MeshBuilder BoostFlame(bool electric) {
  // Widest at 26% of its length, which is 0.57 from the root for the 2.2 tongue.
  const auto tongue = [](float radius, float length, Color root, Color tip) {
    MeshBuilder flame;
    flame.Lathe({}, {{radius * 0.35f, 0},
                     {radius * 0.85f, length * 0.1f},
                     {radius, length * 0.26f},
                     {radius * 0.55f, length * 0.6f},
                     {0, length}});
    return flame.Recolor([&](Vec3 point, Color) { return engine::Lerp(root, tip, point.y / length); });
  };
  // The outer tongue comes first, so that the hot core is painted over it.
  const Color warm = electric ? Neon : Yellow;
  MeshBuilder flame =
      tongue(0.28f, 2.2f, (electric ? Neon : Orange).WithAlpha(0.8f), (electric ? Blue : Red).WithAlpha(0.25f));
  flame.Append(tongue(0.17f, 1.3f, White, warm.WithAlpha(0.6f)));
  return MeshBuilder().Append(flame, {{}, {-90, 0, 0}});
}

}  // namespace content::car_accessories
