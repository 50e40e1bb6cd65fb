#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/utility/format.h"

namespace Halvory::Serialization::Json {

/// A moment in UTC, to the second. Its text is "12/31/2024 23:59:00"; "2024-12-31T23:59:00" is read as well.
struct DateTime {
  std::string ToString() const;
  bool operator==(const DateTime&) const = default;

  std::int64_t unixSeconds = 0;
};

/// Reads a scalar from its text, the same in every culture. False when the text is no such value.
bool TryParseValueType(std::string_view text, bool& value);
bool TryParseValueType(std::string_view text, char& value);
bool TryParseValueType(std::string_view text, std::int64_t& value);
bool TryParseValueType(std::string_view text, std::uint64_t& value);
bool TryParseValueType(std::string_view text, float& value);
bool TryParseValueType(std::string_view text, double& value);
bool TryParseValueType(std::string_view text, DateTime& value);

inline bool TryParseValueType(std::string_view text, std::string& value) {
  value = text;
  return true;
}

template <class Integer>
requires std::is_integral_v<Integer>
bool TryParseValueType(std::string_view text, Integer& value) {
  std::conditional_t<std::is_signed_v<Integer>, std::int64_t, std::uint64_t> wide = 0;
  if (!TryParseValueType(text, wide) || !std::in_range<Integer>(wide)) return false;
  value = static_cast<Integer>(wide);
  return true;
}

/// An enumeration is read from a member's name or from any number.
template <class Enum>
requires std::is_enum_v<Enum>
bool TryParseValueType(std::string_view text, Enum& value) {
  if constexpr (NamedEnum<Enum>) {
    for (const auto& member : EnumNames(value)) {
      if (member.name != text) continue;
      value = member.value;
      return true;
    }
  }
  std::underlying_type_t<Enum> number{};
  if (!TryParseValueType(text, number)) return false;
  value = static_cast<Enum>(number);
  return true;
}

template <class T>
concept Scalar = requires(T& value) {
  TryParseValueType(std::string_view(), value);
};

/// A scalar's text in JSON, without quotes. A character and an enumeration give their number.
template <Scalar T>
std::string ScalarText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_same_v<T, char>) {
    return ToText(static_cast<int>(static_cast<unsigned char>(value)));
  } else if constexpr (std::is_enum_v<T>) {
    return ToText(static_cast<std::int64_t>(value));
  } else {
    return ToText(value);
  }
}

}  // namespace Halvory::Serialization::Json
