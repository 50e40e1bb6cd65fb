/*
 * Shows or hides the banner and its strip each time a board appears. Once the plugins are ready,
 * remote values may replace the board list and the strip setting, and a delayed refresh applies
 * them to the board then showing. From there on, `HandleBoardShow` makes the decision afresh for
 * each board.
 */
#include "publishing/bridge/banner_controller.h"

#include "engine/platform/device.h"
#include "engine/text/culture.h"
#include "framework/utility/strings.h"
#include "game/flow/animation/gui_image_anim.h"
#include "game/flow/debug/debug_controller.h"
#include "game/flow/game_manager.h"
#include "publishing/bridge/qf_plugins_binding.h"
#include "publishing/bridge/remote_value_controller.h"

namespace game {
namespace {

using Utils::RemoteValueController;

constexpr int FirstAttemptWithBanner = 2;
constexpr float RefreshDelay = 1;

}  // namespace

bool BannerController::BannerIsShown() const { return BGImageAnim && BGImageAnim->show; }

bool BannerController::IsBoardWithBanner(Board board) const { return std::ranges::count(boardsWithBanner, board) > 0; }

void BannerController::RefreshBanner(float delay) {
  CancelInvokes();
  // The board is read when the call fires, so a change during the delay is taken into account.
  InvokeAfter(delay, [this] { HandleBoardShow(BoardManager::Instance()->CurrentBoard()); });
}

void BannerController::OnStart() {
  if (editorBannerTest) editorBannerTest->SetActive(false);
  if (bannerBG) BGImageAnim = bannerBG->Get<GuiImageAnim>();
  if (BGImageAnim) BGImageAnim->HideImmediately();

  BoardManager::Instance()->OnBoardShow.Add(this, &BannerController::HandleBoardShow);
  // If the plugins are ready already, the setup runs directly instead of waiting for the event.
  if (QFPluginsBinding::IsReady) {
    HandlePluginMenagerReady();
  } else {
    QFPluginsBinding::InitializationEvent.Add(this, &BannerController::HandlePluginMenagerReady);
  }
}

void BannerController::HandlePluginMenagerReady() {
  if (!QFPluginsBinding::IsReady) return;
  ReadBoards();
  const std::string background = RemoteValueController::GetParameter(BANNER_PARAMETER, "", true);
  // An empty value keeps the field as it is. Only the exact text "TRUE" turns the strip on; "true"
  // turns it off.
  if (!background.empty()) showBannerBAckground = background == "TRUE";
  RefreshBanner(RefreshDelay);
}

void BannerController::ReadBoards() {
  const std::string list = RemoteValueController::GetParameter(BOARDS_PARAMETER, "");
  std::vector<Board> boards;
  for (const std::string_view part : Halvory::Utility::Split(list, ";")) {
    const auto number = engine::Culture::Invariant().ParseInt(part);
    // One part that is not a number discards the whole list: "1;x" leaves the previous boards in
    // place.
    if (!number) return;
    boards.push_back(static_cast<Board>(*number));
  }
  boardsWithBanner = std::move(boards);
}

void BannerController::HandleBoardShow(Board board) {
  // All four conditions must hold, and the attempts counter passes from 2 upwards.
  const bool isDue = QFPluginsBinding::IsReady && IsBoardWithBanner(board) &&
                     GameManager::AttemptsCounter() >= FirstAttemptWithBanner &&
                     engine::Device::Current().networkReachable;
  if (!isDue) {
    QFPluginsBinding::Instance()->HideBanner();
    HideBannerBG();
  } else if (!DebugController::IsDebugEnabled || DebugController::GetDebugValue(DebugValueType::HUD_ENABLED)) {
    QFPluginsBinding::Instance()->ShowBanner();
    ShowBannerBG();
  }
}

void BannerController::ShowBannerBG() {
  if (showBannerBAckground && BGImageAnim) BGImageAnim->Show();
}

void BannerController::HideBannerBG() {
  if (BGImageAnim) BGImageAnim->Hide();
}

}  // namespace game
