/*
 * Holds the fields of a category filter and the two outputs that print messages. Both outputs
 * ignore the priority and do no filtering by category themselves.
 */
#include "framework/logging/logger_output.h"

#include <cstdio>

#include "engine/scene/scene_object.h"
#include "engine/support/console.h"
#include "framework/json/json.h"

namespace Halvory::FilteredLogger {

void CategoryConfig::DescribeFields(FieldTable& fields) {
  fields.Add("category", category);
  fields.Add("logTypeFilter", logTypeFilter);
  fields.Add("minimumPriority", minimumPriority);
}

const Type* DefaultOutputConfig::OutputProviderType() const {
  return Utility::ReflectionUtility::GetType<Output::EngineConsoleOutput>();
}

void Output::EngineConsoleOutput::Log(const std::string& message, unsigned, Severity severity,
                                      const engine::SceneObject* context) {
  // "Saved" with an object named "Player" becomes "Saved (on Player)"; a null context leaves the
  // message as it is.
  const std::string line = context ? message + " (on " + context->Name() + ")" : message;
  // Compared for equality, not as bits: None or a combination such as Info | Error prints nothing.
  if (severity == Severity::Info) engine::Console::Info(line);
  if (severity == Severity::Warning) engine::Console::Warning(line);
  if (severity == Severity::Error) engine::Console::Error(line);
}

// Leaves the context out of the line; `puts` adds the line break.
void Output::ConsoleOutput::Log(const std::string& message, unsigned, Severity severity, const engine::SceneObject*) {
  if (severity == Severity::Info || severity == Severity::Warning || severity == Severity::Error) {
    std::puts(message.c_str());
  }
}

}  // namespace Halvory::FilteredLogger
