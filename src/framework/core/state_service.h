#pragma once

#include <functional>
#include <string>

namespace Halvory::States {

/// The application's state machine. An optional service: the game ships none.
class IStateService {
 public:
  virtual ~IStateService() = default;
  /// Called once every service has started.
  virtual void Start() = 0;
  /// Called before any service stops.
  virtual void ShutDown(std::function<void()> done) = 0;
  virtual void RequestBack() = 0;
  /// The callback may be empty.
  virtual void EnterState(const std::string& key, bool withTransition, std::function<void(bool)> done) = 0;
  virtual void LeaveState(const std::string& key, bool withTransition, std::function<void(bool)> done) = 0;
};

}  // namespace Halvory::States
