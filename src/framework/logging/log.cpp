/*
 * Forwards the static logging interface to one Logger for the whole process, created on first use.
 * The caller's function signature goes along as text for the logger to derive categories from, and
 * the function that builds the message is handed on uncalled.
 */
#include "framework/logging/log.h"

#include "framework/logging/logger.h"

namespace Halvory {
namespace {

// C++ initializes a local static only once even when several threads arrive together, so the first
// messages may come from any thread.
FilteredLogger::Logger& TheLogger() {
  // Never destroyed: workers and destructors may still log while the process exits.
  static auto* logger = new FilteredLogger::Logger;
  return *logger;
}

}  // namespace

bool Log::CanDisplayLog(Severity severity, unsigned priority, const FilteredLogger::ILoggerOutputConfig* config,
                        Caller caller) {
  return TheLogger().CanDisplayLog(severity, priority, config, caller.function_name());
}

void Log::AddConfig(std::shared_ptr<const FilteredLogger::ILoggerOutputConfig> config) {
  TheLogger().AddConfig(std::move(config));
}

void Log::RemoveConfig(const FilteredLogger::ILoggerOutputConfig& config) { TheLogger().RemoveConfig(config); }

bool Log::AutogenerateCategories() { return TheLogger().autogenerateCategories; }

void Log::SetAutogenerateCategories(bool autogenerate) { TheLogger().autogenerateCategories = autogenerate; }

void Log::Write(Severity severity, const LogOptions& options, const Caller& caller,
                const std::function<std::string()>& buildText) {
  TheLogger().Write(severity, options, caller.function_name(), buildText);
}

}  // namespace Halvory
