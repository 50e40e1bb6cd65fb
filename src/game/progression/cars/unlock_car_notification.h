#pragma once

#include "game/flow/scene_singleton.h"
#include "game/progression/fwd.h"

namespace game {

/// The toast that announces an unlocked car on the play menu.
class UnlockCarNotification : public Utils::SceneSingleton<UnlockCarNotification> {
 public:
  /// It goes after that many game seconds; with 0 it stays.
  void ShowNotification(float displayTime, int carID, const engine::Sprite* picture);
  void HideNotification();
  /// Closes the toast and, from the play menu, opens the car board.
  void NotificationClicked();

  int CurrentUnlockedCarID() const { return currentUnlockedCarID; }

  engine::Ref<GuiRectAnim> notificationAnim;
  engine::Ref<engine::ui::Image> notificationImage;

 private:
  void OnStart() override { Trans().SetLocalPosition({}); }

  int currentUnlockedCarID = -1;
};

}  // namespace game
