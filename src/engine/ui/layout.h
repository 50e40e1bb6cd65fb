#pragma once

#include <limits>
#include <vector>

#include "engine/ui/anchored_rect.h"

namespace engine::ui {

/// A component that sizes or places rectangles. While enabled it runs every frame, after those further down its tree.
class Layout : public Component {
 public:
  static void RunAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  virtual void Run() = 0;
};

/// Lines up the active children that have a rectangle. It sets their places and leaves their sizes alone, so whatever
/// slides belongs one step further down.
class LayoutGroup final : public Layout {
 public:
  static constexpr int Row = 0, Column = 1;

  /// Children per row: `Row` for all of them, `Column` for one, more for a grid.
  int columns = Column;
  Vec2 spacing{0};
  Vec2 padding{0};  ///< On each side.
  /// Where the children gather when there is room to spare, in fractions from the lower left.
  Vec2 alignment{0.5f};

  /// What the children and the padding need.
  Vec2 PreferredSize() const;

 private:
  struct Line {
    std::vector<AnchoredRect*> items;
    Vec2 size{0};
  };

  void Run() override;
  std::vector<Line> Lines() const;
  Vec2 SizeOf(const std::vector<Line>& lines) const;
};

/// Gives the rectangle the size that the layout group or else the graphic on its object prefers.
class SizeFitter final : public Layout {
 public:
  bool fitWidth = false;
  bool fitHeight = true;
  /// It never grows beyond this.
  Vec2 maxSize{std::numeric_limits<float>::max()};

 private:
  void Run() override;
};

}  // namespace engine::ui
