/*
 * Turns one entry of a level or look into a list of poses, each with a model if the entry names
 * one. ReadSpots chooses the points on the map, by scattering or in rows, and ReadPlacements adds
 * height, turn and size and drops spots that don't suit. All chance comes from the caller's dice,
 * so an added or reordered draw changes everything placed after it.
 */
#include "content/levels/level3d/placement.h"

#include "content/levels/level3d/landscape.h"
#include "content/models/prop_models.h"
#include "engine/math/random.h"

using namespace engine;

namespace content {
namespace {

/// (x, z) on the map.
std::vector<Vec2> ReadSpots(const Data& entry, RandomStream& dice) {
  const Vec2 across = ReadRange(entry, "x", 0), along = ReadRange(entry, "z", 0);
  const bool both = entry.Get("both", false);
  std::vector<Vec2> spots;
  if (entry.Has("count")) {
    // Clumps look grown; an even scattering looks sown.
    const int clump = entry.Get("clump", 1);
    const float spread = entry.Get("spread", 0.f);
    // "count" is the number of clumps: 5 with a clump of 3 makes 15 spots.
    for (int left = entry["count"].As<int>(); left > 0; --left) {
      const float side = both && dice.Value() < 0.5f ? -1.f : 1.f;
      const Vec2 centre{dice.Range(across.x, across.y), dice.Range(along.x, along.y)};
      for (int i = 0; i < clump; ++i) {
        const Vec2 spot = centre + dice.InsideUnitCircle() * spread;
        // Holds stragglers at the inner edge before mirroring: with x from 12 to 40, a spot at 10
        // moves to 12, or to -12 on the other side.
        spots.push_back({side * std::max(spot.x, across.x), spot.y});
      }
    }
    return spots;
  }
  // The default step is longer than the range, so it gives a single spot at its start. A range
  // that runs backwards by a metre or more makes the step 0 or less and is refused.
  const float every = entry.Get("every", along.y - along.x + 1);
  if (every <= 0) entry.Fail("must run towards greater z, in steps above 0");
  for (float z = along.x; z <= along.y; z += every) {
    spots.push_back({dice.Range(across.x, across.y), z});
    if (both) spots.push_back({-dice.Range(across.x, across.y), z});
  }
  return spots;
}

}  // namespace

std::shared_ptr<const Mesh> ReadModel(const Data& name, int variant) {
  auto mesh = PropModels::Find(name.As<std::string>(), variant);
  if (!mesh) name.Fail("is not a known model");
  return mesh;
}

Vec2 ReadRange(const Data& entry, std::string_view key, float fallback) {
  // A single number stands for both ends: 4 becomes (4, 4).
  return entry.Has(key) && entry[key].IsList() ? entry[key].As<Vec2>() : Vec2(entry.Get(key, fallback));
}

std::vector<Placement> ReadPlacements(const Data& entry, const Landscape& land, RandomStream& dice) {
  const std::string on = entry.Get("on", "ground");
  if (on != "ground" && on != "track" && on != "water" && on != "nothing") {
    entry["on"].Fail("must be \"ground\", \"track\", \"water\" or \"nothing\"");
  }
  const Vec2 lift = ReadRange(entry, "y", 0), scale = ReadRange(entry, "scale", 1);
  // Scattered things face any way unless told otherwise; rows face straight ahead.
  const Vec2 yaw = entry.Has("count") && !entry.Has("yaw") ? Vec2(0, 360) : ReadRange(entry, "yaw", 0);
  const Vec3 stretch = entry.Get("stretch", Vec3(1)), tilt = entry.Get("tilt", Vec3(0));
  const bool leans = entry.Get("lean", false), mirrored = entry.Get("both", false);

  std::vector<Placement> placements;
  for (const Vec2& spot : ReadSpots(entry, dice)) {
    Pose pose{{spot.x, dice.Range(lift.x, lift.y), spot.y}, tilt, stretch * dice.Range(scale.x, scale.y)};
    pose.angles.y += dice.Range(yaw.x, yaw.y);
    // On the left, a yaw of 30 becomes -30, or 210 with "opposite".
    if (mirrored && spot.x < 0) pose.angles.y = entry.Get("opposite", false) ? pose.angles.y + 180 : -pose.angles.y;
    // The dice are thrown even if the variant is given, so fixing one doesn't shift later
    // placements.
    const int variant = entry.Get("variant", dice.Range(0, 1000));

    const std::optional<float> water = land.WaterLevelAt(spot.x, spot.y);
    // Floating things need water. Things on the ground skip flooded spots, unless their least lift
    // is above 0.
    if (on == "water" ? !water : on == "ground" && water && lift.x <= 0) continue;
    Vec3 up = axis::Up;
    if (on == "water") pose.position.y += *water;
    if (on == "ground") {
      pose.position.y += land.terrain.HeightAt(spot.x, spot.y);
      up = land.terrain.NormalAt(spot.x, spot.y);
    }
    if (on == "track") {
      pose.position.y += land.track.PointAt(spot.y).y;
      up = Euler(land.track.AnglesAt(spot.y)) * axis::Up;
    }
    // The thing's own turn comes first, then the tilt from upright to the surface. On water or on
    // nothing, up is unchanged and this adds no tilt.
    if (leans || entry.Has("kind")) pose.angles = EulerAngles(FromToRotation(axis::Up, up) * Euler(pose.angles));
    placements.push_back({pose, entry.Has("model") ? ReadModel(entry["model"], variant) : nullptr});
  }
  return placements;
}

}  // namespace content
