/*
 * Holds the choice of graphics quality, applies it to the renderer and to scene objects, and
 * announces it. The first access through Instance() or OnCreate runs Init, which passes the stored
 * choice, or a default judged from the device, to SetHqEnabled. Later changes take the same path,
 * and hqEnabledValue is empty until the first one has been through.
 */
#include "game/flow/graphics/quality_manager.h"

#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/render/renderer.h"
#include "engine/support/console.h"
#include "engine/text/culture.h"
#include "game/flow/feedback/sfx_manager.h"

namespace game {

using namespace engine;

namespace {

// Lower than LastOldApiLevel, so IsAndroid9orAbove has to test for it separately before comparing.
constexpr int UnknownApiLevel = -999;
constexpr int LastOldApiLevel = 27;
constexpr int ModestMemoryMB = 3072;

int ReadApiLevel(const std::string& system) {
  constexpr std::string_view marker = "API-";
  constexpr size_t width = 3;
  const size_t start = system.find(marker);
  if (start == system.npos) return UnknownApiLevel;
  // Takes three characters whatever they are: "API-28 (" yields "28 " with its space. A text that
  // ends sooner counts as unreadable and is logged.
  const std::string field = system.substr(start + marker.size(), width);
  const std::optional<int> level = field.size() == width ? Culture::Invariant().ParseInt(field) : std::nullopt;
  if (!level) Console::Error("\"" + field + "\" is no API level");
  return level.value_or(UnknownApiLevel);
}

}  // namespace

QualityManager* QualityManager::Instance() {
  QualityManager* manager = SceneSingleton::Instance();
  if (manager) manager->Init();
  return manager;
}

void QualityManager::OnCreate() {
  SceneSingleton::OnCreate();
  Init();
}

void QualityManager::Init() {
  if (!hqEnabledValue) SetHqEnabled(HqEnabled());
}

bool QualityManager::HqEnabled() const {
  return hqEnabledValue ? *hqEnabledValue : Settings::GetInt(HqEnabledData, DefaultQualityLevel()) == 1;
}

void QualityManager::SetHqEnabled(bool value) {
  // An empty optional equals neither true nor false, so the first call goes on to apply even a
  // false. The new value is in place before the events, so a handler that calls Instance() does
  // not start Init again.
  if (std::exchange(hqEnabledValue, value) == value) return;
  Settings::SetBool(HqEnabledData, value);
  Renderer::SetQualityLevel(QualityLevelValue());
  UpdateHqObject(value);
  QualityChangeEvent.Raise(value);
  QualityLevelChangeEvent.Raise(QualityLevelValue());
}

void QualityManager::SwitchHqEnabled() {
  SfxManager::Instance()->PlaySound(ClipType::buttonDown);
  SetHqEnabled(!HqEnabled());
}

void QualityManager::UpdateHqObject(bool state) {
  SetActive(hqOnObjects, state);
  SetActive(hqOffObjects, !state);
}

int QualityManager::DefaultQualityLevel() {
  // The bound is exclusive: 3072 MB gives 0, 4096 MB on a recent system gives 1.
  return IsAndroid9orAbove() && Device::Current().systemMemoryMB > ModestMemoryMB;
}

bool QualityManager::IsAndroid9orAbove() {
  return AndroidLevelAPI() == UnknownApiLevel || AndroidLevelAPI() > LastOldApiLevel;
}

int QualityManager::AndroidLevelAPI() {
  // The static initializer runs once, so the system text is parsed and logged a single time.
  static const int androidLevelAPI = [] {
    const std::string& system = Device::Current().operatingSystem;
    const int level = ReadApiLevel(system);
    Console::Error("[NIMBO] OperatingSystem: " + system + "\n [NIMBO] Android API: " + std::to_string(level));
    return level;
  }();
  return androidLevelAPI;
}

}  // namespace game
