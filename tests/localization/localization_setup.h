#pragma once

#include "framework/config/config.h"
#include "framework/core/core.h"
#include "framework/json/json.h"
#include "localization/i_localization_service.h"
#include "localization/localization_types.h"
#include "support/console_capture.h"
#include "support/framework_setup.h"

namespace test {

/// The framework with localization. The services start at the first use of `Service()` or of a label.
class LocalizationSetup : public FrameworkSetup {
 public:
  LocalizationSetup() { Halvory::Localization::RegisterLocalizationTypes(); }

  static Halvory::Localization::ILocalizationService& Service() { return *Halvory::Core::Localization(); }

  /// Lays the members over the built-in localization node before the start.
  void ConfigureLocalization(const std::string& members) const { Configure("{\"localization\": {" + members + "}}"); }

  ConsoleCapture console;
};

}  // namespace test
