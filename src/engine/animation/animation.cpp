/*
 * Moves an object and its descendants along keyframed clips. Play looks up the target of each
 * track and applies the pose at time zero; OnFrame then advances the clock and poses again until
 * the clip ends. The playing index, the clock and the target list belong together, so ApplyPose
 * needs a clip to be playing.
 */
#include "engine/animation/animation.h"

#include <cmath>

namespace engine {

void Animation::AddClip(AnimationClip clip) { states.push_back({std::move(clip)}); }

std::vector<std::string> Animation::ClipNames() const {
  std::vector<std::string> names;
  for (const State& state : states) names.push_back(state.clip.name);
  return names;
}

int Animation::IndexOf(std::string_view clipName) const {
  for (int i = 0; i < std::ssize(states); ++i) {
    // An empty name matches at once and so means the first clip.
    if (clipName.empty() || states[i].clip.name == clipName) return i;
  }
  return None;
}

bool Animation::Play(std::string_view clipName) {
  const int index = IndexOf(clipName);
  if (index == None) return false;
  playing = index;
  time = 0;
  targets.clear();
  for (const AnimationClip::Track& track : states[playing].clip.tracks) {
    // A null target still gets its entry, because ApplyPose pairs targets[i] with tracks[i].
    targets.emplace_back(track.target.empty() ? &Object() : Object().FindChild(track.target));
  }
  ApplyPose();
  return true;
}

void Animation::SetSpeed(std::string_view clipName, float speed) {
  if (const int index = IndexOf(clipName); index != None) states[index].speed = speed;
}

void Animation::OnStart() {
  if (playOnStart && !IsPlaying()) Play();
}

void Animation::OnFrame() {
  if (!IsPlaying()) return;
  const auto& [clip, speed] = states[playing];
  const float length = clip.Length();
  time += Time::DeltaTime() * speed;
  // With a length of 2, a time of 2.5 wraps to 0.5. Length 0 is left out because its remainder
  // would be NaN.
  if (clip.loop && length > 0) time = std::fmod(time, length);
  ApplyPose();
  // Comes after the pose, which still needs the playing index. Past the last key that pose is the
  // key's own value.
  if (time >= length) Stop();
}

void Animation::ApplyPose() {
  const auto& tracks = states[playing].clip.tracks;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (!targets[i]) continue;
    auto& transform = targets[i]->Trans();
    const Vec3 value = tracks[i].Evaluate(time);
    switch (tracks[i].channel) {
      case AnimationClip::Channel::Position:
        transform.SetLocalPosition(value);
        break;
      case AnimationClip::Channel::Rotation:
        transform.SetLocalEulerAngles(value);
        break;
      case AnimationClip::Channel::Scale:
        transform.SetLocalScale(value);
        break;
    }
  }
}

}  // namespace engine
