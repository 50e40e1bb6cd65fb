#pragma once

#include <string>

#include "engine/ui/anchored_rect.h"

namespace game {

/// One segment of the drawn line: a rectangle whose pivot is its start and whose height is its length.
class LinePart : public engine::Component {
 public:
  static constexpr const char* ValueStringFormat = "{0};{1};{2};{3}";

  void SetPos(engine::Vec2 pos2D, float height, engine::Quat rot);
  void SetRot(engine::Quat rot) { Trans().SetLocalRotation(rot); }
  engine::Vec3 GetEndPos() const { return {endPos->AnchoredPosition(), 0}; }
  engine::Vec3 GetEndWorldPos() const { return endPos->Trans().Position(); }
  engine::ui::AnchoredRect& Area() const { return engine::ui::AnchoredRect::Of(Object()); }

  /// Its place, length and angle as last set, as text.
  std::string GetStringValue() const;
  /// Shows it as that text says; a text that cannot be read hides it.
  void SetStringValue(const std::string& value);

  /// A child anchored at the far end.
  engine::Ref<engine::ui::AnchoredRect> endPos;
  /// Finished, and so a part of the ramp.
  bool completed = false;

 private:
  void OnCreate() override { Trans().SetLocalScale(engine::Vec3(1)); }

  engine::Vec2 currentPos;
  float currentHeight = 0, currentRot = 0;
};

}  // namespace game
