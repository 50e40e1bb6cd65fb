#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;

inline constexpr int LayerCount = 32;
inline constexpr int DefaultLayer = 0;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }
constexpr bool InMask(int layer, LayerMask mask) { return mask & MaskOf(layer); }

/// Named groups of objects, for collisions, ray casts and cameras.
class Layers {
 public:
  /// "Default" is 0; any other name gets the next free number when it is first asked for.
  static int Number(std::string_view name);
};

}  // namespace engine
