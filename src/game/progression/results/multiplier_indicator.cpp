/*
 * Moves a needle and a light bar over the multiplier slots and remembers the slot last drawn.
 * OnStart leaves the component disabled; Initialize applies the remote values, at once or when the
 * bridge reports ready. StartCounter then lets OnFrame run, and StopCounter freezes it so that the
 * picked slot can be read. Bar, needle and slot all follow from positionFactor, so they agree
 * within a frame.
 */
#include "game/progression/results/multiplier_indicator.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/utility/format.h"
#include "game/flow/animation/animated_object.h"
#include "game/flow/shell/back_button_handler.h"
#include "game/progression/labels.h"
#include "publishing/bridge/qf_plugins_binding.h"
#include "publishing/bridge/remote_value_controller.h"

using namespace engine;
using Utils::RemoteValueController;

namespace game {
namespace {

constexpr const char* MultiplierTypeKey = "_GAME_END_MULTIPLIER_TYPE";
constexpr const char* SpecialMultiplierIntervalKey = "_GAME_END_SPECIAL_MULTIPLIER_INTERVAL";
constexpr const char* SpecialMultiplierValueKey = "_GAME_END_SPECIAL_MULTIPLIER_VALUE";
constexpr int FastestType = 3;
constexpr float SpeedPerType = 0.5f;

}  // namespace

void MultiplierIndicator::OnStart() {
  if (indicatorImagesParent) {
    for (ui::Image* image : indicatorImagesParent->GetAllInChildren<ui::Image>()) indicatorImages.push_back(image);
  }
  ShowSlotValues();
  SetActive(inputBlockers, false);
  // The needle stays hidden until Initialize knows the type, and so do both special-multiplier
  // lists.
  ShowNeedleDisplay(false);
  SetActive(enableOnSpecialMultiplier, false);
  SetActive(disableOnSpecialMultiplier, false);
  if (QFPluginsBinding::IsReady) {
    Initialize();
  } else {
    QFPluginsBinding::InitializationEvent.Add(this, &MultiplierIndicator::Initialize);
  }
  SetEnabled(false);
}

void MultiplierIndicator::Initialize() {
  multiplierTypeID = RemoteValueController::GetParameter(MultiplierTypeKey, multiplierTypeID);
  specialMultiplierInterval =
      RemoteValueController::GetParameter(SpecialMultiplierIntervalKey, specialMultiplierInterval);
  specialMultiplierValue = RemoteValueController::GetParameter(SpecialMultiplierValueKey, specialMultiplierValue);

  // The interval test also keeps CountSpecialAttempt from dividing by zero. With a last slot of 6,
  // a special value of 10 is counted but one of 6 is not.
  if (specialMultiplierInterval > 0 && multiplierValues.back() < specialMultiplierValue) CountSpecialAttempt();
  SetActive(enableOnSpecialMultiplier, isSpecialMultiplier);
  SetActive(disableOnSpecialMultiplier, !isSpecialMultiplier);

  if (HasNeedle() && multiplierTypeID <= FastestType) {
    // Types 1, 2 and 3 give 0.5, 1 and 1.5 swings a second before the speed curve is applied.
    animSpeed = SpeedPerType * multiplierTypeID;
    ShowNeedleDisplay(true);
  }
  MultiplierTypeChangedEvent.Raise(multiplierTypeID);
}

void MultiplierIndicator::CountSpecialAttempt() {
  // The counter is static and so outlives this object. With an interval of 3, attempts 1 and 2
  // leave a remainder; the third is special and restarts the count.
  isSpecialMultiplier = ++specialMultiplierAttempt % specialMultiplierInterval == 0;
  if (!isSpecialMultiplier) return;
  specialMultiplierAttempt = 0;
  multiplierValues.back() = specialMultiplierValue;
  ShowSlotValues();
}

void MultiplierIndicator::ShowSlotValues() {
  // If the counts differ, the labels are all disabled rather than paired with the wrong slots.
  const bool labelsMatch = multiplierTexts.size() == multiplierValues.size();
  for (size_t slot = 0; slot < multiplierTexts.size(); ++slot) {
    multiplierTexts[slot]->SetEnabled(labelsMatch);
    if (labelsMatch) ShowText(multiplierTexts[slot], Halvory::Format("X{0}", multiplierValues[slot]));
  }
}

void MultiplierIndicator::ShowNeedleDisplay(bool shown) {
  for (const auto& component : staticDisplayComponents) component->SetEnabled(!shown);
  SetActive(defaultObjects, !shown);
  SetActive(indicatorObjects, shown);
}

void MultiplierIndicator::OnFrame() {
  if (!indicatorImages.empty()) LightBar(indicatorAlphaTargetCurve.Evaluate(positionFactor));
  if (indicatorRotateTrans) {
    indicatorRotateTrans->SetLocalEulerAngles({0, 0, indicatorRotateCurve.Evaluate(positionFactor)});
  }
  // Taken before the position advances, so the pick matches the needle on screen.
  powerMultiplierIndex = RoundToInt(powerMultiplierIndexCurve.Evaluate(positionFactor));
  const float advance = Time::DeltaTime() * animSpeed * animSpeedMultiplierCurve.Evaluate(positionFactor);
  // The remainder keeps the overshoot: 0.98 plus 0.05 goes on at 0.03.
  positionFactor = std::fmod(positionFactor + advance, 1.f);
}

void MultiplierIndicator::LightBar(float fill) {
  const int count = std::ssize(indicatorImages);
  const float trail = minMaxAlpha.x, full = minMaxAlpha.y;
  // Ten lights at a fill of 0.57 put the head at light 5. A fill of 1 would give 10, so it is
  // clamped to 9.
  const int head = Clamp(FloorToInt(fill * count), 0, count - 1);
  for (int light = std::max(head - fadeOutCount, 0); light < count; ++light) {
    float& alpha = indicatorImages[light]->color.a;
    if (light < head) {
      // With a trail of 3 and alphas 0.35 to 1, the lights behind the head get about 0.78, 0.57
      // and 0.35. A trail of 0 never gets here, so nothing is divided by zero.
      alpha = Lerp(full, trail, static_cast<float>(head - light) / fadeOutCount);
    } else if (light == head) {
      alpha = full;
    } else {
      // The next light fades in by the fraction left over: 0.57 of ten lights gives it 0.7. Those
      // beyond go dark, which clears the bar on the way back.
      alpha = light == head + 1 ? Lerp(0.f, full, fill * count - head) : 0;
    }
  }
}

void MultiplierIndicator::StartCounter() {
  if (!HasNeedle()) return;
  // Clears the last pick's animations. The position is kept, so the needle goes on from where it
  // stopped.
  RewindAnims();
  BlockInput(false);
  SetEnabled(true);
}

void MultiplierIndicator::StopCounter(bool playIndexAnim) {
  if (!HasNeedle()) return;
  if (playIndexAnim) {
    for (const auto& anim : multiplierAnims) anim->speed = multiplierAnimNormalSpeed;
    // A slot without an animation of its own is skipped.
    if (powerMultiplierIndex < std::ssize(multiplierAnims)) multiplierAnims[powerMultiplierIndex]->Enable();
    for (const auto& anim : collectAnims) anim->Enable();
  } else {
    RewindAnims();
  }
  // Input stays blocked until StartCounter or DisableInputBlockers lifts it.
  BlockInput(true);
  SetEnabled(false);
}

void MultiplierIndicator::DisableInputBlockers() {
  if (HasNeedle()) BlockInput(false);
}

void MultiplierIndicator::RewindAnims() {
  for (const auto& anim : multiplierAnims) anim->SetStartPosition();
  for (const auto& anim : collectAnims) anim->SetStartPosition();
}

void MultiplierIndicator::BlockInput(bool blocked) {
  SetActive(inputBlockers, blocked);
  BackButtonHandler::IsWaitingScreen = blocked;
}

}  // namespace game
