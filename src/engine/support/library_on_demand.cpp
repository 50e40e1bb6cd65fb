/*
 * Opens a library and looks up its symbols, recording failures as text instead of throwing.
 */
#include "engine/support/library_on_demand.h"

#include <dlfcn.h>

namespace engine {

LibraryOnDemand::LibraryOnDemand(const char* name) : name(name), module(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
  if (!module) error = dlerror();
}

void* LibraryOnDemand::Address(const char* symbol) {
  void* address = module ? dlsym(module, symbol) : nullptr;
  // Keeps the first error; later misses do not overwrite it.
  if (!address && error.empty()) error.assign(name).append(" lacks ").append(symbol);
  return address;
}

}  // namespace engine
