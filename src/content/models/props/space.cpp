/*
 * Builds planets, spacecraft and markers for scenes in space. Much here glows, so light and shade
 * are often painted into the colours. Parts that glow are gathered in a builder of their own and
 * joined to the plain body afterwards, which keeps the two apart. The planets take their colours
 * from functions of a point on a unit ball, and Planet() then lays day and night over the result.
 * Space() lists the builders with their variant counts.
 */
#include "content/models/palette.h"
#include "content/models/props/prop_catalogue.h"
#include "content/models/region.h"
#include "engine/math/scalars.h"

namespace content::props {
namespace {

using namespace palette;
using engine::Lerp;

/// Slow waves over a ball, about -1..1: continents, seas, clouds.
float Swirl(Vec3 point, float frequency) {
  const Vec3 p = point * frequency;
  return 0.5f * (std::sin(p.x + 1.7f * std::sin(p.y + 2)) +
                 std::sin(p.z * 1.1f + 1.5f * std::sin(p.x * 0.9f + 4)) * std::cos(p.y * 0.8f + 1));
}

MeshBuilder Asteroid(int variant) {
  constexpr Color Rocks[] = {Color::Hex(0x9a8fb0), Color::Hex(0xb98f78), Color::Hex(0x7f8aa8), Color::Hex(0xa87f9c)};
  MeshBuilder rock;
  rock.Ball({}, 1, Rocks[variant], 1).Deform([variant](Vec3 point) {
    // The waves swing the radius between 0.79 and 1.11, and about 15% of the corners sink by
    // another 0.2 to make dents.
    return point * (0.95f + 0.16f * Swirl(point + Vec3(variant), 2.5f) - (Hash(point, variant) < 0.15f ? 0.2f : 0));
  });
  // Distance from the middle stands in for light: a face at 1 is shaded by 1.10, one at 0.75 in a
  // dent by about 0.89.
  rock.RecolorFaces([](Vec3 centre, Vec3, Color color) { return color.Shaded(0.25f + 0.85f * glm::length(centre)); });
  return Dapple(Roughen(rock, 0.05f, variant));
}

Color EarthAt(Vec3 point) {
  // Ice caps and clouds are tested first because they cover whatever is beneath. Stretching y by
  // 2.2 makes the clouds change faster from pole to pole than around the globe, which draws them
  // out into bands.
  if (std::abs(point.y) > 0.92f || Swirl(point * Vec3(1, 2.2f, 1) + 5.f, 4.5f) > 0.66f) return Snow;
  const float land = Swirl(point, 3.6f);
  return land > 0.6f     ? Color::Hex(0xb8d060)
         : land > 0.14f  ? Green
         : land > -0.02f ? Color::Hex(0x4fb8f0)
                         : Color::Hex(0x2a7fe0);
}

Color MoonAt(Vec3 point) { return Swirl(point, 5) > 0.35f ? Color::Hex(0xa4a8c0) : Color::Hex(0xdcdeea); }

Color RedPlanetAt(Vec3 point) {
  return point.y > 0.88f ? Snow : Swirl(point, 4) > 0.25f ? Color::Hex(0xc04f38) : Color::Hex(0xf07f4a);
}

MeshBuilder RingedPlanet() {
  constexpr Color Bands[] = {Color::Hex(0xf5c98a), Color::Hex(0xe89a6c), Color::Hex(0xffe4b0), Color::Hex(0xd9869a)};
  constexpr int BandCount = 11, Sides = 24;
  std::vector<MeshBuilder::Ring> profile;
  // Equal steps of angle trace a half circle from y = -1 at i = 0 to y = 1 at i = 11, which turned
  // about y gives a unit ball.
  for (int i = 0; i <= BandCount; ++i)
    profile.push_back({std::sin(engine::Pi * i / BandCount), -std::cos(engine::Pi * i / BandCount), Bands[i % 4]});
  MeshBuilder planet, rings;
  rings.Lathe({}, {{2, 0, Bands[3]}, {1.8f, 0}}, Sides)
      .Lathe({}, {{1.72f, 0, Bands[2]}, {1.5f, 0, Bands[0]}, {1.3f, 0}}, Sides)
      .Glow();
  // The rings are flat, so they go in twice to be seen from above and below. The upright copy has
  // to be appended first, because turning inside out changes `rings` itself.
  planet.Lathe({}, profile, Sides).Append(rings).Append(rings.TurnInsideOut());
  return MeshBuilder().Append(planet, {{}, {-14, 0, 20}});
}

/// Carries its own day and night, so that it looks the same under any material.
MeshBuilder Planet(int variant) {
  constexpr Color (*Maps[])(Vec3) = {EarthAt, MoonAt, RedPlanetAt};
  MeshBuilder planet = variant < std::ssize(Maps) ? MeshBuilder() : RingedPlanet();
  // An empty mesh means that a plain ball is still to be made. Variant 3 arrives finished from
  // RingedPlanet() and so does not index Maps, which has three entries.
  if (planet.IsEmpty()) {
    planet.Ball({}, 1, {}, variant == 0 ? 3 : 2).RecolorFaces([&](Vec3 centre, Vec3, Color) {
      return Maps[variant](centre);
    });
  }
  return Dapple(planet, 0.025f).Glow().Recolor([](Vec3 point, Color color) {
    // The ball has radius 1, so anything beyond 1.1 is a ring and gets an even 0.9. On the ball
    // the light runs from about 0.11 on the far side to 1.29 facing the sun. The ringed planet is
    // tilted before this step, so the sun comes from the same direction for each variant.
    const float day = glm::length(point) > 1.1f ? 0.9f : 0.7f + 0.6f * glm::dot(point, Vec3(-0.55f, 0.65f, -0.5f));
    return Lerp(color * Color::Hex(0x4a4c94), color, day);
  });
}

MeshBuilder StarField(int) {
  constexpr int Stars = 700;
  constexpr Color Tints[] = {White, White, Color::Hex(0xa8d0ff), Color::Hex(0xffdca0)};
  engine::RandomStream random(7);
  MeshBuilder sky;
  for (int i = 0; i < Stars; ++i) {
    const engine::Quat facing = random.Rotation();
    // The fifth power keeps most stars near the smallest size: a draw of 0.5 adds only 0.000125 to
    // 0.0016, while a draw near 1 reaches 0.0056.
    const float size = 0.0016f + 0.004f * std::pow(random.Value(), 5.f);
    const auto corner = [&](float x, float y) { return facing * Vec3(x * size, y * size, 1); };
    // The corners run so that each star faces the origin; the field is meant to be seen from
    // inside, at a distance of 1.
    sky.Quad(corner(-1, 0), corner(0, 1), corner(1, 0), corner(0, -1), Tints[i % 4].Shaded(random.Range(0.6f, 1.f)));
  }
  return sky.Glow();
}

/// Lies flat, reaching along +x from the origin.
MeshBuilder SolarWing(int cells, Vec2 cell) {
  MeshBuilder wing;
  wing.Beam({}, {cells * cell.x, 0, 0}, cell.y * 0.06f, Chrome);
  // Cells are centred on whole multiples of their length, which leaves a bare stretch of beam at
  // the root: with a length of 1.6 the first cell begins at 0.88.
  for (int i = 0; i < cells; ++i)
    wing.Box({{(i + 1.f) * cell.x, 0, 0}}, {cell.x * 0.9f, cell.y * 0.03f, cell.y},
             Color::Hex(i % 2 ? 0x3f6fe0 : 0x5a8cf5));
  return wing;
}

MeshBuilder Satellite(int) {
  MeshBuilder satellite;
  satellite.Box({}, {1.8f, 2.4f, 1.8f}, Yellow, 0.2f)
      .AppendPair(MeshBuilder().Append(SolarWing(3, {1.6f, 2.2f}), {{0.6f, 0, 0}, {-55, 0, 0}}));
  // The turn of -90 degrees about x points the lathe's axis along -z, so the dish opens away from
  // the front of the body.
  satellite.Lathe({{0, 0, -0.9f}, {-90, 0, 0}}, {{0.2f, 0, Chrome}, {1.2f, 0.7f, White}, {0, 0.3f}}, 10)
      .Beam({0, 0, -1}, {0, 0, -2.2f}, 0.08f, Steel)
      .Beam({0, 1, 0}, {0, 2.6f, 0}, 0.08f, Steel);
  return satellite.Append(MeshBuilder().Ball({{0, 2.6f, 0}}, 0.2f, Red, 0).Glow());
}

/// A ring round y with a square section, banded in two colours.
MeshBuilder Torus(float radius, float thickness, int sides, Color first, Color second) {
  MeshBuilder ring;
  ring.Lathe({},
             {{radius, -thickness},
              {radius + thickness, 0},
              {radius, thickness},
              {radius - thickness, 0},
              {radius, -thickness}},
             sides);
  return ring.RecolorFaces([&](Vec3 centre, Vec3 normal, Color) {
    // Adding 1 keeps the value positive, since the cast cuts towards zero and would otherwise
    // merge the two segments beside it. Every fourth segment takes the second colour, so `sides`
    // should be a multiple of four for an even pattern.
    const int segment = static_cast<int>((std::atan2(centre.x, centre.z) / (2 * engine::Pi) + 1) * sides);
    return (segment % 4 == 0 ? second : first).Shaded(0.92f + 0.08f * normal.y);
  });
}

MeshBuilder Station(int) {
  MeshBuilder station = Torus(24, 3.2f, 24, White, Orange);
  // The neon strip has to be cut while the station is only the ring. The hub also crosses y = 0
  // and would get a strip too.
  station.Append(station.Cut(Region().Y(-0.5f, 0.5f)).Fill(Neon).Glow());
  station.Lathe({}, {{0, -16, Steel},
                     {2, -15, Steel},
                     {2, -5, White},
                     {5, -3, White},
                     {5, 3, Orange},
                     {2, 5, Chrome},
                     {2, 15, Chrome},
                     {0, 18}});
  // The spokes start inside the hub, whose radius is 5, and end inside the ring, which begins at
  // 20.8, so no gap shows at either end.
  AppendAround(station, MeshBuilder().Beam({4, 0, 0}, {22, 0, 0}, 1.4f, Steel), 4);
  return station.AppendPair(MeshBuilder().Append(SolarWing(3, {5, 7}), {{1, 12, 0}, {-50, 0, 0}}));
}

MeshBuilder Rocket(int) {
  MeshBuilder rocket;
  rocket
      .Lathe({},
             {{0, 1.5f, Ink},
              {1.4f, 1, Slate},
              {1, 2.2f, Red},
              {1.8f, 3.5f, White},
              {2.3f, 7.5f, White},
              {2, 11.5f, Red},
              {1.1f, 14.4f, Red},
              {0, 16}},
             10)
      .Smooth(35);
  // The fins come after the smoothing and keep their hard edges.
  AppendAround(rocket, MeshBuilder().Extrude({}, {{1.7f, 3}, {2.1f, 6}, {4, 3}, {4, 0}}, 0.35f, Red), 4);
  // The porthole starts 1.9 out, inside a hull that is about 2.16 wide at this height, and its rim
  // comes out at 2.3.
  return rocket.Lathe({{0, 9.4f, -1.9f}, {-90, 0, 0}},
                      {{1, 0, Steel}, {1, 0.4f, Steel}, {0.75f, 0.4f, Glass}, {0, 0.55f}}, 10);
}

MeshBuilder Ufo(int) {
  MeshBuilder saucer, lights;
  saucer.Lathe({}, {{1.6f, -1, Slate}, {4.5f, -0.2f, Purple}, {4.5f, 0.1f, Chrome}, {1.9f, 0.9f}}, 12);
  // The lit disc below and the dome above begin on the saucer's own edge rings, 1.6 at -1 and 1.9
  // at 0.9. Their 12 sides must match the saucer's or gaps would open.
  lights.Lathe({}, {{0, -1.2f, Neon}, {1.6f, -1}}, 12)
      .Lathe({},
             {{1.9f, 0.9f, Color::Hex(0x5fe8a0)},
              {1.6f, 1.8f, Color::Hex(0x88f5bc)},
              {0.9f, 2.4f, Color::Hex(0xb8ffda)},
              {0, 2.6f}},
             12);
  AppendAround(lights, MeshBuilder().Ball({{0, 0.45f, 3.5f}}, 0.32f, Yellow, 0), 6);
  return saucer.Append(lights.Glow());
}

MeshBuilder Crystal(int variant) {
  constexpr Color Gems[] = {Neon, Color::Hex(0xff7fe0), Color::Hex(0xb49aff)};
  MeshBuilder cluster;
  // Each entry holds a tilt, a turn about y and a scale for one shard.
  for (const Vec3& shard : {Vec3(5, 0, 1), Vec3(32, 70, 0.62f), Vec3(28, 200, 0.7f), Vec3(45, 300, 0.45f)}) {
    cluster.Lathe({{}, {shard.x, shard.y + 40 * variant, 0}, Vec3(shard.z)}, {{0.35f, -0.3f}, {0.6f, 2.4f}, {0, 3.4f}},
                  5);
  }
  // Glowing faces would look flat, so the shade is painted on from the normal: lighter towards the
  // top and -x, darker towards +x.
  return cluster
      .RecolorFaces(
          [&](Vec3, Vec3 normal, Color) { return Gems[variant].Shaded(0.78f - 0.2f * normal.x + 0.25f * normal.y); })
      .Glow();
}

MeshBuilder Beacon(int variant) {
  MeshBuilder beacon;
  beacon.Lathe({},
               {{0, -0.3f, Slate},
                {0.7f, 0, Slate},
                {0.22f, 0.6f, Chrome},
                {0.16f, 2.4f, Slate},
                {0.45f, 2.55f, Slate},
                {0, 2.55f}},
               6);
  return beacon.Append(MeshBuilder().Ball({{0, 2.95f, 0}}, 0.5f, variant ? Pink : Neon, 0).Glow());
}

MeshBuilder Hoop(int variant) {
  const Color colors[] = {Neon, Pink, Yellow};
  // Torus() lies round y; the quarter turn stands the hoop up so that its opening faces along z.
  return MeshBuilder().Append(Torus(10.5f, 0.5f, 24, colors[variant], White).Glow(), {{}, {-90, 0, 0}});
}

}  // namespace

std::vector<Recipe> Space() {
  // Counts follow the colour arrays the builders index, four for asteroids and three for crystals
  // and hoops. The planet has one more than Maps, for the ringed one.
  return {{"asteroid", Asteroid, 4},
          {"planet", Planet, 4},
          {"star_field", StarField},
          {"satellite", Satellite},
          {"station", Station},
          {"rocket", Rocket},
          {"ufo", Ufo},
          {"crystal", Crystal, 3},
          {"beacon", Beacon, 2},
          {"hoop", Hoop, 3}};
}

}  // namespace content::props
