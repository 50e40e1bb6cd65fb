#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/logging/log.h"

namespace Halvory::CrossPromo {

/// One message that a web-view plugin sends about a creative: its method, the line that it is logged with, and what
/// the controller is told.
template <class Controller>
struct NativeCallback {
  std::string_view method;
  const char* line;
  void (*forward)(Controller& controller, const std::string& creativeId);
};

/// Logs the message that is one of these and passes it on, unless no controller is attached.
template <class Controller>
void DispatchNativeCallback(std::span<const NativeCallback<Controller>> callbacks, std::string_view method,
                            const std::string& creativeId, Controller* controller) {
  for (const NativeCallback<Controller>& callback : callbacks) {
    if (callback.method != method) continue;
    Log::InfoFormat(callback.line, creativeId);
    if (controller) callback.forward(*controller, creativeId);
    return;
  }
}

}  // namespace Halvory::CrossPromo
