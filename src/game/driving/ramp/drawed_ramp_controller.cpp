#include "game/driving/ramp/drawed_ramp_controller.h"

#include "engine/render/renderable.h"

namespace game {

using namespace engine;

namespace {

/// Metres from the start of the farthest piece to the jump trigger.
constexpr float TriggerGap = 5;

}  // namespace

void DrawedRampController::CollectPieces() {
  if (!rampParts.empty()) return;
  firstRampRend = Get<Renderable>();
  for (int i = 0; i < partsCount; ++i) {
    rampParts.push_back(i == 0 ? Trans() : rampParts.back()->Object().Children().at(0)->Trans());
    ShowPiece(i, false);
  }
}

void DrawedRampController::InitRamp(std::span<const float> angles) {
  CollectPieces();
  float farthest = NoSegment;
  for (size_t i = 0; i < angles.size(); ++i) {
    if (i >= rampParts.size()) return;
    const bool drawn = angles[i] != NoSegment;
    if (drawn) {
      rampParts[i]->SetEulerAngles({-(angles[i] + 90), 0, 0});
      farthest = std::max(farthest, rampParts[i]->Position().z);
    }
    ShowPiece(i, drawn);
  }
  const Vec3 trigger = jumpTriggerTrans->Position();
  jumpTriggerTrans->SetPosition({trigger.x, trigger.y, farthest + jumpTriggerTrans->LocalScale().z / 2 + TriggerGap});
}

// Switching the first piece off would switch this component off with it.
void DrawedRampController::ShowPiece(size_t index, bool shown) {
  index == 0 ? firstRampRend->SetEnabled(shown) : rampParts[index]->Object().SetActive(shown);
}

}  // namespace game
