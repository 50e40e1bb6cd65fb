/*
 * Goes through the clips by index, synthesises each as WAV bytes and writes it under its name in
 * ClipNames. Any standard exception, a wrong argument count included, is reported and ends the
 * program with 1.
 */
#include <filesystem>

#include "engine/data/files.h"
#include "engine/support/console.h"
#include "sounds/recipes.h"

/// bake-sounds FOLDER writes every clip of the game there as a WAV file.
int main(int argc, char** argv) try {
  if (argc != 2) throw std::invalid_argument("usage: bake-sounds FOLDER");
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (int i = 0; i < game::ClipCount; ++i) {
    const std::string path = (folder / game::ClipNames[i]).concat(".wav");
    const std::string bytes = sounds::Synthesise(static_cast<game::ClipType>(i)).ToClip().ToWav();
    // Comparing first leaves an unchanged file, and so its modification time, alone.
    if (engine::ReadFile(path) != bytes && !engine::ReplaceFile(path, bytes))
      throw std::runtime_error("Cannot write " + path);
  }
  return 0;
} catch (const std::exception& error) {
  engine::Console::Error(error.what());
  return 1;
}
