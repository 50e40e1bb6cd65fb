#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "desktop/plugins/desktop_bridge.h"
#include "engine/data/json_object.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "playtest/driver.h"
#include "support/console_capture.h"
#include "support/save.h"

namespace test {

enum class Provider { MoPub, IronSource, Huawei };

inline const auto EveryProvider = testing::Values(Provider::MoPub, Provider::IronSource, Provider::Huawei);

inline std::string ProviderName(const testing::TestParamInfo<Provider>& info) {
  return std::array{"MoPub", "IronSource", "Huawei"}[static_cast<size_t>(info.param)];
}

/// A data folder with remote values, whose player has accepted the privacy popup. Change it before the launch.
class Installation : public testing::Test {
 protected:
  /// Writes the files, and gives the options that name them.
  playtest::Options Prepare() {
    WriteSave(folder, settings);
    if (provider == Provider::MoPub) remote.Set("ads_mediation", "MP");
    options.dataDir = folder.Path();
    options.remote = folder.Write("remote.json", remote.ToString());
    return options;
  }

  /// For when the device's facts have been read and the ads have not started.
  void ChooseStorefront() const {
    if (provider == Provider::Huawei) engine::Device::Current().applicationId += ".huawei";
  }

  static desktop::DesktopBridge& Bridge() {
    return dynamic_cast<desktop::DesktopBridge&>(engine::Platform::Get<engine::NativeBridge>());
  }

  /// The parameters of each analytics event of that name so far.
  std::vector<engine::JsonObject> Events(std::string_view name) const {
    std::vector<engine::JsonObject> events;
    std::istringstream lines(folder.Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
      const auto event = engine::JsonObject::Parse(line).value();
      if (event.Text("event") == name) events.push_back(event.Object("parameters").value());
    }
    return events;
  }

  TempFolder folder;
  ConsoleCapture console;
  playtest::Options options;
  Provider provider = Provider::IronSource;
  engine::JsonObject remote;
  Stored settings;
};

}  // namespace test
