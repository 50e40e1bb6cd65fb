#pragma once

#include <optional>

#include "game/flow/scene_singleton.h"
#include "game/flow/utility/objects.h"

namespace game {

/// The player's choice between normal and high graphics quality.
class QualityManager : public Utils::SceneSingleton<QualityManager> {
 public:
  static constexpr const char* HqEnabledData = "hqEnabled";

  /// It has applied the stored choice even before its own OnCreate has run.
  static QualityManager* Instance();

  bool HqEnabled() const;
  void SetHqEnabled(bool value);
  /// The settings button.
  void SwitchHqEnabled();
  int QualityLevelValue() const { return HqEnabled(); }
  void UpdateHqObject(bool state);

  /// 1 on a recent system with more than 3 GB of memory.
  static int DefaultQualityLevel();
  /// Also when the system does not say.
  static bool IsAndroid9orAbove();
  /// -999 when the system does not say.
  static int AndroidLevelAPI();

  // Raised in this order at every change, and once for each load of the scene.
  static inline engine::Event<bool> QualityChangeEvent;
  static inline engine::Event<int> QualityLevelChangeEvent;

  ObjectList hqOnObjects, hqOffObjects;

 private:
  void OnCreate() override;
  void Init();

  std::optional<bool> hqEnabledValue;
};

}  // namespace game
