#pragma once

#include <array>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/utility/errors.h"

namespace Halvory {

/// A member of an enumeration with its name. To make the names known to `ToText` and to JSON, declare beside the
/// enumeration: `std::span<const EnumName<Colour>> EnumNames(Colour);`
template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumNames(value);
};

/// The shortest text that reads back as the same number, with a decimal point in every culture.
std::string NumberToText(float value);
std::string NumberToText(double value);

/// The text form of a value: texts, numbers, named enumerations, errors, optionals and classes with `ToString`.
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return NumberToText(value);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      for (const auto& member : EnumNames(value)) {
        if (member.value == value) return std::string(member.name);
      }
    }
    return std::to_string(static_cast<long long>(value));
  } else if constexpr (std::is_base_of_v<std::exception, T>) {
    return DescribeError(value);
  } else if constexpr (requires { value.has_value(); }) {
    return value ? ToText(*value) : std::string();
  } else {
    return value.ToString();
  }
}

/// Composite formatting: "{0}" stands for the first value, "{1,5}" pads the second to five characters, and "{{" and
/// "}}" are single braces. A ":style" suffix is accepted and has no effect on a text.
/// Throws `FormatError` for a malformed brace or a placeholder without a value.
std::string FormatWith(std::string_view format, std::span<const std::string> values);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<std::string, sizeof...(Args)> values{ToText(args)...};
  return FormatWith(format, values);
}

}  // namespace Halvory
