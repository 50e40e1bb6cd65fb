#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// The engine's log: whole lines on standard error, from any thread.
class Console {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Info(std::string_view text) { Write(Level::Info, text); }
  static void Warning(std::string_view text) { Write(Level::Warning, text); }
  static void Error(std::string_view text) { Write(Level::Error, text); }
  static void Write(Level level, std::string_view text);

  /// Sends the lines somewhere else; an empty sink restores standard error.
  static void Redirect(Sink sink);
};

}  // namespace engine
