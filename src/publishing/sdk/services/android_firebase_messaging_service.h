#pragma once

#include <set>

#include "publishing/sdk/services/plugin_service.h"

namespace TRSDK::FirebaseMessaging::Android {

/// Push messages, whether they arrive while the application runs or are what launched it.
class AndroidFirebaseMessagingService : public PluginService, public Halvory::Native::IFirebaseMessagingService {
 public:
  AndroidFirebaseMessagingService();

  bool HasData() const override { return !notificationData.empty(); }
  const std::optional<std::string>& PushToken() const override { return pushToken; }
  const Halvory::Native::MessageData& GetData() const override;
  void ClearNotifications() override;

  void OnMessageReceived(const std::string& json);
  void OnTokenFetchSucceeded(const std::string& token);
  void OnTokenFetchFailed();
  /// Takes up the message that launched the application; each is announced once in a process.
  void ProcessIntentExtras();

 private:
  void StartPlugin() override;
  void OnStarted() override;
  void StopPlugin() override;

  std::optional<std::string> pushToken;
  Halvory::Native::MessageData notificationData;
  std::set<std::string> processedNotifications;
};

}  // namespace TRSDK::FirebaseMessaging::Android
