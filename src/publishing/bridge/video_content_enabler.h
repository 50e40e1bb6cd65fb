#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "publishing/bridge/bonus_type.h"

namespace Utils::UI {

/// Shows one group of objects while a rewarded video is awaited and another once it is ready.
class VideoContentEnabler : public engine::Component {
 public:
  using Objects = std::vector<engine::Ref<engine::SceneObject>>;

  /// Check from each enabling until the next disabling.
  bool showWhileEnabled = true;
  /// Shown while there is no video yet.
  Objects videoContents;
  /// Shown once there is one.
  Objects hideWhenLoading;
  game::BonusType videoType = game::BonusType::none;
  float videoCacheInterval = 0.2f;  ///< Real seconds between two checks.

  void StartCheckingVideo();
  void HideVideoContent();
  static void SetObjects(const Objects& objects, bool state);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void SetChecking(bool checking);

  bool checkingVideo = false;
  float videoCacheTime = 0;
};

}  // namespace Utils::UI
