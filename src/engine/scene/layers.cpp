/*
 * Numbers layer names by their place in a list that only grows.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

int Layers::Number(std::string_view name) {
  static std::vector<std::string> names{"Default"};
  const size_t number = std::ranges::find(names, name) - names.begin();
  // An unknown name yields the list's size, so 32 means full.
  if (number == LayerCount) throw std::length_error("No layer is free for " + std::string(name));
  if (number == names.size()) names.emplace_back(name);
  return static_cast<int>(number);
}

}  // namespace engine
