/*
 * Writes lines to standard error or a replacement sink, under one mutex.
 */
#include "engine/support/console.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
Console::Sink redirected;

}  // namespace

void Console::Write(Level level, std::string_view text) {
  const std::scoped_lock lock(mutex);
  // The sink runs with the lock held, so it must not call Console itself.
  if (redirected) return redirected(level, text);
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

void Console::Redirect(Sink sink) {
  const std::scoped_lock lock(mutex);
  redirected = std::move(sink);
}

}  // namespace engine
