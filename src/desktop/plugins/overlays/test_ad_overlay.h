#pragma once

#include "desktop/plugins/overlays/modal_overlay.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace desktop {

/// A full-screen test ad: a countdown, and a button that closes it at any time.
class TestAdOverlay : public engine::Component {
 public:
  static constexpr float Duration = 3;  ///< Real seconds.

  /// Calls back when it is closed, with whether the countdown had run out.
  static void Show(bool isRewarded, std::function<void(bool watched)> onClosed);

  explicit TestAdOverlay(bool isRewarded) : isRewarded(isRewarded) {}

 private:
  void OnCreate() override;
  void OnFrame() override;

  bool IsWatched() const { return age >= Duration; }
  void ShowProgress();

  const bool isRewarded;
  float age = 0;
  engine::Ref<engine::ui::Image> rays, ring, tick;
  engine::Ref<engine::ui::Text> countdown, hint;
};

/// A test banner at the bottom of the screen, which stays until it is destroyed.
engine::SceneObject& ShowTestBanner();

}  // namespace desktop
