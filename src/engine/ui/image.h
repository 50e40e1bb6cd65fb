#pragma once

#include "engine/ui/graphic.h"

namespace engine {
struct Sprite;
}

namespace engine::ui {

/// A sprite, or without one a plain rectangle, in the graphic's colour. A sprite that has a border is sliced.
class Image : public Graphic {
 public:
  /// How a sprite without a border meets a rectangle of another shape.
  enum class Fit { Stretch, Contain, Cover };
  /// How it grows with `fillAmount`. A sliced sprite keeps its ends; Clockwise starts at the top.
  enum class Fill { None, Rightwards, Upwards, Clockwise };

  const Sprite* sprite = nullptr;
  Fit fit = Fit::Stretch;
  Fill fill = Fill::None;
  float fillAmount = 1;   ///< Counts from 0 to 1.
  float borderScale = 1;  ///< Canvas units per unit of the sprite's border.
  /// Rounds off a plain colour, or a picture that is neither sliced nor filled, in canvas units.
  float cornerRadius = 0;
  /// Above 0, only a band this wide is drawn along the rounded edge of a plain colour: for a rim whose inside something
  /// else covers.
  float bandWidth = 0;
  /// Multiplies the colour more and more towards the lower edge.
  Color lowerTint;

  Vec2 PreferredSize() override;
  void Draw(const DrawContext& context) override;
  /// The inside of a plain, opaque colour that is not filled, banded or turned, less the pixel over which its edge
  /// fades: with rounded corners, the band between them along its longer sides.
  std::optional<Rect> OpaqueArea(const Mat4& toScreen, float alpha) const override;
};

}  // namespace engine::ui
