#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

namespace engine {

class Shader;
class Texture;

/// How a surface is drawn: a shader with its keywords and named values.
/// Small meshes with the same material share a draw call, so prefer the stock ones and colour by vertex or by tint.
/// Blending is set by the numbers "_SrcBlend" and "_DstBlend" (see `BlendFactor`), and "_ZWrite".
class Material {
 public:
  enum BlendFactor { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };
  /// Queues from `FirstSortedQueue` on are painted after the rest, by sorting order and then from far to near.
  static constexpr int OpaqueQueue = 2000, FirstSortedQueue = 2501, TransparentQueue = 3000;

  // The stock materials. Everybody shares them: `Clone` one before changing it.
  /// Solid, in sunlight and fog.
  static const std::shared_ptr<Material>& Lit();
  /// Solid, in fog, at its own full colour: lamps and screens.
  static const std::shared_ptr<Material>& Unlit();
  /// Solid and untouched by light or fog: a sun, stars, far planets.
  static const std::shared_ptr<Material>& Distant();
  /// See-through, two-sided, unlit, in fog: shadows, marks, water.
  static const std::shared_ptr<Material>& Transparent();
  /// Brightens what is behind it, two-sided: flames and beams.
  static const std::shared_ptr<Material>& Additive();
  /// For 2D meshes: painted in sorting order among the sprites, ignoring depth, light, fog and alpha. The cheapest.
  static const std::shared_ptr<Material>& Flat();
  /// As `Flat`, but honouring alpha.
  static const std::shared_ptr<Material>& FlatBlended();

  /// With a null shader it draws nothing.
  explicit Material(Shader* shader, std::string name = {});
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  Shader* GetShader() const { return shader; }
  /// Empty without a shader.
  std::string_view ShaderName() const;

  /// An unset number reads 0, an unset colour white, an unset texture null and an unset tag empty.
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
  void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
  Color GetColor(std::string_view property = "_Color") const;
  void SetColor(std::string_view property, Color value);
  void SetColor(Color value) { SetColor("_Color", value); }
  std::shared_ptr<Texture> GetTexture(std::string_view property = "_MainTex") const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> value);
  void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture("_MainTex", std::move(value)); }
  void SetOverrideTag(std::string_view tag, std::string value);

  void SetKeyword(std::string_view keyword, bool enabled);
  void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
  void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
  /// Sorted.
  const std::vector<std::string>& Keywords() const { return keywords; }

  bool IsSorted() const { return renderQueue >= FirstSortedQueue; }

  std::string name;
  Vec2 mainTextureScale{1, 1};
  Vec2 mainTextureOffset{0, 0};
  int renderQueue = -1;  ///< -1 is the shader's own, `OpaqueQueue`.
  bool depthTest = true;
  bool twoSided = false;

 private:
  template <class T>
  using Table = std::vector<std::pair<std::string, T>>;

  Shader* shader;
  std::vector<std::string> keywords;
  Table<float> floats;
  Table<Color> colors;
  Table<std::shared_ptr<Texture>> textures;
  Table<std::string> tags;
};

}  // namespace engine
