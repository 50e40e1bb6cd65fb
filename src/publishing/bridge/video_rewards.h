#pragma once

#include "publishing/bridge/bonus_type.h"

namespace game {

// Both tell the component that owns the bonus; one that the scene lacks is skipped with a warning.
void PayVideoReward(BonusType bonus, UpgradeBoard board);
void CancelVideoReward(BonusType bonus);

}  // namespace game
