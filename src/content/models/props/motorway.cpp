/*
 * Builds the traffic, road furniture and roadside landmarks. Vehicles start as a side view that
 * Profile extrudes across x, get their glass by painting a region, and end with RunningGear for
 * wheels, lamps and bumpers. Signs and billboards share Hoarding. Motorway lists each function
 * under its kind, with the number of variants that the catalogue wraps an index to. Colours are
 * painted on a part before it joins the others, which keeps the paint off its neighbours.
 */
#include "content/models/palette.h"
#include "content/models/props/prop_catalogue.h"
#include "content/models/region.h"

namespace content::props {
namespace {

using namespace palette;

/// A side view in (z, y), given its width.
MeshBuilder Profile(const Outline& side, float width, Color color) {
  // The turn by -90 degrees takes the outline's first coordinate to +z, so a vehicle drawn facing
  // right heads forwards. The width is centred on x = 0.
  return MeshBuilder().Extrude({{}, {0, -90, 0}}, side, width, color);
}

/// Wheels, bumpers and lamps for a body of that half width and these ends.
MeshBuilder RunningGear(float halfWidth, float rear, float front, float wheelRadius,
                        std::initializer_list<float> axles) {
  MeshBuilder side, gear;
  for (const float z : axles) {
    // The turn about z points the profile's y outwards, so the wheel runs from 0.3 inside the
    // body's side to 0.09 beyond it. Its centre is one radius up, which brings the tyre down to y
    // = 0.
    side.Lathe(
        {{halfWidth, wheelRadius, z}, {0, 0, -90}},
        {{wheelRadius, -0.3f, Rubber}, {wheelRadius, 0.06f, Rubber}, {wheelRadius * 0.55f, 0.07f, Chrome}, {0, 0.09f}});
  }
  const float lampHeight = wheelRadius + 0.38f;
  side.Append(Panel({halfWidth - 0.3f, lampHeight, rear - 0.02f}, {0.38f, 0.2f}, Red).Glow());
  // A panel faces -z, so the headlamp is placed backwards and then turned round. For the car,
  // (-0.6, 0.76, -2.02) ends up at (0.6, 0.76, 2.02), facing forwards.
  side.Append(Panel({0.3f - halfWidth, lampHeight, -front - 0.02f}, {0.38f, 0.2f}, LampLight).Glow(),
              {{}, {0, 180, 0}});
  // The bumper stands out by 0.1 at each end and 0.02 at each side, which keeps its faces off
  // those of the body.
  return gear.AppendPair(side).Box({{0, wheelRadius + 0.02f, (rear + front) / 2}},
                                   {2 * halfWidth + 0.04f, 0.24f, front - rear + 0.2f}, Slate);
}

MeshBuilder TrafficCar(int variant) {
  const Color color = Bright(variant);
  // Odd variants have a long cabin that runs to the tail, even ones a shorter one.
  const float tail = variant % 2 ? -1.9f : -1.35f;
  MeshBuilder car = Profile(
      {{-2, 0.4f}, {-2, 0.95f}, {-1.85f, 1.05f}, {1, 1.05f}, {1.85f, 0.98f}, {2, 0.88f}, {2, 0.4f}}, 1.8f, color);
  // Starts at 1.04, just below the body's top at 1.05, so that no gap shows.
  MeshBuilder cabin = Profile({{tail, 1.04f}, {tail + 0.4f, 1.62f}, {0.4f, 1.62f}, {1, 1.04f}}, 1.68f, Glass);
  // Everything is glass at first; the roof and a pillar are painted over it. Deform then narrows
  // the cabin with height, to about 0.86 of its width at 1.62. It has to come before the body is
  // joined, as points below 1 would be widened.
  cabin.Paint(Region().Y(1.54f), color).Paint(Region().Z(-0.35f, -0.22f), color).Deform([](Vec3 point) {
    return point * Vec3(1 - 0.22f * (point.y - 1), 1, 1);
  });
  return car.Append(cabin).Append(RunningGear(0.9f, -2, 2, 0.38f, {-1.25f, 1.25f}));
}

/// The side windows and the windscreen of a cab that ends at `front`.
void GlazeCab(MeshBuilder& body, float front, float sill, float height) {
  // Paints from 1.5 behind `front` onwards, with no forward limit. For the van that is z from 0.5
  // and y from 1.42 to 2.04.
  body.Paint(Region().Y(sill, sill + height).Z(front - 1.5f), Glass);
}

MeshBuilder TrafficVan(int variant) {
  MeshBuilder van =
      Profile({{-2.4f, 0.4f}, {-2.4f, 2.1f}, {-2.25f, 2.25f}, {1.2f, 2.25f}, {1.8f, 1.35f}, {2.4f, 1.1f}, {2.4f, 0.4f}},
              2, White);
  GlazeCab(van, 2, 1.42f, 0.62f);
  return van.Paint(Region().Y(0.95f, 1.3f), Bright(variant + 1))
      .Append(RunningGear(1, -2.4f, 2.4f, 0.42f, {-1.5f, 1.5f}));
}

MeshBuilder TrafficTruck(int variant) {
  MeshBuilder truck =
                  Profile({{2.2f, 0.6f}, {2.2f, 3}, {3.7f, 2.8f}, {4.2f, 1.7f}, {4.2f, 0.6f}}, 2.4f, Bright(variant)),
              cargo;
  GlazeCab(truck, 4.4f, 1.8f, 0.75f);
  // The cargo spans z from -4.2 to 2, which leaves 0.2 to the cab at 2.2. As a separate builder it
  // gets its stripe without the cab getting one.
  cargo.Box({{0, 2.3f, -1.1f}}, {2.5f, 2.5f, 6.2f}, White).Paint(Region().Y(1.7f, 2.4f), Bright(variant));
  return truck.Append(cargo)
      .Box({{0, 0.85f, -1.1f}}, {2.3f, 0.5f, 6.2f}, Ink)
      .Append(RunningGear(1.2f, -4.2f, 4.2f, 0.52f, {-3.1f, -1.9f, 3}));
}

MeshBuilder GuardRail(int) {
  MeshBuilder rail = Block({0, 0.5f, 0}, {0.16f, 0.36f, 8}, Chrome);
  // Posts 2 from the middle of an 8 m rail stay 4 m apart when rails are laid end to end.
  for (const float z : {-2.f, 2.f}) rail.Append(Block({0, -0.4f, z}, {0.12f, 0.95f, 0.2f}, Steel));
  return rail;
}

MeshBuilder ConcreteBarrier(int variant) {
  return MeshBuilder().Extrude({}, {{-0.4f, 0}, {-0.16f, 0.4f}, {-0.12f, 1}, {0.12f, 1}, {0.16f, 0.4f}, {0.4f, 0}},
                               3.9f, variant ? Red : Color::Hex(0xe6e8ee));
}

MeshBuilder StreetLamp(int) {
  MeshBuilder lamp;
  // Lathe leaves the pole open at both ends: the foot is below ground and the arm starts at the
  // top.
  lamp.Lathe({}, {{0.18f, -0.5f, Steel}, {0.1f, 8.3f}}, 4)
      .Beam({0, 8.2f, 0}, {-2, 8.9f, 0}, 0.14f, Steel)
      .Box({{-2.5f, 8.95f, 0}}, {1.3f, 0.18f, 0.5f}, Slate);
  // The light has its own builder so that Glow applies to it alone. It hangs 0.13 below its
  // housing.
  return lamp.Append(MeshBuilder().Box({{-2.55f, 8.8f, 0}}, {1, 0.14f, 0.4f}, LampLight).Glow());
}

/// A framed board on two posts, its lower edge at `clearance`.
MeshBuilder Hoarding(Vec2 size, float clearance, Color color) {
  const float middle = clearance + size.y / 2;
  MeshBuilder board;
  // Taking 0.4 off the panel's size leaves a white frame 0.2 wide on every side.
  board.Box({{0, middle, 0}}, {size, 0.3f}, White).Append(Panel({0, middle, -0.2f}, size - 0.4f, color));
  return board.AppendPair(Block({size.x * 0.32f, -1, 0.3f}, {0.35f, middle + 1, 0.35f}, Steel));
}

MeshBuilder RoadSign(int variant) {
  MeshBuilder sign = Hoarding({6, 3.6f}, 4, variant ? Color::Hex(0x1fa36b) : Color::Hex(0x2570d0));
  // With a depth of 0 the arrow is a single flat face towards -z. It spans y from 4.7 to 6.9, so
  // its middle is at 5.8, like that of the board and the number.
  sign.Extrude({{-1.7f, 4.7f, -0.25f}},
               {{-0.22f, 0}, {-0.22f, 1.2f}, {-0.7f, 1.2f}, {0, 2.2f}, {0.7f, 1.2f}, {0.22f, 1.2f}, {0.22f, 0}}, 0,
               White);
  return sign.Digits({{0.9f, 5.8f, -0.25f}}, variant ? "24" : "66", 1.9f, White);
}

MeshBuilder Billboard(int variant) {
  MeshBuilder board = Hoarding({12, 5}, 6, Bright(variant + 4));
  // A real traffic car turned side on and squashed to a tenth of its width, so it becomes a relief
  // less than 0.2 deep. At z -0.35 it stays clear of the panel at -0.2.
  board.Append(TrafficCar(variant + 1), {{-1.8f, 6.8f, -0.35f}, {0, 90, 0}, {0.1f, 1.7f, 1.6f}});
  return board.Append(GoldStar(1.7f), {{3.6f, 8.4f, -0.3f}, {0, 0, -12}, {1, 1, 0.3f}});
}

MeshBuilder Bridge(int) {
  constexpr float HalfSpan = 22, Clearance = 9;
  MeshBuilder bridge, half;
  bridge.Box({{0, Clearance + 0.6f, 0}}, {2 * HalfSpan + 8, 1.2f, 9}, Concrete)
      .Box({{0, Clearance + 1.25f, 0}}, {2 * HalfSpan + 8, 0.1f, 7.4f}, Slate);
  half.Append(Block({HalfSpan + 1, -3, 0}, {2.4f, Clearance + 3, 7}, Concrete.Shaded(0.92f)));
  // A parabola that is 17 high in the middle and comes down to 10, inside the deck, at x = 22.
  const auto bow = [](float x, float z) { return Vec3(x, Clearance + 1 + 7 * (1 - x * x / (HalfSpan * HalfSpan)), z); };
  for (const float z : {-4.2f, 4.2f}) {
    // Four steps of 5.5 from the middle outwards; AppendPair supplies the other half. Multiples of
    // 5.5 are exact in a float, so the loop ends at 22 without an extra step.
    for (float x = 0; x < HalfSpan; x += HalfSpan / 4)
      half.Beam(bow(x, z), bow(x + HalfSpan / 4, z), 0.8f, Red).Beam(bow(x, z), {x, Clearance + 1, z}, 0.22f, White);
  }
  return bridge.AppendPair(half);
}

MeshBuilder Building(int variant) {
  constexpr float Storey = 4;
  constexpr int Storeys[] = {5, 9, 13, 7, 15, 6};
  constexpr Color Walls[] = {Color::Hex(0xffb48a), Color::Hex(0xe8eef8), Color::Hex(0x6f93d8),
                             Color::Hex(0xffe09a), Color::Hex(0x8fd8d8), Color::Hex(0xc5a8e8)};
  // The variant indexes the tables directly, so it must be 0 to 5, which matches the count of 6 in
  // Motorway.
  const float height = Storeys[variant] * Storey, width = variant % 3 == 0 ? 20 : 15;
  const Color wall = Walls[variant], pane = variant == 2 ? Color::Hex(0xc4ecff) : Color::Hex(0x4f86c8);
  MeshBuilder front, building = Block({0, -3, 0}, {width, height + 3, width}, wall);
  // Bands of glass, broken into windows by piers.
  for (int storey = 0; storey < Storeys[variant]; ++storey)
    front.Append(Panel({0, (storey + 0.55f) * Storey, -width / 2 - 0.15f}, {width - 2.4f, 2.1f},
                       pane.Shaded(0.92f + 0.02f * storey)));
  // The piers stand 0.15 further out than the glass, so they cover it and divide each band.
  for (const float x : {-width / 6, width / 6})
    front.Append(Panel({x, height / 2, -width / 2 - 0.3f}, {variant % 2 ? 1.4f : 0.5f, height}, wall));
  // One front serves all four sides because the plan is square. The roof is added afterwards, so
  // it is not repeated.
  AppendAround(building, front, 4);
  building.Append(Block({0, height, 0}, {width + 1, 0.9f, width + 1}, wall.Shaded(0.82f)))
      .Append(Block({-2, height, 1}, {6, 3.4f, 5}, Concrete));
  // With storeys of 4, only variants 2 and 4 are above 40, at 52 and 60. The mast starts within
  // the 3.4 high block on the roof.
  if (height > 40) building.Lathe({{-2, height + 3, 1}}, {{0.4f, 0, Red}, {0, 10}}, 4);
  return building;
}

MeshBuilder WindTurbine(int variant) {
  constexpr float Hub = 34;
  MeshBuilder turbine;
  turbine.Lathe({}, {{1.3f, -2, White}, {0.6f, Hub}}, 6)
      .Box({{0, Hub, 0.4f}}, {1.8f, 1.8f, 4}, White)
      .Cylinder({0, Hub, -1.6f}, {0, Hub, -3.2f}, 0.9f, Red, 6, 0);
  for (const float angle : {0.f, 120.f, 240.f}) {
    // The blades are 120 degrees apart, so offsets of 0, 35 and 70 give three different poses. A
    // blade is 16 long and the hub 34 up, so the tips stay about 18 above the ground.
    turbine.Extrude({{0, Hub, -2}, {0, 0, angle + 35 * variant}}, {{-0.3f, 0}, {-0.3f, 16}, {1.3f, 3.5f}}, 0.25f,
                    White);
  }
  return turbine;
}

MeshBuilder Boat(int variant) {
  // Five points, clockwise from above with the bow at +z, scaled about the origin. Each level has
  // the same points, so Loft can join them.
  const auto deck = [](float y, float size) {
    return std::vector<Vec3>{{0, y, 4.2f * size},
                             {1.3f * size, y, 1.4f * size},
                             {1.1f * size, y, -3 * size},
                             {-1.1f * size, y, -3 * size},
                             {-1.3f * size, y, 1.4f * size}};
  };
  MeshBuilder boat;
  // The hull widens upwards from -0.3, where it is left open; the last loop is closed by the
  // wooden deck.
  boat.Loft({deck(-0.3f, 0.72f), deck(0.6f, 0.96f)}, Bright(variant))
      .Loft({deck(0.6f, 0.96f), deck(0.85f, 1)}, White)
      .Face(deck(0.85f, 1), Wood)
      .Beam({0, 0.8f, 0.8f}, {0, 8.4f, 0.8f}, 0.16f, Bark);
  // The two sails are drawn in opposite directions, which is fine because Extrude puts an outline
  // in clockwise order itself. They stop short of the mast at z = 0.8 on either side.
  return boat.Append(Profile({{0.65f, 1.6f}, {0.65f, 8.2f}, {-2.8f, 1.6f}}, 0.06f, White))
      .Append(Profile({{1, 1.4f}, {1, 7}, {3.8f, 1.4f}}, 0.06f, Bright(variant + 2)));
}

}  // namespace

// Raising a count can need more than a new number here: Building has a table entry for each of its
// six variants.
std::vector<Recipe> Motorway() {
  return {{"traffic_car", TrafficCar, 8},
          {"traffic_van", TrafficVan, 4},
          {"traffic_truck", TrafficTruck, 4},
          {"guard_rail", GuardRail},
          {"concrete_barrier", ConcreteBarrier, 2},
          {"street_lamp", StreetLamp},
          {"road_sign", RoadSign, 2},
          {"billboard", Billboard, 3},
          {"bridge", Bridge},
          {"building", Building, 6},
          {"wind_turbine", WindTurbine, 3},
          {"boat", Boat, 3}};
}

}  // namespace content::props
