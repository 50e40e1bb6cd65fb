/*
 * Builds the houses, lifts and other scenery of a mountain village. Chalet, House and Church start
 * from Gabled, which gives walls and a roof, and then hang panels a few hundredths in front of the
 * walls as doors and windows. Paint is applied before parts that must keep their own colours are
 * added, so the order of the calls matters. Village() lists the builders with their names and
 * numbers of variants; where a builder looks its variant up in an array, that number must not
 * exceed the array's length.
 */
#include "content/models/palette.h"
#include "content/models/props/prop_catalogue.h"
#include "content/models/region.h"

namespace content::props {
namespace {

using namespace palette;

constexpr Color Plaster = Color::Hex(0xfff1d8), Tiles = Color::Hex(0xd9553f), Timber = Color::Hex(0xb87844);
/// Walls go this far into the ground, to stand on a slope.
constexpr float Footing = 2;

/// Walls under a pitched roof whose ridge runs along z.
MeshBuilder Gabled(Vec3 size, float rise, float eaves, Color wall, Color roof) {
  // `low` carries the roof's slope on past the wall, so its underside meets the wall's top
  // exactly. For House, half is 3.5, and eaves of 0.5 with a rise of 2.8 drop by 0.4, from 3.6 to
  // 3.2.
  const float half = size.x / 2, peak = size.y + rise, edge = half + eaves, low = size.y - eaves * rise / half;
  MeshBuilder house;
  house.Extrude({}, {{-half, -Footing}, {-half, size.y}, {0, peak}, {half, size.y}, {half, -Footing}}, size.z, wall);
  return house.Extrude(
      {}, {{-edge, low}, {-edge, low + 0.4f}, {0, peak + 0.45f}, {edge, low + 0.4f}, {edge, low}, {0, peak}},
      size.z + 2 * eaves, roof);
}

MeshBuilder ShutteredWindow(Vec3 centre, Color shutters) {
  // The glass is 0.04 in front and 0.9 narrower, so 0.45 of the panel behind it shows on either
  // side as a shutter.
  return Panel(centre, {1.9f, 1.2f}, shutters).Append(Panel(centre - Vec3(0, 0, 0.04f), {1, 1.1f}, Glass));
}

/// Two windows at that height on each of the four walls.
void AddWindows(MeshBuilder& house, Vec3 size, float y, Color shutters) {
  for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
    const bool isEnd = turn == 0 || turn == 180;
    // An end wall is as wide as size.x and stands half of size.z from the middle; for a side wall
    // the two swap. The extra 0.05 keeps the shutters clear of the wall.
    const float spacing = (isEnd ? size.x : size.z) * 0.28f, wall = (isEnd ? size.z : size.x) / 2 + 0.05f;
    for (const float x : {-spacing, spacing})
      house.Append(ShutteredWindow({x, y, -wall}, shutters), {{}, {0, turn, 0}});
  }
}

MeshBuilder Chalet(int variant) {
  constexpr Vec3 Size{8, 5, 9};
  const Color roofs[] = {Tiles, Slate, Snow};
  MeshBuilder chalet = Gabled(Size, 2.4f, 1.1f, Timber, roofs[variant]);
  // Plasters the lower storey and the footing. This has to come before the windows, or they would
  // be painted too.
  chalet.Paint(Region().Y(-Footing, 2.7f), Plaster);
  AddWindows(chalet, Size, 1.5f, variant == 1 ? Red : Color::Hex(0x2e9e5b));
  AddWindows(chalet, Size, 4, Plaster);
  // The balcony reaches back to z = -4.45, just inside the wall at -4.5, so no gap shows behind
  // it. It also covers the front edge of the plaster at 2.7.
  chalet.Append(Panel({0, 1.1f, -4.55f}, {1.2f, 2.2f}, Bark)).Box({{0, 3.05f, -5}}, {7.4f, 0.8f, 1.1f}, Bark);
  for (const float x : {-2.4f, 0.f, 2.4f}) chalet.Append(Block({x, 3.3f, -5.55f}, {1.5f, 0.32f, 0.3f}, Red));
  return chalet.Append(Block({2, 5.5f, 1.5f}, {0.9f, 2.6f, 0.9f}, Stone));
}

MeshBuilder House(int variant) {
  constexpr Vec3 Size{7, 3.6f, 8};
  const Color walls[] = {Plaster, Color::Hex(0xffd98a), Color::Hex(0xbfe3f5), Color::Hex(0xffc4b8)};
  MeshBuilder house = Gabled(Size, 2.8f, 0.5f, walls[variant], variant % 2 ? Slate : Tiles);
  AddWindows(house, Size, 1.9f, White);
  return house.Append(Panel({0, 1.1f, -4.05f}, {1.1f, 2.2f}, Bright(variant)))
      .Append(Block({-1.6f, 4.4f, 1}, {0.8f, 2.4f, 0.8f}, Stone));
}

MeshBuilder Church(int) {
  MeshBuilder church = Gabled({8, 6, 13}, 4, 0.5f, White, Tiles), towerSide;
  // The quarter turn takes local x to z and the panel to x = 4.05, just outside the wall;
  // AppendPair then fills the opposite wall.
  for (const float z : {-3.5f, 0.f, 3.5f})
    church.AppendPair(MeshBuilder().Append(Panel({z, 3.4f, -4.05f}, {1.2f, 3}, Glass), {{}, {0, -90, 0}}));
  towerSide.Append(Panel({0, 5.5f, -2}, {4, 15}, White)).Append(Panel({0, 8, -2.05f}, {0.9f, 1.8f}, Slate));
  // Face and hands step forward by 0.05 each, from -2.1 to -2.15, so that they do not flicker
  // against one another.
  towerSide.Cylinder({0, 11, -2}, {0, 11, -2.1f}, 1.05f, Yellow, 10)
      .Append(Panel({0, 11.3f, -2.15f}, {0.16f, 0.8f}, Ink))
      .Append(Panel({0.25f, 11, -2.15f}, {0.6f, 0.16f}, Ink));
  MeshBuilder tower;
  AppendAround(tower, towerSide, 4);
  // Four segments make a square spire, and the 45 degree turn lines its sides up with the tower's.
  // The radius of 3.4 is to the corners; the sides are 3.4 * cos(45) = 2.4 out, an overhang of
  // 0.4.
  tower.Lathe({{}, {0, 45, 0}}, {{0, 13, Tiles}, {3.4f, 13, Tiles}, {1.7f, 15, Tiles}, {0, 22}}, 4)
      .Ball({{0, 22, 0}}, 0.4f, Yellow, 0);
  // The door is added after the four sides are joined, so only the front gets one. At z = -8 the
  // tower's back, at -6, sinks half a metre into the nave.
  return church.Append(tower.Append(Panel({0, 1.5f, -2.05f}, {1.7f, 3}, Bark)), {{0, 0, -8}});
}

MeshBuilder Fence(int) {
  MeshBuilder fence;
  // Posts 2 apart under rails 4 long leave 1 at either end, so sections set end to end keep the
  // same spacing.
  for (const float z : {-1.f, 1.f}) fence.Append(Block({0, -0.4f, z}, {0.18f, 1.6f, 0.18f}, Timber));
  for (const float y : {0.45f, 0.9f}) fence.Append(Block({0, y, 0}, {0.08f, 0.16f, 4}, Wood));
  return fence;
}

/// Hangs from its origin.
MeshBuilder CableCar(int variant) {
  MeshBuilder cabin;
  cabin.Box({{0, -3.4f, 0}}, {2.2f, 2.5f, 2.8f}, Bright(variant), 0.35f)
      .Paint(Region().Y(-3.4f, -2.65f), Glass)
      .Paint(Region().Y(-2.5f), White);
  return cabin.Beam({0, -2.2f, 0}, {}, 0.16f, Slate).Box({}, {0.25f, 0.3f, 1.4f}, Slate);
}

MeshBuilder Pylon(int) {
  MeshBuilder side, pylon;
  side.Beam({1.8f, -2, 0}, {0.4f, 16, 0}, 0.4f, Steel)
      .Beam({1.5f, 2, 0}, {-1.1f, 7, 0}, 0.18f, Steel)
      .Beam({1.1f, 7, 0}, {-0.7f, 12, 0}, 0.18f, Steel);
  side.Box({{3, 15.6f, 0}}, {0.4f, 0.5f, 2.4f}, Slate);
  return pylon.AppendPair(side).Box({{0, 16.1f, 0}}, {6.6f, 0.5f, 0.5f}, Red);
}

MeshBuilder Balloon(int variant) {
  constexpr int Gores = 12;
  MeshBuilder balloon;
  balloon
      .Lathe({}, {{0, -4.6f}, {1, -5}, {3.2f, -2.2f}, {4.8f, 0.6f}, {5, 2.8f}, {4, 5}, {2.2f, 6.3f}, {0, 6.7f}}, Gores)
      .Smooth(35);
  balloon.RecolorFaces([variant](Vec3 centre, Vec3, Color) {
    // Numbers the gore by the face's bearing. Adding 360 keeps the value positive, because
    // truncation would put both -0.5 and 0.5 in gore 0: -15 degrees gives 11 and 15 gives 12.
    const int gore = static_cast<int>((glm::degrees(std::atan2(centre.x, centre.z)) + 360) * Gores / 360);
    return gore % 2 ? Bright(variant) : variant == 2 ? Red : White;
  });
  // Ropes and basket come after the recolouring, which would otherwise stripe them as well.
  AppendAround(balloon, MeshBuilder().Beam({0.5f, -6.6f, 0.5f}, {0.7f, -4.9f, 0.7f}, 0.07f, Ink), 4);
  return balloon.Box({{0, -7, 0}}, {1.4f, 1, 1.4f}, Timber);
}

}  // namespace

std::vector<Recipe> Village() {
  return {{"chalet", Chalet, 3},      {"house", House, 4}, {"church", Church},     {"fence", Fence},
          {"cable_car", CableCar, 3}, {"pylon", Pylon},    {"balloon", Balloon, 5}};
}

}  // namespace content::props
