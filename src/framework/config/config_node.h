#pragma once

#include <string>

#include "framework/config/external_updates.h"
#include "framework/json/json.h"

namespace Halvory::Config {

/// The typed settings of one feature, filled from a sub-tree of the configuration by
/// `Config::GetDeserializedPropertyTree`. What the sub-tree leaves out keeps the value that the class gives it.
class ConfigNode : public IExternalUpdateNotifier, public IExternalUpdateController {
 public:
  ConfigNode() = default;
  ConfigNode(const ConfigNode&) = delete;

  /// The key of the node's sub-tree. By custom also the class's constant `ConfigKey`.
  virtual std::string Key() const = 0;
  virtual void DescribeFields(FieldTable& fields) = 0;

  /// Whether the configuration may hand the same object to every reader of its sub-tree.
  virtual bool SupportsCache() const { return true; }
  /// Whether the node's values can also be kept in a shared spreadsheet by the designers' tools.
  virtual bool SupportsGoogleSheets() const { return false; }

  /// Runs before the fields are written out.
  virtual void OnWillSerialize() {}
  /// Runs after the fields have been filled or patched.
  virtual void OnDeserialization() {}
  virtual bool IsValid() const { return true; }
  /// Repairs the fields; true when it changed any.
  virtual bool Validate() { return false; }
  /// Runs after a patch has changed the configuration that the node was read from, whichever part it changed.
  virtual void OnOwnerContainerUpdated() {}

  bool WantsExternalUpdates() const override { return true; }
};

}  // namespace Halvory::Config
