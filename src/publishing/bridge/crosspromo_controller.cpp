/*
 * Draws a cross-promotion ad into a borrowed texture on the boards meant for it. Each board change
 * ends in `Show` or `Hide`; `Show` starts an ad, or polls until one is available. A set
 * `currentAd` means that an ad is in use, and it is cleared before the ad is told to hide, so
 * callbacks during hiding find nothing left to do.
 */
#include "publishing/bridge/crosspromo_controller.h"

#include "crosspromo/ads/embedded_square.h"
#include "crosspromo/cross_promo_service.h"
#include "engine/platform/device.h"
#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"
#include "framework/core/core.h"
#include "game/flow/animation/gui_rect_anim.h"
#include "game/flow/debug/debug_controller.h"
#include "game/flow/game_manager.h"
#include "publishing/bridge/qf_plugins_binding.h"
#include "publishing/bridge/remote_value_controller.h"

namespace game {
namespace {

using namespace Halvory::CrossPromo;

constexpr int TextureSize = 512;
constexpr float PollSeconds = 0.5f;

CrossPromoService* Service() { return Halvory::Core::GetService<CrossPromoService>(); }

}  // namespace

bool CrosspromoController::CanShowCrosspromo() {
  // The null test has to come first, since the next condition uses the bridge.
  const QFPluginsBinding* bridge = QFPluginsBinding::Instance();
  return bridge && !bridge->IsInReview() && GameManager::AttemptsCounter() >= 1 &&
         engine::Device::Current().networkReachable &&
         !DebugController::GetDebugValue(DebugValueType::MARKETING_BUILD) &&
         DebugController::GetDebugValue(DebugValueType::HUD_ENABLED) &&
         Utils::RemoteValueController::GetParameter(DISABLE_PARAMETER, "", true) != "TRUE";
}

bool CrosspromoController::IsBoardWithCrosspromo(Board board) const {
  return std::ranges::count(boardsWithCrosspromoVideo, board) > 0;
}

void CrosspromoController::ClickedOnZephy() {
  if (currentAd) currentAd->Click();
}

void CrosspromoController::OnCreate() {
  renderTexture = engine::RenderTexture::Temporary(TextureSize, TextureSize);
  if (rawImage) rawImage->texture = renderTexture;
}

void CrosspromoController::OnDestroy() {
  // Set before the ad is hidden, so that its callback returns at once instead of animating content
  // during destruction.
  isBeingDestroyed = true;
  if (const auto square = std::exchange(currentAd, nullptr)) {
    square->Shown.Remove(this);
    square->Hide();
  }
  if (rawImage) rawImage->texture.reset();
  renderTexture.reset();
}

engine::Routine CrosspromoController::FollowBoardsOnceReady() {
  while (!QFPluginsBinding::IsReady) co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // The event reports only later boards, so the one already showing is handled by hand on the next
  // line.
  BoardManager::Instance()->OnBoardShow.Add(this, &CrosspromoController::HandleBoardShow);
  HandleBoardShow(BoardManager::Instance()->CurrentBoard());
}

void CrosspromoController::HandleBoardShow(Board board) {
  CanShowCrosspromo() && IsBoardWithCrosspromo(board) ? Show() : Hide();
}

void CrosspromoController::Show() {
  // Makes repeated calls harmless: moving between two boards with cross-promotion keeps the ad
  // that is already running.
  if (currentAd || !Service()) return;
  if (Service()->IsAdAvailable(AdUnit::EmbeddedSquare)) {
    ShowAdInternal();
  } else if (!waitForAdRoutine.IsRunning()) {
    waitForAdRoutine = StartRoutine(WaitForAdAvailable());
  }
}

engine::Routine CrosspromoController::WaitForAdAvailable() {
  while (Service() && !Service()->IsAdAvailable(AdUnit::EmbeddedSquare)) co_await engine::Seconds{PollSeconds};
  // Cleared before `Show`, so that a new wait can start if the ad has gone again by then.
  waitForAdRoutine = {};
  Show();
}

void CrosspromoController::ShowAdInternal() {
  // An ad of another type casts to null, and nothing is shown.
  currentAd = std::dynamic_pointer_cast<EmbeddedSquare>(Service()->GetAd(AdUnit::EmbeddedSquare));
  if (!currentAd) return;
  // A borrowed texture still holds whatever was drawn into it last.
  renderTexture->SetImage(engine::Image(TextureSize, TextureSize));
  // Subscribed before `Show`, so that an ad reporting itself shown during that call is not missed.
  // The content is revealed only on that report.
  currentAd->Shown.Add(this, &CrosspromoController::CurrentAdShown);
  currentAd->Show(renderTexture, &Object(), [this](EmbeddedSquare&) { HideElementDisplayingAdHandler(); });
}

void CrosspromoController::CurrentAdShown() {
  currentAd->Shown.Remove(this);
  if (contentAnim) contentAnim->Show();
}

void CrosspromoController::Hide() {
  // Ends any polling, which could otherwise bring up an ad after the player has moved to a board
  // without one.
  waitForAdRoutine.Stop();
  // If hiding calls back into `HideElementDisplayingAdHandler`, the nested `Hide` finds no ad,
  // which ends the recursion.
  if (const auto square = std::exchange(currentAd, nullptr)) square->Hide();
  if (contentAnim) contentAnim->Hide();
}

void CrosspromoController::HideElementDisplayingAdHandler() {
  if (isBeingDestroyed) return;
  // The ad is already hiding, so it is dropped first and `Hide` is left with only the polling and
  // the content.
  currentAd.reset();
  Hide();
}

}  // namespace game
