/*
 * Carries out the steps that the car styles are made of. The shell is a thin skin of paint and
 * glass, with a dark, inward-facing lining kept apart from it. Cuts take pieces out of the shell
 * and hand them back, to be dropped, recoloured and returned, or stored in `parts` as loose
 * panels. Fittings, lights and exhausts gather in builders of their own, which the panel cuts do
 * not touch. ShapeTub comes first, then ShapeCabin, whose stored cabin Glaze and CutDoors depend
 * on.
 */
#include "content/models/cars/coachwork.h"

#include "content/models/outlines.h"
#include "content/models/palette.h"
#include "engine/math/math.h"

namespace content {
namespace {

using engine::InverseLerp;
using engine::Lerp;
using outlines::Rectangle;
using outlines::Rounded;
using Kind = CarModel::Part::Kind;

constexpr float Far = Region::Far;
constexpr float RoofEdge = 0.13f;  ///< Height of the roof's rounded edge.
// Width of the darkened rim that is left on the body round a panel.
constexpr float SeamWidth = 0.014f;

/// A level cut through a form: a rectangle with round corners.
struct Slice {
  float y, rear, front, halfWidth, corner;

  // The same outline at another height, drawn in by `inset` on all sides. The corner shrinks more
  // slowly and stays at 0.05 or more: a corner of 0.32 drawn in by 0.08 becomes 0.272.
  Slice At(float height, float inset) const {
    return {height, rear + inset, front - inset, halfWidth - inset, std::max(corner - inset * 0.6f, 0.05f)};
  }

  /// Clockwise from above, with points along the sides so that the form can bend.
  std::vector<Vec3> Loop() const {
    // Four points to a corner and four between the corners make 12 for a half, and 24 in all. The
    // count is the same for any slice, which lets Form join them point by point.
    constexpr int SideSteps = 5, CornerSteps = 3;
    const float middle = (front + rear) / 2, reach = (front - rear) / 2 - corner;
    std::vector<Vec2> half;
    const auto addCorner = [&](float z, float firstAngle) {
      for (int i = 0; i <= CornerSteps; ++i) {
        const float angle = glm::radians(firstAngle + 90.f * i / CornerSteps);
        half.push_back(Vec2(halfWidth - corner, z) + Vec2(std::sin(angle), std::cos(angle)) * corner);
      }
    };
    addCorner(reach, 0);
    for (int i = 1; i < SideSteps; ++i) half.push_back({halfWidth, reach * (1 - 2.f * i / SideSteps)});
    addCorner(-reach, 90);

    std::vector<Vec3> loop;
    // The other half is this one turned by 180 degrees about the middle, not mirrored, so the
    // points keep running the same way round.
    for (const float side : {1.f, -1.f}) {
      for (const Vec2& point : half) loop.push_back({point.x * side, y, middle + point.y * side});
    }
    return loop;
  }
};

/// Skins slices, listed from the bottom, and closes the top over a ridge `crown` higher.
MeshBuilder Form(const std::vector<Slice>& slices, float crown, Color color) {
  std::vector<std::vector<Vec3>> loops;
  for (const Slice& slice : slices) loops.push_back(slice.Loop());
  const Slice& top = slices.back();
  // The last loop is repeated and pressed together onto the centre line, which closes the top
  // without changing the number of points. The bottom stays open, so a caller that needs it closed
  // adds a face, as ShapeTub does.
  loops.push_back(loops.back());
  for (Vec3& point : loops.back())
    point = {0, top.y + crown, std::clamp(point.z, top.rear + top.corner, top.front - top.corner)};
  return MeshBuilder().Loft(loops, color);
}

// Takes the mesh by value, so the original stays whole while its copy is cut.
MeshBuilder CutFromCopy(MeshBuilder mesh, const Region& region) { return mesh.Cut(region); }

}  // namespace

void Coachwork::AddToShell(MeshBuilder form) {
  // Goes in before the next line turns the same form inside out.
  shell.solid.Append(form.Smooth());
  // The inner skin, seen through holes and windows. The scale works from the car's origin and
  // draws it in by 3% across, 2% along and 0.5% in height, to keep it off the paint.
  lining.Append(form.TurnInsideOut().Fill(palette::Ink), {.scale{0.97f, 0.995f, 0.98f}});
}

void Coachwork::ShapeTub(const TubShape& shape) {
  const Slice widest{0, car.rear, car.front, halfWidth, shape.corner};
  const float shoulder = shape.shoulder;
  const Slice bottom = widest.At(car.floor, 0.08f);
  MeshBuilder tub = Form({bottom, widest.At(car.floor + 0.12f, 0), widest.At(car.belt - shoulder, 0),
                          widest.At(car.belt - shoulder * 0.3f, shoulder * 0.3f), widest.At(car.belt, shoulder)},
                         0.03f, car.paint);
  // Lowers the nose ahead of `cowl` and the last metre of the tail. The drop grows with the square
  // of the distance: halfway to the front, a noseDrop of 0.2 gives 0.05. It also fades from the
  // shoulder down to nothing at floor + 0.12, so the sills stay level.
  tub.Deform([&](Vec3 point) {
    const float nose = InverseLerp(shape.cowl, car.front, point.z), tail = InverseLerp(car.rear + 1, car.rear, point.z);
    point.y -= (shape.noseDrop * nose * nose + shape.tailDrop * tail * tail) *
               InverseLerp(car.floor + 0.12f, car.belt - shoulder, point.y);
    return point;
  });
  const std::vector<Vec3> floor = bottom.Loop();
  // The loop runs clockwise from above, so it is reversed to make the floor face down.
  AddToShell(tub.Face({floor.rbegin(), floor.rend()}, palette::Slate));
}

// Height within the cabin, from 0 at the belt to 1 where the roof's rounded edge begins. Sharing
// it lets the windows lean exactly as the pillars do.
float Coachwork::CabinRise(float y) const { return InverseLerp(car.belt, car.roof - RoofEdge, y); }

void Coachwork::ShapeCabin(const CabinShape& shape, Color color) {
  // Kept for the glazing, the doors and the model's cabin box.
  cabin = shape;
  const Slice base{car.belt, shape.rearBase, shape.frontBase, halfWidth - shape.insetBase, 0.28f};
  const Slice top{car.roof - RoofEdge, shape.rearTop, shape.frontTop, halfWidth - shape.insetTop, 0.24f};
  // Opens the deck under the cabin, so that one can see into the car. The region has no upper
  // limit, so this has to come before the cabin itself joins the shell.
  shell.solid.Cut(Region::FromAbove(Rectangle({0.12f - base.halfWidth, base.rear + 0.15f},
                                              {base.halfWidth - 0.12f, base.front - 0.15f}))
                      .Y(car.belt - 0.1f));

  // Starts 0.09 below the belt, so that the cabin is sunk into the tub and no gap shows at the
  // joint.
  MeshBuilder form =
      Form({base.At(car.belt - 0.09f, 0), base, top, top.At(car.roof - 0.04f, 0.09f), top.At(car.roof, 0.22f)}, 0.025f,
           color);
  AddToShell(form.Deform([&](Vec3 point) {
    // Runs from -1 at the rear to 1 at the front. The arch is therefore full in the middle of the
    // roof and nothing at its ends, and CabinRise keeps the base where it is.
    const float along = 2 * InverseLerp(top.rear, top.front, point.z) - 1;
    point.y += shape.arch * (1 - along * along) * CabinRise(point.y);
    return point;
  }));
}

void Coachwork::CutWheelArches(Color flareColor) {
  constexpr int Steps = 7;
  const float radius = car.wheelRadius + 0.07f;
  for (const Vec3& wheel : car.WheelCentres()) {
    // The outline starts and ends just below the floor, so that the cut opens the bottom edge. The
    // 0.07 on the radius is clearance round the tyre.
    Outline arch = {{wheel.z - radius, car.floor - 0.01f}};
    for (int i = 0; i <= Steps; ++i) {
      const float angle = engine::Pi * i / Steps;
      arch.push_back({wheel.z - std::cos(angle) * radius, std::max(wheel.y, car.floor) + std::sin(angle) * radius});
    }
    arch.push_back({wheel.z + radius, car.floor - 0.01f});
    // The two sides are dealt with together when the right wheel comes up, so the left one is
    // passed over.
    if (wheel.x < 0) continue;
    // Lies 0.2 of a wheel width further in than the wheel's inner face. Without this limit the cut
    // would go right through the car from side to side.
    const float inside = wheel.x - car.wheelWidth * 0.7f;
    shell.solid.Cut(Region::FromSide(arch).X(inside));
    shell.solid.Cut(Region::FromSide(arch).X(-Far, -inside));

    // One line along the flare: the arch grown by `grow`, at a given x. Points are held at floor +
    // 0.02 or above, which puts the unwanted bottom stretch just under the cut at floor + 0.025.
    const auto edge = [&](float x, float grow) {
      std::vector<Vec3> loop;
      for (const Vec2& point : outlines::Grown(arch, grow))
        loop.push_back({x, std::max(point.y, car.floor + 0.02f), point.x});
      return loop;
    };
    MeshBuilder flare;
    flare.Loft({edge(halfWidth - 0.2f, -0.01f), edge(halfWidth + 0.07f, -0.01f), edge(halfWidth + 0.07f, 0.04f),
                edge(halfWidth - 0.02f, 0.09f), edge(halfWidth - 0.2f, 0.05f)},
               flareColor);
    // The loops close under the wheel.
    flare.Cut(Region().Y(-Far, car.floor + 0.025f));
    fittings.AppendPair(flare.Smooth(40));
  }
}

void Coachwork::CutLoadBed(float rear, float front) {
  const float side = halfWidth - 0.2f, depth = 0.26f;
  shell.solid.Cut(Region::FromAbove(Rectangle({-side, rear}, {side, front})).Y(car.belt - 0.1f));
  MeshBuilder bed;
  // The box's top face ends up at belt + 0.01, and the cut at belt + 0.008 takes it off. Turned
  // inside out, the open box shows its inner walls and floor.
  bed.Box({{0, car.belt - depth / 2 + 0.01f, (rear + front) / 2}}, {2 * side, depth, front - rear},
          car.paint.Shaded(0.62f));
  bed.Cut(Region().Y(car.belt + 0.008f));
  fittings.Append(bed.TurnInsideOut());
  for (const float x : {-0.45f, 0.f, 0.45f}) {
    // The box's floor is at belt - 0.25 and the ribs reach belt - 0.22, so they stand 0.03 above
    // it.
    fittings.Box({{x, car.belt - depth + 0.02f, (rear + front) / 2}}, {0.12f, 0.04f, front - rear},
                 car.paint.Shaded(0.8f));
  }
}

void Coachwork::Window(const Outline& outline, const std::function<Region(const Outline&)>& project) {
  const Outline pane = Rounded(outline, 0.08f, 1);
  // Cuts out the pane with a margin of 0.03 round it, then the pane from that. The pane becomes
  // glass and the margin goes back as a dark frame. Both come from the shell's own surface, so
  // they follow its curves.
  MeshBuilder frame = shell.solid.Cut(project(outlines::Grown(pane, 0.03f)));
  shell.glass.Append(frame.Cut(project(pane)));
  shell.solid.Append(frame.Fill(palette::Ink));
}

void Coachwork::Glaze(const std::vector<float>& pillars) {
  constexpr float CornerPillar = 0.25f, HalfPillar = 0.065f;
  const float low = car.belt + 0.09f, high = car.roof - RoofEdge - 0.04f;
  const auto at = [this](float y, float base, float top) { return Lerp(base, top, CabinRise(y)); };

  // One pane more than there are pillars. With a single pillar at -0.42, the first pane runs from
  // the sloping rear to -0.485, and the second from -0.355 to the sloping front. The projection
  // from the side cuts the left and right panes at once.
  for (std::size_t i = 0; i <= pillars.size(); ++i) {
    const auto rear = [&](float y) {
      return i > 0 ? pillars[i - 1] + HalfPillar : at(y, cabin.rearBase, cabin.rearTop) + CornerPillar;
    };
    const auto front = [&](float y) {
      return i < pillars.size() ? pillars[i] - HalfPillar : at(y, cabin.frontBase, cabin.frontTop) - CornerPillar;
    };
    Window({{rear(low), low}, {rear(high), high}, {front(high), high}, {front(low), low}}, Region::FromSide);
  }

  // Half the width of the screens at a given height, 0.13 less than the cabin's. The limits in z
  // keep the windscreen's cut away from the rear window, and the other way round.
  const auto side = [&](float y) { return halfWidth - at(y, cabin.insetBase, cabin.insetTop) - 0.13f; };
  const Outline screen = {{-side(low), low}, {-side(high), high}, {side(high), high}, {side(low), low}};
  Window(screen, [this](const Outline& outline) { return Region::FromEnd(outline).Z(cabin.frontTop - 0.3f); });
  Window(screen, [this](const Outline& outline) { return Region::FromEnd(outline).Z(-Far, cabin.rearTop + 0.3f); });
}

// Goes right round the car. It paints what is in the shell at that moment; panels already cut and
// windows already glazed are not touched.
void Coachwork::Stripe(float bottom, float top, Color color) { shell.solid.Paint(Region().Y(bottom, top), color); }

void Coachwork::RaceNumber(Vec2 centre, float radius) {
  shell.solid.Paint(Region::FromSide(outlines::Circle(centre, radius, 12)), palette::White);
  for (const float side : {-1.f, 1.f}) {
    // `centre` holds z and then y, so the two change places here. The digit stands 0.006 off the
    // side to keep it from flickering against the disc, and is turned to face outwards.
    shell.solid.Digits({{side * (halfWidth + 0.006f), centre.y, centre.x}, {0, -90 * side, 0}}, "1", radius * 1.25f,
                       palette::Ink);
  }
}

// The outline is in (z, y) and stands at one x, so it fits where the side is at its full width:
// above the sill and below the shoulder.
void Coachwork::Emblem(const Outline& outline, Color color) {
  shell.solid.AppendPair(MeshBuilder().Extrude({{halfWidth + 0.006f, 0, 0}, {0, -90, 0}}, outline, 0, color));
}

Coachwork::Piece& Coachwork::CutPanel(std::string name, Kind kind, CarModel::Dent dent, const Region& region) {
  Piece panel{shell.solid.Cut(region), shell.glass.Cut(region)};
  // The lining gives a copy, so that the panel has an inside when it comes off while the body's
  // lining stays closed behind the hole.
  panel.solid.Append(CutFromCopy(lining, region));
  return parts.emplace_back(LoosePiece{std::move(name), kind, dent, std::move(panel)}).piece;
}

Coachwork::Piece& Coachwork::CutSeamed(std::string name, Kind kind, CarModel::Dent dent, const Outline& outline,
                                       const std::function<Region(const Outline&)>& project) {
  Piece& panel = CutPanel(std::move(name), kind, dent, project(outline));
  // The panel itself is already gone, so this larger cut finds just the rim round the hole. It
  // goes back at half its brightness, as the line between panel and body.
  MeshBuilder seam = shell.solid.Cut(project(outlines::Grown(outline, SeamWidth)));
  shell.solid.Append(seam.Recolor([](Vec3, Color color) { return color.Shaded(0.5f); }));
  return panel;
}

void Coachwork::CutDoors(float rear, float front) {
  const float sill = car.floor + 0.14f, top = car.roof - RoofEdge + 0.01f, pillar = 0.19f;
  // The door keeps 0.19 from the windscreen's edge and the pane 0.25, which leaves 0.06 of the
  // door in front of its glass.
  const float screenBase = cabin.frontBase - pillar, screenTop = cabin.frontTop - pillar;
  // The front edge runs up to the windscreen's pillar, then along it.
  Outline outline = {{front, sill}, {rear, sill}, {rear, top}, {std::min(front, screenTop), top}};
  // Adds the corner where the edge begins to lean. With `frontBase` 0.92, `frontTop` 0.42 and
  // `front` 0.58, the limits are 0.73 and 0.23, so it lies 30% of the way up from the belt to the
  // top. A door that ends behind `screenTop` stays a plain rectangle.
  if (front > screenTop)
    outline.push_back({std::min(front, screenBase), Lerp(car.belt, top, InverseLerp(screenBase, screenTop, front))});

  for (const float side : {-1.f, 1.f}) {
    // Limits the cut to one side, as a projection from the side would otherwise take both doors in
    // one piece.
    const auto project = [side](const Outline& shape) {
      return Region::FromSide(shape).X(side > 0 ? 0.4f : -Far, side > 0 ? Far : -0.4f);
    };
    MeshBuilder& door = CutSeamed(side > 0 ? "RightDoor" : "LeftDoor", Kind::Door,
                                  side > 0 ? CarModel::RightDent : CarModel::LeftDent, outline, project)
                            .solid;
    // Handle and mirror are added to the panel after it is cut, so they leave with the door.
    door.Box({{side * halfWidth, car.belt - 0.19f, rear + 0.2f}}, {0.07f, 0.05f, 0.2f}, palette::Chrome);
    door.Box({{side * (halfWidth + 0.05f), car.belt + 0.12f, std::min(front, screenBase) - 0.06f}},
             {0.24f, 0.16f, 0.11f}, car.paint, 0.035f);
  }
}

// The region reaches up without limit, so `rear` has to lie ahead of the cabin's base, or part of
// the cabin would come off too. Below floor + 0.2 the shell stays. The engine is a fitting and
// shows once the bonnet is gone.
void Coachwork::CutBonnet(float rear, float front) {
  const float side = halfWidth - 0.3f, middle = (rear + front) / 2, engineTop = car.belt - 0.26f;
  CutSeamed("Bonnet", Kind::Bonnet, CarModel::FrontDent, Rectangle({-side, rear}, {side, front}),
            [this](const Outline& outline) { return Region::FromAbove(outline).Y(car.floor + 0.2f); });
  fittings.Box({{0, engineTop - 0.18f, middle}}, {0.7f, 0.3f, (front - rear) * 0.7f}, palette::Steel);
  fittings.AppendPair(
      MeshBuilder().Box({{0.2f, engineTop, middle}}, {0.2f, 0.08f, (front - rear) * 0.6f}, palette::Red));
}

void Coachwork::CutBootLid(float rear, float front) {
  const float side = halfWidth - 0.3f;
  CutSeamed("Boot", Kind::Boot, CarModel::RearDent, Rectangle({-side, rear}, {side, front}),
            [this](const Outline& outline) { return Region::FromAbove(outline).Y(car.floor + 0.2f); });
}

// Cut from behind. `depth` says how far forward of the rear it reaches, so a sloping tail needs
// more of it; without a limit the cut would go on to the front of the car.
void Coachwork::CutTailgate(float bottom, float top, float depth) {
  const float side = halfWidth - 0.2f;
  CutSeamed("Boot", Kind::Boot, CarModel::RearDent, Rectangle({-side, bottom}, {side, top}),
            [&](const Outline& outline) { return Region::FromEnd(outline).Z(-Far, car.rear + depth); });
}

// Gives back the painted half of a new part that is not cut from the shell. Its glass stays empty
// unless the caller fills it through `parts`.
MeshBuilder& Coachwork::AddPart(std::string name, Kind kind, CarModel::Dent dent) {
  return parts.emplace_back(LoosePiece{std::move(name), kind, dent}).piece.solid;
}

void Coachwork::FitBumpers(Color color) {
  const float y = car.floor + 0.12f;
  // The bar is shaped round z = 0, standing for the end of the car, and reaches 0.12 beyond it.
  // Everything behind -0.3 is cut away, and a crossbeam closes the back.
  const Slice widest{0, -0.5f, 0.12f, halfWidth + 0.04f, 0.3f};
  MeshBuilder bar = Form({widest.At(y - 0.12f, 0.2f), widest.At(y - 0.12f, 0.04f), widest.At(y - 0.07f, 0),
                          widest.At(y + 0.06f, 0), widest.At(y + 0.11f, 0.04f)},
                         0, color);
  bar.Smooth().Cut(Region().Z(-Far, -0.3f));
  bar.Append(MeshBuilder().Box({{0, y - 0.005f, -0.25f}}, {2 * halfWidth + 0.02f, 0.22f, 0.1f}, color));
  bar.Box({{0, y, 0.12f}}, {0.5f, 0.17f, 0.04f}, palette::Yellow);
  AddPart("FrontBumper", Kind::Bumper, CarModel::FrontDent).Append(bar, {{0, 0, car.front}});
  // The same bar, turned half round for the rear.
  AddPart("RearBumper", Kind::Bumper, CarModel::RearDent).Append(bar, {{0, 0, car.rear}, {0, 180, 0}});
}

// The offsets are for the right side and are mirrored. The dark lens belongs to the body, and the
// lit one starts 0.005 in front of it in a mesh of its own, so that it covers the dark one when
// shown.
void Coachwork::FitHeadlights(const std::vector<float>& offsets, float y, float radius) {
  for (const float x : offsets) {
    const Pose pose{{x, y, car.front}, {90, 0, 0}};
    const float rim = radius + 0.035f;
    fittings.AppendPair(MeshBuilder()
                            .Lathe(pose,
                                   {{rim, -0.3f, palette::Chrome},
                                    {rim, 0.02f, palette::Chrome},
                                    {radius, 0.04f, palette::Slate},
                                    {0, 0.04f}},
                                   10)
                            .Smooth());
    headlights.AppendPair(MeshBuilder().Lathe(
        pose, {{radius, 0.045f, palette::Yellow}, {radius * 0.8f, 0.07f, palette::LampLight}, {0, 0.1f}}, 10));
  }
}

void Coachwork::FitGrille(float y, Vec2 size) {
  fittings.Box({{0, y, car.front - 0.02f}}, {size, 0.1f}, palette::Ink, 0.03f);
  for (const float row : {-0.2f, 0.2f})
    fittings.Box({{0, y + row * size.y, car.front + 0.02f}}, {size.x - 0.1f, 0.03f, 0.04f}, palette::Chrome);
}

void Coachwork::FitTailLights(float y, Vec2 size) {
  // The outer edge stays 0.2 in from the side whatever the width. The lens stands 0.03 further
  // back than its dark surround, which shows as a rim of 0.03.
  const float x = halfWidth - 0.2f - size.x / 2;
  fittings.AppendPair(MeshBuilder().Box({{x, y, car.rear + 0.1f}}, {size + 0.06f, 0.25f}, palette::Ink, 0.03f));
  brakeLights.AppendPair(MeshBuilder().Box({{x, y, car.rear}}, {size, 0.11f}, {}, 0.03f));
}

void Coachwork::FitExhausts(const std::vector<float>& offsets) {
  for (const float x : offsets) {
    // The mouth of the pipe, where the flame starts later. The pose points the profile's y
    // backwards, so its negative heights run forwards under the car.
    exhausts.push_back({x, car.floor - 0.03f, car.rear - 0.2f});
    const Color pipe = car.electric ? palette::Neon : palette::Chrome;
    fittings.Append(MeshBuilder()
                        .Lathe({exhausts.back(), {-90, 0, 0}}, {{0, -1.2f, palette::Steel},
                                                                {0.07f, -1.15f, palette::Steel},
                                                                {0.07f, -0.25f, pipe},
                                                                {0.1f, 0, pipe},
                                                                {0.075f, 0, palette::Ink},
                                                                {0, -0.05f}})
                        .Smooth());
  }
}

void Coachwork::FitAxles() {
  for (const float z : {car.wheelbase / 2, -car.wheelbase / 2}) {
    // The right hub; multiplying by (-1, 1, 1) gives the left one for the other end of the axle.
    const Vec3 hub(car.track / 2, car.wheelRadius, z);
    fittings.Cylinder(hub * Vec3(-1, 1, 1), hub, 0.07f, palette::Slate, 6)
        .Ball({{0, hub.y, z}}, car.wheelRadius * 0.35f, palette::Steel, 0);
  }
  fittings.Box({{0, car.floor, 0}}, {0.5f, 0.08f, car.wheelbase}, palette::Steel);
}

// The driver is put together round the helmet's centre and then moved to `head`, so the seat and
// the steering wheel move along with it.
void Coachwork::SeatDriver(Vec3 head) {
  constexpr float HelmetRadius = 0.22f;
  MeshBuilder driver;
  driver.Ball({}, HelmetRadius, palette::White).Smooth();
  // Painted before the body and the seat are added, since these regions would colour them as well.
  driver.Paint(Region().Z(-Far, -0.04f), palette::Yellow).Paint(Region().Y(-0.08f, 0.07f).Z(0.08f), palette::Ink);
  driver.Box({{0, -0.4f, 0}}, {0.48f, 0.44f, 0.3f}, palette::Blue, 0.08f);
  driver.AppendPair(MeshBuilder().Beam({0.22f, -0.3f, 0}, {0.14f, -0.3f, 0.42f}, 0.11f, palette::Blue));
  driver.Cylinder({0, -0.26f, 0.43f}, {0, -0.28f, 0.47f}, 0.18f, palette::Slate);
  driver.Box({{0, -0.4f, -0.24f}}, {0.56f, 0.56f, 0.14f}, palette::Bark);
  fittings.Append(driver, {head});
}

}  // namespace content
