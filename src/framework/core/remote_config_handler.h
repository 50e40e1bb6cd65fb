#pragma once

#include <functional>
#include <string>

#include "engine/scene/ref.h"
#include "framework/config/config_node.h"

namespace Halvory {

/// Brings remote changes into the configuration.
class IRemoteConfigHandler {
 public:
  virtual ~IRemoteConfigHandler() = default;
  /// The callback, when there is one, is called once the remote configuration is in.
  virtual void Initialize(std::function<void()> configDownloaded) = 0;
  virtual void Deinitialize(std::function<void()> done) = 0;
};

namespace Initialization {

class PluginsRemoteHandlerConfig : public Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "PluginsRemoteHandlerConfig";
  std::string Key() const override { return ConfigKey; }
  void DescribeFields(FieldTable& fields) override { fields.Add("coreDiffKey", coreDiffKey); }

  /// The remote value that holds the patch.
  std::string coreDiffKey = "CORE_CONFIG_DIFF";
};

/// Applies the patch that the plugins service delivers. Without such a service it never has anything to do.
class PluginsRemoteConfigHandler : public IRemoteConfigHandler, public engine::Tracked {
 public:
  void Initialize(std::function<void()> configDownloaded) override;
  void Deinitialize(std::function<void()> done) override;

 private:
  void HandleCoreInitialized();
  void FollowRemoteConfig();
  void ApplyRemotePatch();

  std::string coreDiffKey;
};

}  // namespace Initialization
}  // namespace Halvory
