/*
 * Keeps each upgrade level as an integer in Settings under its own key, with no copy in memory, so
 * a getter reads what was stored last. Values are limited on reading and on writing alike, which
 * keeps an out-of-range stored number from reaching the callers.
 */
#include "game/progression/upgrades/upgrade_levels.h"

#include "engine/platform/settings.h"
#include "game/progression/levels/level_select_controller.h"

using namespace engine;

namespace game {
namespace {

constexpr const char* EngineKey = "engineUpgradeIndex";
constexpr const char* TiresKey = "tiresUpgradeIndex";
constexpr const char* OfflineEarningKey = "offlineEarningUpgradeIndex";

// The current level's id follows the same prefix as the total: id 3 gives "engineUpgradeIndex3",
// so the two never share an entry.
std::string CurrentLevelEngineKey() { return EngineKey + std::to_string(LevelSelectController::CurrentPrefsID()); }

// For example, 250 becomes 199 and -4 becomes 0.
int Capped(int level) { return Clamp(level, 0, UpgradeLevels::MaxUpgradesLevels); }

}  // namespace

int UpgradeLevels::Engine() { return std::max(Settings::GetInt(EngineKey), 0); }
void UpgradeLevels::SetEngine(int level) { Settings::SetInt(EngineKey, std::max(level, 0)); }

int UpgradeLevels::EngineOnCurrentLevel() { return Capped(Settings::GetInt(CurrentLevelEngineKey())); }
void UpgradeLevels::SetEngineOnCurrentLevel(int level) { Settings::SetInt(CurrentLevelEngineKey(), Capped(level)); }

int UpgradeLevels::Tires() { return Capped(Settings::GetInt(TiresKey)); }
void UpgradeLevels::SetTires(int level) { Settings::SetInt(TiresKey, Capped(level)); }

int UpgradeLevels::OfflineEarning() { return Capped(Settings::GetInt(OfflineEarningKey)); }
void UpgradeLevels::SetOfflineEarning(int level) { Settings::SetInt(OfflineEarningKey, Capped(level)); }

}  // namespace game
