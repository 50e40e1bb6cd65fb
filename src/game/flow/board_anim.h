#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "publishing/bridge/bonus_type.h"

namespace game {

class GuiImageAnim;
class GuiRectAnim;

/// One screen: the parts that slide, fade and switch on together.
class BoardAnim : public engine::Component {
 public:
  void Show() { Present(Motion::Animated); }
  void ShowWithoutAnim() { Present(Motion::Immediate); }
  void Hide() { Dismiss(Motion::Animated); }
  /// The fading images still fade.
  void HideImmediately() { Dismiss(Motion::Immediate); }
  /// Leaves the fading images as they are and raises nothing.
  void HideWithoutDimmers() { HideParts(Motion::Animated); }
  /// Only the controls and the video buttons.
  void HideControls() { HideButtons(Motion::Animated); }
  void HideControlsImmediately() { HideButtons(Motion::Immediate); }

  /// Adds the slide animators found under `additionalControlAnimParent` to the controls.
  void RefreshAdditionalContent(bool clearEmptySlots);
  bool IsAnimating() const;

  bool setZeroAtAwake = false;
  /// An overlay: showing it leaves the current board visible.
  bool dontHideOther = false;
  std::vector<engine::Ref<GuiRectAnim>> guiRectAnims;
  std::vector<engine::Ref<GuiImageAnim>> guiImageAnims;
  std::vector<engine::Ref<GuiRectAnim>> controllsAnims;
  /// These wait until every video of `cacheBonusTypes` is available.
  std::vector<engine::Ref<GuiRectAnim>> videoButtonAnims;
  std::vector<BonusType> cacheBonusTypes;
  std::vector<engine::Ref<engine::SceneObject>> additionalControlAnimParent;
  /// Active while the board is shown.
  std::vector<engine::Ref<engine::SceneObject>> boardObjects;

  bool isShown = false;
  bool allVideosAreCached = false;

  /// For components; raised before the scene's own wiring below.
  engine::Event<> ShowEvent, HideEvent;
  engine::Event<> OnShowEvent, OnHideEvent;
  engine::Event<> AllVideoOnBoardAreCached;

 private:
  enum class Motion { Animated, Immediate };
  using Slides = std::vector<engine::Ref<GuiRectAnim>>;

  void OnCreate() override;
  /// Polls for the videos; the component is enabled only while it waits for them.
  void OnFrame() override;

  void Present(Motion motion);
  void Dismiss(Motion motion);
  void HideParts(Motion motion);
  void HideButtons(Motion motion);
  bool AskForVideos() const;
  static void ShowAll(const Slides& slides, Motion motion);
  static void HideAll(const Slides& slides, Motion motion);

  static constexpr float videoCacheInterval = 0.2f;  ///< Real seconds.
  float videoCacheTime = 0;
  bool showWithoutAnim = false;
};

}  // namespace game
