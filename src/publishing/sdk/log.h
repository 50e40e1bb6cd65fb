#pragma once

#include <string_view>

#include "engine/support/console.h"
#include "framework/utility/format.h"

namespace Tarvel::Quickfire::Utils {

/// The SDK's log: each call is one ordinary console line, whatever its severity.
struct Log {
  static void Info(std::string_view text) { engine::Console::Info(text); }
  static void Warning(std::string_view text) { Info(text); }
  static void Error(std::string_view text) { Info(text); }

  static void InfoFormat(std::string_view format, const auto&... args) { Info(Halvory::Format(format, args...)); }
  static void WarningFormat(std::string_view format, const auto&... args) { InfoFormat(format, args...); }
  static void ErrorFormat(std::string_view format, const auto&... args) { InfoFormat(format, args...); }
};

}  // namespace Tarvel::Quickfire::Utils
