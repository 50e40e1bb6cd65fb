/*
 * Runs the game's flow from menu to run to result and back, by switching boards, the time scale
 * and the inGameplay flag. StartGameplay and EndGameplay frame a run and raise the events that
 * other systems follow. Most ways out end in RestartLevel, which closes the run and loads the main
 * scene again, where StartScene shows the play menu. The liveOps flag chooses between the normal
 * and the live boards along the way.
 */
#include "game/flow/game_manager.h"

#include <cstdio>

#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/anchored_rect.h"
#include "game/driving/cameras/camera_move.h"
#include "game/driving/car2d/car_controller.h"
#include "game/flow/board_manager.h"
#include "game/flow/debug/debug_controller.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/flow/feedback/vibration.h"
#include "game/progression/cars/new_car_counter_manager.h"
#include "game/progression/levels/level_select_controller.h"
#include "game/progression/live_ops/live_ops_manager.h"
#include "game/progression/upgrades/car2d_parameters.h"
#include "game/progression/wallet/coin_math.h"
#include "game/progression/wallet/coins_manager.h"
#include "publishing/bridge/event_manager.h"
#include "publishing/bridge/qf_plugins_binding.h"
#include "publishing/bridge/rate_me_controller.h"

using namespace engine;

namespace game {
namespace {

using Clip = SfxManager::ClipType;
using EventType = EventManager::EventType;

constexpr const char* MainSceneName = "Main";
constexpr const char* AttemptsKey = "attemptsCounter";
constexpr int FrameRate = 60;
constexpr float TimeScaleReturnSpeed = 0.66f;  // Each real second.
// EndGameplay stops these by hand, since a loop does not end by itself.
constexpr Clip RunLoops[] = {Clip::boostLoop,  Clip::skidmarksLoop,      Clip::flyLoop,
                             Clip::engineLoop, Clip::engineElectricLoop, Clip::enginePlaneLoop};

void PlayClick() { SfxManager::Instance()->PlaySound(Clip::buttonDown); }

void HideGameplayCanvases() {
  for (const char* name : {"Canvas-Dynamic", "Canvas-Gameplay"}) {
    // A canvas that is not found is skipped.
    if (SceneObject* canvas = Scenes::FindObject(name)) canvas->SetActive(false);
  }
}

}  // namespace

int GameManager::AttemptsCounter() { return std::max(Settings::GetInt(AttemptsKey), 0); }

void GameManager::SetAttemptsCounter(int value) {
  // Compares with the clamped reading, so a stored -3 counts as 0 and setting 0 writes nothing.
  if (value != AttemptsCounter()) Settings::SetInt(AttemptsKey, value);
}

void GameManager::OnCreate() {
  SceneSingleton::OnCreate();
  inGameplay = false;
}

void GameManager::OnStart() { StartRoutine(StartScene()); }

Routine GameManager::StartScene() {
  Engine::SetTargetFrameRate(FrameRate);
  Time::SetTimeScale(1);
  Device::Current().keepScreenAwake = false;
  if (!appStart) Renderer::UnloadUnusedResources();
  BoardManager::Instance()->ShowBoard(liveOps ? Board::liveOps_playMenu : Board::playMenu);
  appStart = false;
  // Waits out the frame, so that objects starting in it can subscribe to OnGameInited first.
  co_await EndOfFrame{};
  OnGameInited.Raise();
}

void GameManager::StartGameplay() {
  if (!LevelSelectController::Instance()->IsLevelLoaded()) return;
  // A car that arrived after the start would never hear of it, and could not be driven.
  if (const auto* roster = NewCarCounterManager::Instance(); roster && roster->IsChangingCar()) return;
  Device::Current().keepScreenAwake = true;
  if (liveOps) CameraMove::Instance()->SetState(CameraMove::State::start);
  // Set before the event below, because SfxManager changes pitch and volume only while this is
  // true.
  inGameplay = true;
  SetAttemptsCounter(SaturatedSum(AttemptsCounter(), 1));
  BoardManager::Instance()->ShowBoard(Board::gamePlay);
  Vibration::PlayMediumVibe();
  EventManager::LogGameplayEvent(EventType::LEVEL_START);
  Time::SetTimeScale(Car2DParameters::Instance()->GetStartTimeScale());
  OnGameplayStart.Raise();
  // Comes after the listeners, so that a canvas one of them turns on is hidden as well.
  if (!DebugController::GetDebugValue(DebugValueType::HUD_ENABLED)) HideGameplayCanvases();
}

void GameManager::EndGameplay(bool showResultPage) {
  Device::Current().keepScreenAwake = false;
  QFPluginsBinding::Instance()->ManualInitInterstitials();
  // A restart passes false, since the scene is about to be loaded anew.
  if (showResultPage) BoardManager::Instance()->ShowBoard(liveOps ? Board::liveOps_resultPage : Board::resultPage);
  CoinsManager::Instance()->Save();
  EventManager::LogGameplayEvent(EventType::LEVEL_END);
  for (const Clip loop : RunLoops) SfxManager::Instance()->StopSound(loop);
  inGameplay = false;
  OnGameplayStop.Raise();
}

void GameManager::RestartLevel() {
  EndGameplay(false);
  Scenes::Load(MainSceneName);
}

void GameManager::ResetGameplay() {
  QFPluginsBinding::Instance()->ManualInitInterstitials();
  PrepareRateMeOrInterstitial();
  RestartLevel();
}

// Raises one flag for after the reload; the rating request goes before the ad.
void GameManager::PrepareRateMeOrInterstitial() {
  if (RateMeController::Instance()->CanShowRateMe()) {
    RateMeController::showRateMeAtSceneReload = true;
  } else {
    QFPluginsBinding::showInterstitialAd = true;
  }
}

void GameManager::ClearRateMeOrInterstitial() {
  RateMeController::showRateMeAtSceneReload = false;
  QFPluginsBinding::showInterstitialAd = false;
}

// Eases the time scale back to 1 over the next frames and returns at once.
void GameManager::SetTimescaleAfterjump() { StartRoutine(ReturnTimeScale()); }

Routine GameManager::ReturnTimeScale() {
  float scale = Time::TimeScale();
  do {
    // Uses real time, because scaled time would make the speed depend on the scale it is changing.
    // From 1.66 the way back takes one second, and a scale below 1 jumps straight to 1.
    scale = std::max(scale - Time::RealDeltaTime() * TimeScaleReturnSpeed, 1.f);
    Time::SetTimeScale(scale);
    // The end of the run ends the easing too, whatever scale it has reached.
    if (!inGameplay) co_return;
    co_await NextFrame{};
  } while (scale > 1);
  Time::SetTimeScale(1);
}

void GameManager::ButtonResetGameplay() {
  EventManager::LogSkipButtonEvent(EventType::SKIP_BUTTON);
  PlayClick();
  ResetGameplay();
}

void GameManager::ButtonSoftResetGameplay() {
  EventManager::LogSkipButtonEvent(EventType::SKIP_BUTTON);
  PlayClick();
  // With all live missions done the button leaves the live mode. Otherwise the 2D car is asked to
  // end the run, and only without such a car is the level reset directly.
  if (liveOps && LiveOpsManager::Instance()->allMissionsDone) {
    ButtonExitLiveOps();
  } else if (CarController* car = CarController::Instance()) {
    car->TryGameOver();
  } else {
    ResetGameplay();
  }
}

void GameManager::ButtonShowLevelSelect() {
  PlayClick();
  BoardManager::Instance()->ShowBoard(Board::levelSelect);
}

void GameManager::ButtonLiveOps() {
  liveOps = true;
  LevelSelectController::Instance()->LoadLiveOpsScene();
  BoardManager::Instance()->ShowBoard(Board::liveOps_playMenu);
  PlayClick();
  StartRoutine(FrameLiveOpsStart());
}

Routine GameManager::FrameLiveOpsStart() {
  // The rig is looked up after the wait, not before, and may be absent.
  co_await EndOfFrame{};
  if (CameraMove* camera = CameraMove::Instance()) camera->SetState(CameraMove::State::startLiveOps);
}

void GameManager::ButtonExitLiveOps() {
  // Cleared before the restart, because StartScene picks its menu by this flag.
  liveOps = false;
  LevelSelectController::Instance()->DisableLiveOps();
  RestartLevel();
  PlayClick();
}

// Rounds to the nearest second and does not cut off: 10.7 becomes 11.
int64_t GameManager::GetNowSeconds() { return std::llrint(Time::WallNow()); }

std::string GameManager::GetTimeString(int64_t sec) {
  const long long left = std::max<int64_t>(sec, 0);
  // 3725 seconds give 1, 2 and 5, shown as 01:02:05, while 125 give 02:05 without the hours.
  // Negative input shows 00:00.
  const long long hours = left / 3600, minutes = left / 60 % 60, seconds = left % 60;
  char text[32];
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds);
  } else {
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
  }
  return text;
}

Vec3 GameManager::GetWorldToCanvasPosition(Vec3 worldPosition) const {
  // The canvas position is measured from the centre, so half is taken off first. On a canvas of
  // 1000 by 600, the viewport point (0.75, 0.5) becomes (250, 0).
  const Vec2 fromCentre = Vec2(cam->WorldToViewportPoint(worldPosition)) - 0.5f;
  return {fromCentre * canvasRect->Size(), 0};
}

}  // namespace game
