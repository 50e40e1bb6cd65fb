#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A region's rules for letter case and numbers. Cheap to copy and usable from any thread.
/// Numbers are always written with the digits 0 to 9, and halves round away from zero.
class Culture {
 public:
  /// The invariant culture.
  Culture();

  /// The rules that are the same on every device; its name is empty.
  static Culture Invariant() { return {}; }
  /// The culture of a name such as "en-US" or "de_DE.UTF-8"; none when there is no such culture.
  static std::optional<Culture> Find(std::string_view name);
  /// The device's culture. It is the invariant one until the host sets it.
  static Culture Current();
  static void SetCurrent(Culture culture);

  const std::string& Name() const;

  std::string ToUpper(std::string_view text) const;
  std::string ToLower(std::string_view text) const;
  /// Capitalises the first letter of each word and leaves the other letters as they are.
  std::string ToTitle(std::string_view text) const;

  const std::string& DecimalSeparator() const;

  /// Plain digits: 1250.
  std::string FormatInteger(int64_t value) const;
  /// Grouped digits and a fixed number of decimals, the "N" format: 1,250.
  std::string FormatGrouped(double value, int decimals = 0) const;
  /// Between `minDecimals` and `maxDecimals` decimals and no grouping; (0, 2) is the format "0.##".
  std::string FormatDecimal(double value, int minDecimals, int maxDecimals) const;
  /// A fraction as a percentage, the "P" format: 0.5 gives 50.00%.
  std::string FormatPercent(double fraction, int decimals = 2) const;
  /// The shortest form with at most that many significant digits: 12.5, 1E+07.
  std::string FormatGeneral(double value, int significantDigits = 7) const;

  /// White space, a sign and decimal digits within 32 bits; none for anything else.
  std::optional<int> ParseInt(std::string_view text) const;
  /// White space, a sign, digits with group separators, one decimal separator and an exponent.
  std::optional<double> ParseDouble(std::string_view text) const;
  std::optional<float> ParseFloat(std::string_view text) const;

  bool operator==(const Culture&) const = default;

 private:
  struct Rules;
  explicit Culture(const Rules* rules) : rules(rules) {}

  const Rules* rules;
};

}  // namespace engine
