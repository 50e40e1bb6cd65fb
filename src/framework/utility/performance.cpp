#include "framework/utility/performance.h"

#include <chrono>
#include <map>

#include "framework/logging/log.h"

namespace Halvory::Diagnostics {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float FrameSeconds = 1.f / 60;

std::map<std::string, Clock::time_point>& RegisteredExecutions() {
  static std::map<std::string, Clock::time_point> executions;
  return executions;
}

}  // namespace

void Performance::Start(const std::string& key) {
  if (!RegisteredExecutions().emplace(key, Clock::now()).second) {
    Log::InfoFormat("The key {0} already is measured. ignoring", key);
  }
}

void Performance::End(const std::string& key) {
  const auto execution = RegisteredExecutions().extract(key);
  if (!execution) return Log::InfoFormat("The key {0} already not being currently measured. ignoring", key);
  const double seconds = std::chrono::duration<double>(Clock::now() - execution.mapped()).count();
  Log::InfoFormat("Execution of {0} ended. Measured time: {1}. Approx: {2} 60FPS frames", key, seconds,
                  seconds / FrameSeconds);
}

}  // namespace Halvory::Diagnostics
