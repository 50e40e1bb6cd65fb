#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vectors.h"

namespace engine {

class Texture;

/// A picture in an atlas. Each resources/art/<atlas>/<name>.svg is one; they live as long as the process.
/// One whose name ends in "_tile" has a repeating texture to itself, for meshes.
struct Sprite {
  /// The picture is split into this many rows and columns of cells, for drawing only those that hold anything.
  static constexpr int Cells = 8;

  /// The edges that keep their size when the picture is sliced.
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
  };

  /// The sprite "<atlas>/<name>"; null, after one error line, if there is none. It reads no pixels.
  static const Sprite* Find(std::string_view name);
  /// Whether `Find` would succeed; logs nothing.
  static bool Exists(std::string_view name);
  /// The sprite `name` drawn from a texture of its own that holds only its pixels, for a screen that shows one
  /// picture of a large atlas and should not bring all of it to the device; null as `Find`.
  static const Sprite* FindAlone(std::string_view name);
  /// For the renderer: frees the textures of the atlases not drawn since the previous call.
  static void UnloadIdleAtlases();

  /// The texture coordinates of a point given in fractions of the picture from its bottom left.
  Vec2 Uv(Vec2 fraction) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * fraction; }
  /// In metres.
  Vec2 WorldSize() const { return size / unitsPerMetre; }

  std::string name;
  std::shared_ptr<Texture> texture;
  Vec2 uvBottomLeft{0, 1};
  Vec2 uvTopRight{1, 0};
  Vec2 size{0, 0};         ///< In the drawing's own units, whatever scale it was baked at.
  Vec2 pivot{0.5f, 0.5f};  ///< In fractions of the size from the bottom left.
  Border border;           ///< In the drawing's own units.
  float unitsPerMetre = 100;
  /// For each row of cells from the bottom, the columns that hold anything, as bits from the left.
  std::array<std::uint8_t, Cells> filledCells = FullRows();
  bool HasEmptyCells() const { return filledCells != FullRows(); }
  /// Calls `add` with the corners of each run of cells that hold anything, in fractions of the picture from its bottom
  /// left. Rows alike share their runs.
  void ForEachFilledRun(const std::function<void(Vec2 from, Vec2 to)>& add) const;
  /// Whether, drawn this many pixels large, leaving out its empty cells saves more than the extra quads cost.
  bool IsWorthCropping(Vec2 pixels) const;

 private:
  static constexpr std::array<std::uint8_t, Cells> FullRows() {
    std::array<std::uint8_t, Cells> rows;
    rows.fill(0xff);
    return rows;
  }
};

}  // namespace engine
