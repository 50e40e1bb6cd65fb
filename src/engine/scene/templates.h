#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace engine {

/// The built-in templates, by path.
class Templates {
 public:
  static void Register(std::string path, Template build);
  /// None for an unknown path.
  static const Template* Find(std::string_view path);
};

}  // namespace engine
