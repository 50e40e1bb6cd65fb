/*
 * Builds each material on first use from a copy of a stock one, which stays unchanged. Later calls
 * return the same object, and the render queue relies on that: it compares materials by address
 * when it merges draw calls.
 */
#include "engine/render/picture_materials.h"

#include "engine/render/material.h"

namespace engine::picture_materials {
namespace {

Material Textured(const std::shared_ptr<Material>& base, std::string_view extraKeyword = {}) {
  Material material = *base;
  // Has an effect only in a view that uses depth.
  material.depthTest = true;
  material.EnableKeyword("TEXTURED");
  if (!extraKeyword.empty()) material.EnableKeyword(extraKeyword);
  return material;
}

}  // namespace

const Material& Blended() {
  static const Material material = Textured(Material::FlatBlended());
  return material;
}

const Material& RoundedPicture() {
  static const Material material = Textured(Material::FlatBlended(), "ROUNDED");
  return material;
}

const Material& RoundedShape() {
  // Bypasses `Textured`, so it gains no "TEXTURED" keyword and keeps the stock material's depth
  // setting.
  static const Material material = [] {
    Material shape = *Material::FlatBlended();
    shape.EnableKeyword("ROUNDED");
    return shape;
  }();
  return material;
}

const Material& Additive() {
  static const Material material = Textured(Material::Additive());
  return material;
}

const Material& Glyph() {
  static const Material material = Textured(Material::FlatBlended(), "GLYPH");
  return material;
}

const Material& Copy() {
  static const Material material = Textured(Material::Flat());
  return material;
}

}  // namespace engine::picture_materials
