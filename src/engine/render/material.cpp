/*
 * Builds the shared stock materials and stores each material's properties in small tables searched
 * by name. Stock sets keywords, queue and blending on top of the constructor's opaque defaults. A
 * stock material is made on the first call and is then the same object for every caller, so
 * changing one changes everything drawn with it.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/render/shader.h"

namespace engine {
namespace {

// Returns a copy, or the fallback if the name was never set: 0 for floats, null for textures and
// white for colours.
template <class T>
T Get(const std::vector<std::pair<std::string, T>>& table, std::string_view key, T fallback = {}) {
  for (const auto& [name, value] : table) {
    if (name == key) return value;
  }
  return fallback;
}

template <class T>
void Set(std::vector<std::pair<std::string, T>>& table, std::string_view key, T value) {
  // Replacing an existing entry in place keeps names unique, which Get relies on as it stops at
  // the first match.
  const auto entry = std::ranges::find(table, key, &std::pair<std::string, T>::first);
  if (entry == table.end()) {
    table.emplace_back(key, std::move(value));
  } else {
    entry->second = std::move(value);
  }
}

// Bits to be combined with |; Solid is the absence of them all.
enum StockTraits { Solid = 0, Sorted = 1, Blended = 2, IgnoresDepth = 4 };

std::shared_ptr<Material> Stock(std::string name, std::initializer_list<std::string_view> keywords, int traits) {
  auto material = std::make_shared<Material>(Shader::Find(Shader::StandardName), std::move(name));
  for (const std::string_view keyword : keywords) material->EnableKeyword(keyword);
  // Sorted alone changes queue, culling and depth writes but not blending, so Flat still
  // overwrites what lies beneath it.
  if (traits & Sorted) {
    material->renderQueue = Material::TransparentQueue;
    material->twoSided = true;
    material->SetInt("_ZWrite", 0);
  }
  // The source factor stays One, so colours must already be multiplied by their alpha. A source of
  // 0.5 at alpha 0.5 over 1.0 gives 0.5 + 1.0 * 0.5 = 1.0.
  if (traits & Blended) material->SetInt("_DstBlend", Material::OneMinusSourceAlpha);
  material->depthTest = !(traits & IgnoresDepth);
  return material;
}

}  // namespace

const std::shared_ptr<Material>& Material::Lit() {
  static const auto material = Stock("Lit", {"LIT", "FOG"}, Solid);
  return material;
}

const std::shared_ptr<Material>& Material::Unlit() {
  static const auto material = Stock("Unlit", {"FOG"}, Solid);
  return material;
}

const std::shared_ptr<Material>& Material::Distant() {
  static const auto material = Stock("Distant", {}, Solid);
  return material;
}

const std::shared_ptr<Material>& Material::Transparent() {
  static const auto material = Stock("Transparent", {"FOG"}, Sorted | Blended);
  return material;
}

const std::shared_ptr<Material>& Material::Additive() {
  // The blend factors are those of Transparent, and the difference is left to the keyword. With a
  // source alpha of 0 they amount to a plain sum.
  static const auto material = Stock("Additive", {"ADDITIVE"}, Sorted | Blended);
  return material;
}

const std::shared_ptr<Material>& Material::Flat() {
  static const auto material = Stock("Flat", {}, Sorted | IgnoresDepth);
  return material;
}

const std::shared_ptr<Material>& Material::FlatBlended() {
  static const auto material = Stock("FlatBlended", {}, Sorted | Blended | IgnoresDepth);
  return material;
}

// Source One and destination Zero, with depth writes on, make a new material opaque until told
// otherwise.
Material::Material(Shader* shader, std::string name)
    : name(std::move(name)), shader(shader), floats{{"_SrcBlend", One}, {"_DstBlend", Zero}, {"_ZWrite", 1}} {}

// A material without a shader has an empty name, which keeps the comparison in SetTexture valid.
std::string_view Material::ShaderName() const { return shader ? std::string_view(shader->Name()) : std::string_view(); }

float Material::GetFloat(std::string_view property) const { return Get(floats, property); }

void Material::SetFloat(std::string_view property, float value) { Set(floats, property, value); }

Color Material::GetColor(std::string_view property) const { return Get(colors, property, Color{1, 1, 1, 1}); }

void Material::SetColor(std::string_view property, Color value) { Set(colors, property, value); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const { return Get(textures, property); }

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
  // The standard shader pays for sampling only while there is something to sample.
  if (property == "_MainTex" && ShaderName() == Shader::StandardName) SetKeyword("TEXTURED", value != nullptr);
  // Moving empties value, so this must follow the null test above.
  Set(textures, property, std::move(value));
}

void Material::SetOverrideTag(std::string_view tag, std::string value) { Set(tags, tag, std::move(value)); }

void Material::SetKeyword(std::string_view keyword, bool enabled) {
  // Erasing first serves both to disable and to prevent duplicates. Inserting in sorted order
  // makes equal sets compare equal however they were built: LIT then FOG is stored as FOG, LIT.
  std::erase(keywords, keyword);
  if (enabled) keywords.emplace(std::lower_bound(keywords.begin(), keywords.end(), keyword), keyword);
}

}  // namespace engine
