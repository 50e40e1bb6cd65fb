#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace engine {

/// Gives the world its lighting while enabled; a level has one. Of several, the last to be enabled holds.
class Environment : public Component {
 public:
  /// That of the environment that holds, or a sunny day.
  static Lighting Current();

  /// The ambient light under which every environment looks as it was made.
  static constexpr Color NeutralAmbient = Color::Hex(0xa8a8a8);
  /// Tints the ambient light of whichever environment holds.
  static void SetAmbientLight(Color color);

  Lighting lighting;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
