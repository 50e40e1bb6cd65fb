#pragma once

#include "game/flow/board.h"
#include "game/flow/scene_singleton.h"
#include "game/progression/wallet/reward_offer.h"

namespace game {

/// The board of a won live-ops mission. It leads to the next mission, or out of the mode after the last.
class LiveOpsResultScreenController : public Utils::SceneSingleton<LiveOpsResultScreenController> {
 public:
  void ButtonGet();
  void ButtonVideoAd();
  void ButtonContinue();
  // The bridge reports the video's outcome here.
  void AddVideoReward();
  void VideoAdCancelOrFail();

  RewardOffer reward;
  engine::Ref<GuiRectAnim> boardAnim;
  engine::Ref<GuiRectAnim> getButtonAnim, videoButtonAnim;
  /// These two take their places after a video.
  engine::Ref<GuiRectAnim> continueButtonAnim, videoAdRewardAnim;
  engine::Ref<engine::ui::Text> nextRewardTxt;
  engine::Ref<engine::SceneObject> nextRewardObject, missionsCompletedObject;

 private:
  void OnStart() override;

  void HandleBoardShow(Board board);
  void HandleBoardHide(Board board);
  void ShowResultPage();
  void HideResultPage();
  void Leave();
  engine::Routine SlideIn();

  engine::RoutineHandle showing;
  bool showBoardAnimOnlyOnce = true;
  bool videoAdWasUsed = false;
};

}  // namespace game
