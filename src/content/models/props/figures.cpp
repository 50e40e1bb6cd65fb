/*
 * Builds the sheep, people, snowman, astronaut and airliner from simple solids. Each function
 * takes a variant and returns an unfinished builder, and Figures lists them by kind for the
 * catalogue. Parts that come in twos are modelled once on the +x side and added with AppendPair.
 * Roughening, smoothing and painting work on what a builder holds at that moment, so they come
 * before the parts they should leave alone.
 */
#include "content/models/palette.h"
#include "content/models/props/prop_catalogue.h"
#include "content/models/region.h"

namespace content::props {
namespace {

using namespace palette;

MeshBuilder Sheep(int variant) {
  const bool isBlack = variant == 3;
  const Color face = isBlack ? Stone : Ink;
  MeshBuilder sheep, side;
  sheep.Ball({{0, 0.8f, 0}, {}, {0.85f, 0.8f, 1.15f}}, 0.62f, isBlack ? Slate : White, 1);
  // The wool is roughened and dappled in place before the tail, legs and head are added, so those
  // keep their plain faces.
  Dapple(Roughen(sheep, 0.05f, variant), 0.04f).Ball({{0, 0.95f, -0.72f}}, 0.15f, White, 0);
  // The legs reach up to 0.5 and so end inside the body, whose lowest point is 0.8 - 0.62 * 0.8,
  // about 0.3.
  for (const float z : {-0.35f, 0.35f}) side.Append(Block({0.24f, 0, z}, {0.14f, 0.5f, 0.14f}, face));

  MeshBuilder head, ear;
  ear.Box({{0.26f, 0.08f, -0.05f}, {0, 0, -20}}, {0.22f, 0.08f, 0.12f}, face)
      .Box({{0.14f, 0.07f, 0.13f}}, {0.09f, 0.1f, 0.09f}, White);
  head.Box({{0, 0, 0.08f}}, {0.34f, 0.34f, 0.48f}, face, 0.08f)
      .AppendPair(ear)
      .Ball({{0, 0.2f, -0.05f}}, 0.2f, White, 0);
  const bool grazes = variant == 1;
  // The head is built round its own origin so that it tips as one piece. A positive turn about x
  // lowers the nose, which points along +z: 15 degrees when looking ahead, 60 when grazing.
  return sheep.AppendPair(side).Append(head, {{0, grazes ? 0.45f : 1.08f, 0.75f}, {grazes ? 60 : 15, 0, 0}});
}

MeshBuilder Spectator(int variant) {
  constexpr Color Skins[] = {Skin, Color::Hex(0xd99a6c), Color::Hex(0x96603f)};
  // Shirt, hat and flag take Bright at offsets 0, 3 and 1, so no two of them match. Variant 3 has
  // a green shirt, a teal hat and a purple flag.
  const Color shirt = Bright(variant), skin = Skins[variant % 3],
              hat = variant % 2 ? Bright(variant + 3) : Bark.Shaded(0.6f);
  MeshBuilder person;
  person.AppendPair(Block({0.14f, 0, 0}, {0.22f, 0.72f, 0.24f}, variant % 3 ? Slate : Blue))
      .Append(Block({0, 0.7f, 0}, {0.58f, 0.62f, 0.34f}, shirt));
  // A circle of six sides has a corner towards -z. Turning it by 30 degrees brings a flat side
  // there, about 0.24 out, and the eyes at -0.25 lie just before it.
  person.Lathe({{0, 1.55f, 0}, {0, 30, 0}},
               {{0.12f, -0.25f, skin}, {0.27f, -0.1f, skin}, {0.28f, 0.1f, hat}, {0.2f, 0.26f, hat}, {0, 0.31f}}, 6);
  person.AppendPair(Panel({0.08f, 1.56f, -0.25f}, {0.06f, 0.09f}, Ink));
  for (const float side : {-1.f, 1.f}) {
    // The arm at +x is always raised; the other one only for the first two of every four variants.
    const bool waves = side > 0 || variant % 4 < 2;
    const Vec3 hand = waves ? Vec3(side * 0.58f, 1.8f, -0.08f) : Vec3(side * 0.42f, 0.75f, 0);
    person.Beam({side * 0.3f, 1.2f, 0}, hand, 0.16f, shirt).Box({hand}, Vec3(0.18f), skin);
  }
  // The pole starts at the raised hand, so its position must follow `hand` above.
  if (variant % 4 == 3)
    person.Beam({0.58f, 1.8f, -0.08f}, {0.58f, 2.7f, -0.08f}, 0.05f, White)
        .Box({{0.93f, 2.47f, -0.08f}}, {0.7f, 0.45f, 0.03f}, Bright(variant + 1));
  return person;
}

MeshBuilder Snowman(int) {
  MeshBuilder snowman, side;
  // Only the two balls are in the builder when Smooth is called. The lower one reaches 0.15 below
  // the ground, so it does not rest on a single point.
  snowman.Ball({{0, 0.55f, 0}}, 0.7f, Snow).Ball({{0, 1.45f, 0}}, 0.48f, Snow).Smooth();
  snowman.Cylinder({0, 1.05f, 0}, {0, 1.2f, 0}, 0.47f, Red)
      .Cylinder({0, 1.45f, -0.4f}, {0, 1.42f, -0.9f}, 0.09f, Orange, 5, 0);
  // Each colour paints the band above its ring, so the red one at 1.86 makes a hatband up to 1.98.
  snowman.Lathe(
      {}, {{0, 1.8f, Ink}, {0.5f, 1.8f, Ink}, {0.3f, 1.86f, Red}, {0.3f, 1.98f, Ink}, {0.32f, 2.3f, Ink}, {0, 2.3f}});
  return snowman.AppendPair(
      side.Beam({0.5f, 0.85f, 0}, {1.15f, 1.3f, 0}, 0.07f, Bark).Box({{0.17f, 1.6f, -0.41f}}, Vec3(0.09f), Ink));
}

MeshBuilder Astronaut(int) {
  MeshBuilder astronaut, side;
  astronaut.Ball({{0, 0.65f, 0}}, 0.38f, White).Smooth().Paint(Region().Z(-1, -0.14f).Y(0.5f, 0.82f), Orange);
  // Centred on the origin, as the astronaut floats and does not stand.
  astronaut.Box({}, {0.68f, 0.72f, 0.46f}, White, 0.1f)
      .Box({{0, 0.1f, 0.36f}}, {0.6f, 0.75f, 0.3f}, Steel)
      .Box({{0, 0.05f, -0.25f}}, {0.3f, 0.2f, 0.06f}, Blue);
  side.Beam({0.3f, 0.2f, 0}, {0.8f, 0.4f, -0.15f}, 0.22f, White).Box({{0.85f, 0.42f, -0.17f}}, Vec3(0.24f), Orange);
  side.Beam({0.17f, -0.3f, 0}, {0.32f, -0.9f, 0.1f}, 0.27f, White)
      .Box({{0.33f, -0.98f, 0.05f}}, {0.3f, 0.2f, 0.42f}, Orange);
  return astronaut.AppendPair(side);
}

/// An airliner, 24 m long.
MeshBuilder Plane(int variant) {
  const Color livery = Bright(variant);
  MeshBuilder plane, side;
  // Lathe works along y; the quarter turn about x lays that along +z, with the tail at -12 and the
  // nose at 12.
  plane
      .Lathe({{}, {90, 0, 0}},
             {{0, -12, livery},
              {0.8f, -10, livery},
              {1.6f, -6, White},
              {1.6f, 7.5f, White},
              {1.2f, 10, White},
              {0.6f, 11.4f, livery},
              {0, 12}},
             10)
      .Smooth();
  // Windows, cockpit and belly are painted while there is only the fuselage. The belly's range
  // reaches down to -2 and would otherwise take in the engines, which hang at -1.4.
  plane.Paint(Region().Y(0.3f, 0.75f).Z(-5.5f, 7), Slate)
      .Paint(Region().Y(0.4f, 0.95f).Z(9.4f, 11), Slate)
      .Paint(Region().Y(-2, -0.9f), livery);
  // Turned by -90 degrees about y, the outline reads as (z, y), a side view.
  plane.Extrude({{}, {0, -90, 0}}, {{-7, 1}, {-10.3f, 5.5f}, {-11.8f, 5.5f}, {-10.8f, 0.4f}}, 0.35f, livery);
  // Turned by 90 degrees about x, the outline reads as (x, z), a plan. It starts at x = 1, inside
  // the fuselage, so there is no gap at the root.
  side.Extrude({{0, -0.6f, 0}, {90, 0, 0}}, {{1, 3.2f}, {12, -2.6f}, {12, -4}, {1, -1.8f}}, 0.35f, Chrome)
      .Paint(Region().X(10.4f), livery);
  side.Extrude({{0, 0.4f, 0}, {90, 0, 0}}, {{0.4f, -8.4f}, {4.6f, -11}, {4.6f, -12}, {0.4f, -11}}, 0.25f, Chrome);
  // The last ring steps back from 1.2 to 1, which hollows the front of the engine.
  side.Lathe({{4.6f, -1.4f, 1.2f}, {90, 0, 0}}, {{0, -1.8f, Steel}, {0.6f, -1.2f, livery}, {0.8f, 1.2f, Ink}, {0, 1}});
  return plane.AppendPair(side);
}

}  // namespace

// Entries without a number leave the variant count to the default in Recipe; their functions
// ignore the variant.
std::vector<Recipe> Figures() {
  return {{"sheep", Sheep, 4},
          {"spectator", Spectator, 8},
          {"snowman", Snowman},
          {"astronaut", Astronaut},
          {"plane", Plane, 2}};
}

}  // namespace content::props
