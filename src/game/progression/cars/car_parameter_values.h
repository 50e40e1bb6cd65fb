#pragma once

#include <array>
#include <map>
#include <optional>

namespace game {

/// The cars' stats, each measured against the rest of the roster for the car board's bars.
class CarParameterValues {
 public:
  enum class ValueType { SPEED, WEIGHT, LENGTH };

  /// Forgets the lowest and highest values; the cars' own stay.
  static void Init() { valueMinMax = {}; }
  static void AddValue(int carID, ValueType type, float value);
  /// -1 for LENGTH, which only counts the types.
  static float GetValue(int carID, ValueType type);
  /// 0 for the worst car and 1 for the best, where lighter is better. A stat that all cars share is 1.
  static float GetValuePercent(int carID, ValueType type);

 private:
  struct Range {
    float min, max;
  };
  static constexpr size_t TypeCount = static_cast<size_t>(ValueType::LENGTH);

  static inline std::map<int, std::array<float, TypeCount>> carParameters;
  static inline std::array<std::optional<Range>, TypeCount> valueMinMax;
};

}  // namespace game
