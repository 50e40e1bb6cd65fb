/*
 * Shows the unlocked car's picture, hides it after a delay or a click, and takes a click on the
 * play menu to the car board.
 */
#include "game/progression/cars/unlock_car_notification.h"

#include "engine/ui/image.h"
#include "game/flow/board_manager.h"
#include "game/progression/feedback.h"

namespace game {

void UnlockCarNotification::ShowNotification(float displayTime, int carID, const engine::Sprite* picture) {
  // A hide still pending from an earlier toast would cut this one short.
  CancelInvokes();
  currentUnlockedCarID = carID;
  notificationImage->sprite = picture;
  notificationImage->SetEnabled(picture != nullptr);
  notificationAnim->Show();
  if (displayTime > 0) InvokeAfter(displayTime, [this] { HideNotification(); });
}

void UnlockCarNotification::HideNotification() { notificationAnim->Hide(); }

void UnlockCarNotification::NotificationClicked() {
  // Clicks count only while the toast is meant to be shown.
  if (!notificationAnim->show) return;
  CancelInvokes();
  HideNotification();
  if (!BoardManager::Instance()->CurrentBoardIs(Board::playMenu)) return;
  PlayClick();
  BoardManager::Instance()->ShowBoard(Board::carSelect);
}

}  // namespace game
