#pragma once

#include "engine/scene/component.h"

namespace game {

/// Writes the version and the build number into the text on its object.
class VersionInfoLabel : public engine::Component {
 public:
  bool upperCase = false;

 private:
  void OnStart() override;
};

}  // namespace game
