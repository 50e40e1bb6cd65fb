#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/logging/severity.h"
#include "framework/utility/format.h"

namespace engine {
class SceneObject;
}

namespace Halvory {

namespace FilteredLogger {
class ILoggerOutputConfig;
}

/// What a message may carry besides its text.
struct LogOptions {
  unsigned priority = 0;
  /// The scene object that the message is about.
  const engine::SceneObject* context = nullptr;
};

/// A composite format, with the place in the code that gave it.
struct LogFormat {
  template <class Text>
  requires std::is_convertible_v<const Text&, std::string_view> LogFormat(
      const Text& text, std::source_location caller = std::source_location::current())
      : text(text), caller(caller) {}

  std::string_view text;
  std::source_location caller;
};

/// Writes messages through the configured outputs, from any thread. A message's categories are the namespace, class and
/// function that wrote it. Its text is only put together when an output accepts it.
class Log {
  using Caller = std::source_location;

 public:
  /// The message is anything that `ToText` takes, or a function that returns the text.
  template <class Message>
  static void Info(const Message& message, LogOptions options = {}, Caller caller = Caller::current()) {
    Write(Severity::Info, options, caller, [&] { return TextOf(message); });
  }
  template <class Message>
  static void Warning(const Message& message, LogOptions options = {}, Caller caller = Caller::current()) {
    Write(Severity::Warning, options, caller, [&] { return TextOf(message); });
  }
  template <class Message>
  static void Error(const Message& message, LogOptions options = {}, Caller caller = Caller::current()) {
    Write(Severity::Error, options, caller, [&] { return TextOf(message); });
  }

  template <class... Args>
  static void InfoFormat(LogOptions options, LogFormat format, const Args&... args) {
    Write(Severity::Info, options, format.caller, [&] { return Format(format.text, args...); });
  }
  template <class... Args>
  static void WarningFormat(LogOptions options, LogFormat format, const Args&... args) {
    Write(Severity::Warning, options, format.caller, [&] { return Format(format.text, args...); });
  }
  template <class... Args>
  static void ErrorFormat(LogOptions options, LogFormat format, const Args&... args) {
    Write(Severity::Error, options, format.caller, [&] { return Format(format.text, args...); });
  }

  template <class... Args>
  static void InfoFormat(LogFormat format, const Args&... args) {
    InfoFormat(LogOptions{}, format, args...);
  }
  template <class... Args>
  static void WarningFormat(LogFormat format, const Args&... args) {
    WarningFormat(LogOptions{}, format, args...);
  }
  template <class... Args>
  static void ErrorFormat(LogFormat format, const Args&... args) {
    ErrorFormat(LogOptions{}, format, args...);
  }

  /// Whether the given output configuration, or without one any of them, would accept such a message from the caller.
  static bool CanDisplayLog(Severity severity, unsigned priority = 0,
                            const FilteredLogger::ILoggerOutputConfig* config = nullptr,
                            Caller caller = Caller::current());

  static void AddConfig(std::shared_ptr<const FilteredLogger::ILoggerOutputConfig> config);
  static void RemoveConfig(const FilteredLogger::ILoggerOutputConfig& config);

  static bool AutogenerateCategories();
  static void SetAutogenerateCategories(bool autogenerate);

 private:
  template <class Message>
  static std::string TextOf(const Message& message) {
    if constexpr (std::is_invocable_v<const Message&>) {
      return message();
    } else {
      return ToText(message);
    }
  }

  static void Write(Severity severity, const LogOptions& options, const Caller& caller,
                    const std::function<std::string()>& buildText);
};

/// The log as plain methods, for events to call.
class LogEvents {
 public:
  void Info(const std::string& message) const { Log::Info(message); }
  void Warning(const std::string& message) const { Log::Warning(message); }
  void Error(const std::string& message) const { Log::Error(message); }
};

}  // namespace Halvory
