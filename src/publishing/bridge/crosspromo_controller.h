#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/flow/board.h"

namespace engine {
class RenderTexture;
}
namespace engine::ui {
class RawImage;
}
namespace Halvory::CrossPromo {
class EmbeddedSquare;
}

namespace game {

class GuiRectAnim;

/// Plays the videos for the publisher's other games in a square on chosen boards. Its object must stay active.
class CrosspromoController : public engine::Component {
 public:
  static constexpr const char* DISABLE_PARAMETER = "_GAME_DISABLE_ZEPHY_CROSSPROMO";

  /// Optional: slides the square in and out.
  engine::Ref<GuiRectAnim> contentAnim;
  std::vector<Board> boardsWithCrosspromoVideo;
  engine::Ref<engine::ui::RawImage> rawImage;

  static bool CanShowCrosspromo();
  bool IsBoardWithCrosspromo(Board board) const;
  /// The square's button calls this.
  void ClickedOnZephy();

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(FollowBoardsOnceReady()); }
  void OnDestroy() override;

  engine::Routine FollowBoardsOnceReady();
  void HandleBoardShow(Board board);
  void Show();
  engine::Routine WaitForAdAvailable();
  void ShowAdInternal();
  void CurrentAdShown();
  void Hide();
  void HideElementDisplayingAdHandler();

  std::shared_ptr<engine::RenderTexture> renderTexture;
  std::shared_ptr<Halvory::CrossPromo::EmbeddedSquare> currentAd;
  engine::RoutineHandle waitForAdRoutine;
  bool isBeingDestroyed = false;
};

}  // namespace game
