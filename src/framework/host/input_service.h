/*
 * Offers the interface's event system through an abstract service, with a configuration switch
 * that is read once, at initialization.
 */
#pragma once

#include <string>

#include "engine/ui/event_system.h"
#include "framework/config/config_node.h"
#include "framework/core/core_service.h"

namespace Halvory::Input {

class InputConfig : public Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "inputConfig";
  std::string Key() const override { return ConfigKey; }
  void DescribeFields(FieldTable& fields) override { fields.Add("createEventSystem", createEventSystem); }

  bool createEventSystem = true;
};

class IInputService {
 public:
  virtual ~IInputService() = default;
  /// None when the configuration asked for none.
  virtual engine::ui::EventSystem* EventSystem() const = 0;
};

/// Keeps the interface's event system for the whole run.
class InputService : public CoreService, public IInputService {
 public:
  // Also null before initialization and after shutdown, so callers should ask again instead of
  // keeping the pointer.
  engine::ui::EventSystem* EventSystem() const override { return eventSystem; }

 private:
  void OnInitialize() override;
  void OnDeinitialize() override;

  // Refers to a component of a scene object; destroying that object is what ends it.
  engine::Ref<engine::ui::EventSystem> eventSystem;
};

}  // namespace Halvory::Input
