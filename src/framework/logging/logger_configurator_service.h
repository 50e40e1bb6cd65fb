#pragma once

#include <memory>

#include "framework/core/core_service.h"

namespace Halvory::FilteredLoggerConfigurator {

class LoggerConfiguratorConfigNode;

class ILoggerConfiguratorService {
 public:
  virtual ~ILoggerConfiguratorService() = default;
};

/// Gives the log the output and the filters of the "logger" node, again after every patch of it.
class LoggerConfiguratorService : public AsyncCoreService, public ILoggerConfiguratorService {
 private:
  void OnInitialize(std::function<void(bool)> done) override;
  void OnDeinitialize(std::function<void()> done) override;
  void Apply();
  void Withdraw();

  std::shared_ptr<LoggerConfiguratorConfigNode> node;
};

}  // namespace Halvory::FilteredLoggerConfigurator
