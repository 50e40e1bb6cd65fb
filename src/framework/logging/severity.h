/*
 * Defines severities as single bits, so that one integer can serve as a message's severity or as a
 * filter over several.
 */
#pragma once

#include <cstdint>
#include <span>

#include "framework/utility/format.h"

namespace Halvory {

/// How serious a message is. A filter is any combination of these.
enum class Severity : std::int32_t { None = 0, Info = 1, Warning = 2, Error = 4, All = 7 };

/// The filter that lets everything through.
inline constexpr auto EverySeverity = static_cast<Severity>(INT32_MAX);

constexpr Severity operator|(Severity a, Severity b) {
  return static_cast<Severity>(static_cast<int>(a) | static_cast<int>(b));
}

// With the filter Info | Error = 5, Error passes (4 & 5 = 4) and Warning does not (2 & 5 = 0).
// None has no bits and passes no filter.
constexpr bool Passes(Severity severity, Severity filter) {
  return (static_cast<int>(severity) & static_cast<int>(filter)) != 0;
}

// The argument's value is unused; its type picks the overload. The table is static, so the span
// outlives the call.
inline std::span<const EnumName<Severity>> EnumNames(Severity) {
  static constexpr EnumName<Severity> names[] = {{Severity::None, "None"},
                                                 {Severity::Info, "Info"},
                                                 {Severity::Warning, "Warning"},
                                                 {Severity::Error, "Error"},
                                                 {Severity::All, "All"}};
  return names;
}

}  // namespace Halvory
