#pragma once

#include <exception>

#include "engine/scene/event.h"
#include "framework/utility/errors.h"

namespace Halvory {

class PropertyTree;

/// How the framework reports misuse: by throwing or by logging, as "diagnostics/throwExceptions" says.
/// Until the start-up has read that switch it only logs. Main thread only.
class Exceptions {
 public:
  /// Follows the switch in the "diagnostics" sub-tree from now on. Without one, errors are thrown.
  static void Initialize(const PropertyTree* diagnostics);
  static void Deinitialize();

  /// Throws the error, or logs it and returns, so the caller must be able to go on.
  template <class Error>
  static void Throw(const Error& error) {
    if (ThrowsExceptions()) throw error;
    LogInstead(error);
  }

  /// Raised for each error that is logged instead of thrown.
  static engine::Event<const std::exception&>& WouldThrow();

 private:
  static bool ThrowsExceptions();
  static void LogInstead(const std::exception& error);
};

}  // namespace Halvory
