/*
 * Declares the in-app messaging service, which keeps the data of the last parsed message and
 * passes the application's calls to the plugin. The public setters and TriggerEvent share Send,
 * and the two receiving methods share Receive and differ only in the event they raise.
 */
#pragma once

#include "publishing/sdk/services/plugin_service.h"

namespace TRSDK::FirebaseInAppMessaging::Android {

/// In-app messages. On a device without the usual store services it starts, but does nothing.
class AndroidFirebaseInAppMessagingService : public PluginService,
                                             public Halvory::Native::IFirebaseInAppMessagingService {
 public:
  AndroidFirebaseInAppMessagingService();

  bool HasData() const override { return !customData.empty(); }
  const Halvory::Native::MessageData& GetData() const override;
  void TriggerEvent(const std::string& name) override { Send("triggerEvent", name); }
  void SetMessagesSuppressed(bool suppressed) override { Send("setMessagesSuppressed", suppressed); }
  void SetAutomaticDataCollectionEnabled(bool enabled) override { Send("setAutomaticDataCollectionEnabled", enabled); }

  void OnMessageReceived(const std::string& json) { Receive(json, MessageReceived); }
  void OnMessageReceivedAfterClicked(const std::string& json) { Receive(json, MessageReceivedAfterClicked); }

 private:
  void StartPlugin() override;
  void StopPlugin() override;

  // Const because it changes no member: the plugin class is looked up for the call.
  void Send(const char* method, const engine::NativeValue& argument) const;
  void Receive(const std::string& json, const engine::Event<>& announcement);

  // Replaced whole by a parsed message, never merged. Stopping the service doesn't clear it.
  Halvory::Native::MessageData customData;
};

}  // namespace TRSDK::FirebaseInAppMessaging::Android
