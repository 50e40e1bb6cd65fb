/*
 * Finds shader sources by name and keeps one program for each list of keywords asked for. `Find`
 * remembers every name it is given, with null where no file exists, so a missing shader is not
 * looked for again.
 */
#include "engine/render/shader.h"

#include <cctype>
#include <map>

#include "engine/data/resources.h"
#include "engine/render/shader_program.h"

namespace engine {

Shader* Shader::Find(std::string_view name) {
  static std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
  const auto [entry, isNew] = shaders.try_emplace(std::string(name));
  if (isNew) {
    std::string path = "shaders/";
    for (const unsigned char letter : name) path += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
    path += ".glsl";
    if (Resources::Exists(path)) {
      const std::string source =
          Resources::Read("shaders/common.glsl").value_or("") + Resources::Read(path).value_or("");
      entry->second = std::make_unique<Shader>(entry->first, source);
    }
  }
  return entry->second.get();
}

Shader::Shader(std::string name, std::string source) : name(std::move(name)), source(std::move(source)) {}

Shader::~Shader() = default;

ShaderProgram& Shader::Variant(const std::vector<std::string>& keywords) {
  // Programs whose context has gone are dropped first, so the search below cannot return one.
  std::erase_if(variants, [](const auto& variant) { return variant.second->IsStale(); });
  for (const auto& [compiledFor, program] : variants) {
    // The order counts: the same keywords arranged differently would compile another program.
    if (compiledFor == keywords) return *program;
  }
  return *variants.emplace_back(keywords, std::make_unique<ShaderProgram>(name, source, keywords)).second;
}

}  // namespace engine
