/*
 * Supplies the text for each enum value. The argument only selects the overload by its type; its
 * value is not used.
 */
#include "consent/consent_types.h"

namespace Halvory::Privacy {

std::span<const EnumName<ConsentType>> EnumNames(ConsentType) {
  using enum ConsentType;
  // Static, so that the returned span still points at living data. Mixed masks such as Analytics |
  // Profiling (6) have no entry, only None, the single types and All.
  static constexpr EnumName<ConsentType> names[] = {{None, "None"},
                                                    {PrivacyPolicy, "PrivacyPolicy"},
                                                    {Analytics, "Analytics"},
                                                    {Profiling, "Profiling"},
                                                    {AdvertisingIdentifier, "AdvertisingIdentifier"},
                                                    {Over16YearsOld, "Over16YearsOld"},
                                                    {All, "All"}};
  return names;
}

std::span<const EnumName<ConsentStatus>> EnumNames(ConsentStatus) {
  using enum ConsentStatus;
  static constexpr EnumName<ConsentStatus> names[] = {{Unknown, "Unknown"}, {Granted, "Granted"}, {Denied, "Denied"}};
  return names;
}

}  // namespace Halvory::Privacy
