#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "framework/utility/format.h"

namespace Halvory::Privacy {

/// What the player may consent to. A value may be a mask of several.
enum class ConsentType {
  None = 0,
  PrivacyPolicy = 1,
  Analytics = 2,
  Profiling = 4,
  AdvertisingIdentifier = 8,
  Over16YearsOld = 16,
  All = 31,
};

enum class ConsentStatus { Unknown, Granted, Denied };

/// The types that have a status, in ascending order.
inline constexpr std::array SingleConsentTypes = {ConsentType::PrivacyPolicy, ConsentType::Analytics,
                                                  ConsentType::Profiling, ConsentType::AdvertisingIdentifier,
                                                  ConsentType::Over16YearsOld};

constexpr ConsentType operator|(ConsentType a, ConsentType b) {
  return static_cast<ConsentType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ConsentType operator&(ConsentType a, ConsentType b) {
  return static_cast<ConsentType>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr ConsentType& operator|=(ConsentType& a, ConsentType b) { return a = a | b; }
constexpr bool Contains(ConsentType mask, ConsentType flags) { return (mask & flags) == flags; }

std::span<const EnumName<ConsentType>> EnumNames(ConsentType);
std::span<const EnumName<ConsentStatus>> EnumNames(ConsentStatus);

using ConsentStatuses = std::vector<std::pair<ConsentType, ConsentStatus>>;

/// The answers of a consent view or of a whole flow, or why there are none.
struct ConsentViewResult {
  ConsentViewResult() = default;
  explicit ConsentViewResult(ConsentStatuses statuses) : ConsentsStatuses(std::move(statuses)) {}
  explicit ConsentViewResult(std::string error) : Error(std::move(error)) {}

  bool IsError() const { return !Error.empty(); }

  std::string Error;
  ConsentStatuses ConsentsStatuses;
};

}  // namespace Halvory::Privacy
