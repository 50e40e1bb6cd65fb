#pragma once

#include <functional>
#include <utility>

#include "framework/threading/thread_utility.h"

namespace Halvory::Web {

/// Runs one step of a request's outcome, on the main thread when the request asks for that and else right here.
inline void Deliver(bool inMainThread, std::function<void()> step) {
  if (inMainThread) return ThreadUtility::ExecuteOnMainThread(std::move(step));
  step();
}

}  // namespace Halvory::Web
