#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one of its clips at a time, in game time. A clip that ends or is stopped leaves its pose.
class Animation : public Component {
 public:
  /// The first clip added is the default one.
  void AddClip(AnimationClip clip);
  /// Null if it has no clips.
  const AnimationClip* DefaultClip() const { return states.empty() ? nullptr : &states.front().clip; }
  std::vector<std::string> ClipNames() const;

  /// Plays that clip, or the default one, from its start. Returns false if there is no such clip.
  bool Play(std::string_view clipName = {});
  void Stop() { playing = None; }
  bool IsPlaying() const { return playing != None; }
  /// A factor on time for that clip.
  void SetSpeed(std::string_view clipName, float speed);

  bool playOnStart = false;  ///< Plays the default clip by itself.

 private:
  static constexpr int None = -1;

  struct State {
    AnimationClip clip;
    float speed = 1;
  };

  void OnStart() override;
  void OnFrame() override;

  int IndexOf(std::string_view clipName) const;
  void ApplyPose();

  std::vector<State> states;
  std::vector<Ref<SceneObject>> targets;  ///< One for each track of the playing clip.
  int playing = None;
  float time = 0;
};

}  // namespace engine
