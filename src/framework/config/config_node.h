#pragma once

#include <string>

#include "engine/scene/event.h"
#include "framework/json/json.h"

namespace Halvory::Config {

/// The typed settings of one feature, filled from a sub-tree of the configuration by
/// `Config::GetDeserializedPropertyTree`. What the sub-tree leaves out keeps the value that the class gives it.
class ConfigNode {
 public:
  ConfigNode() = default;
  ConfigNode(const ConfigNode&) = delete;
  virtual ~ConfigNode() = default;

  /// The key of the node's sub-tree. By custom also the class's constant `ConfigKey`.
  virtual std::string Key() const = 0;
  virtual void DescribeFields(FieldTable& fields) = 0;

  /// Runs after the fields have been filled or patched.
  virtual void OnDeserialization() {}
  virtual bool IsValid() const { return true; }
  /// Repairs the fields; true when it changed any.
  virtual bool Validate() { return false; }

  /// Whether `UpdatedExternally` is raised for this node.
  virtual bool WantsExternalUpdates() const { return true; }
  virtual void OnContentExternallyUpdated() { UpdatedExternally.Raise(); }

  /// A patch has changed the fields.
  engine::Event<> UpdatedExternally;
};

}  // namespace Halvory::Config
