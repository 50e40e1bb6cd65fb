/*
 * Applies a configuration patch taken from the plugins service, first when that service is ready
 * and again after each download. Initialize only subscribes to the end of the core's start-up, and
 * the plugins service is looked up from then on. HandleCoreInitialized follows the remote value at
 * once or waits until the plugins are ready. Deinitialize drops the subscriptions.
 */
#include "framework/core/remote_config_handler.h"

#include "framework/config/config.h"
#include "framework/config/config_tools.h"
#include "framework/core/core.h"
#include "framework/core/plugins_service.h"

namespace Halvory::Initialization {

void PluginsRemoteConfigHandler::Initialize(std::function<void()> configDownloaded) {
  coreDiffKey = Core::Config().GetDeserializedPropertyTree<PluginsRemoteHandlerConfig>()->coreDiffKey;
  if (!coreDiffKey.empty())
    Core::InitializationSucceeded().Add(this, &PluginsRemoteConfigHandler::HandleCoreInitialized);
  // Called without waiting for a download: the patch is applied only after the core has started.
  if (configDownloaded) configDownloaded();
}

void PluginsRemoteConfigHandler::Deinitialize(std::function<void()> done) {
  Core::InitializationSucceeded().Remove(this);
  if (IPluginsService* plugins = Core::Plugins()) {
    plugins->PluginsInitialized.Remove(this);
    plugins->RemoteConfigDownloaded.Remove(this);
  }
  if (done) done();
}

void PluginsRemoteConfigHandler::HandleCoreInitialized() {
  IPluginsService* plugins = Core::Plugins();
  if (!plugins) return;
  if (plugins->ArePluginsInitialized()) return FollowRemoteConfig();
  plugins->PluginsInitialized.Add(this, &PluginsRemoteConfigHandler::FollowRemoteConfig);
}

void PluginsRemoteConfigHandler::FollowRemoteConfig() {
  Core::Plugins()->PluginsInitialized.Remove(this);
  Core::Plugins()->RemoteConfigDownloaded.Add(this, &PluginsRemoteConfigHandler::ApplyRemotePatch);
  // The value may have arrived before the subscription above, so it is read once right away.
  ApplyRemotePatch();
}

void PluginsRemoteConfigHandler::ApplyRemotePatch() {
  const std::string patch = Core::Plugins()->GetRemoteConfigString(coreDiffKey);
  if (!patch.empty()) Config::ConfigTools::ApplyPatch(patch, true);
}

}  // namespace Halvory::Initialization
