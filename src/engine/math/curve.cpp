/*
 * Builds curves from points or keys and reads them at a time. The factories give each key its
 * slopes, and the constructor sorts the keys by time, an order that the binary search in Evaluate
 * relies on.
 */
#include "engine/math/curve.h"

#include "engine/math/scalars.h"

namespace engine {
namespace {

float Slope(Vec2 from, Vec2 to) { return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0; }

std::vector<Curve::Key> StraightKeys(const std::vector<Vec2>& points) {
  std::vector<Curve::Key> keys;
  for (size_t i = 0; i < points.size(); ++i) {
    // Slopes are taken in the order given, before the constructor sorts, so a point no later than
    // the one before it gets a level slope on that side.
    const float in = i > 0 ? Slope(points[i - 1], points[i]) : 0;
    const float out = i + 1 < points.size() ? Slope(points[i], points[i + 1]) : 0;
    keys.push_back({points[i].x, points[i].y, in, out});
  }
  return keys;
}

}  // namespace

Curve::Curve(std::vector<Key> unsorted, Wrap wrap) : wrap(wrap), keys(std::move(unsorted)) {
  // Keys at equal times keep their given order; at that very time the last of them counts.
  std::ranges::stable_sort(keys, {}, &Key::time);
}

Curve Curve::Constant(float value) { return Polyline({{0, value}}); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  return Polyline({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return Curve({Key{startTime, startValue}, Key{endTime, endValue}});
}

Curve Curve::Polyline(const std::vector<Vec2>& points) { return Curve(StraightKeys(points)); }

Curve Curve::Smooth(const std::vector<Vec2>& points) {
  std::vector<Key> keys = StraightKeys(points);
  for (size_t i = 1; i + 1 < keys.size(); ++i) {
    Key& key = keys[i];
    // The harmonic mean of the two slopes keeps a rising stretch rising; a peak or a dip is level.
    const float product = key.inTangent * key.outTangent;
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5.
    key.inTangent = key.outTangent = product > 0 ? 2 * product / (key.inTangent + key.outTangent) : 0;
  }
  return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const float start = keys.front().time, length = keys.back().time - start;
  // With keys from 0 to 4, time 5 reads as 1 in a loop and as 3 in ping-pong.
  if (length > 0 && wrap == Wrap::Loop) time = start + Repeat(time - start, length);
  if (length > 0 && wrap == Wrap::PingPong) time = start + PingPong(time - start, length);

  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key &a = next[-1], &b = *next;
  const float span = b.time - a.time, t = (time - a.time) / span, u = 1 - t;
  // SmoothStep alone has level ends; the second term adds the slopes and vanishes at both keys.
  // The span isn't 0 here, since a.time <= time < b.time.
  return SmoothStep(a.value, b.value, t) + span * t * u * (a.outTangent * u - b.inTangent * t);
}

}  // namespace engine
