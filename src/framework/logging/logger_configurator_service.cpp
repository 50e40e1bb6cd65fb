/*
 * Registers the deserialized logger node with the log at start, exchanges it after each external
 * update, and takes it out at the end.
 */
#include "framework/logging/logger_configurator_service.h"

#include "framework/config/config.h"
#include "framework/core/core.h"
#include "framework/logging/logger_configurator_config_node.h"

namespace Halvory::FilteredLoggerConfigurator {

void LoggerConfiguratorService::OnInitialize(std::function<void(bool)> done) {
  Apply();
  done(true);
}

void LoggerConfiguratorService::OnDeinitialize(std::function<void()> done) {
  Withdraw();
  // Withdraw does not touch this switch, which Apply may have turned off.
  Log::SetAutogenerateCategories(true);
  done();
}

void LoggerConfiguratorService::Apply() {
  node = Core::Config().GetDeserializedPropertyTree<LoggerConfiguratorConfigNode>();
  node->UpdatedExternally.Add(this, [this] {
    Withdraw();
    Apply();
  });
  Log::SetAutogenerateCategories(node->CurrentSettings().autogenerateCategories);
  Log::AddConfig(node);
}

// Runs before Apply replaces `node`, because the subscription and the registration belong to the
// old one. Needs an earlier Apply, as it dereferences `node`.
void LoggerConfiguratorService::Withdraw() {
  node->UpdatedExternally.Remove(this);
  Log::RemoveConfig(*node);
}

}  // namespace Halvory::FilteredLoggerConfigurator
