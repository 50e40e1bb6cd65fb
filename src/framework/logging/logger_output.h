#pragma once

#include <string>
#include <vector>

#include "framework/logging/log.h"

namespace Halvory {
class Type;
}

namespace Halvory::Serialization::Json {
class FieldTable;
}

namespace Halvory::FilteredLogger {

/// Somewhere that messages go. Called from any thread.
class ILoggerOutput {
 public:
  virtual ~ILoggerOutput() = default;
  virtual void Log(const std::string& message, unsigned priority, Severity severity,
                   const engine::SceneObject* context) = 0;
};

/// The filter for the messages of one namespace, class or function.
struct CategoryConfig {
  static constexpr Severity EvaluateSeverityFilter(bool info, bool warning, bool error) {
    return static_cast<Severity>(info | warning << 1 | error << 2);
  }

  void DescribeFields(Serialization::Json::FieldTable& fields);

  /// Dotted, as in "Halvory.Config.ConfigTools".
  std::string category;
  Severity logTypeFilter = EverySeverity;
  unsigned minimumPriority = 0;
};

/// One output with its filters.
class ILoggerOutputConfig {
 public:
  virtual ~ILoggerOutputConfig() = default;
  virtual std::vector<CategoryConfig> Categories() const = 0;
  virtual Severity TypeFilter() const = 0;
  /// A registered `ILoggerOutput`. Without one the messages are dropped.
  virtual const Type* OutputProviderType() const = 0;
  virtual bool DisableBuiltInOutput() const = 0;
};

/// The output that is there from the start: everything, to the engine's console.
class DefaultOutputConfig : public ILoggerOutputConfig {
 public:
  std::vector<CategoryConfig> Categories() const override { return {}; }
  Severity TypeFilter() const override { return EverySeverity; }
  const Type* OutputProviderType() const override;
  bool DisableBuiltInOutput() const override { return false; }
};

namespace Output {

/// Writes to the engine's log, at the message's severity.
class EngineConsoleOutput : public ILoggerOutput {
 public:
  void Log(const std::string& message, unsigned priority, Severity severity,
           const engine::SceneObject* context) override;
};

/// Writes one line to standard output.
class ConsoleOutput : public ILoggerOutput {
 public:
  void Log(const std::string& message, unsigned priority, Severity severity,
           const engine::SceneObject* context) override;
};

}  // namespace Output
}  // namespace Halvory::FilteredLogger
