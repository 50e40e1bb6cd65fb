#pragma once

#include <string>

namespace engine {

/// How the device's plugins talk back to the game.
class Messages {
 public:
  /// From any thread. At the start of the next frame the components of the active object of that name get
  /// OnNativeMessage; without such an object the message is dropped with a warning.
  static void Post(std::string objectName, std::string method, std::string text);
};

}  // namespace engine
