/*
 * Turns the sorted keys of a track into a value for a given time. Outside the keys the first or
 * last value holds; between them two neighbours are blended as the easing asks.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {

Vec3 AnimationClip::Track::Evaluate(float time) const {
  if (keys.empty()) return Vec3(channel == Channel::Scale ? 1 : 0);
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const auto previous = next - 1;
  // The search puts next strictly after time and previous at or before it, so span is above zero.
  // Between keys at 1 and 3, time 1.5 gives t = 0.25, which InOut turns into 0.15625.
  const float span = next->time - previous->time, t = (time - previous->time) / span;
  if (easing == Easing::Linear) return glm::mix(previous->value, next->value, t);

  const Vec3 eased = glm::mix(previous->value, next->value, t * t * (3 - 2 * t));
  if (easing == Easing::InOut) return eased;

  const auto slope = [this](auto key) {
    // The slope at a key is taken across both its neighbours, or on one side at either end of the
    // track.
    const auto before = key == keys.begin() ? key : key - 1, after = key + 1 == keys.end() ? key : key + 1;
    return (after->value - before->value) / (after->time - before->time);
  };
  // These Hermite terms vanish at both keys, so the curve still meets their values but passes with
  // their slopes.
  return eased + (slope(previous) * (1 - t) - slope(next) * t) * (t * (1 - t) * span);
}

float AnimationClip::Length() const {
  float length = 0;
  for (const Track& track : tracks) {
    if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
  }
  return length;
}

}  // namespace engine
