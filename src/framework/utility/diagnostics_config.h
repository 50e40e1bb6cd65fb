#pragma once

#include "framework/config/config_node.h"

namespace Halvory {

/// The typed view of the switch that `Exceptions` follows.
class DiagnosticsConfig : public Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "diagnostics";
  std::string Key() const override { return ConfigKey; }
  void DescribeFields(FieldTable& fields) override { fields.Add("throwExceptions", throwExceptions); }

  bool throwExceptions = true;
};

}  // namespace Halvory
