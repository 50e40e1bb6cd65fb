#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/flow/board.h"
#include "game/flow/scene_singleton.h"
#include "game/progression/levels/level_settings.h"

namespace game {

/// The list of levels, their unlocks and stars, and the loading of the current one beside "Main".
/// A level index is a place in the list.
class LevelSelectController : public Utils::SceneSingleton<LevelSelectController> {
 public:
  using LevelSettings = game::LevelSettings;
  using Roots = std::vector<engine::SceneObject*>;

  // The current level's; 0 when the scene has no controller.
  static int CurrentLevelIndex();
  static int CurrentPrefsID();

  int CurrentSelectedLevelPrefsID() const;
  void SetCurrentSelectedLevelPrefsID(int prefsID);
  /// The first level stands in for a stored one that is not in the list.
  int CurrentSelectedLevelIndex() const;
  /// The live-ops level while that is loaded; the index, the prefsID and the stars stay with the regular one.
  const LevelSettings& CurrentSelectedLevel() const;
  void SetCurrentSelectedLevel(const LevelSettings& level);
  /// Stores the choice; an index past the end means the last level.
  void SetCurrentLevel(int levelIndex);
  bool ItsLastAvailableLevel() const { return CurrentSelectedLevelIndex() >= LevelCount() - 1; }

  int LevelCount() const { return static_cast<int>(levelParameters.size()); }
  const std::vector<LevelSettings>& LevelParameters() const { return levelParameters; }
  const engine::Sprite* ComingSoonSprite() const { return comingSoonSprite; }
  const engine::Sprite* GetCurrentLevelSprite() const { return CurrentSelectedLevel().sprite; }
  const engine::Sprite* GetNextLevelSprite() const;

  void LoadCurrentLevel();
  void LoadLiveOpsScene();
  void DisableLiveOps() { itsLiveOpsScene = false; }
  bool IsLevelLoaded() const { return isLevelLoaded; }

  /// True past the end of the list too.
  bool IsLevelUnlocked(int levelIndex) const;
  bool IsNextLevelUnlocked() const { return IsLevelUnlocked(CurrentSelectedLevelIndex() + 1); }
  void UnlockLevel(int levelIndex);
  void UnlockNextLevel() { UnlockLevel(CurrentSelectedLevelIndex() + 1); }

  /// The best stars of the current level, or of the given one.
  int GetReachedStars() const;
  int GetReachedStars(int levelIndex) const;
  /// Keeps the best.
  void SetReachedStars(int reachedStars);

  /// A video has opened the level for one run.
  bool IsLevelUnlockedTemporary(int levelIndex) const;
  bool CanUnlockLevelByVideo(int levelIndex) const;
  void TryLevelByVideo(int levelIndex);
  // The bridge reports the video's outcome here.
  void UnlockLevelByVideo();
  void CancelUnlockLevelByVideo() { trylevelIndex = -1; }

  // The level board.
  void ButtonLevel(int levelIndex);
  void ButtonBack();

  // What the cars ask; so far only the predefined levels differ from level to level.
  float GetUpBoostScaleFactor() const { return 1; }
  float GetResultBarScaleForCurrentLevel() const { return 1; }
  float GetLevelCompletedFactor(float /*dist*/) const { return 0; }
  bool CanDisableCameraAutorotation(float /*dist*/) const { return false; }
  bool FreezeRotationAtJump() const { return false; }
  float FreezeRotationDelay() const { return 1; }
  float RotateAfterFreezeFactor() const { return 1; }
  int PredefinedUpgradeLevel() const { return CurrentSelectedLevel().predefinedUpgradeLevel; }
  int PredefinedEngineLevel() const { return CurrentSelectedLevel().predefinedEngineLevel; }
  int PredefinedBoostLevel() const { return CurrentSelectedLevel().predefinedBoostLevel; }

  /// Before the controller's first frame.
  static inline engine::Event<> InitializedEvent;
  /// With the scene's name, whether it loaded, and its roots.
  static inline engine::Event<const std::string&, bool, const Roots&> LevelLoadedEvent;
  /// With the scene's name, before it is unloaded.
  static inline engine::Event<const std::string&> LevelUnloadedEvent;
  /// With the level's index and its scene's name.
  static inline engine::Event<int, const std::string&> LevelUnlockedEvent;

  /// In playing order; never empty.
  std::vector<LevelSettings> levelParameters{LevelSettings{}};
  LevelSettings liveOpsSceneParameters;
  const engine::Sprite* comingSoonSprite = nullptr;

 private:
  void OnCreate() override;
  void OnStart() override;

  bool IsInList(int levelIndex) const { return levelIndex >= 0 && levelIndex < LevelCount(); }
  int StoredPrefsID() const;
  void UnlockGaps();
  void LoadScene(const LevelSettings& level);
  void SceneLoadedSuccessfully(const Roots& roots);
  void SceneLoadedFail();
  void HandleBoardShow(Board board);
  void HideBoard();

  static inline std::vector<bool> videoTryAvailable;
  static inline int lastSelectedUnlockedLevelIndex = -1;

  /// A level on trial is current without being stored as such.
  std::optional<int> triedPrefsID;
  int lastSelectedLevelIndex = -1;
  int trylevelIndex = -1;
  bool itsLiveOpsScene = false;
  bool isLevelLoaded = false;
};

}  // namespace game
