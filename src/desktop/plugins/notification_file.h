#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/notifications.h"

namespace desktop {

/// Keeps the channels and the schedule in notifications.json in the data folder. Nothing on this machine displays them.
class NotificationFile : public engine::Notifications {
 public:
  explicit NotificationFile(const std::string& dataFolder) : path(dataFolder + "/notifications.json") {}

  void RegisterChannel(const engine::NotificationChannel& channel) override;
  void Schedule(const engine::Notification& notification, const std::string& channelId) override;
  void CancelAll() override;

 private:
  void Store();

  std::string path;
  std::string stored;
  bool failing = false;
  std::map<std::string, engine::NotificationChannel> channels;
  std::vector<std::pair<engine::Notification, std::string>> schedule;
};

}  // namespace desktop
