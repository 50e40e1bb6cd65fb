#pragma once

#include <string>

#include "engine/text/font.h"

namespace engine {
class SceneObject;
}

namespace Halvory::Localization::Internal {

/// What a `LocalizedLabelController` sees of the widget that it drives.
class ILocalizedLabel {
 public:
  virtual ~ILocalizedLabel() = default;

  /// The room for the text, in the label's units.
  virtual float MaximumWidth() const = 0;
  virtual float MaximumHeight() const = 0;
  virtual float LineSpacing() const = 0;
  /// The size at which the text is measured, before any shrinking.
  virtual int FontSize() const = 0;
  /// Whether the text is shrunk and wrapped to fit.
  virtual bool Resize() const = 0;
  virtual bool IsActive() const = 0;
  virtual bool SupportRichText() const = 0;
  virtual const engine::Font* Font() const = 0;
  virtual void SetFont(const engine::Font* font) = 0;
  virtual engine::FontStyle FontStyle() const = 0;
  /// What log messages are about.
  virtual const engine::SceneObject* Context() const = 0;
  /// From font units to the label's units.
  virtual float FontPixelScale() const = 0;

  /// Shows the text at that fraction of `FontSize`.
  virtual void ApplyScale(float scale) = 0;
  /// Draws the finished text, which is in visual order.
  virtual void SetText(std::string text) = 0;
  /// Told after each completed update.
  virtual void Updated() = 0;
};

}  // namespace Halvory::Localization::Internal
