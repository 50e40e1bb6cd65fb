#pragma once

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/scene/event.h"

/// The framework services over the publisher's native plugins. Found with Core::GetService, which may give none.
namespace Halvory::Native {

using MessageData = std::map<std::string, std::string>;

/// Push messages, and the token that addresses them to this install.
class IFirebaseMessagingService {
 public:
  virtual ~IFirebaseMessagingService() = default;

  engine::Event<> MessageReceived;
  engine::Event<const std::string&> TokenReceived;

  virtual bool HasData() const = 0;
  virtual const std::optional<std::string>& PushToken() const = 0;
  /// What the last message carried.
  virtual const MessageData& GetData() const = 0;
  virtual void ClearNotifications() = 0;
};

/// Messages shown inside the application.
class IFirebaseInAppMessagingService {
 public:
  virtual ~IFirebaseInAppMessagingService() = default;

  engine::Event<> MessageReceived;
  engine::Event<> MessageReceivedAfterClicked;

  virtual bool HasData() const = 0;
  /// What the last message carried.
  virtual const MessageData& GetData() const = 0;
  virtual void TriggerEvent(const std::string& name) = 0;
  virtual void SetMessagesSuppressed(bool suppressed) = 0;
  virtual void SetAutomaticDataCollectionEnabled(bool enabled) = 0;
};

/// Crash reports and what is attached to them.
class IFirebaseCrashlyticsService {
 public:
  using KeyValue = std::variant<std::string, int, float, bool>;

  virtual ~IFirebaseCrashlyticsService() = default;
  virtual void SetCustomKey(const std::string& key, const KeyValue& value) = 0;
  virtual void LogMessage(const std::string& message) = 0;
  virtual void SetUserId(const std::string& identifier) = 0;
  virtual void LogException(const std::exception& exception) = 0;
  virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
  /// Has the plugin report a test crash.
  virtual void CrashlyticsCrash() = 0;
};

}  // namespace Halvory::Native
