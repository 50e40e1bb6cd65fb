/*
 * Draws canvases into a draw list and checks the outcome, either as pixels of a screenshot or as
 * what the list itself reports. Tests place images in canvas units measured from the centre, call
 * Shoot, then read single points through At, which looks into the picture that Shoot left in the
 * fixture. Many points lie a few units to either side of an expected edge, so a shape that comes
 * out too large or too small fails. Tests about batches or opaque areas can call Canvas::DrawAll
 * on the list directly, without a screenshot.
 */
#include <functional>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/clip_area.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rays.h"
#include "engine/ui/transparency_group.h"
#include "interface_fixture.h"
#include "support/pixels.h"

using namespace engine;
using namespace engine::ui;
using namespace test;

namespace {

constexpr Color Red{1, 0, 0}, Blue{0, 0, 1};

struct InterfaceDrawing : InterfaceTest {
  // Clearing the list first lets a test shoot repeatedly, with each picture showing the scene as
  // it stands at that moment.
  void Shoot() {
    list.Clear();
    Canvas::DrawAll(list);
    picture = Renderer::Screenshot(list);
  }
  // The point is passed on as a fraction of the screen, so the lookup does not rest on the picture
  // having the screen's size in pixels. It reads the latest picture, so Shoot must have run
  // before.
  Pixel At(Vec2 point) const {
    const Vec2 fraction = PixelOf(point) / Screen::Size();
    return PixelAt(picture, fraction.x, fraction.y);
  }

  DrawList list;
  engine::Image picture;
};

TEST_F(InterfaceDrawing, OrderClipAndGroupTransparency) {
  AddImage(Canvas::Create("Below", -1).Object(), Placement::Fill(), Blue);
  // The window reaches 200 units from the centre and its child 450, so the child's overhang is
  // there to be clipped.
  SceneObject& window = AnchoredRect::Create("Window", root, Box({0, 0}, {400, 400})).Object();
  window.Add<ClipArea>();
  window.Add<TransparencyGroup>().alpha = 0.5f;
  AddImage(window, Box({0, 0}, {900, 900}), Red);
  Shoot();
  // Inside the clip, red at half strength lies over blue: 255 * 0.5 rounds to 128 in both
  // channels. At x = 220, past the clip's edge at 200, the blue of the lower canvas is left as it
  // was.
  EXPECT_EQ(At({180, 180}), Pixel(128, 0, 128));
  EXPECT_EQ(At({220, 180}), Pixel(Blue));
}

TEST_F(InterfaceDrawing, FillAmounts) {
  ui::Image& image = AddImage(root, Box({0, 0}, {400, 400}), Red);
  // The box runs from -200 to 200. A quarter filled rightwards ends at -200 + 100 = -100, between
  // the points -110 and -90; three quarters upwards end at y = 100. An amount of 7 counts as full,
  // so red still stops at the box's own edge. Clockwise, 0.625 is 225 degrees from the top, which
  // ends on the diagonal to the lower left corner, and the two points lie on either side of it.
  const struct {
    ui::Image::Fill fill;
    float amount;
    Vec2 filled, empty;
  } cases[] = {{ui::Image::Fill::Rightwards, 0.25f, {-110, 0}, {-90, 0}},
               {ui::Image::Fill::Rightwards, 7, {190, 0}, {210, 0}},
               {ui::Image::Fill::Upwards, 0.75f, {0, 90}, {0, 110}},
               {ui::Image::Fill::Clockwise, 0.625f, {-150, -190}, {-190, -150}}};
  for (const auto& [fill, amount, filled, empty] : cases) {
    image.fill = fill;
    image.fillAmount = amount;
    Shoot();
    EXPECT_EQ(At(filled), Pixel(Red)) << amount;
    EXPECT_EQ(At(empty), Pixel(colors::Black)) << amount;
  }
}

TEST_F(InterfaceDrawing, SlicedAndRoundedCornersKeepTheirRadius) {
  // This box and the rounded one below mirror each other about y = 0, one with corners from a
  // sprite and one with a computed radius, so the loop at the end can hold both to the same
  // points.
  ui::Image& sliced = AddImage(root, Box({0, 300}, {800, 400}), Red);
  sliced.sprite = Sprite::Find("ui/round_48");
  sliced.borderScale = 2;
  AddImage(root, Box({0, -300}, {800, 400}), Red).cornerRadius = 96;
  // A rim: only a band along its rounded edge is drawn.
  ui::Image& rim = AddImage(root, Box({0, 0}, {400, 160}), Blue);
  rim.cornerRadius = 40;
  rim.bandWidth = 20;
  // A picture that is rounded off, turned a quarter round.
  engine::Image whitePixels(4, 4);
  // The fill sets each channel, alpha included, so the sprite is opaque white and any black found
  // near it comes from the rounding.
  std::ranges::fill(whitePixels.pixels, 255);
  Sprite white;
  white.texture = Texture::Create(whitePixels);
  white.size = {4, 4};
  ui::Image& turned = AddImage(root, Box({0, 700}, {400, 200}), colors::White);
  turned.sprite = &white;
  turned.cornerRadius = 90;
  turned.Trans().SetLocalRotation(AngleAxis(90, axis::Forward));
  Shoot();
  EXPECT_EQ(At({0, 0}), Pixel(colors::Black));
  // The rim's box is 400 by 160, so (0, 70) is 10 units in from the top edge and (-190, 0) is 10
  // in from the left, both within the band of 20. The centre is hollow.
  for (const Vec2& onBand : {Vec2(0, 70), Vec2(-190, 0), Vec2(160, -60)}) EXPECT_EQ(At(onBand), Pixel(Blue));
  // The corner's arc is centred on (160, 40) with radius 40. The point (195, 75) is about 49 away
  // from that centre, so it is inside the box but outside the curve.
  for (const Vec2& outside : {Vec2(195, 75), Vec2(-195, -75)}) EXPECT_EQ(At(outside), Pixel(colors::Black));
  // Turned, it stands 200 wide and 400 high, with the corners' curves where they were.
  EXPECT_EQ(At({95, 700}), Pixel(colors::White));
  EXPECT_EQ(At({0, 895}), Pixel(colors::White));
  EXPECT_EQ(At({95, 895}), Pixel(colors::Black));
  // Before the turn the box reached 200 units sideways and would have covered this point; now it
  // reaches 100.
  EXPECT_EQ(At({150, 700}), Pixel(colors::Black));
  for (const float side : {1.f, -1.f}) {
    // With a radius of 96 the arc's centre is (304, 404). The point (385, 485) is about 115 away
    // and stays black, while (355, 455) is about 72 away and is red.
    EXPECT_EQ(At({385, side * 485}), Pixel(colors::Black));
    EXPECT_EQ(At({355, side * 455}), Pixel(Red));
    for (const Vec2& inside : {Vec2(290, 490), Vec2(-380, 300), Vec2(0, 300), Vec2(-350, 150), Vec2(350, 150)}) {
      EXPECT_EQ(At(inside * Vec2(1, side)), Pixel(Red));
    }
  }
}

TEST_F(InterfaceDrawing, ARawImageIsUpright) {
  engine::Image pixels(1, 2, PixelFormat::Rgb8);
  // Row 0 is red and row 1 blue; red must appear at the top of the screen, so the first row of
  // pixels is the upper one.
  pixels.At(0, 0)[0] = 255;
  pixels.At(0, 1)[2] = 255;
  AnchoredRect::Create("Raw", root).Object().Add<RawImage>().texture = Texture::Create(pixels);
  Shoot();
  EXPECT_EQ(At({0, 900}), Pixel(Red));
  EXPECT_EQ(At({0, -900}), Pixel(Blue));
}

TEST_F(InterfaceDrawing, RaysFadeFromTheCentreWithGapsBetweenThem) {
  // The area is taller than wide, so the rays keep to a centred square of 800. It ends 400 units
  // from the centre, which leaves (0, 450) inside the area but unlit.
  auto& rays = AnchoredRect::Create("Rays", root, Box({0, 0}, {800, 1200})).Object().Add<Rays>();
  rays.color = Red;
  rays.count = 4;
  rays.width = 30;
  Shoot();
  const Pixel near = At({0, 100}), far = At({0, 300});
  EXPECT_GT(near.r, far.r);
  EXPECT_GT(far.r, 0);
  EXPECT_EQ(At({300, 0}), far);                     // Beams are alike, and go up, right, down and left.
  EXPECT_EQ(At({0, 450}), Pixel(colors::Black));    // Past the square.
  EXPECT_EQ(At({150, 150}), Pixel(colors::Black));  // Between beams.
}

TEST_F(InterfaceDrawing, WhatCannotBeSeenMakesNoTriangles) {
  // Each image is hidden for a different reason: inactive object, disabled component, clear
  // colour, a group at zero alpha, and a place beyond the screen.
  AddImage(root, Placement::Fill()).Object().SetActive(false);
  AddImage(root, Placement::Fill()).SetEnabled(false);
  AddImage(root, Placement::Fill(), colors::Clear);
  AddImage(root, Placement::Fill()).Object().Add<TransparencyGroup>().alpha = 0;
  AddImage(root, Box({0, 2000}, {400, 400}));
  Canvas::DrawAll(list);
  EXPECT_TRUE(list.Batches().empty());
}

TEST_F(InterfaceDrawing, WhatLiesJustBeyondTheEdgeMakesNoTrianglesButWhatReachesInDoes) {
  // Near enough to the top edge that the canvas draws it, in case it overhangs, but wholly beyond it.
  const float top = Screen::Size().y / 2 / Canvas::Scale();
  // The image is 40 high, so its lower edge is at top + 25 - 20, five units past the screen.
  ui::Image& image = AddImage(root, Box({0, top + 25}, {100, 40}), Red);
  Canvas::DrawAll(list);
  EXPECT_TRUE(list.Batches().empty());

  // Centred on the edge, the image now has its lower 20 units on the screen.
  image.Area().Place(Box({0, top}, {100, 40}));
  Shoot();
  ASSERT_EQ(list.Batches().size(), 1u);
  EXPECT_EQ(At({0, top - 5}), Pixel(Red));
}

TEST_F(InterfaceDrawing, OnlyAPlainOpaqueUprightShapeNotesItsInsideAsOpaqueAndIsFoundAgainWhereItIsNow) {
  // At half a pixel a unit, a box 400 by 200 units stands 200 by 100 pixels; the pixel over which its edge fades is
  // left out, and with rounded corners of 20 pixels so is all but the band between them along the longer sides.
  AnchoredRect& groupArea = AnchoredRect::Create("Group", root);
  SceneObject& group = groupArea.Object();
  ui::Image& box = AddImage(group, Box({0, 0}, {400, 200}), Red);
  const Rect drawn = Rect::Around(PixelOf({0, 0}), {200, 100});
  // One pixel comes off each side, so the plain box of 200 by 100 pixels notes 198 by 98.
  const Rect inside{drawn.min + 1.f, drawn.max - 1.f};
  Sprite picture;
  picture.texture = Texture::Create(engine::Image(4, 4));
  picture.size = {4, 4};
  // Where no rectangle is given, the box must note no opaque area. The rounded box loses 1 + 20
  // pixels above and below, leaving 198 by 58. The tall one is 100 by 200 pixels and loses them at
  // left and right instead, leaving 58 by 198. In the clipped case the sides lie on the clip's
  // edge without the one pixel inset, because the box itself carries on beyond it.
  const struct {
    const char* what;
    std::function<void()> change;
    std::optional<Rect> opaque;
  } cases[] = {
      {"plain", [] {}, inside},
      {"rounded", [&] { box.cornerRadius = 40; }, Rect{drawn.min + Vec2(1, 21), drawn.max - Vec2(1, 21)}},
      {"rounded and tall",
       [&] {
         box.cornerRadius = 40;
         box.Area().Place(Box({0, 0}, {200, 400}));
       },
       Rect::Around(PixelOf({0, 0}), {58, 198})},
      {"see-through", [&] { box.color = Red.WithAlpha(0.9f); }, std::nullopt},
      {"in a group that fades", [&] { group.Add<TransparencyGroup>().alpha = 0.9f; }, std::nullopt},
      {"paler downwards", [&] { box.lowerTint = colors::White.WithAlpha(0.5f); }, std::nullopt},
      {"a picture", [&] { box.sprite = &picture; }, std::nullopt},
      {"filled", [&] { box.fill = ui::Image::Fill::Rightwards; }, std::nullopt},
      {"a rim", [&] { box.bandWidth = 10; }, std::nullopt},
      {"turned",
       [&] {
         box.Trans().SetLocalEulerAngles({0, 0, 10});
       },
       std::nullopt},
      {"clipped",
       [&] {
         group.Add<ClipArea>();
         groupArea.Place(Box({0, 0}, {200, 1000}));
       },
       Rect{{PixelOf({-100, 0}).x, inside.min.y}, {PixelOf({100, 0}).x, inside.max.y}}},
  };
  for (const auto& [what, change, opaque] : cases) {
    SCOPED_TRACE(what);
    change();
    list.Clear();
    Canvas::DrawAll(list);
    EXPECT_EQ(list.OpaqueAreas(), opaque ? std::vector{*opaque} : std::vector<Rect>{});
    EXPECT_EQ(Canvas::OpaqueAreas(), list.OpaqueAreas());

    // Puts the box back to the plain state, so that each case shows the effect of its own change
    // alone.
    box.color = Red;
    box.cornerRadius = 0;
    box.lowerTint = colors::White;
    box.sprite = nullptr;
    box.fill = ui::Image::Fill::None;
    box.bandWidth = 0;
    box.Trans().SetLocalEulerAngles({0, 0, 0});
    box.Area().Place(Box({0, 0}, {400, 200}));
    // The group's components are switched off, not removed, so a later Add puts a new one beside
    // the disabled one.
    for (auto* type : {&typeid(TransparencyGroup), &typeid(ClipArea)}) {
      for (const auto& component : group.Components()) {
        if (typeid(*component) == *type) component->SetEnabled(false);
      }
    }
    groupArea.Place(Placement::Fill());
  }

  // Before the next frame is drawn, the box is found where it has moved to, and not once it is hidden or faded.
  list.Clear();
  Canvas::DrawAll(list);
  box.Area().Place(Box({100, 0}, {400, 200}));
  // Moving by 100 units at half a pixel a unit shifts the area by 50 pixels. The list is not drawn
  // again, so the canvas has to work this out from the box's present place.
  const Vec2 moved(50, 0);
  const Rect movedInside{inside.min + moved, inside.max + moved};
  EXPECT_EQ(Canvas::OpaqueAreas(), std::vector{movedInside});
  box.Object().SetActive(false);
  EXPECT_TRUE(Canvas::OpaqueAreas().empty());
  box.Object().SetActive(true);
  group.Add<TransparencyGroup>().alpha = 0.5f;
  EXPECT_TRUE(Canvas::OpaqueAreas().empty());
}

}  // namespace
