#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/flow/utility/objects.h"

namespace engine::ui {
class AnchoredRect;
class Button;
}  // namespace engine::ui

namespace game {

class GuiImageAnim;

/// Slides an interface element between the place where it was built and a hiding place, in real time.
/// It does per-frame work only while it moves.
class GuiRectAnim : public engine::Component {
 public:
  enum class AnimDirection { up, down, right, left, custom };
  using Callback = std::function<void()>;

  /// The side beyond which it hides; `custom` hides at `hideOrDeltaPos`.
  AnimDirection myDirection = AnimDirection::up;
  /// It leaves through the other side, and still comes in from its own.
  bool useOppositeExitDirection = false;
  /// From the shown to the hidden place, in canvas units. Computed for the four sides.
  engine::Vec2 hideOrDeltaPos;
  /// How fast the share of the way covered in each frame grows, per second. A slide ends within 1 / speed seconds.
  float speed = 0.5f;
  /// Extra margin of the hiding place, as a share of its own and the canvas's size.
  float zakladka = 0.01f;
  bool hideImmediatelyAtAwake = false;
  bool showShowAnimAtAwake = false;
  bool disableObjectOnHide = false;
  /// Otherwise the button on its object can be pressed only while it rests in view.
  bool dontChangeButton = false;
  /// Shown, or on its way there.
  bool show = false;

  // These come and go with it.
  std::vector<engine::Ref<GuiRectAnim>> relatedRectAnims;
  std::vector<engine::Ref<GuiImageAnim>> relatedImageAnims;
  ObjectList relatedObjects;

  engine::Event<> OnShowStartEvent, OnShowEndEvent, OnHideStartEvent, OnHideEndEvent;

  // Each call drops the callback of the one before.
  void Show(Callback onComplete = {});
  void Hide(Callback onComplete = {});
  void ShowImmediately();
  void HideImmediately();

  bool IsAnimating() const { return animating; }
  AnimDirection oppositeDirection() const;

  /// Makes it hide that far from its shown place; with setHidePos it goes there now, unless it is sliding.
  void RefreshHidePos(engine::Vec2 deltaPos, bool setHidePos);
  /// A new shown place, as a local position.
  void SetShowPosition(engine::Vec3 pos);
  /// Moves the element and both of its places.
  void EditPositions(engine::Vec3 del);
  void EditHideDeltaPosition(engine::Vec2 del);
  void UpdateHidePos();

 private:
  void OnCreate() override { Init(); }
  void OnFrame() override;

  bool Init();
  void StartSlide(bool towardsShown, Callback onComplete);
  void EndSlide();
  void SetButtonInteractable(bool interactable);
  void SetRelatedShown(bool shown);
  engine::Vec2 Target() const;
  engine::Vec2 AnchorPoint() const;

  engine::Ref<engine::ui::AnchoredRect> trans, canvasRect;
  engine::Ref<engine::ui::Button> myButton;
  // Measured from the element's anchors, so that they stay right when the window is resized.
  engine::Vec2 showPosLocal, hidePosLocal, hidePos, oppositeHidePos;
  Callback onEndAction;
  double slideStart = 0;
  bool animating = false;
  bool fixFirstShow = true;
};

}  // namespace game
