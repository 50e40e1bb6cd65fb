// Merges JSON files into the built-in configuration.
//
//     bake-config OUTPUT [/PATH=]FILE...
//
// A file is laid over the whole configuration, or over the object at PATH when it has one.

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: bake-config OUTPUT [/PATH=]FILE...\n";
    return 2;
  }
  Json config = Json::object();
  for (int index = 2; index < argc; ++index) {
    const std::string argument = argv[index];
    const size_t equals = argument.find('=');
    const std::string file = argument.substr(equals + 1);
    try {
      Json& target = config[Json::json_pointer(equals == argument.npos ? "" : argument.substr(0, equals))];
      target.update(Json::parse(std::ifstream(file)), true);
    } catch (const Json::exception& error) {
      std::cerr << file << ": error: " << error.what() << '\n';
      return 1;
    }
  }
  std::ofstream output(argv[1]);
  output << config.dump() << std::flush;
  return output ? 0 : 1;
}
