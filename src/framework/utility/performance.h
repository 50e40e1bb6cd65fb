#pragma once

#include <string>

namespace Halvory::Diagnostics {

/// A stopwatch that writes to the log. Its calls do nothing unless the build defines `CORE_DIAGNOSTICS`.
class Performance {
 public:
#ifdef CORE_DIAGNOSTICS
  static void StartExecution(const std::string& key) { Start(key); }
  static void EndExecution(const std::string& key) { End(key); }
#else
  static void StartExecution(const std::string&) {}
  static void EndExecution(const std::string&) {}
#endif

 private:
  static void Start(const std::string& key);
  static void End(const std::string& key);
};

}  // namespace Halvory::Diagnostics
