/*
 * Stores stats per car and widens each stat's range as values arrive. Shares depend on that range,
 * so all cars must be added before the first one is read.
 */
#include "game/progression/cars/car_parameter_values.h"

#include "engine/math/scalars.h"

namespace game {

void CarParameterValues::AddValue(int carID, ValueType type, float value) {
  // LENGTH has no slot, so at() throws for it.
  carParameters[carID].at(static_cast<size_t>(type)) = value;
  std::optional<Range>& range = valueMinMax[static_cast<size_t>(type)];
  range = range ? Range{std::min(range->min, value), std::max(range->max, value)} : Range{value, value};
}

float CarParameterValues::GetValue(int carID, ValueType type) {
  return type == ValueType::LENGTH ? -1 : carParameters.at(carID)[static_cast<size_t>(type)];
}

float CarParameterValues::GetValuePercent(int carID, ValueType type) {
  const float value = GetValue(carID, type);
  // Also catches the -1 of LENGTH, which has no range to look up.
  if (value <= 0) return 0;
  const Range range = valueMinMax[static_cast<size_t>(type)].value();
  if (range.min == range.max) return 1;
  const float share = engine::InverseLerp(range.min, range.max, value);
  // With weights from 800 to 1200, a car of 900 has a share of 0.25 and scores 0.75.
  return type == ValueType::WEIGHT ? 1 - share : share;
}

}  // namespace game
