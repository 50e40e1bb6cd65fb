/*
 * Checks where anchored rectangles and layout groups end up, in canvas units for sizes and in
 * screen pixels for bounds. One test resizes the window and runs frames; the other settles the
 * layout with a single direct call.
 */
#include "engine/ui/layout.h"

#include "interface_fixture.h"

using namespace engine;
using namespace engine::ui;
using namespace test;

namespace {

using Layouts = InterfaceTest;

TEST_F(Layouts, AnchorsFollowTheScreenAndKeepAnOffsetGivenThroughTheTransform) {
  AnchoredRect& strip = AnchoredRect::Create("Strip", root.AddChild("Plain"), Placement::Fill(40, 0, 40, 100));
  AnchoredRect& corner = AnchoredRect::Create("Corner", strip.Object(), Placement::At({1, 1}, {-50, -50}, {100, 100}));
  // The corner's right edge now lies 40 + 10 = 50 units inside the canvas and its top 100 units,
  // which is the 25 and 50 pixels expected below.
  corner.Trans().SetLocalPosition(corner.Trans().LocalPosition() + Vec3(-10, 0, 0));

  // The last window is far wider than the second but of the same height and gets the same canvas,
  // so the extra width adds nothing.
  const struct {
    IVec2 window;
    Vec2 canvas;
  } cases[] = {{{540, 1260}, {1080, 2520}}, {{720, 960}, {1440, 1920}}, {{2000, 960}, {1440, 1920}}};
  for (const auto& [window, canvas] : cases) {
    Screen::SetWindowSize(window);
    RunFrames();
    EXPECT_EQ(strip.Size(), canvas - Vec2(80, 100));
    EXPECT_EQ(corner.ScreenBounds().max, Screen::Size() - Vec2(25, 50));
  }
}

TEST_F(Layouts, NestedGroupsSettleInOnePassAndSkipInactiveChildren) {
  SceneObject& grid = AnchoredRect::Create("Grid", root, Box({0, 0}, {0, 0})).Object();
  auto& cells = grid.Add<LayoutGroup>();
  cells.columns = 2;
  cells.spacing = {20, 10};
  cells.padding = {5, 5};
  grid.Add<SizeFitter>().fitWidth = true;
  AddImage(grid, Box({0, 0}, {100, 100}));
  AddImage(grid, Box({0, 0}, {999, 999})).Object().SetActive(false);
  AnchoredRect& second = AddImage(grid, Box({0, 0}, {100, 100})).Area();
  SceneObject& column = AnchoredRect::Create("Column", grid, Box({0, 0}, {100, 0})).Object();
  column.Add<LayoutGroup>();
  column.Add<SizeFitter>();
  AddImage(column, Box({0, 0}, {100, 30}));
  AnchoredRect& last = AddImage(column, Box({0, 0}, {100, 60})).Area();

  Canvas::UpdateLayouts();
  // The width is 5 + 100 + 20 + 100 + 5 = 230. The column must be fitted to 30 + 60 = 90 first, as
  // the height is 5 + 100 + 10 + 90 + 5 = 210. Had the inactive image of 999 counted, it would
  // have taken the second cell.
  EXPECT_EQ(AnchoredRect::Of(grid).Size(), Vec2(230, 210));
  EXPECT_EQ(second.ScreenBounds().Center(), PixelOf({60, 50}));
  // The column is alone in its row and therefore centred at x = 0. Its row starts at y = -10, and
  // the last image spans -40 to -100.
  EXPECT_EQ(last.ScreenBounds().Center(), PixelOf({0, -70}));
}

}  // namespace
