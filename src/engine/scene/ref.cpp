#include "engine/scene/ref.h"

#include <string>
#include <string_view>

namespace engine {

void ThrowMissingReference(const char* where) {
  // The compiler's name of the failing function ends in "[with T = Type]".
  std::string_view type = where;
  if (const size_t start = type.rfind("T = "); start != type.npos)
    type = type.substr(start + 4, type.size() - start - 5);
  throw MissingReference("A missing or destroyed " + std::string(type) + " was used");
}

}  // namespace engine
