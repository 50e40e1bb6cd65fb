/*
 * Demangles a C++ class name and puts dots in place of its "::"; the raw name is used when
 * demangling fails.
 */
#include "framework/utility/type_id.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "framework/utility/strings.h"

namespace Halvory {

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return Utility::Join(Utility::Split(readable ? readable.get() : type.name(), "::"), ".");
}

}  // namespace Halvory
