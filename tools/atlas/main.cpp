// Bakes one folder of SVG pictures into an atlas: bake-atlas OUTPUT_STEM FILE.svg...
// It writes OUTPUT_STEM.json and OUTPUT_STEM.rgba: bare premultiplied rows, which load with no decoding.
// resources/art/README.md lists what a picture may declare. A FILE.png, which another tool has drawn, is taken to be
// premultiplied already, and like a tile gets a texture of its own.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "engine/render/image.h"

namespace {

using engine::Image;

/// Each picture's edge is repeated this far around it, and cells start on multiples of it, so that two halvings of the
/// atlas still never mix neighbours.
constexpr int Padding = 4;
constexpr int MaxAtlasSide = 4096;

struct Picture {
  std::string name;
  Image image;
  nlohmann::json facts;
  int x = 0;
  int y = 0;

  static int Cell(int side) { return (side + 3 * Padding - 1) / Padding * Padding; }
  int CellWidth() const { return Cell(image.width); }
  int CellHeight() const { return Cell(image.height); }

  nlohmann::json FactsAt(int left, int top) const {
    nlohmann::json result = facts;
    result["pixels"] = {left, top, image.width, image.height};
    return result;
  }
};

/// The numbers of an attribute, or `fallback` if it is absent; there must be as many as `fallback` has.
std::vector<float> Numbers(pugi::xml_node root, const char* attribute, std::vector<float> fallback) {
  if (!root.attribute(attribute)) return fallback;
  std::string text = root.attribute(attribute).value();
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  for (float& number : fallback) {
    if (!(stream >> number))
      throw std::runtime_error(std::string(attribute) + " needs " + std::to_string(fallback.size()) + " number(s)");
  }
  return fallback;
}

Image Rasterize(const std::string& file, long width, long height) {
  const std::string widthText = std::to_string(width), heightText = std::to_string(height);
  const char* arguments[] = {"rsvg-convert", "-w", widthText.c_str(), "-h", heightText.c_str(), file.c_str(), nullptr};
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot open a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  pid_t child = 0;
  const bool started =
      posix_spawnp(&child, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);

  std::string png;
  char chunk[1 << 16];
  for (ssize_t count; (count = read(ends[0], chunk, sizeof chunk)) > 0;) png.append(chunk, count);
  close(ends[0]);
  if (started) waitpid(child, nullptr, 0);

  std::optional<Image> image = Image::Decode(png);
  if (!image) throw std::runtime_error("rsvg-convert could not draw it");
  image->Premultiply();
  return std::move(*image);
}

nlohmann::json Facts(float width, float height, pugi::xml_node root = {}) {
  return {{"size", {width, height}},
          {"pivot", Numbers(root, "data-pivot", {0.5f, 0.5f})},
          {"border", Numbers(root, "data-border", {0, 0, 0, 0})},
          {"unitsPerMetre", Numbers(root, "data-units-per-metre", {100})[0]}};
}

Picture LoadPng(const std::string& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  const std::optional<Image> image = Image::Decode(bytes.str());
  if (!image) throw std::runtime_error("it cannot be read");
  return {std::filesystem::path(file).stem(), *image, Facts(image->width, image->height)};
}

Picture Load(const std::string& file) try {
  if (file.ends_with(".png")) return LoadPng(file);
  pugi::xml_document document;
  if (const auto result = document.load_file(file.c_str()); !result) throw std::runtime_error(result.description());
  const pugi::xml_node root = document.document_element();
  const auto viewBox = Numbers(root, "viewBox", {0, 0, 0, 0});
  const float width = Numbers(root, "width", {viewBox[2]})[0], height = Numbers(root, "height", {viewBox[3]})[0];
  const float scale = Numbers(root, "data-scale", {1})[0];
  if (width * scale < 1 || height * scale < 1) throw std::runtime_error("it has no size");
  return {std::filesystem::path(file).stem(), Rasterize(file, std::lround(width * scale), std::lround(height * scale)),
          Facts(width, height, root)};
} catch (const std::exception& error) {
  throw std::runtime_error(file + ": error: " + error.what());
}

/// Drops each picture at the lowest place along the skyline of those before it. Returns the height used.
int Pack(std::vector<Picture>& pictures, int width) {
  std::vector<int> skyline(width / Padding);
  for (Picture& picture : pictures) {
    const int columns = picture.CellWidth() / Padding;
    picture.y = MaxAtlasSide + 1;
    for (auto start = skyline.begin(); skyline.end() - start >= columns; ++start) {
      const int top = *std::max_element(start, start + columns);
      if (top >= picture.y) continue;
      picture.x = static_cast<int>(start - skyline.begin()) * Padding;
      picture.y = top;
    }
    if (picture.y > MaxAtlasSide) return picture.y;
    std::fill_n(skyline.begin() + picture.x / Padding, columns, picture.y + picture.CellHeight());
  }
  return std::max(std::ranges::max(skyline), Padding);
}

/// For each of the eight rows of a picture's eight by eight cells, from the bottom, which columns hold anything, as
/// bits from the left. A cell counts as used if anything lies within `Padding` pixels of it, since filtering reaches
/// that far.
nlohmann::json FilledCells(const Image& image) {
  constexpr int Cells = 8;
  if (image.Channels() != 4) return nullptr;
  const auto isUsed = [&](int column, int row) {
    const int left = std::max(column * image.width / Cells - Padding, 0),
              right = std::min((column + 1) * image.width / Cells + Padding + 1, image.width),
              top = std::max(row * image.height / Cells - Padding, 0),
              bottom = std::min((row + 1) * image.height / Cells + Padding + 1, image.height);
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (image.At(x, y)[3] != 0) return true;
      }
    }
    return false;
  };
  nlohmann::json rows = nlohmann::json::array();
  bool isFull = true;
  for (int row = Cells - 1; row >= 0; --row) {
    int bits = 0;
    for (int column = 0; column < Cells; ++column) bits |= isUsed(column, row) ? 1 << column : 0;
    rows.push_back(bits);
    isFull = isFull && bits == (1 << Cells) - 1;
  }
  return isFull ? nullptr : rows;
}

bool IsPowerOfTwo(int side) { return (side & (side - 1)) == 0; }

/// The height that the pictures packed into `width` need, stepped past a power of two.
int HeightFor(std::vector<Picture>& pictures, int width) {
  const int height = Pack(pictures, width);
  return IsPowerOfTwo(height) ? height + Padding : height;
}

/// Places the pictures in the atlas of least area, and returns that atlas, still empty. No side is a power of two: the
/// software driver builds its shaders anew for a texture whose side is one, which would cost each atlas that differs
/// from the others in that way tens of milliseconds and more memory the first time it is drawn.
Image Arrange(std::vector<Picture>& pictures) {
  std::ranges::stable_sort(pictures, std::greater{}, &Picture::CellHeight);
  constexpr int WidthStep = 32;
  int bestWidth = 0, bestArea = MaxAtlasSide * MaxAtlasSide + 1;
  for (int width = WidthStep; width <= MaxAtlasSide; width += WidthStep) {
    if (IsPowerOfTwo(width)) continue;
    const int height = HeightFor(pictures, width);
    if (height > MaxAtlasSide || width * height >= bestArea) continue;
    bestWidth = width;
    bestArea = width * height;
  }
  if (bestWidth == 0) throw std::runtime_error("error: the pictures do not fit one atlas; lower their data-scale");
  return Image(bestWidth, HeightFor(pictures, bestWidth));
}

void PasteWithEdges(const Picture& picture, Image& atlas) {
  const Image& image = picture.image;
  for (int y = 0; y < picture.CellHeight(); ++y) {
    for (int x = 0; x < picture.CellWidth(); ++x) {
      std::copy_n(image.At(std::clamp(x - Padding, 0, image.width - 1), std::clamp(y - Padding, 0, image.height - 1)),
                  image.Channels(), atlas.At(picture.x + x, picture.y + y));
    }
  }
}

/// A small block of opaque white that every atlas holds as the picture "white": a plain shape drawn from it, in its
/// vertex colours, shares the draw calls of the atlas's pictures.
Picture White() {
  constexpr int Side = 4;
  Image white(Side, Side);
  std::ranges::fill(white.pixels, 255);
  return {"white", std::move(white), Facts(Side, Side)};
}

std::string_view Bytes(const Image& image) {
  return {reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size()};
}

void Write(const std::string& path, std::string_view bytes) {
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
    throw std::runtime_error("error: cannot write " + path);
}

}  // namespace

int main(int count, char** arguments) try {
  if (count < 3) throw std::runtime_error("usage: bake-atlas OUTPUT_STEM FILE.svg...");
  const std::string stem = arguments[1];
  std::filesystem::create_directories(std::filesystem::path(stem).parent_path());

  nlohmann::json index;
  std::vector<Picture> pictures;
  for (int i = 2; i < count; ++i) {
    Picture picture = Load(arguments[i]);
    if (picture.name.ends_with("_tile") || std::string_view(arguments[i]).ends_with(".png")) {
      Write(stem + "." + picture.name + ".rgba", Bytes(picture.image));
      picture.facts["tile"] = true;
      index["sprites"][picture.name] = picture.FactsAt(0, 0);
    } else {
      pictures.push_back(std::move(picture));
    }
  }

  if (std::ranges::any_of(pictures, [](const Picture& picture) { return picture.name == "white"; }))
    throw std::runtime_error("error: \"white\" is the name of the atlas's own plain picture; rename that picture");
  pictures.push_back(White());
  Image atlas = Arrange(pictures);
  index["width"] = atlas.width;
  index["height"] = atlas.height;
  for (const Picture& picture : pictures) {
    PasteWithEdges(picture, atlas);
    index["sprites"][picture.name] = picture.FactsAt(picture.x + Padding, picture.y + Padding);
    if (const nlohmann::json cells = FilledCells(picture.image); !cells.is_null())
      index["sprites"][picture.name]["filledCells"] = cells;
  }
  Write(stem + ".rgba", Bytes(atlas));
  Write(stem + ".json", index.dump());
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
