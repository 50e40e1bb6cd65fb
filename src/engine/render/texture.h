#pragma once

#include <functional>
#include <memory>

#include "engine/render/gpu_handle.h"
#include "engine/render/image.h"

namespace engine {

struct TextureOptions {
  bool repeat = false;         ///< Tiles outside 0..1 instead of stretching its edge.
  int mipLevels = 0;           ///< Halved copies kept for drawing it small.
  bool premultiplied = false;  ///< The given colours are already multiplied by their alpha.
  /// Baked for the interface, so that a smaller screen may take it halved (`SetInterfaceScale`) as long as only the
  /// interface draws it.
  bool bakedForTheInterface = false;
  /// Of one baked for the interface: its pixels per unit of the interface at its reference size.
  float pixelsPerUnit = 1;
  /// For a texture that is drawn into: its pixels are kept in the window's order, blue first, where the device can,
  /// so that copying it onto the window is a plain copy.
  bool laidOutAsTheWindow = false;
};

/// A picture to draw with; (0, 0) is its top left and (1, 1) its bottom right.
/// It reaches the graphics device only when first drawn, so making and changing one needs no context.
class Texture {
 public:
  explicit Texture(Image image, TextureOptions options = {});
  /// Supplies the premultiplied Rgba8 rows from `firstRow` on, as many as `rows` has.
  using RowSource = std::function<void(int firstRow, Image& rows)>;
  /// A texture that asks for its pixels, a strip at a time, whenever the device needs them, and keeps no copy.
  /// Without a source it starts transparent.
  Texture(int width, int height, RowSource load, TextureOptions options = {});
  virtual ~Texture() = default;

  static std::shared_ptr<Texture> Create(Image image, TextureOptions options = {});

  /// The interface's size on screen against its reference size. A texture baked for the interface goes to the device
  /// without the copies larger than the one that the device would draw it from at that size, until a camera draws it:
  /// halved where it has two pixels or more for each on screen, or about 1.4 given how the device picks a copy. Each
  /// stays within the halved copies it has, and its width and height must halve evenly. Those that change are sent
  /// again when next drawn.
  static void SetInterfaceScale(float scale);

  int Width() const { return width; }
  int Height() const { return height; }

  /// Replaces all pixels, and the size with them.
  virtual void SetImage(Image image);
  /// Overwrites a part with `patch`, of the texture's own format, whose top left goes to (x, y).
  void Update(int x, int y, const Image& patch);
  /// The copy in main memory, premultiplied; empty for loaded textures and for what a camera drew.
  const Image& Pixels() const { return image; }

  /// For the renderer: binds it to the active texture unit, bringing the device up to date first.
  void Bind();
  /// Frees the device's copy; it is made again when next drawn.
  void Unload() { handle = {}; }
  /// For the renderer: a camera draws it, at whatever size, so it is kept whole from now on.
  void MarkDrawnInTheWorld() { drawnInTheWorld = true; }
  /// Whether it was drawn since the previous call.
  bool TakeWasDrawn() { return std::exchange(wasDrawn, false); }

 protected:
  unsigned Id() const { return handle.Id(); }
  const TextureOptions& Options() const { return options; }

 private:
  /// How often this one is halved on the device, by `SetInterfaceScale`.
  int Halvings() const;
  void Upload();
  /// `layout` is the device's name for the order of the source's channels.
  void UploadFromSource(unsigned layout);
  void UploadChangedRows();

  int width = 0;
  int height = 0;
  TextureOptions options;
  Image image;
  RowSource load;
  GpuHandle handle;
  int uploadedHalvings = 0;
  int uploadedMipLevels = 0;
  int firstChangedRow = 0;
  int endChangedRow = 0;
  bool wasDrawn = false;
  bool drawnInTheWorld = false;
};

}  // namespace engine
