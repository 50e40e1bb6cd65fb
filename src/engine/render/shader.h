#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ShaderProgram;

/// A shader's source, compiled once for each set of keywords that is drawn with.
class Shader {
 public:
  static constexpr std::string_view StandardName = "Standard";

  /// The shader in resources/shaders whose file is `name` in lower case with "_" for spaces; null if there is none.
  static Shader* Find(std::string_view name);

  Shader(std::string name, std::string source);
  ~Shader();

  const std::string& Name() const { return name; }
  /// For the renderer: the variant for these sorted keywords.
  ShaderProgram& Variant(const std::vector<std::string>& keywords);

 private:
  std::string name;
  std::string source;
  std::vector<std::pair<std::vector<std::string>, std::unique_ptr<ShaderProgram>>> variants;
};

}  // namespace engine
