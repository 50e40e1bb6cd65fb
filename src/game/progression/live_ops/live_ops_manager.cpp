/*
 * Keeps the progress through the missions in the settings and carries out a win. InitMissions
 * copies the stored mission into the current fields; LiveOpsSuccess moves the stored one on but
 * leaves those fields, so the result board can still describe the mission just won. Winning the
 * last mission also counts the variant and sets the cool-down's start time.
 */
#include "game/progression/live_ops/live_ops_manager.h"

#include "engine/platform/settings.h"
#include "game/driving/ramp/line_creator.h"
#include "game/flow/game_manager.h"
#include "game/progression/labels.h"
#include "game/progression/live_ops/live_ops_timer.h"
#include "game/progression/wallet/coin_math.h"
#include "localization/localize_string.h"

using namespace engine;
using Utils::Localizations::LocalizeString;

namespace game {
namespace {

constexpr const char* MissionKey = "lomi";
constexpr const char* VariantKey = "lovi";

}  // namespace

int LiveOpsManager::missionIndex() {
  const int stored = Settings::GetInt(MissionKey);
  return stored >= 0 && stored < missionsCount ? stored : 0;
}

void LiveOpsManager::SetMissionIndex(int index) { Settings::SetInt(MissionKey, index); }

int LiveOpsManager::variantIndex() { return std::max(Settings::GetInt(VariantKey), 0); }

void LiveOpsManager::SetVariantIndex(int index) { Settings::SetInt(VariantKey, index); }

void LiveOpsManager::InitMissions(bool startFrom0) {
  if (startFrom0) SetMissionIndex(0);
  currentMissionIndex = missionIndex();
  // Throws when the list is shorter than the stored index requires.
  currentParameters = missionsParameters.at(currentMissionIndex);
  win = allMissionsDone = false;

  const std::string boost = std::to_string(currentParameters.boostUpgrade);
  ShowText(boostTxt, LocalizeString::GetLocalize("boost", "BOOST") + ": " + boost);
  const std::vector<std::string> counter{std::to_string(currentMissionIndex + 1), std::to_string(missionsCount)};
  ShowText(missionTxt, LocalizeString::GetStringFormat("target_counter", "TARGET {0}/{1}", counter));
}

void LiveOpsManager::LiveOpsSuccess() {
  // Only the first call after InitMissions gets through; a second would skip a mission.
  if (std::exchange(win, true)) return;
  GameManager::Instance()->EndGameplay();
  // Winning index 1 stores 2. Winning index 2 gives 3, which equals missionsCount, so 0 is stored
  // and the variant is done.
  const int nextMission = missionIndex() + 1;
  allMissionsDone = nextMission >= missionsCount;
  SetMissionIndex(allMissionsDone ? 0 : nextMission);
  LevelWin.Raise();
  LineCreator::RevertLastLinesAndCreateIt = false;
  if (allMissionsDone) {
    // The sum stops at the largest int; a wrapped, negative count would read as 0.
    SetVariantIndex(SaturatedSum(variantIndex(), 1));
    // With false only the start time is stored; the ticking needs a later StartTimer.
    LiveOpsTimer::Instance()->SetUpLiveOpsTimer(false);
  }
}

bool LiveOpsManager::IsLiveOpsFail() const { return GameManager::liveOps && !win; }

void LiveOpsManager::EnableLiveOps() { GameManager::Instance()->ButtonLiveOps(); }

void LiveOpsManager::DisableLiveOps() { GameManager::Instance()->ButtonExitLiveOps(); }

}  // namespace game
