/*
 * Holds the recipe for each car: a function that drives a Coachwork step by step, chosen by car id
 * in BuildCarStyle. A recipe shapes the shell, glazes and paints it, cuts doors and lids out of
 * it, and then adds fittings and loose parts. The order matters, because a cut takes the shell as
 * it stands: paint, glass or numbers put on earlier leave with the panel, and later ones would
 * stay behind on the body. The glazing and the doors also read the cabin that ShapeCabin stores.
 * Positions are in the car's space, many of them plain numbers that suit one description.
 */
#include "content/models/cars/car_styles.h"

#include <map>

#include "content/models/cars/coachwork.h"
#include "content/models/outlines.h"
#include "content/models/palette.h"

namespace content {
namespace {

using namespace palette;
using Kind = CarModel::Part::Kind;

constexpr float Far = Region::Far;

/// A slab cut to an outline in (z, y), standing along the car.
MeshBuilder Fin(float x, const Outline& outline, float thickness, Color color) {
  // Turning by -90 degrees about y lays the outline's first coordinate along z and leaves the
  // second upright.
  return MeshBuilder().Extrude({{x, 0, 0}, {0, -90, 0}}, outline, thickness, color);
}

/// Two stripes from nose to tail, over the top.
void RacingStripes(Coachwork& work, float above, Color color) {
  // Paints the shell alone, so it has to run before the bonnet and boot are cut if the stripes are
  // to run on across them. The gap between the stripes is 0.12 wide.
  work.shell.solid.Paint(Region().X(0.06f, 0.3f).Y(above), color).Paint(Region().X(-0.3f, -0.06f).Y(above), color);
}

void RoofBars(Coachwork& work, std::initializer_list<float> places) {
  // The feet start 0.16 below the bars, which is 0.04 under the roof's height, so that they sink
  // into its rounded edge. The bars run 0.08 past the feet on both sides.
  const float y = work.car.roof + 0.12f, side = work.halfWidth - 0.42f;
  for (const float z : places) {
    work.fittings.Beam({-side - 0.08f, y, z}, {side + 0.08f, y, z}, 0.06f, Ink);
    work.fittings.AppendPair(MeshBuilder().Beam({side, y - 0.16f, z}, {side, y, z}, 0.06f, Ink));
  }
}

// Stands on its origin, so callers give the height of the surface beneath it and not of its
// middle.
MeshBuilder Trunk(Vec3 size, Color color) {
  MeshBuilder trunk;
  trunk.Box({{0, size.y / 2, 0}}, size, color, 0.06f);
  // The straps sit at 27% of the length either side of the middle and are 0.07 wide: on a trunk
  // 1.1 long they are centred at -0.297 and 0.297.
  for (const float z : {-0.27f, 0.27f}) trunk.Paint(Region().Z(z * size.z - 0.035f, z * size.z + 0.035f), Bark);
  return trunk;
}

void Hatchback(Coachwork& work) {
  const CarDescription& car = work.car;
  work.ShapeTub({.cowl = 0.7f, .noseDrop = 0.13f});
  work.ShapeCabin({-1.76f, -1.38f, 0.42f, 0.92f}, car.paint);
  work.CutWheelArches(Ink);
  // The pillar and the rear edge of the door share -0.42. The pillar is 0.13 wide, so the door's
  // cut runs down its middle and takes the front pane, which starts at -0.355. Move the two
  // together.
  work.Glaze({-0.42f});
  work.Stripe(car.roof - 0.125f, Far, car.accent);
  work.shell.solid.Paint(Region().Y(0.62f, 0.72f).Z(-1.5f, 1.5f), car.accent);
  // Painted over the accent band, so it comes after it. The disc runs from z = -0.13 to 0.33,
  // inside the door's -0.42 to 0.58, and so comes off with the door in one piece.
  work.RaceNumber({0.1f, 0.72f}, 0.23f);
  work.CutDoors(-0.42f, 0.58f);
  work.CutBonnet(0.98f, 1.68f);
  work.CutTailgate(0.62f, 1.76f, 0.5f);
  work.FitBumpers(Chrome);
  work.FitHeadlights({0.57f}, 0.77f, 0.15f);
  work.FitGrille(0.72f, {0.66f, 0.24f});
  work.FitTailLights(0.82f, {0.24f, 0.26f});
  work.FitExhausts({-0.5f, 0.5f});
  work.SeatDriver({-0.33f, 1.4f, -0.05f});
  // The bars' midpoint, -0.45, is where the surfboard goes.
  RoofBars(work, {-0.95f, 0.05f});

  MeshBuilder board;
  // The scale flattens the turned shape to a fifth of its height. The half thickness is then about
  // 0.066, so a board placed at roof + 0.21 reaches down to roof + 0.144 and just touches the
  // bars, whose tops are at roof + 0.15.
  board
      .Lathe({{}, {90, 0, 0}, {1, 1, 0.2f}}, {{0, -1.1f, Yellow},
                                              {0.2f, -1.05f, Yellow},
                                              {0.31f, -0.55f, Teal},
                                              {0.325f, -0.42f, Yellow},
                                              {0.33f, 0.44f, Teal},
                                              {0.31f, 0.57f, Yellow},
                                              {0.2f, 1, Yellow},
                                              {0, 1.25f}})
      .Smooth();
  board.Append(Fin(0, {{-1.05f, 0.26f}, {-0.85f, 0.2f}, {-0.7f, 0}, {-0.95f, 0}}, 0.04f, Teal));
  work.AddPart("Surfboard", Kind::Accessory, CarModel::RoofDent).Append(board, {{0, car.roof + 0.21f, -0.45f}});
}

void Pickup(Coachwork& work) {
  const CarDescription& car = work.car;
  work.ShapeTub({.cowl = 1, .noseDrop = 0.07f, .corner = 0.32f});
  work.ShapeCabin({-0.5f, -0.42f, 0.7f, 1.15f}, car.paint);
  work.CutWheelArches(car.paint.Shaded(0.75f));
  // Removes whatever of the shell lies above the bed, so the bed has to end behind the cabin: it
  // stops at -0.6, and the cabin begins at -0.5.
  work.CutLoadBed(-2.1f, -0.6f);
  // With no pillars there is a single pane on each side.
  work.Glaze({});
  work.Stripe(0.85f, 1, car.accent);
  work.Stripe(car.roof - 0.125f, Far, car.accent);
  work.CutDoors(-0.32f, 0.74f);
  work.CutBonnet(1.2f, 2.08f);
  work.CutTailgate(0.7f, 1.4f, 0.19f);
  work.FitBumpers(Chrome);
  work.FitHeadlights({0.68f}, 0.95f, 0.15f);
  work.FitGrille(0.92f, {0.9f, 0.36f});
  work.FitTailLights(0.96f, {0.2f, 0.32f});
  work.FitExhausts({-0.55f, 0.55f});
  work.SeatDriver({-0.35f, 1.6f, 0.12f});
  // Both loads are parts of their own and can come off separately. The trunk goes with the roof's
  // dent and the drum, which stands further to the right, with the rear's.
  work.AddPart("Trunk", Kind::Accessory, CarModel::RoofDent)
      .Append(Trunk({0.85f, 0.65f, 1.1f}, Yellow), {{-0.26f, 1.08f, -1.35f}, {0, 6, 0}});
  work.AddPart("Drum", Kind::Accessory, CarModel::RearDent)
      .Lathe({{0.5f, 1.08f, -1}},
             {{0, 0, Red}, {0.26f, 0, Red}, {0.26f, 0.3f, White}, {0.26f, 0.45f, Red}, {0.26f, 0.72f, Red}, {0, 0.72f}},
             10)
      .Smooth();
}

// Measured mostly from the description's own ends, belt and roof, because it also serves cars
// without a recipe and is the base for Muscle. Fixed numbers remain for the doors and the
// windscreen, so a car of very different length needs its own style.
void Saloon(Coachwork& work) {
  const CarDescription& car = work.car;
  // Where the rear window meets the body. With `car.rear` at -2.2 this is -1.5, and the boot lid
  // runs from -2.06 to -1.55, stopping 0.05 short of the cabin.
  const float tail = car.rear + 0.7f;
  work.ShapeTub({.cowl = 0.7f, .noseDrop = 0.08f, .tailDrop = 0.02f, .corner = 0.32f, .shoulder = 0.11f});
  work.ShapeCabin({tail, tail + 0.65f, 0.25f, 0.85f}, car.paint);
  work.CutWheelArches(car.paint);
  work.Glaze({-0.42f});
  RacingStripes(work, car.belt - 0.15f, car.accent);
  work.RaceNumber({0.15f, car.belt - 0.38f}, 0.21f);
  work.CutDoors(-0.42f, 0.66f);
  work.CutBonnet(0.92f, car.front - 0.16f);
  work.CutBootLid(car.rear + 0.14f, tail - 0.05f);
  work.FitBumpers(Chrome);
  work.FitGrille(car.belt - 0.32f, {car.width - 0.36f, 0.3f});
  // The lamps share the grille's height. Their chrome rims just touch: the centres are 0.26 apart,
  // and a rim's radius is 0.095 + 0.035 = 0.13.
  work.FitHeadlights({0.46f, 0.72f}, car.belt - 0.32f, 0.095f);
  work.FitTailLights(car.belt - 0.28f, {0.55f, 0.16f});
  work.FitExhausts({-0.6f, 0.6f});
  work.SeatDriver({-0.34f, car.roof - 0.36f, -0.15f});
}

void Muscle(Coachwork& work) {
  // The shell is finished, cut and fitted when this returns. What follows adds parts and changes
  // nothing in the shell.
  Saloon(work);
  const float deck = work.car.belt;
  // Refers to an element of `work.parts`, so it is finished with before the next AddPart lengthens
  // that list.
  MeshBuilder& blower = work.AddPart("Blower", Kind::Accessory, CarModel::FrontDent);
  blower.Box({{0, deck + 0.05f, 1.45f}}, {0.42f, 0.2f, 0.45f}, Steel)
      .Box({{0, deck + 0.22f, 1.48f}}, {0.56f, 0.18f, 0.56f}, Chrome, 0.05f);
  // The box behind ends at z = 1.76, so the intakes show for the last 0.03 of their length.
  for (const float x : {-0.16f, 0.f, 0.16f})
    blower.Cylinder({x, deck + 0.22f, 1.7f}, {x, deck + 0.22f, 1.79f}, 0.065f, Red);

  MeshBuilder wing;
  wing.Append(Fin(0.55f, {{-2.15f, deck - 0.05f}, {-2.25f, deck + 0.3f}, {-2.08f, deck + 0.3f}, {-1.92f, deck - 0.05f}},
                  0.05f, Ink));
  wing.Box({{0.98f, deck + 0.33f, -2.2f}}, {0.05f, 0.22f, 0.52f}, work.car.paint, 0.02f);
  // The stand and the end plate are made for one side and mirrored. The blade is added after that,
  // being centred already; it reaches 0.97 to each side and so runs into the end plates, which
  // begin at 0.955.
  work.AddPart("Spoiler", Kind::Accessory, CarModel::RearDent)
      .AppendPair(wing)
      .Box({{0, deck + 0.32f, -2.2f}, {10, 0, 0}}, {1.94f, 0.06f, 0.44f}, Ink, 0.02f);
}

void Electric(Coachwork& work) {
  const CarDescription& car = work.car;
  work.ShapeTub({.cowl = 0.9f, .noseDrop = 0.2f, .tailDrop = 0.03f, .corner = 0.55f, .shoulder = 0.18f});
  work.ShapeCabin({-1.85f, -0.85f, 0.25f, 1.2f, 0.15f, 0.3f, 0.08f}, car.paint);
  work.CutWheelArches(car.paint);
  work.Glaze({-0.3f});
  work.Stripe(car.roof - 0.1f, Far, Ink);
  work.Stripe(0.36f, 0.41f, car.accent);
  // Lies between z = 0.02 and 0.42, within the door, and is put on before CutDoors so that it goes
  // with it.
  work.Emblem({{0.32f, 0.81f}, {0.02f, 0.58f}, {0.17f, 0.58f}, {0.1f, 0.43f}, {0.42f, 0.66f}, {0.26f, 0.66f}},
              car.accent);
  // Strips of light that wrap round the corners.
  const auto strip = [&](const Region& region) { return work.shell.solid.Cut(region); };
  // The strips are cut from the shaped shell itself, which is why they follow its corners. What is
  // cut goes back twice: as a dark backing in the fittings, and as a lit copy moved out by 0.015,
  // so that the two surfaces do not flicker against each other.
  const MeshBuilder front = strip(Region().Y(0.55f, 0.65f).Z(1.88f)),
                    rear = strip(Region().Y(0.68f, 0.79f).Z(-Far, -1.85f));
  work.fittings.Append(front, {}, Ink).Append(rear, {}, Ink);
  // Filled on copies, as the backing above needs the strips too. These stand in for FitHeadlights
  // and FitTailLights, which this car does not call; the beams are later placed by the bounds of
  // `work.headlights`.
  work.headlights.Append(MeshBuilder(front).Fill(Color::Hex(0xe4fdff)), {{0, 0, 0.015f}});
  work.brakeLights.Append(MeshBuilder(rear).Fill({}), {{0, 0, -0.015f}});
  work.CutDoors(-0.3f, 0.74f);
  work.CutBonnet(1.26f, 1.85f);
  // Starts at 0.82, above the rear strip's upper edge at 0.79, and the bonnet ends at 1.85, behind
  // the front strip. Neither lid therefore cuts into the lights' surroundings.
  work.CutTailgate(0.82f, 1.5f, 1.2f);
  work.FitBumpers(Slate);
  work.FitExhausts({-0.45f, 0.45f});
  work.SeatDriver({-0.3f, 1.22f, -0.05f});
  work.AddPart("Spoiler", Kind::Accessory, CarModel::RearDent)
      .Box({{0, 1.04f, -1.98f}, {22, 0, 0}}, {1.4f, 0.06f, 0.34f}, car.accent, 0.025f);
}

void Van(Coachwork& work) {
  const CarDescription& car = work.car;
  work.ShapeTub({.cowl = 1.55f, .noseDrop = 0.1f, .shoulder = 0.07f});
  work.ShapeCabin({-2.04f, -1.94f, 1.25f, 1.66f, 0.05f, 0.14f, 0.03f}, car.accent);
  work.CutWheelArches(car.accent);
  // The doors use the same two numbers as the pillars, so a door holds exactly the middle pane,
  // from -0.715 to 0.185.
  work.Glaze({-0.78f, 0.25f});
  work.Stripe(1.02f, 1.08f, Yellow);
  work.CutDoors(-0.78f, 0.25f);
  work.CutBonnet(1.7f, 2);
  work.CutTailgate(0.65f, 2.14f, 0.3f);
  work.FitBumpers(Chrome);
  work.FitHeadlights({0.62f}, 0.84f, 0.17f);
  work.FitGrille(0.78f, {0.7f, 0.26f});
  work.FitTailLights(0.84f, {0.2f, 0.3f});
  work.FitExhausts({-0.55f, 0.55f});
  work.SeatDriver({-0.38f, 1.66f, 0.8f});
  work.fittings.AppendPair(MeshBuilder().Box({{1.06f, 1.45f, 1.4f}}, {0.22f, 0.24f, 0.1f}, car.paint, 0.035f));
  RoofBars(work, {-1.4f, -0.45f, 0.5f});
  // The rails and the luggage stand at fixed heights, while RoofBars follows `car.roof`. A change
  // to the van's roof has to be carried over to these numbers by hand.
  work.fittings.AppendPair(MeshBuilder().Beam({0.66f, 2.42f, -1.6f}, {0.66f, 2.42f, 0.7f}, 0.06f, Chrome));
  work.AddPart("Trunk", Kind::Accessory, CarModel::RoofDent)
      .Append(Trunk({0.95f, 0.36f, 1}, Orange), {{0, 2.4f, -0.95f}});
  work.AddPart("Case", Kind::Accessory, CarModel::RoofDent)
      .Append(Trunk({0.6f, 0.28f, 0.85f}, Teal), {{0, 2.4f, 0.1f}, {0, 80, 0}});
}

void Bus(Coachwork& work) {
  const CarDescription& car = work.car;
  work.ShapeTub({.cowl = 2.8f, .noseDrop = 0, .corner = 0.34f, .shoulder = 0.04f});
  work.ShapeCabin({-3.12f, -3.05f, 2.85f, 3.12f, 0.03f, 0.1f, 0.03f}, car.paint);
  work.CutWheelArches(Ink);
  // Five pillars make six panes a side. The door lies between the third and fourth pillars and
  // takes the pane from -0.085 to 0.735.
  work.Glaze({-1.95f, -1.05f, -0.15f, 0.8f, 1.7f});
  work.Stripe(1.24f, 1.31f, car.accent);
  work.Stripe(1.36f, 1.43f, car.accent);
  work.Stripe(car.roof - 0.11f, Far, White);
  work.CutDoors(-0.15f, 0.8f);
  work.CutTailgate(0.68f, 1.2f, 0.2f);
  // The front is upright, so the panel is taken from the front face, ahead of z = 3, and not from
  // above as CutBonnet does. CutPanel alone draws no dark seam round it.
  work.CutPanel("Bonnet", Kind::Bonnet, CarModel::FrontDent, Region().X(-0.75f, 0.75f).Y(0.66f, 1.22f).Z(3));
  work.FitBumpers(Slate);
  work.FitHeadlights({0.92f}, 0.92f, 0.17f);
  work.FitGrille(0.92f, {1.2f, 0.4f});
  work.FitTailLights(0.96f, {0.26f, 0.38f});
  work.FitExhausts({-0.8f, 0.8f});
  work.SeatDriver({-0.6f, 1.95f, 2.25f});
  work.fittings.AppendPair(MeshBuilder()
                               .Box({{1.42f, 2.05f, 2.85f}}, {0.22f, 0.42f, 0.1f}, Ink, 0.035f)
                               .Beam({1.1f, 2.3f, 2.75f}, {1.42f, 2.24f, 2.85f}, 0.05f, Ink));
  // Seats, one on each side of the aisle, to be seen through the windows.
  for (const float z : {-2.3f, -1.35f})
    work.fittings.AppendPair(MeshBuilder().Box({{0.65f, 1.5f, z}}, {0.8f, 0.8f, 0.16f}, Red));
  for (const float z : {-2.1f, 1.9f})
    work.fittings.Box({{0, car.roof + 0.05f, z}}, {0.8f, 0.1f, 0.7f}, car.paint, 0.04f);

  MeshBuilder& cooler = work.AddPart("AirConditioner", Kind::Accessory, CarModel::RoofDent);
  // Fills the roof between the two hatches, from z = -0.95 to 0.75. Its top is at roof + 0.3, so
  // the fans show by 0.02.
  cooler.Box({{0, car.roof + 0.16f, -0.1f}}, {1.3f, 0.28f, 1.7f}, Chrome, 0.09f);
  for (const float z : {-0.5f, 0.3f})
    cooler.Cylinder({0, car.roof + 0.2f, z}, {0, car.roof + 0.32f, z}, 0.3f, Slate, 10);
}

void Monster(Coachwork& work) {
  const CarDescription& car = work.car;
  work.ShapeTub({.cowl = 0.9f, .noseDrop = 0.08f, .corner = 0.32f});
  work.ShapeCabin({-0.55f, -0.45f, 0.6f, 1.05f}, car.paint);
  work.CutLoadBed(-1.9f, -0.65f);
  work.Glaze({});
  RacingStripes(work, car.belt - 0.12f, car.accent);
  // Longer than the door, which runs from -0.36 to 0.8. Put on before the doors are cut, it is
  // divided at their edges, and each door carries its own stretch.
  work.Emblem({{1.75f, 1.5f},
               {0, 1.5f},
               {-0.95f, 1.66f},
               {0.15f, 1.65f},
               {-0.45f, 1.84f},
               {0.75f, 1.77f},
               {0.4f, 1.92f},
               {1.2f, 1.88f},
               {1.75f, 1.7f}},
              car.accent);
  work.CutDoors(-0.36f, 0.8f);
  work.CutBonnet(1.1f, 1.94f);
  work.CutTailgate(1.62f, 2.2f, 0.19f);
  work.FitBumpers(Chrome);
  work.FitHeadlights({0.68f}, 1.79f, 0.13f);
  work.FitGrille(1.76f, {0.9f, 0.28f});
  work.FitTailLights(1.8f, {0.2f, 0.26f});
  work.FitExhausts({-0.45f, 0.45f});
  work.SeatDriver({-0.35f, 2.38f, 0.05f});

  MeshBuilder frame;
  // Made for the right side at both axles: a beam from the hub to the middle of the floor, and a
  // strut straight up to it. The mirroring below turns this into four corners.
  for (const float z : {car.wheelbase / 2, -car.wheelbase / 2}) {
    frame.Beam({0.6f, car.wheelRadius, z}, {0.45f, car.floor, 0}, 0.09f, Slate)
        .Cylinder({0.68f, car.wheelRadius, z}, {0.55f, car.floor, z}, 0.1f, Red, 6);
  }
  work.fittings.AppendPair(frame.Beam({0.6f, 0.85f, -1.4f}, {0.6f, 0.85f, 1.4f}, 0.08f, Slate));

  MeshBuilder cage;
  // Half a cage. The crossbar starts at x = 0 so that it meets its mirror image, and the two lamps
  // become four.
  cage.Cylinder({0.72f, 2, -0.72f}, {0.62f, 2.98f, -0.72f}, 0.06f, Chrome, 6)
      .Cylinder({0.72f, 2, -1.6f}, {0.62f, 2.95f, -0.72f}, 0.06f, Chrome, 6)
      .Cylinder({0, 2.95f, -0.72f}, {0.68f, 2.95f, -0.72f}, 0.06f, Chrome, 6);
  for (const float x : {0.17f, 0.5f})
    cage.Lathe({{x, 3.1f, -0.72f}, {90, 0, 0}},
               {{0, -0.12f, Ink}, {0.13f, -0.04f, Ink}, {0.13f, 0.06f, LampLight}, {0, 0.1f}});
  work.AddPart("RollBar", Kind::Accessory, CarModel::RoofDent).AppendPair(cage.Smooth(70));
}

/// A wing from the middle out to `span` along x: thick near its leading edge, and tapering to a round tip.
MeshBuilder Wing(float span, float chord, Color color, Color tipColor) {
  // One cross-section of the wing at `x`. The points are fractions of the chord, the first along z
  // and the second up, so the leading edge points forwards. A size of 0 shrinks the section to a
  // point.
  const auto rib = [chord](float x, float size) {
    std::vector<Vec3> loop;
    for (const Vec2& point :
         {Vec2(0.5f, 0), Vec2(0.4f, -0.05f), Vec2(0, -0.05f), Vec2(-0.5f, 0), Vec2(0.1f, 0.09f), Vec2(0.38f, 0.08f)}) {
      loop.push_back({x, point.y * chord * size, point.x * chord * size});
    }
    return loop;
  };
  MeshBuilder wing;
  // The sections of size 0 close the root and the tip. For the main wing, 1.75 long with a chord
  // of 1.35, the section at 85% lies at x = 1.49 and is 1.11 deep.
  wing.Loft({rib(0, 0), rib(0, 1), rib(span * 0.85f, 0.82f), rib(span * 0.96f, 0.62f), rib(span, 0.3f), rib(span, 0)},
            color)
      .Smooth();
  return wing.Paint(Region().X(span * 0.62f, span * 0.76f), tipColor);
}

// Goes without ShapeTub, ShapeCabin and Glaze: the fuselage is turned on a lathe and handed to the
// shell directly. Wings and tail take the kinds of doors and boot, so they come off as those do.
void Aeroplane(Coachwork& work) {
  const CarDescription& car = work.car;
  constexpr float Axis = 1.15f;
  MeshBuilder fuselage;
  fuselage.Lathe({{0, Axis, 0}, {90, 0, 0}, {1.1f, 1, 0.85f}},
                 {{0, -2.9f, car.paint},
                  {0.14f, -2.8f, car.paint},
                  {0.33f, -1.8f, car.paint},
                  {0.53f, -0.7f, car.paint},
                  {0.6f, 0.2f, car.paint},
                  {0.58f, 1, car.paint},
                  {0.53f, 1.5f, car.accent},
                  {0.46f, 1.8f, car.accent},
                  {0.34f, 1.9f, Ink},
                  {0, 1.86f}},
                 12);
  // Bends the tail upwards, starting gently from z = 0. At the very end, z = -2.9, the rise is
  // 0.25, which brings the axis to 1.40; the tail light below is set at 1.39 to match.
  work.AddToShell(
      fuselage.Deform([](Vec3 point) { return point + Vec3(0, point.z < 0 ? point.z * point.z * 0.03f : 0, 0); }));
  work.shell.solid.Paint(Region().Y(Axis + 0.02f, Axis + 0.14f).Z(-2.2f, 1.5f), car.accent);
  // What is cut out is dropped, leaving the opening for the driver.
  work.shell.solid.Cut(
      Region::FromAbove(outlines::Rounded(outlines::Rectangle({-0.33f, -0.45f}, {0.33f, 0.6f}), 0.25f)).Y(Axis + 0.2f));
  work.CutPanel("Bonnet", Kind::Bonnet, CarModel::FrontDent, Region().Y(Axis + 0.14f).Z(1, 1.8f));
  // No cabin is shaped, but the model's cabin box is still worked out from these values. Here it
  // runs from z = -0.6 to 0.7.
  work.cabin = {-0.8f, -0.4f, 0.5f, 0.9f, 0.2f, 0.3f};
  work.SeatDriver({0, 1.74f, 0});

  MeshBuilder canopy;
  canopy
      .Lathe({{0, 1.48f, 0.05f}, {}, {1, 1, 1.9f}},
             {{0.49f, 0}, {0.46f, 0.22f}, {0.35f, 0.44f}, {0.18f, 0.56f}, {0, 0.6f}}, 12)
      .Smooth();
  MeshBuilder& hoop = work.AddPart("Canopy", Kind::Accessory, CarModel::RoofDent);
  // Each cut takes its strip out of `canopy` and gives it to the painted hoops. What remains is
  // the glass, so it is stored after both cuts; `parts.back()` is still the canopy because no part
  // has been added since.
  hoop.Append(canopy.Cut(Region().Z(0.36f, 0.44f)).Fill(car.accent))
      .Append(canopy.Cut(Region().Z(-Far, -0.42f)).Fill(car.accent));
  work.parts.back().piece.glass = canopy;

  const MeshBuilder wing = MeshBuilder().Append(Wing(1.75f, 1.35f, car.accent, White), {{0.4f, 1, 0.2f}, {0, 0, 6}});
  // The wings are two parts rather than a mirrored pair, so that each can come off alone and dent
  // with its own side.
  work.AddPart("RightWing", Kind::Door, CarModel::RightDent).Append(wing);
  work.AddPart("LeftWing", Kind::Door, CarModel::LeftDent).Append(wing, {.scale{-1, 1, 1}});
  // The upright fin is a wing turned by 90 degrees about z, which points its span upwards, and
  // leaned back by 14.
  work.AddPart("Tail", Kind::Boot, CarModel::RearDent)
      .AppendPair(MeshBuilder().Append(Wing(1, 0.75f, car.accent, White), {{0, 1.42f, -2.5f}}))
      .Append(Wing(1.05f, 0.95f, car.accent, White), {{0, 1.35f, -2.35f}, {-14, 0, 90}});

  MeshBuilder legs;
  // Takes the place of FitAxles, which planes go without: a leg from the fuselage to each hub.
  for (const float z : {car.wheelbase / 2, -car.wheelbase / 2})
    legs.Beam({0.25f, 1, z * 0.85f}, {car.track / 2 - 0.1f, car.wheelRadius, z}, 0.1f, Slate);
  work.fittings.AppendPair(legs);
  work.headlights.AppendPair(MeshBuilder().Ball({{0.42f, 0.92f, 1.66f}}, 0.1f, LampLight, 0));
  work.brakeLights.Ball({{0, 1.39f, -2.9f}}, 0.11f, {}, 0);
  for (const float x : {-0.55f, 0.55f}) {
    // The stored point is the pipe's mouth, where the boost flame starts. The pipe runs forwards
    // from it for a length of 1.
    work.exhausts.push_back({x, 0.8f, -0.9f});
    work.fittings.Append(
        MeshBuilder()
            .Lathe({work.exhausts.back(), {-90, 0, 0}},
                   {{0, -1, Chrome}, {0.14f, -0.75f, Chrome}, {0.14f, -0.15f, Slate}, {0.11f, 0, Ink}, {0, -0.05f}})
            .Smooth());
  }

  work.propellerPosition = {0, Axis, 1.95f};
  // Built round its own origin with z as the axle, because the whole mesh is spun and
  // `propellerPosition` places it. The blades are pitched by 20 degrees about their own length
  // before being set 120 degrees apart.
  work.propeller
      .Lathe({{}, {90, 0, 0}},
             {{0, -0.08f, car.accent}, {0.2f, -0.08f, car.accent}, {0.17f, 0.12f, car.accent}, {0, 0.32f}})
      .Smooth();
  MeshBuilder blade;
  blade
      .Extrude({{}, {0, 20, 0}},
               {{-0.04f, 0}, {-0.1f, 0.5f}, {-0.05f, 0.82f}, {0.05f, 0.82f}, {0.1f, 0.5f}, {0.04f, 0}}, 0.04f, Slate)
      .Paint(Region().Y(0.65f), Yellow);
  for (const float angle : {0.f, 120.f, 240.f}) work.propeller.Append(blade, {{}, {0, 0, angle}});
}

}  // namespace

void BuildCarStyle(Coachwork& work) {
  static const std::map<std::string, void (*)(Coachwork&)> styles = {{"hatchback", Hatchback},
                                                                     {"pickup", Pickup},
                                                                     {"muscle", Muscle},
                                                                     {"electric", Electric},
                                                                     {"van", Van},
                                                                     {"bus", Bus},
                                                                     {"monster", Monster},
                                                                     {"aeroplane", Aeroplane}};
  // An unknown id falls back to Saloon. The axles depend on the description's `plane` flag and not
  // on the id, so a new flying car needs the flag set as well as a style.
  const auto style = styles.find(work.car.id);
  (style == styles.end() ? Saloon : style->second)(work);
  if (!work.car.plane) work.FitAxles();
}

}  // namespace content
