#pragma once

#include <cstdint>
#include <string>

#include "game/flow/scene_singleton.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class AnchoredRect;
}

namespace game {

/// The cycle of one run: menu, run, results, and the reload of "Main" that starts the next.
class GameManager : public Utils::SceneSingleton<GameManager> {
 public:
  /// Runs started since the installation.
  static int AttemptsCounter();
  static void SetAttemptsCounter(int value);

  /// Does nothing while no level is loaded.
  void StartGameplay();
  /// Works whether or not a run is under way.
  void EndGameplay(bool showResultPage = true);
  /// Ends the run without the results board and reloads "Main".
  void RestartLevel();
  /// Abandons the run; the reload may bring the rating prompt or an interstitial.
  void ResetGameplay();
  /// Marks which of the two follows the next reload.
  void PrepareRateMeOrInterstitial();
  void ClearRateMeOrInterstitial();
  /// Brings the time scale back down to 1.
  void SetTimescaleAfterjump();

  void ButtonResetGameplay();
  /// Lets the 2D car end its run where it is, if there is one.
  void ButtonSoftResetGameplay();
  void ButtonShowLevelSelect();
  void ButtonLiveOps();
  void ButtonExitLiveOps();

  /// Unix seconds.
  static int64_t GetNowSeconds();
  /// "mm:ss", or "hh:mm:ss" from one hour on; a negative time is "00:00".
  static std::string GetTimeString(int64_t sec);
  /// Where `cam` shows that point, from the centre of `canvasRect`.
  engine::Vec3 GetWorldToCanvasPosition(engine::Vec3 worldPosition) const;

  static inline bool inGameplay = false;
  /// The live-ops mode is on; it survives the reloads.
  static inline bool liveOps = false;

  /// At the end of the scene's first frame.
  engine::Event<> OnGameInited;
  engine::Event<> OnGameplayStart;
  /// Also at every restart.
  engine::Event<> OnGameplayStop;

  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::ui::AnchoredRect> canvasRect;

 private:
  void OnCreate() override;
  void OnStart() override;

  engine::Routine StartScene();
  engine::Routine FrameLiveOpsStart();
  engine::Routine ReturnTimeScale();

  static inline bool appStart = true;
};

}  // namespace game
