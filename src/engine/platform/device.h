#pragma once

#include <string>

namespace engine {

/// Facts about the device and this installation. The host fills them in before the first frame; after that only
/// `networkReachable` and `keepScreenAwake` change.
struct Device {
  static Device& Current();

  /// A folder that the application may write to and that outlasts it.
  std::string dataPath;
  std::string applicationId = "org.example.hangtime";
  std::string operatingSystem = "Linux";
  std::string model = "Desktop";
  int systemMemoryMB = 4096;
  /// The English name of the device's language, such as "German".
  std::string language = "English";
  /// Language and region, such as "de_DE".
  std::string locale = "en_US";
  /// Empty when there is none.
  std::string advertisingId;
  /// False when the player has limited the use of the identifier.
  bool adTrackingEnabled = true;
  /// Where the publisher's servers are, ending in a slash, when the host was told. It wins over configured addresses.
  std::string servicesAddress;
  bool networkReachable = true;
  /// The game sets this; false leaves sleeping to the system.
  bool keepScreenAwake = false;
};

inline Device& Device::Current() {
  static Device device;
  return device;
}

}  // namespace engine
