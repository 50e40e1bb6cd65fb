/*
 * Sets the bar image's fill, holding amounts outside 0..1 at the nearer end.
 */
#include "game/driving/car3d/boost_bar.h"

#include "engine/ui/image.h"

namespace game {

void BoostBar::BarFillAmount(float amount) { barImage->fillAmount = engine::Clamp01(amount); }

}  // namespace game
