#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/logging/logger_output.h"

namespace Halvory::FilteredLogger {

/// Routes each message to every output whose filters pass. `caller` is the signature of the function that logs.
class Logger {
 public:
  Logger();

  void Write(Severity severity, const LogOptions& options, std::string_view caller,
             const std::function<std::string()>& buildText) const;
  bool CanDisplayLog(Severity severity, unsigned priority, const ILoggerOutputConfig* config,
                     std::string_view caller) const;

  /// Main thread only.
  void AddConfig(std::shared_ptr<const ILoggerOutputConfig> config);
  void RemoveConfig(const ILoggerOutputConfig& config);

  /// The first configuration that disables the built-in output, or else the built-in one.
  const ILoggerOutputConfig& DefaultOutputConfiguration() const;

  /// For a function C::M in namespace A::B: "A", "A.B", "A.B.C" and "A.B.C.M".
  static std::vector<std::string> GenerateCategories(std::string_view caller);

  std::atomic<bool> autogenerateCategories = true;

 private:
  /// A configuration as it was when it was added, so that other threads never read one that is being patched.
  struct Route {
    std::shared_ptr<const ILoggerOutputConfig> config;
    std::shared_ptr<ILoggerOutput> output;
    const Type* outputType = nullptr;
    Severity typeFilter = EverySeverity;
    /// Deepest first.
    std::vector<CategoryConfig> categories;
    bool disablesBuiltIn = false;
  };
  using Routes = std::vector<Route>;

  /// A message on its way through the filters; its categories are worked out when the first filter needs them.
  struct Message {
    Severity severity;
    unsigned priority;
    std::string_view caller;
    std::optional<std::vector<std::string>> categories = {};
  };

  static Route Describe(const ILoggerOutputConfig& config);
  bool Accepts(const Route& route, Message& message) const;
  std::shared_ptr<const Routes> CurrentRoutes() const;
  void Install(Routes changed);

  Route builtIn;
  mutable std::mutex routesLock;
  std::shared_ptr<const Routes> routes;
};

}  // namespace Halvory::FilteredLogger
