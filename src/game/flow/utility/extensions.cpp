/*
 * Shortens large numbers by trying the thresholds from the top down; whatever is below 10,000,
 * negative numbers included, is written out in full.
 */
#include "game/flow/utility/extensions.h"

#include "engine/text/culture.h"

namespace game::Extensions {

std::string KiloFormat(int num) {
  const engine::Culture culture = engine::Culture::Current();
  if (num >= 1'000'000) return culture.FormatDecimal(num / 1e6, 0, num >= 100'000'000 ? 1 : 2) + "M";
  if (num >= 10'000) return culture.FormatDecimal(num / 1e3, 0, num >= 100'000 ? 1 : 2) + "K";
  return culture.FormatGrouped(num);
}

}  // namespace game::Extensions
