#pragma once

#include <map>
#include <memory>
#include <string>

#include "desktop/options.h"
#include "desktop/plugins/plugin_object.h"

namespace desktop {

/// Answers the game's native calls with small, working stand-ins for the device's classes and plugins.
class DesktopBridge : public engine::NativeBridge {
 public:
  DesktopBridge(const Options& options, const std::string& dataFolder);

  /// The stand-in of a class, made when there is none yet.
  PluginObject& Class(const std::string& className);
  /// The one object of a class, which that static method gives.
  PluginObject& SoleInstance(const std::string& className, const std::string& getter);
  PluginObject& Activity() { return *activity; }

  engine::NativeValue FindClass(std::string_view className) override;
  engine::NativeValue CurrentActivity() override { return activity; }

 private:
  std::map<std::string, std::shared_ptr<PluginObject>, std::less<>> classes;
  std::shared_ptr<PluginObject> activity = std::make_shared<PluginObject>("Activity");
};

}  // namespace desktop
