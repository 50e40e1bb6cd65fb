#pragma once

#include "localization/internal/paragraph.h"

namespace Halvory::Localization::Internal {

/// Finds the line breaks at which a paragraph fits a rectangle with the least shrinking.
struct TextFitter {
  struct Bounds {
    float width = 0;
    float height = 0;
  };

  /// The paragraph's size before any shrinking.
  Bounds CalculateBounds(const Paragraph& paragraph) const;
  /// The factor, at most 1, by which it must shrink.
  float GetResizeScale(const Paragraph& paragraph) const;
  /// Tries ever narrower lines and returns the wrapping that needs the least shrinking, which may be the source.
  Paragraph WrapText(const Paragraph& source) const;

  Bounds maximum;
  /// From font units to the units of `maximum`.
  float pixelScale = 1;
  /// In font units, line spacing included.
  float lineHeight = 0;
  /// 0 or less is no limit.
  int maxWrapLines = 0;
};

}  // namespace Halvory::Localization::Internal
