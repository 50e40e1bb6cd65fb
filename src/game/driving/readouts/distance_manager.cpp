/*
 * Passes a distance on to the counter, the bar and the markers, and drops a call that repeats the
 * last distance.
 */
#include "game/driving/readouts/distance_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "localization/set_text_parameter.h"

namespace game {

using namespace engine;

void DistanceManager::OnStart() {
  Trans().SetLocalPosition({});
  SetDistance(0, 1);
}

void DistanceManager::SetDistance(int distance, int maxDistance) {
  // currentDistance starts out empty, which equals no number, so a first distance of 0 is still
  // drawn.
  if (std::exchange(currentDistance, distance) == distance) return;
  if (counterTxt) Utils::Localizations::SetTextParameter::SetValueTxt(*counterTxt, distance);
  if (maxDistance <= 0) return;

  // The cast avoids integer division: 50 of 200 gives 0.25, not 0.
  const float progress = static_cast<float>(distance) / maxDistance;
  if (barImage) barImage->fillAmount = progress;
  if (!startTrans || !endTrans) return;
  const float x = Lerp(startTrans->LocalPosition().x, endTrans->LocalPosition().x, progress);
  for (Transform* marker : middleObjects)
    marker->SetLocalPosition({x, marker->LocalPosition().y, marker->LocalPosition().z});
}

}  // namespace game
