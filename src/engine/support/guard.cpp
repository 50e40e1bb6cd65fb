/*
 * Turns the exception being handled into one console line, naming the component's class and object
 * when given, and counts it.
 */
#include "engine/support/guard.h"

#include <cxxabi.h>

#include <atomic>

#include "engine/scene/component.h"
#include "engine/support/console.h"

namespace engine {
namespace {

std::atomic<int> caughtCount = 0;

std::string ClassName(const Component& component) {
  const char* mangled = typeid(component).name();
  // The demangled text is allocated with malloc, hence std::free; on failure the mangled name
  // serves.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : mangled;
}

}  // namespace

void ReportCaughtException(const Component* culprit) {
  ++caughtCount;
  std::string line = "Exception";
  if (culprit) line += " in " + ClassName(*culprit) + " on \"" + culprit->Object().Name() + "\"";
  try {
    // Rethrows the current exception to learn its type, so this must be called from within a catch
    // block.
    throw;
  } catch (const std::exception& error) {
    Console::Error(line + ": " + error.what());
  } catch (...) {
    Console::Error(line);
  }
}

int CaughtExceptionCount() { return caughtCount; }

}  // namespace engine
