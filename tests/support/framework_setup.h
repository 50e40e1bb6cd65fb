#pragma once

#include <string_view>

#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "framework/config/config_tools.h"
#include "framework/framework.h"
#include "support/temp_folder.h"

namespace test {

/// The framework as the application sets it up, on a fresh data folder. Register any further types after this; the
/// first use of `Core` then starts the services.
class FrameworkSetup {
 public:
  FrameworkSetup() {
    engine::Device::Current().dataPath = data.Path();
    Halvory::RegisterFrameworkTypes();
    Halvory::RuntimeInitializeBeforeLoad();
  }

  /// Lays JSON over the built-in configuration from the next load on, as a stored patch.
  void Configure(std::string_view patch) const {
    data.Write("lastPatch.json", patch);
    data.Write("lastCounterPatch.json", "{}");
    engine::Settings::SetString("Core_PatchedConfigHash", Halvory::Config::ConfigTools::GetConfigHash());
  }

  TempFolder data;
};

}  // namespace test
