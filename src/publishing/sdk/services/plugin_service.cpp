/*
 * Runs the shared life cycle of the plugin services. Initialize announces the start, lets the
 * subclass start its plugin, marks the service and only then calls OnStarted. Deinitialize
 * announces the stop before the plugin is stopped.
 */
#include "publishing/sdk/services/plugin_service.h"

#include "engine/data/json_object.h"
#include "publishing/sdk/log.h"

namespace TRSDK {

using Tarvel::Quickfire::Utils::Log;

void PluginService::Initialize() {
  LogCall("Initialize");
  if (isInitialized) {
    // A second Initialize only warns; it raises no event and leaves the plugin alone.
    return Log::WarningFormat("Cannot initialize service of type '{0}'. It's already initialized.", typeName);
  }
  WillInitialize.Raise();
  StartPlugin();
  MarkInitialized();
  OnStarted();
}

void PluginService::Deinitialize() {
  LogCall("Deinitialize");
  if (isInitialized) {
    WillDeinitialize.Raise();
    StopPlugin();
  } else {
    Log::WarningFormat("Cannot deinitialize service of type '{0}'. It is not initialized.", typeName);
  }
  // Reached on both branches, so Deinitialized is raised even for a service that wasn't
  // initialized.
  MarkDeinitialized();
}

void PluginService::MarkInitialized() {
  isInitialized = true;
  InitializationSucceeded.Raise();
}

void PluginService::MarkDeinitialized() {
  isInitialized = false;
  Deinitialized.Raise();
}

void PluginService::LogCall(std::string_view operation) const { Log::InfoFormat("{0}::{1}", typeName, operation); }

Halvory::Native::MessageData PluginService::ReadMembers(const engine::JsonObject& object, std::string_view logFormat) {
  Halvory::Native::MessageData data;
  for (const auto& member : object.Members()) {
    // Should a name come twice, the later text stays.
    data[member.name] = member.text;
    Log::InfoFormat(logFormat, member.name, member.text);
  }
  return data;
}

}  // namespace TRSDK
