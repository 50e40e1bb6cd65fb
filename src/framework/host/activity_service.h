#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/config/config_node.h"
#include "framework/core/core_service.h"
#include "framework/utility/semaphore.h"

namespace Halvory {

class ActivityConfig : public Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "activityConfig";
  std::string Key() const override { return ConfigKey; }
  void DescribeFields(FieldTable& fields) override { fields.Add("activityStateKey", activityStateKey); }

  /// The state that stands for the activity.
  std::string activityStateKey = "activity";
};

/// A mode in which the application is busy. Entries are counted, and it lasts until each has had its exit.
class IActivityService {
 public:
  using Callback = std::function<void(bool success)>;

  virtual ~IActivityService() = default;
  virtual bool IsEntered() const = 0;
  virtual void Enter(bool withTransition = true, Callback callback = {}) = 0;
  virtual void Exit(bool withTransition = true, Callback callback = {}) = 0;
};

/// Counts the entries, and switches the state machine with the first and the last where there is one.
class ActivityService : public AsyncCoreService, public IActivityService {
 public:
  bool IsEntered() const override { return entered.IsLocked(); }
  void Enter(bool withTransition = true, Callback callback = {}) override;
  void Exit(bool withTransition = true, Callback callback = {}) override;

 private:
  void OnInitialize(std::function<void(bool)> done) override;
  void OnDeinitialize(std::function<void()> done) override { done(); }

  std::shared_ptr<ActivityConfig> config;
  Semaphore entered;
};

}  // namespace Halvory
