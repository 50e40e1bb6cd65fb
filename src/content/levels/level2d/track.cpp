/*
 * Reads a level's grounds and answers how high the track is at any x. Grounds with a base count
 * towards the floor but are passed over by GroundAt and HeightAt. Read has to collect the grounds
 * before it checks the start, because that check asks GroundAt.
 */
#include "content/levels/level2d/track.h"

#include <algorithm>

#include "engine/math/scalars.h"

using namespace engine;

namespace content {
namespace {

/// How far under the lowest ground a fall ends the run.
constexpr float FallDepth = 22;

Track::Ground ReadGround(const Data& ground) {
  return {ground["style"].As<std::string>(),
          Profile::Read(ground["points"]),
          ground.Has("base") ? std::optional(ground["base"].As<float>()) : std::nullopt,
          {.friction = ground.Get("friction", 1.f), .softness = ground.Get("softness", 0.f)}};
}

}  // namespace

Track Track::Read(const Data& level) {
  Track track{.start = level["start"].As<float>(), .end = level["end"].As<float>()};
  for (const Data& ground : level["grounds"].Items()) {
    track.grounds.push_back(ReadGround(ground));
    // The floor begins at 0 and only sinks: a lowest point of 5 gives -17, while one of 30 leaves
    // it at 0.
    track.floor = std::min(track.floor, track.grounds.back().profile.Lowest() - FallDepth);
  }
  if (track.start >= 0 || !track.GroundAt(track.start)) level["start"].Fail("must be on the ground, left of the ramp");
  if (track.end <= 0) level["end"].Fail("must be right of the ramp");
  return track;
}

const Track::Ground* Track::GroundAt(float x) const {
  const Ground* highest = nullptr;
  for (const Ground& ground : grounds) {
    if (ground.base || !ground.profile.Spans(x)) continue;
    if (!highest || ground.profile.HeightAt(x) > highest->profile.HeightAt(x)) highest = &ground;
  }
  return highest;
}

float Track::HeightAt(float x) const {
  if (const Ground* ground = GroundAt(x)) return ground->profile.HeightAt(x);
  // Finds the nearest edge on each side of the gap. Between edges (10, 4) and (20, 8), x = 15
  // gives 6.
  std::optional<Vec2> left, right;
  for (const Ground& ground : grounds) {
    if (ground.base) continue;
    const Vec2 first = ground.profile.points.front(), last = ground.profile.points.back();
    if (last.x < x && (!left || last.x > left->x)) left = last;
    if (first.x > x && (!right || first.x < right->x)) right = first;
  }
  // With an edge on one side only, x lies outside all natural ground, and that edge's height
  // carries on level.
  if (!left || !right) return (left ? left : right)->y;
  return Lerp(left->y, right->y, InverseLerp(left->x, right->x, x));
}

}  // namespace content
