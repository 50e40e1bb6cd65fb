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
    Configure("{}");
  }

  /// Lays JSON over the built-in configuration from the next load on, as a stored patch.
  /// Unless it has a "logger" of its own, the log also shows the info lines that the game leaves out.
  void Configure(std::string_view patch) const {
    const std::string wholeLog = R"({"logger":{"releaseBuildFilterSettings":{"typeFilter":"All"}})";
    data.Write("lastPatch.json", wholeLog + (patch == "{}" ? "" : ",") + std::string(patch.substr(1)));
    data.Write("lastCounterPatch.json", "{}");
    engine::Settings::SetString("Core_PatchedConfigHash", Halvory::Config::ConfigTools::GetConfigHash());
  }

  TempFolder data;
};

}  // namespace test
