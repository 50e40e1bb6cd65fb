#pragma once

#include <functional>
#include <string>

namespace engine {

using AdvertisingIdentifierCallback =
    std::function<void(const std::string& identifier, bool trackingEnabled, const std::string& error)>;

/// The callback comes in a later frame. False, and no callback, when the device has no identifier.
bool RequestAdvertisingIdentifier(AdvertisingIdentifierCallback callback);

}  // namespace engine
