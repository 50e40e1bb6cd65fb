#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Button;
class Graphic;
}  // namespace engine::ui

namespace game {

/// Fades the image on its object between its own colour and nothing, in real time.
class GuiImageAnim : public engine::Component {
 public:
  /// How fast the share of the way covered in each frame grows, per second.
  float speed = 0.5f;
  bool hideImmediatelyAtAwake = false;
  bool disableObjectOnHide = false;
  /// Shown, or on its way there.
  bool show = false;

  void Show();
  void ShowWithoutAnim();
  void Hide();
  void HideImmediately();
  void SetColor(engine::Color newShowColor);

 private:
  void OnCreate() override { Init(); }
  void OnFrame() override;

  void Init();
  void Aim(bool shown);
  void StartFade();
  void SetPresent(bool present);
  engine::Color Target() const { return show ? showColor : showColor.WithAlpha(0); }

  engine::Ref<engine::ui::Graphic> image;
  engine::Ref<engine::ui::Button> button;
  engine::Color showColor;
  double fadeStart = 0;
};

}  // namespace game
