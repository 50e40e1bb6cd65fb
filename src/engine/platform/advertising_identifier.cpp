/*
 * Posts the device's identifier to the main thread, with an empty error. Capturing the device by
 * reference works because it is a static object.
 */
#include "engine/platform/advertising_identifier.h"

#include "engine/platform/device.h"
#include "engine/support/main_thread.h"

namespace engine {

bool RequestAdvertisingIdentifier(AdvertisingIdentifierCallback callback) {
  const Device& device = Device::Current();
  if (device.advertisingId.empty()) return false;
  MainThread::Post(
      [&device, callback = std::move(callback)] { callback(device.advertisingId, device.adTrackingEnabled, {}); });
  return true;
}

}  // namespace engine
