/*
 * Maps the logger settings to named fields and answers the log's queries from them. Validate
 * rewrites outdated output names in place, and the header also runs it after deserialization, so
 * OutputProviderType then looks up the repaired name. Categories and the output type are worked
 * out anew on each call.
 */
#include "framework/logging/logger_configurator_config_node.h"

namespace Halvory::FilteredLoggerConfigurator {

void BuildFilterSettings::DescribeFields(FieldTable& fields) {
  fields.Add("outputType", outputType);
  fields.Add("typeFilter", typeFilter);
  fields.Add("autogenerateCategories", autogenerateCategories);
}

void CategoryGroup::DescribeFields(FieldTable& fields) {
  fields.Add("disableNameChanges", disableNameChanges);
  fields.Add("disableCategoriesChanges", disableCategoriesChanges);
  fields.Add("name", name);
  fields.Add("categories", categories);
}

void LoggerConfiguratorConfigNode::DescribeFields(FieldTable& fields) {
  fields.Add("releaseBuildFilterSettings", releaseBuildFilterSettings);
  fields.Add("devBuildFilterSettings", devBuildFilterSettings);
  fields.Add("editorFilterSettings", editorFilterSettings);
  fields.Add("predefinedCategories", predefinedCategories);
  fields.Add("customCategories", customCategories);
  fields.Add("groupedCategories", groupedCategories);
}

bool LoggerConfiguratorConfigNode::Validate() {
  bool changed = false;
  // Pointers, so that the repair reaches the node's own members and not copies of them.
  for (BuildFilterSettings* settings : {&releaseBuildFilterSettings, &devBuildFilterSettings, &editorFilterSettings}) {
    // A stored "FilteredLogger.Output.EngineConsoleOutput" matches once prefixed. A full name
    // would start with "Halvory.Halvory." and does not, so a second run changes nothing and
    // returns false.
    if ("Halvory." + settings->outputType != BuildFilterSettings::EngineConsoleOutputName) continue;
    settings->outputType = BuildFilterSettings::EngineConsoleOutputName;
    changed = true;
  }
  return changed;
}

// Copies into a new list in a fixed order: predefined, custom, then group by group. Duplicates
// stay.
std::vector<FilteredLogger::CategoryConfig> LoggerConfiguratorConfigNode::Categories() const {
  auto all = predefinedCategories.categories;
  all.insert(all.end(), customCategories.begin(), customCategories.end());
  for (const CategoryGroup& group : groupedCategories)
    all.insert(all.end(), group.categories.begin(), group.categories.end());
  return all;
}

const Type* LoggerConfiguratorConfigNode::OutputProviderType() const {
  return Utility::ReflectionUtility::GetTypeIncludingFormerNames(CurrentSettings().outputType);
}

}  // namespace Halvory::FilteredLoggerConfigurator
