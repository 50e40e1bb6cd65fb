#pragma once

#include "engine/scene/component.h"
#include "game/flow/utility/objects.h"

namespace game {

/// Owns the vibration switch and its button's looks. Keep it on an object that is always active.
class VibrationController : public engine::Component {
 public:
  /// What Vibration obeys; off until a controller has started.
  static inline bool vibrationEnabled = false;

  /// The stored switch.
  static bool VibrationEnabled();
  static void SetVibrationEnabled(bool enabled);
  void ChangeVibrationEnabled();

  ObjectList vibrationOnObjs, vibrationOffObjs;

 private:
  void OnStart() override { Apply(VibrationEnabled()); }
  void Apply(bool enabled);
};

}  // namespace game
