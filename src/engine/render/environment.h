#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace engine {

/// Gives the world its lighting while enabled; a level has one. Of several, the last to be enabled holds.
class Environment : public Component {
 public:
  /// That of the environment that holds, or a sunny day.
  static const Lighting& Current();

  Lighting lighting;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
