#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "game/flow/scene_singleton.h"
#include "game/flow/utility/objects.h"
#include "game/progression/fwd.h"

namespace game {

/// The needle that swings over the video multipliers on the results board; the video button stops it.
class MultiplierIndicator : public Utils::SceneSingleton<MultiplierIndicator> {
 public:
  /// Reads the remote values. Each call counts one attempt towards the special multiplier.
  void Initialize();

  // These three do nothing when there is no needle.
  void StartCounter();
  /// Blocks the board's input and the back key.
  void StopCounter(bool playIndexAnim);
  void DisableInputBlockers();

  /// The slot under the needle as last drawn.
  int GetCurrentMultiplier() const { return multiplierValues.at(powerMultiplierIndex); }
  int MultiplierTypeID() const { return multiplierTypeID; }
  bool IsSpecialMultiplier() const { return isSpecialMultiplier; }

  /// With the type, at the end of every Initialize.
  static inline engine::Event<int> MultiplierTypeChangedEvent;

  /// Below 1 there is no needle; 1, 2 and 3 are rising speeds.
  int multiplierTypeID = 1;
  int specialMultiplierInterval = 0;  ///< Every so many boards the last slot is special; 0 for never.
  int specialMultiplierValue = 10;

  std::vector<int> multiplierValues{2, 3, 4, 5, 6};
  std::vector<engine::Ref<engine::ui::Text>> multiplierTexts;
  std::vector<engine::Ref<AnimatedObject>> multiplierAnims;  ///< One for each slot, played when it is picked.
  std::vector<engine::Ref<AnimatedObject>> collectAnims;     ///< Played at every pick.
  float multiplierAnimNormalSpeed = 1.5f;

  // The curves run over one swing there and back, 0..1.
  float animSpeed = 1;
  engine::Curve animSpeedMultiplierCurve{{{0, 1}, {0.25f, 1}, {0.375f, 2}, {0.5f, 5}, {0.625f, 2}, {0.75f, 1}, {1, 1}}};
  engine::Curve indicatorAlphaTargetCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};
  engine::Curve indicatorRotateCurve{{{0, 90}, {0.5f, -90}, {1, 90}}};
  engine::Curve powerMultiplierIndexCurve{{{0, 0},
                                           {0.125f, 1},
                                           {0.25f, 2},
                                           {0.375f, 3},
                                           {0.45f, 4},
                                           {0.55f, 3},
                                           {0.625f, 2},
                                           {0.75f, 1},
                                           {0.875f, 0},
                                           {1, 0}}};
  engine::Ref<engine::Transform> indicatorRotateTrans;  ///< Optional.

  /// Optional; the images on and below it are the light bar.
  engine::Ref<engine::SceneObject> indicatorImagesParent;
  int fadeOutCount = 3;                   ///< Lights in the trail.
  engine::Vec2 minMaxAlpha{0.35f, 1.0f};  ///< At the trail's end and at its head.

  ObjectList inputBlockers;
  /// The display without a needle.
  std::vector<engine::Ref<engine::Component>> staticDisplayComponents;
  ObjectList defaultObjects;
  /// The display with one.
  ObjectList indicatorObjects;
  ObjectList enableOnSpecialMultiplier, disableOnSpecialMultiplier;

 private:
  void OnStart() override;
  /// The component is enabled only while the needle moves.
  void OnFrame() override;

  bool HasNeedle() const { return multiplierTypeID > 0; }
  void ShowSlotValues();
  void ShowNeedleDisplay(bool shown);
  void CountSpecialAttempt();
  void LightBar(float fill);
  void RewindAnims();
  void BlockInput(bool blocked);

  static inline int specialMultiplierAttempt = 0;
  std::vector<engine::Ref<engine::ui::Image>> indicatorImages;
  float positionFactor = 0;
  int powerMultiplierIndex = 0;
  bool isSpecialMultiplier = false;
};

}  // namespace game
