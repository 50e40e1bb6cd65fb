/*
 * Mirrors the notification channels and the schedule in a JSON file. Each change updates the
 * members first and then calls Store, which rewrites the whole file if its text has changed.
 * Nothing is read back, so the first successful write of a run replaces what an earlier run left.
 */
#include "desktop/plugins/notification_file.h"

#include <nlohmann/json.hpp>

#include "engine/data/files.h"
#include "engine/support/console.h"

namespace desktop {

void NotificationFile::RegisterChannel(const engine::NotificationChannel& channel) {
  // A channel registered again under the same id replaces the earlier one, whereas Schedule adds
  // an entry each time, even an equal one.
  channels[channel.id] = channel;
  Store();
}

void NotificationFile::Schedule(const engine::Notification& notification, const std::string& channelId) {
  schedule.emplace_back(notification, channelId);
  Store();
}

void NotificationFile::CancelAll() {
  schedule.clear();
  Store();
}

void NotificationFile::Store() {
  using Json = nlohmann::ordered_json;
  Json file = {{"channels", Json::array()}, {"scheduled", Json::array()}};
  for (const auto& [id, channel] : channels) {
    file["channels"].push_back({{"id", id},
                                {"name", channel.name},
                                {"description", channel.description},
                                {"importance", channel.importance},
                                {"lockScreenVisibility", channel.lockScreenVisibility},
                                {"bypassDoNotDisturb", channel.bypassDoNotDisturb},
                                {"showBadge", channel.showBadge},
                                {"lights", channel.lights},
                                {"vibration", channel.vibration}});
  }
  for (const auto& [notification, channelId] : schedule) {
    file["scheduled"].push_back({{"channel", channelId},
                                 {"title", notification.title},
                                 {"text", notification.text},
                                 {"smallIcon", notification.smallIcon},
                                 {"fireTime", notification.fireTime}});
  }

  // Every start of the scene cancels again; that must not cost a write. What could not be written is tried again the
  // next time, and a failing disk is reported once.
  const std::string text = file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  // Equal contents must give equal text for this to work: the map sorts channels by id, and the
  // ordered JSON keeps the keys as written. The stored text starts empty, so the first call always
  // gets past this.
  if (text == stored) return;
  if (engine::ReplaceFile(path, text)) {
    stored = text;
    failing = false;
  } else if (!std::exchange(failing, true)) {
    engine::Console::Warning("Cannot write " + path);
  }
}

}  // namespace desktop
