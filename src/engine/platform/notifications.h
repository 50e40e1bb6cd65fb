#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// A group of notifications that the player can switch off as one.
struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
  enum class Visibility { Secret = -1, Private = 0, Public = 1 };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  Visibility lockScreenVisibility = Visibility::Private;
  bool bypassDoNotDisturb = false;
  bool showBadge = false;
  bool lights = false;
  bool vibration = false;
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  int64_t fireTime = 0;  ///< Unix seconds
};

/// The device's local notifications, which outlive the process.
class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
  /// Removes the application's scheduled notifications and those on display.
  virtual void CancelAll() = 0;
};

}  // namespace engine
