#include "desktop/plugins/desktop_bridge.h"

#include "desktop/plugins/stand_ins.h"

namespace desktop {

DesktopBridge::DesktopBridge(const Options& options, const std::string& dataFolder) {
  AddSystemClasses(*this);
  AddReportingPlugins(*this, dataFolder);
  AddMessagingPlugins(*this);
  AddRemoteConfigPlugin(*this, options.remote);
  AddPrivacyPopup(*this);
  AddAdKits(*this, options.ads);
  AddWebViews(*this);
}

PluginObject& DesktopBridge::Class(const std::string& className) {
  std::shared_ptr<PluginObject>& standIn = classes[className];
  if (!standIn) standIn = std::make_shared<PluginObject>(className);
  return *standIn;
}

PluginObject& DesktopBridge::SoleInstance(const std::string& className, const std::string& getter) {
  const auto instance = std::make_shared<PluginObject>(className);
  Class(className).Gives(getter, instance);
  return *instance;
}

engine::NativeValue DesktopBridge::FindClass(std::string_view className) {
  const auto found = classes.find(className);
  if (found == classes.end()) throw engine::NativeError("There is no native class " + std::string(className));
  return found->second;
}

}  // namespace desktop
