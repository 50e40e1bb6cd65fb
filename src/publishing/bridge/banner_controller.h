#pragma once

#include <vector>

#include "game/flow/board.h"
#include "game/flow/scene_singleton.h"

namespace game {

class GuiImageAnim;

/// The game's rule for banners: on which boards, from which run on, and whether with a strip behind them.
class BannerController : public Utils::SceneSingleton<BannerController> {
 public:
  static constexpr const char* BOARDS_PARAMETER = "_GAME_BANNER_BOARDS_CONFIG";
  static constexpr const char* BANNER_PARAMETER = "_GAME_SHOW_BANNER_BACKGROUND";

  // Remote values replace these two.
  std::vector<Board> boardsWithBanner;
  bool showBannerBAckground = false;
  /// Optional: the strip behind the banner, with a `GuiImageAnim`.
  engine::Ref<engine::SceneObject> bannerBG;
  /// Optional: a placeholder for laying out the boards, hidden at the start.
  engine::Ref<engine::SceneObject> editorBannerTest;

  /// Whether the strip is shown.
  bool BannerIsShown() const;
  bool IsBoardWithBanner(Board board) const;
  /// Applies the rule to the current board after that much game time, in place of any such call before.
  void RefreshBanner(float delay);

 private:
  void OnStart() override;

  void HandlePluginMenagerReady();
  void ReadBoards();
  void HandleBoardShow(Board board);
  void ShowBannerBG();
  void HideBannerBG();

  engine::Ref<GuiImageAnim> BGImageAnim;
};

}  // namespace game
