#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine::ui {
class Graphic;
class Text;
}  // namespace engine::ui

namespace game {

/// A value that pops up, rises and fades in real time, and then switches its object off.
class HitPointAnim : public engine::Component {
 public:
  float speed = 4;           ///< Life lost per second, out of 1.2.
  float translateSpeed = 5;  ///< Rise per frame, in canvas units.
  engine::Ref<engine::ui::Text> txt;
  engine::Ref<engine::ui::Graphic> img;  ///< Optional.

  /// With useTransformPosition, pos is a place on the screen; without, an anchored position.
  void Show(engine::Vec2 pos, const std::string& txtVal, bool useTransformPosition = false);
  /// At an anchored position, with the text as it is.
  void Show(engine::Vec2 pos);

 private:
  void OnFrame() override;

  void Restart();
  void Paint();

  float factor = 0;  ///< Life left.
};

}  // namespace game
