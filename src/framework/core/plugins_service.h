#pragma once

#include <string>

#include "engine/scene/event.h"

namespace Halvory {

/// Remote configuration and tracking for the framework itself. An optional service: the game ships none.
class IPluginsService {
 public:
  virtual ~IPluginsService() = default;
  virtual bool ArePluginsInitialized() const = 0;
  virtual std::string GetRemoteConfigString(const std::string& key) const = 0;
  virtual void LogEvent(const std::string& name) = 0;

  engine::Event<> PluginsInitialized;
  engine::Event<> RemoteConfigDownloaded;
};

}  // namespace Halvory
