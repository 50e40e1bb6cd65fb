#pragma once

#include <string>
#include <vector>

#include "framework/config/config_node.h"
#include "framework/logging/logger_output.h"

namespace Halvory::FilteredLoggerConfigurator {

/// Where the messages of one kind of build go, and which of them.
struct BuildFilterSettings {
  static constexpr std::string_view EngineConsoleOutputName = "Halvory.FilteredLogger.Output.EngineConsoleOutput";

  void DescribeFields(FieldTable& fields);

  std::string outputType{EngineConsoleOutputName};
  Severity typeFilter = EverySeverity;
  bool autogenerateCategories = true;
};

struct CategoryGroup {
  void DescribeFields(FieldTable& fields);

  std::string name = "New Group";
  std::vector<FilteredLogger::CategoryConfig> categories = {};
  bool disableNameChanges = false;
  bool disableCategoriesChanges = false;
};

/// The configured output, which takes the place of the built-in one.
class LoggerConfiguratorConfigNode : public Config::ConfigNode, public FilteredLogger::ILoggerOutputConfig {
 public:
  static constexpr const char* ConfigKey = "logger";
  std::string Key() const override { return ConfigKey; }
  void DescribeFields(FieldTable& fields) override;
  void OnDeserialization() override { Validate(); }
  /// Brings an output name that older nodes stored without its first part up to date.
  bool Validate() override;

  std::vector<FilteredLogger::CategoryConfig> Categories() const override;
  Severity TypeFilter() const override { return CurrentSettings().typeFilter; }
  const Type* OutputProviderType() const override;
  bool DisableBuiltInOutput() const override { return true; }

  const BuildFilterSettings& CurrentSettings() const { return releaseBuildFilterSettings; }

  BuildFilterSettings releaseBuildFilterSettings;
  BuildFilterSettings devBuildFilterSettings;
  BuildFilterSettings editorFilterSettings;
  CategoryGroup predefinedCategories{.name = "Predefined Categories"};
  std::vector<FilteredLogger::CategoryConfig> customCategories;
  std::vector<CategoryGroup> groupedCategories;
};

}  // namespace Halvory::FilteredLoggerConfigurator
