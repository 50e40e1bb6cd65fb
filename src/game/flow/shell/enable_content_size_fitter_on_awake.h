#pragma once

#include "engine/scene/component.h"

namespace game {

/// Switches on the size fitter and the layout group of its object.
class EnableContentSizeFitterOnAwake : public engine::Component {
 public:
  /// Whenever it is enabled, both rest for a frame and then lay out afresh.
  bool refreshOnEnable = false;

 private:
  void OnCreate() override { SetLayoutEnabled(true); }
  void OnEnable() override;

  engine::Routine Refresh();
  void SetLayoutEnabled(bool on);
};

}  // namespace game
