/*
 * Maps paths to templates; registering a path again replaces its template.
 */
#include "engine/scene/templates.h"

#include <map>

namespace engine {
namespace {

// The transparent comparator lets Find search by string_view without building a string.
std::map<std::string, Template, std::less<>> templates;

}  // namespace

void Templates::Register(std::string path, Template build) { templates[std::move(path)] = std::move(build); }

const Template* Templates::Find(std::string_view path) {
  const auto found = templates.find(path);
  return found == templates.end() ? nullptr : &found->second;
}

}  // namespace engine
