#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Tarvel::Quickfire {

/// The device's country.
class DeviceRegionMechanism : public engine::Component {
 public:
  /// A two-letter code.
  std::string GetDeviceLocalization() const;
  /// Takes any letter case; a country that the SDK does not know is "US".
  static std::string ConvertISO3ToISO2(std::string_view code);
};

}  // namespace Tarvel::Quickfire
