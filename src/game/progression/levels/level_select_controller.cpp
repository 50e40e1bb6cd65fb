/*
 * Decides which level is current, loads its scene and keeps unlocks, stars and trials. The stored
 * selection, unlocks and stars are keyed by a level's prefsID, while callers mostly speak in list
 * indices. A trial lies over the stored selection through triedPrefsID and is never written to
 * Settings. A pick on the board or a finished video sets the current level, returns to the play
 * menu and calls LoadCurrentLevel, whose outcome reaches listeners through LevelLoadedEvent.
 */
#include "game/progression/levels/level_select_controller.h"

#include "engine/physics2d/world_2d.h"
#include "engine/platform/settings.h"
#include "engine/render/environment.h"
#include "framework/utility/format.h"
#include "game/flow/board_manager.h"
#include "game/flow/debug/debug_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/loading/scene_loader.h"
#include "game/progression/feedback.h"
#include "publishing/bridge/event_manager.h"
#include "publishing/bridge/qf_plugins_binding.h"

using namespace engine;
using GameCore::Utils::SceneLoader;

namespace game {
namespace {

constexpr const char* _currentSelectedLevelPrefsIdName = "currentSelectedLevelPrefsID";
constexpr const char* ReachedStarsPrefsName = "ReachedStars_{0}";
constexpr int MostStars = 3;

// Keyed by prefsID rather than by index, so reordering the list leaves the player's unlocks on the
// right levels.
std::string UnlockKey(const LevelSettings& level) { return "lu" + std::to_string(level.prefsID); }

std::string StarsKey(int prefsID) { return Halvory::Format(ReachedStarsPrefsName, prefsID); }

// Clamping keeps odd stored values in range: a 7 reads as 3 and a -1 as 0.
int StoredStars(int prefsID) { return Clamp(Settings::GetInt(StarsKey(prefsID)), 0, MostStars); }

bool IsMarketingBuild() { return DebugController::GetDebugValue(DebugValueType::MARKETING_BUILD); }

}  // namespace

void LevelSelectController::OnCreate() {
  SceneSingleton::OnCreate();
  // A live-ops scene has its own parameters, so the player's selection is neither checked nor
  // changed.
  if (GameManager::liveOps) return LoadLiveOpsScene();
  if (!IsLevelUnlocked(CurrentSelectedLevelIndex())) {
    const int last = lastSelectedUnlockedLevelIndex;
    // The list check is needed because IsLevelUnlocked says yes to an index past the end and would
    // throw on -1.
    SetCurrentLevel(IsInList(last) && IsLevelUnlocked(last) ? last : 0);
  }
  LoadCurrentLevel();
}

void LevelSelectController::OnStart() {
  if (videoTryAvailable.empty()) videoTryAvailable.resize(levelParameters.size());
  // In a marketing build each level counts as unlocked, so filling the gaps would store an unlock
  // for all but the last.
  if (!IsMarketingBuild()) UnlockGaps();
  BoardManager::Instance()->OnBoardShow.Add(this, &LevelSelectController::HandleBoardShow);
  InitializedEvent.Raise();
}

// The current level.

int LevelSelectController::CurrentLevelIndex() { return Instance() ? Instance()->CurrentSelectedLevelIndex() : 0; }

int LevelSelectController::CurrentPrefsID() { return Instance() ? Instance()->CurrentSelectedLevelPrefsID() : 0; }

int LevelSelectController::CurrentSelectedLevelPrefsID() const {
  return levelParameters.at(CurrentSelectedLevelIndex()).prefsID;
}

void LevelSelectController::SetCurrentSelectedLevelPrefsID(int prefsID) {
  // Choosing the level on trial again keeps the trial. Another level ends it, and only then can
  // the choice reach Settings.
  if (prefsID == triedPrefsID) return;
  triedPrefsID.reset();
  if (prefsID != StoredPrefsID()) Settings::SetInt(_currentSelectedLevelPrefsIdName, prefsID);
}

int LevelSelectController::StoredPrefsID() const {
  return Settings::GetInt(_currentSelectedLevelPrefsIdName, levelParameters.at(0).prefsID);
}

int LevelSelectController::CurrentSelectedLevelIndex() const {
  // A trial hides the stored selection without replacing it. An ID that no level has any more
  // falls back to the first level.
  const int prefsID = triedPrefsID.value_or(StoredPrefsID());
  const auto found = std::ranges::find(levelParameters, prefsID, &LevelSettings::prefsID);
  return found == levelParameters.end() ? 0 : static_cast<int>(found - levelParameters.begin());
}

const LevelSettings& LevelSelectController::CurrentSelectedLevel() const {
  return itsLiveOpsScene ? liveOpsSceneParameters : levelParameters.at(CurrentSelectedLevelIndex());
}

void LevelSelectController::SetCurrentSelectedLevel(const LevelSettings& level) {
  if (!itsLiveOpsScene) SetCurrentSelectedLevelPrefsID(level.prefsID);
}

void LevelSelectController::SetCurrentLevel(int levelIndex) {
  // Both remembered indices must be taken before the selection is overwritten below.
  lastSelectedLevelIndex = CurrentSelectedLevelIndex();
  if (IsLevelUnlocked(lastSelectedLevelIndex)) lastSelectedUnlockedLevelIndex = lastSelectedLevelIndex;
  // With 12 levels, a request for index 12 selects 11.
  SetCurrentSelectedLevel(levelParameters.at(Clamp(levelIndex, 0, LevelCount() - 1)));
}

const Sprite* LevelSelectController::GetNextLevelSprite() const {
  return ItsLastAvailableLevel() ? comingSoonSprite : levelParameters[CurrentSelectedLevelIndex() + 1].sprite;
}

// Loading.

void LevelSelectController::LoadCurrentLevel() {
  isLevelLoaded = false;
  if (IsInList(lastSelectedLevelIndex)) LevelUnloadedEvent.Raise(levelParameters[lastSelectedLevelIndex].sceneName);
  const LevelSettings& level = CurrentSelectedLevel();
  LoadScene(level);
  // Gravity and light are set right after the load is requested, not in its callback, so they
  // apply even if the scene fails to load.
  World2D::SetGravity({0, level.gravity});
  Environment::SetAmbientLight(level.ambientColor);
}

void LevelSelectController::LoadLiveOpsScene() {
  itsLiveOpsScene = true;
  LoadScene(liveOpsSceneParameters);
}

void LevelSelectController::LoadScene(const LevelSettings& level) {
  // The loader outlives this controller, which a reload may take away before the answer comes.
  const Ref<LevelSelectController> self = this;
  const auto loaded = [self](const Roots& roots) {
    if (self) self->SceneLoadedSuccessfully(roots);
  };
  const auto failed = [self] {
    if (self) self->SceneLoadedFail();
  };
  SceneLoader::Instance()->UnloadCurrentScene();
  SceneLoader::Instance()->LoadScene(level.sceneName, loaded, failed, true);
}

void LevelSelectController::SceneLoadedSuccessfully(const Roots& roots) {
  // Set before the event, so that listeners already find the level marked as loaded.
  isLevelLoaded = true;
  LevelLoadedEvent.Raise(CurrentSelectedLevel().sceneName, true, roots);
}

void LevelSelectController::SceneLoadedFail() {
  isLevelLoaded = false;
  LevelLoadedEvent.Raise(CurrentSelectedLevel().sceneName, false, {});
}

// Unlocks and stars.

bool LevelSelectController::IsLevelUnlocked(int levelIndex) const {
  // An index past the end, such as the coming-soon card's, counts as unlocked, which also keeps it
  // away from at(). A negative index is the caller's to rule out.
  return levelIndex == 0 || levelIndex >= LevelCount() || IsMarketingBuild() ||
         Settings::GetInt(UnlockKey(levelParameters.at(levelIndex))) == 1;
}

void LevelSelectController::UnlockLevel(int levelIndex) {
  // In a marketing build IsLevelUnlocked is true for each level, so that test is set aside and the
  // unlock is still stored.
  if (!IsInList(levelIndex) || (IsLevelUnlocked(levelIndex) && !IsMarketingBuild())) return;
  Settings::SetInt(UnlockKey(levelParameters[levelIndex]), 1);
  LevelUnlockedEvent.Raise(levelIndex, levelParameters[levelIndex].sceneName);
}

// Unlocks each level below the highest unlocked one. With 6 levels and 0 and 3 unlocked, the
// search goes 5, 4, 3, and then 1 and 2 are unlocked. It ends at 0 at the latest, because the
// first level is always unlocked.
void LevelSelectController::UnlockGaps() {
  int highest = LevelCount() - 1;
  while (!IsLevelUnlocked(highest)) --highest;
  for (int levelIndex = 0; levelIndex < highest; ++levelIndex) UnlockLevel(levelIndex);
}

int LevelSelectController::GetReachedStars() const { return StoredStars(CurrentSelectedLevelPrefsID()); }

int LevelSelectController::GetReachedStars(int levelIndex) const {
  return IsInList(levelIndex) ? StoredStars(levelParameters[levelIndex].prefsID) : 0;
}

void LevelSelectController::SetReachedStars(int reachedStars) {
  // A worse result never lowers the record: with 2 stars stored, a 1 is ignored and a 3 is
  // written.
  if (reachedStars >= GetReachedStars()) Settings::SetInt(StarsKey(CurrentSelectedLevelPrefsID()), reachedStars);
}

// Trials.

bool LevelSelectController::IsLevelUnlockedTemporary(int levelIndex) const {
  // The bounds come from the flags, not from the levels, because the flags may still be empty
  // before OnStart.
  return levelIndex >= 0 && levelIndex < std::ssize(videoTryAvailable) && videoTryAvailable[levelIndex];
}

bool LevelSelectController::CanUnlockLevelByVideo(int levelIndex) const {
  return !IsLevelUnlocked(levelIndex) && !IsLevelUnlockedTemporary(levelIndex);
}

void LevelSelectController::TryLevelByVideo(int levelIndex) {
  trylevelIndex = CanUnlockLevelByVideo(levelIndex) ? levelIndex : -1;
  if (trylevelIndex != -1) QFPluginsBinding::Instance()->ShowVideo(BonusType::try_level);
}

void LevelSelectController::UnlockLevelByVideo() {
  // Taking the index out lets one video grant one trial, even if its outcome is reported twice.
  const int levelIndex = std::exchange(trylevelIndex, -1);
  if (levelIndex == -1) return;
  videoTryAvailable.at(levelIndex) = true;
  EventManager::LogTryLevelEvent(levelIndex);
  // Set directly rather than through SetCurrentLevel, so the stored selection stays on the level
  // chosen before the trial. It must precede LoadCurrentLevel, which loads whatever is current.
  triedPrefsID = levelParameters[levelIndex].prefsID;
  HideBoard();
  LoadCurrentLevel();
}

void LevelSelectController::HandleBoardShow(Board board) {
  // The trial is used up once play begins. Only the flag goes; triedPrefsID stays, so the level
  // remains current while it is played.
  if (board == Board::gamePlay) videoTryAvailable.at(CurrentSelectedLevelIndex()) = false;
}

// The level board.

void LevelSelectController::ButtonLevel(int levelIndex) {
  // Trials are tested first because such a level must not be stored as the selection, which
  // SetCurrentLevel would do.
  if (IsLevelUnlockedTemporary(levelIndex)) {
    triedPrefsID = levelParameters[levelIndex].prefsID;
  } else if (IsLevelUnlocked(levelIndex)) {
    SetCurrentLevel(levelIndex);
  } else {
    // A locked level leaves the board open and makes no click sound.
    return;
  }
  PlayClick();
  HideBoard();
  LoadCurrentLevel();
}

void LevelSelectController::ButtonBack() {
  PlayClick();
  HideBoard();
}

void LevelSelectController::HideBoard() { BoardManager::Instance()->ShowBoard(Board::playMenu); }

}  // namespace game
