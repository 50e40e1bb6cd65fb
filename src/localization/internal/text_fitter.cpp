#include "localization/internal/text_fitter.h"

#include <algorithm>

namespace Halvory::Localization::Internal {
namespace {

/// How much narrower each attempt is than the one before, in font units.
constexpr int WrapStep = 6;

float ScaleToFit(float size, float room) { return size > room && size > 0 ? std::max(room, 0.f) / size : 1; }

}  // namespace

TextFitter::Bounds TextFitter::CalculateBounds(const Paragraph& paragraph) const {
  return {pixelScale * static_cast<float>(paragraph.WidestLine()),
          pixelScale * lineHeight * static_cast<float>(paragraph.lines)};
}

float TextFitter::GetResizeScale(const Paragraph& paragraph) const {
  if (paragraph.lines == 0) return 0;
  const Bounds bounds = CalculateBounds(paragraph);
  return std::min(ScaleToFit(bounds.width, maximum.width), ScaleToFit(bounds.height, maximum.height));
}

Paragraph TextFitter::WrapText(const Paragraph& source) const {
  Paragraph best = source;
  float bestScale = GetResizeScale(source);
  const int narrowest = source.longestWordLength + WrapStep;
  const int patience = source.longestWordLength / WrapStep + 1;
  int failures = 0;
  for (int target = source.longestLineLength - WrapStep; target > narrowest && bestScale < 1; target -= WrapStep) {
    Paragraph wrapped = source.GetWrappedText(target);
    if (maxWrapLines > 0 && wrapped.lines > maxWrapLines) break;
    const float scale = GetResizeScale(wrapped);
    target = std::min(target, wrapped.longestLineLength);
    if (scale < bestScale && ++failures > patience) break;
    if (scale > bestScale) {
      best = std::move(wrapped);
      bestScale = scale;
      failures = 0;
    }
  }
  return best;
}

}  // namespace Halvory::Localization::Internal
