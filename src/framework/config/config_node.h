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
  /// Whether the node's values may be edited in a shared spreadsheet.
  virtual bool SupportsGoogleSheets() const { return false; }
  virtual void DescribeFields(FieldTable& fields) = 0;

  /// Runs after the fields have been filled or patched.
  virtual void OnDeserialization() {}
  virtual bool IsValid() const { return true; }
  /// Repairs the fields; true when it changed any.
  virtual bool Validate() { return false; }

  bool WantsExternalUpdates() const override { return true; }
};

}  // namespace Halvory::Config
