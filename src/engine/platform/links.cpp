/*
 * Passes an address to the installed Links, and answers false without one.
 */
#include "engine/platform/links.h"

#include "engine/platform/platform.h"

namespace engine {

bool OpenUrl(const std::string& url) {
  Links* links = Platform::Find<Links>();
  return links && links->Open(url);
}

}  // namespace engine
