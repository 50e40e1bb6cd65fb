/*
 * Looks up sprites by "atlas/name" and reads an atlas's index the first time one of its names is
 * asked for. Reading fills the sprite table, with sprites sharing the atlas's texture except for
 * tiles, which get their own. `FindAlone` uses the recorded placements to cut one sprite out of
 * the atlas's file into a separate texture. The tables last as long as the program and their
 * entries are not erased, so pointers to sprites stay valid while pixels are unloaded.
 */
#include "engine/render/sprite.h"

#include <array>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/data/resources.h"
#include "engine/render/texture.h"
#include "engine/support/console.h"

namespace engine {
namespace {

/// About what an extra quad costs to set up and bin, in pixels of a textured sprite.
constexpr float PixelsPerExtraQuad = 1024;
/// As many as the baker's padding allows.
constexpr int AtlasMipLevels = 2;
// A tile is read from a file of its own, so no neighbour's padding limits its levels.
constexpr int TileMipLevels = 6;

std::map<std::string, Sprite, std::less<>> sprites;
/// Where each sprite that shares its atlas's texture lies in the atlas's file, for `FindAlone`.
struct Placement {
  std::string path;
  int atlasWidth = 0, x = 0, y = 0, width = 0, height = 0;
  float pixelsPerUnit = 0;
};
std::map<std::string, Placement, std::less<>> placements;
std::map<std::string, Sprite, std::less<>> aloneSprites;
// Holds the atlases that were tried, including those that were missing or damaged.
std::set<std::string, std::less<>> atlasesRead;
std::vector<std::shared_ptr<Texture>> textures;

/// A texture of the baked picture in `path`, or of the part of it `width` wide from column `left`, when the file's
/// rows are `fileWidth` wide.
/// `pixelsPerUnit` is that of the interface at its reference size, or 0 for a texture that only the world draws.
std::shared_ptr<Texture> BakedTexture(const std::string& path, int width, int height, bool isTile, float pixelsPerUnit,
                                      int fileWidth = 0, int left = 0, int top = 0) {
  if (fileWidth == 0) fileWidth = width;
  const auto load = [=](int firstRow, Image& rows) {
    std::ifstream file(Resources::Path(path), std::ios::binary);
    const std::streamoff channels = rows.Channels(), rowBytes = std::streamoff{rows.width} * channels;
    // Whole rows of the file follow each other, and a part's rows each lie apart.
    const int rowsAtOnce = rows.width == fileWidth ? rows.height : 1;
    for (int row = 0; row < rows.height && file; row += rowsAtOnce) {
      // For a part at column 32 and row 10 of a file 1024 wide with 4 channels, row 2 starts at
      // byte (12 * 1024 + 32) * 4 = 49280.
      file.seekg(((std::streamoff{top} + firstRow + row) * fileWidth + left) * channels);
      file.read(reinterpret_cast<char*>(rows.At(0, row)), rowBytes * rowsAtOnce);
    }
    // Only the load that starts at row 0 reports, so later rows of the same picture do not repeat
    // the message.
    if (!file && firstRow == 0) Console::Error("Missing atlas '" + path + "'");
  };
  const TextureOptions options{.repeat = isTile,
                               .mipLevels = isTile ? TileMipLevels : AtlasMipLevels,
                               .premultiplied = true,
                               .bakedForTheInterface = pixelsPerUnit > 0,
                               .pixelsPerUnit = pixelsPerUnit};
  return textures.emplace_back(std::make_shared<Texture>(width, height, load, options));
}

Vec2 ToVec2(const nlohmann::json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

// A missing index is passed over silently here; `Find` reports the sprite instead. If an entry is
// damaged, the sprites read before it remain usable.
void ReadAtlas(const std::string& atlas) try {
  const std::string stem = "atlases/" + atlas;
  if (!Resources::Exists(stem + ".json")) return;
  const auto index = nlohmann::json::parse(Resources::Read(stem + ".json").value_or(""));
  // Where the interface draws an atlas, the picture with the fewest pixels per unit decides how small a copy it needs.
  float pixelsPerUnit = std::numeric_limits<float>::max();
  for (const auto& [name, facts] : index.at("sprites").items()) {
    const float width = facts.at("size").at(0).get<float>();
    // Tiles do not count, as they are not drawn from the shared picture. Sprites 200 pixels over
    // 100 units and 150 over 100 give 2 and 1.5, so the atlas gets 1.5.
    if (width > 0 && !facts.contains("tile"))
      pixelsPerUnit = std::min(pixelsPerUnit, facts.at("pixels").at(2).get<float>() / width);
  }
  // No sprite set a value, as when the atlas holds only tiles.
  if (pixelsPerUnit == std::numeric_limits<float>::max()) pixelsPerUnit = 1;
  const auto shared = BakedTexture(stem + ".rgba", index.at("width"), index.at("height"), false, pixelsPerUnit);
  for (const auto& [name, facts] : index.at("sprites").items()) {
    const auto [x, y, width, height] = facts.at("pixels").get<std::array<int, 4>>();
    const auto [left, bottom, right, top] = facts.at("border").get<std::array<float, 4>>();
    const auto texture =
        facts.contains("tile") ? BakedTexture(stem + "." + name + ".rgba", width, height, true, 0) : shared;
    const Vec2 textureSize(texture->Width(), texture->Height());
    if (texture == shared) {
      // The atlas's width is kept because `FindAlone` needs it to step from one row of the file to
      // the next.
      placements[atlas + "/" + name] = {stem + ".rgba", index.at("width"), x, y, width, height, pixelsPerUnit};
    }
    sprites[atlas + "/" + name] = {.name = atlas + "/" + name,
                                   .texture = texture,
                                   .uvBottomLeft = Vec2(x, y + height) / textureSize,
                                   .uvTopRight = Vec2(x + width, y) / textureSize,
                                   .size = ToVec2(facts.at("size")),
                                   .pivot = ToVec2(facts.at("pivot")),
                                   .border = {left, bottom, right, top},
                                   .unitsPerMetre = facts.at("unitsPerMetre")};
    if (facts.contains("filledCells")) {
      sprites[atlas + "/" + name].filledCells = facts.at("filledCells").get<std::array<std::uint8_t, Sprite::Cells>>();
    }
  }
} catch (const nlohmann::json::exception& error) {
  Console::Error("Atlas '" + atlas + "' is damaged: " + error.what());
}

// Everything before the last slash names the atlas. It is marked as read before reading, so the
// repeated lookup at the end either finds the sprite or returns null, and cannot recurse further.
const Sprite* Lookup(std::string_view name) {
  if (const auto found = sprites.find(name); found != sprites.end()) return &found->second;
  const auto [atlas, isNew] = atlasesRead.emplace(name.substr(0, name.rfind('/')));
  if (!isNew) return nullptr;
  ReadAtlas(*atlas);
  return Lookup(name);
}

}  // namespace

void Sprite::ForEachFilledRun(const std::function<void(Vec2 from, Vec2 to)>& add) const {
  // Equal neighbouring rows are merged, then split into runs of equal cells. If only rows 0 and 1
  // have cells 1 and 2 filled, `add` is called once, from (1, 0) to (3, 2), both divided by
  // `Cells`.
  for (int row = 0, top = 1; row < Cells; row = top++) {
    while (top < Cells && filledCells[top] == filledCells[row]) ++top;
    for (int column = 0, end = 0; column < Cells; column = end) {
      const auto filled = [&](int cell) { return filledCells[row] >> cell & 1; };
      for (end = column + 1; end < Cells && filled(end) == filled(column);) ++end;
      if (filled(column)) add(Vec2(column, row) / float(Cells), Vec2(end, top) / float(Cells));
    }
  }
}

bool Sprite::IsWorthCropping(Vec2 pixels) const {
  if (!HasEmptyCells()) return false;
  int quads = 0;
  float emptyShare = 1;
  ForEachFilledRun([&](Vec2 from, Vec2 to) {
    ++quads;
    emptyShare -= (to.x - from.x) * (to.y - from.y);
  });
  // Compares the empty pixels saved with the cost of the quads beyond the first. Three quads with
  // a quarter empty save 2500 pixels at 100 by 100, more than 2 * 1024, but only 1600 at 80 by 80.
  // A single quad costs nothing extra.
  return !(emptyShare * pixels.x * pixels.y < (quads - 1) * PixelsPerExtraQuad);
}

const Sprite* Sprite::Find(std::string_view name) {
  static std::set<std::string> reported;
  const Sprite* sprite = Lookup(name);
  if (!sprite && reported.emplace(name).second) Console::Error("Missing sprite '" + std::string(name) + "'");
  return sprite;
}

// Unlike `Find`, this logs nothing about a missing name, though it may read the atlas.
bool Sprite::Exists(std::string_view name) { return Lookup(name) != nullptr; }

// Tiles have no placement and come back as they are, and an unknown name gives null.
const Sprite* Sprite::FindAlone(std::string_view name) {
  if (const auto found = aloneSprites.find(name); found != aloneSprites.end()) return &found->second;
  const Sprite* shared = Find(name);
  const auto placement = placements.find(name);
  if (!shared || placement == placements.end()) return shared;
  const Placement& at = placement->second;
  // The copy keeps the size, pivot, border and filled cells; only the texture and its coordinates
  // change.
  Sprite& alone = aloneSprites[std::string(name)] = *shared;
  alone.texture = BakedTexture(at.path, at.width, at.height, false, at.pixelsPerUnit, at.atlasWidth, at.x, at.y);
  // Rows are stored from the top, so the bottom edge is at 1.
  alone.uvBottomLeft = {0, 1};
  alone.uvTopRight = {1, 0};
  return &alone;
}

void Sprite::UnloadIdleAtlases() {
  for (const auto& texture : textures) {
    // The texture objects stay in the list and in their sprites; only idle ones are told to
    // unload.
    if (!texture->TakeWasDrawn()) texture->Unload();
  }
}

}  // namespace engine
