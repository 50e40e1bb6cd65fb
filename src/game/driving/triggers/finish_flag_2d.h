#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace game {

class AnimatedObject;

/// The finish flag. It slides up and down its pole with the 2D car, and gives stars by the height at which it is hit.
class FinishFlag2D : public engine::Component {
 public:
  static constexpr int MostStars = 3;
  /// Of the current run, on any level.
  static inline int ReachedStars = 0;

  /// The pictures of the waving cloth, shown in turn.
  std::vector<engine::Ref<engine::SceneObject>> flagFrames;
  float flagFrameSpeed = 1;  ///< Cycles a second.

  /// What slides. Heights are measured in the space of its parent; without it none is.
  engine::Ref<engine::Transform> flagParent;
  float flagMoveSpeed = 5;  ///< Per second.
  float minLocalFlagY = 0, maxLocalFlagY = 100;

  /// Their local y is the height that each number of stars takes.
  engine::Ref<engine::Transform> positionStar1, positionStar2, positionStar3;
  std::vector<engine::Ref<AnimatedObject>> animsStar1, animsStar2, animsStar3;

 private:
  void OnStart() override;
  void OnFrame() override;
  bool MeasuresHeight() const { return flagParent && targetParent; }
  /// The car's height on the pole; with `overrideByStarPos` the highest hit, once there has been one.
  float GetLocalTargetY(bool overrideByStarPos) const;
  void Wave();
  void Slide();
  void HandleHit();
  void AwardStars(int stars);

  engine::Ref<engine::Transform> targetParent;  ///< The car.
  std::optional<float> startHitPosition;        ///< The highest hit.
  float timeFactor = 0;
};

}  // namespace game
