/*
 * Draws small scenes into a window of 100 by 200 pixels and checks both the picture and what it
 * cost in draw calls and triangles. The fixture supplies a camera, an interface list and helpers
 * that place sprites and squares. A picture comes either from a screenshot or, after
 * Renderer::DrawFrame, from the window itself. Renderer::LastFrame describes the latest drawing,
 * so its counts are read before anything else is drawn. Many tests draw one scene in two ways and
 * demand the same pixels, which shows that a shortcut in drawing leaves no trace.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_queue.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "support/console_capture.h"
#include "support/pixels.h"

using namespace engine;
using test::LargestDifference;
using test::Pixel;
using test::PixelAt;

namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

/// A camera at the origin that sees 10 m up and down, and 5 m to each side, at z = 10.
class Rendering : public testing::Test {
 protected:
  // With 90 degrees from top to bottom, half the height seen at z = 10 is 10 * tan(45) = 10 m. The
  // window is half as wide as it is high, so the half width is 5 m, and a metre at that distance
  // is 10 pixels.
  Rendering() {
    Screen::SetWindowSize({100, 200});
    camera.fieldOfView = 90;
    camera.clear = Camera::Clear::Color;
  }

  static SceneObject& At(Vec3 position) {
    SceneObject& object = SceneObject::Create("Thing");
    object.Trans().SetPosition(position);
    return object;
  }
  // At z = 10 the 4 m square covers 40 by 40 pixels. The reference stays usable for later changes,
  // as the scene object holds the component.
  static SpriteRenderer& AddSprite(Vec3 position, Color color, int order = 0) {
    auto& sprite = At(position).Add<SpriteRenderer>("particles/square", order);
    sprite.color = color;
    sprite.size = Vec2(4);
    return sprite;
  }
  /// 4 m square, facing the camera.
  static std::shared_ptr<Mesh> Square(Color color) {
    // The corners run clockwise as the camera sees them, from the bottom left. That order makes
    // this side the front, which matters for materials that leave out back faces.
    const Vertex corners[] = {{{-2, -2, 0}, color}, {{-2, 2, 0}, color}, {{2, 2, 0}, color}, {{2, -2, 0}, color}};
    return Mesh::Create(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
  }
  Image Shot() const { return Renderer::Screenshot(overlay); }
  /// What the window shows, top row first as in a screenshot.
  static Image Window() {
    // glReadPixels writes four bytes a pixel here, so this image has to have room for RGBA.
    Image window(100, 200);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, window.width, window.height, GL_RGBA, GL_UNSIGNED_BYTE, window.pixels.data());
    Image upright(window.width, window.height, PixelFormat::Rgb8);
    for (int y = 0; y < window.height; ++y) {
      // OpenGL's first row is the lowest, so row 0 of the result comes from row 199 of the window.
      // Three bytes are copied and alpha is dropped, which gives the format that comparisons with
      // a screenshot need.
      for (int x = 0; x < window.width; ++x) std::copy_n(window.At(x, window.height - 1 - y), 3, upright.At(x, y));
    }
    return upright;
  }
  // Takes a new screenshot at each call, so the counts in Renderer::LastFrame afterwards belong to
  // that screenshot.
  Pixel Middle() const { return PixelAt(Shot(), 0.5f, 0.5f); }

  // Members are initialised before the constructor's body runs, so the body can already set the
  // camera up.
  Camera& camera = At({}).Add<Camera>();
  // Handed to Shot and DrawFrame as it is at that moment. What a test adds stays in it until
  // Clear, so a test that draws several interfaces has to clear it in between.
  DrawList overlay;
};

TEST_F(Rendering, SpritesAndFlatMeshesSortByOrderThenDistanceThenAge) {
  auto& near = AddSprite({0, 0, 9}, Red);
  auto& far = AddSprite({0, 0, 10}, Green);
  // With equal orders the nearer sprite is drawn last and wins, although it was created first.
  EXPECT_EQ(Middle(), Red);
  far.sortingOrder = 1;
  EXPECT_EQ(Middle(), Green);
  // Same order and same distance as the green sprite, so only age is left to decide: the younger
  // mesh comes out on top.
  At({0, 0, 10}).Add<MeshRenderer>(Square(Blue), Material::Flat(), 1);
  EXPECT_EQ(Middle(), Blue);
  near.sortingOrder = 2;
  near.color.a = 0.5f;
  // Half of red over half of blue: 255 / 2 rounds to 128 for the one and leaves 127 for the other.
  EXPECT_EQ(Middle(), Pixel(128, 0, 127));
}

TEST_F(Rendering, AThousandSpritesAreOneDrawCallAndUnseenOnesAreNone) {
  // The thousand sprites stand one behind another from z = 10 to z = 1009, with seven orders and
  // two pictures mixed. A single draw call is possible only if both pictures lie in one texture
  // and neither order nor depth splits the batch.
  for (int i = 0; i < 1000; ++i)
    AddSprite({0, 0, 10 + i}, Red, i % 7).sprite = Sprite::Find(i % 2 ? "particles/dot" : "particles/soft");
  // Four sprites that must add no triangles: one far to the side, one without a valid position,
  // one behind the camera at nearly the largest float, and one in a layer that the camera's mask
  // leaves out.
  AddSprite({50, 0, 10}, Red);
  AddSprite({0, NAN, 10}, Red);
  AddSprite({0, 0, -3.4e38f}, Red);
  AddSprite({0, 0, 10}, Red).Object().SetLayer(3);
  camera.cullingMask = ~MaskOf(3);
  // The narrower view keeps the farthest sprite large enough to count. At z = 1009 its 4 m are
  // about 1.5 pixels wide; at 90 degrees they would be only 0.4.
  camera.fieldOfView = 30;
  Shot();
  EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
  EXPECT_EQ(Renderer::LastFrame().triangles, 2000);
}

TEST_F(Rendering, ABatchDrawsAsItsOwnSpritesWouldAndSendsOnlyThoseInView) {
  // A row far wider than the view and starting out of it: overlapping, turned, mirrored, of several colours and
  // pictures.
  SceneObject& row = At({-30.3f, -1, 10});
  std::vector<SpriteRenderer*> alone;
  SpriteBatch& batch = row.Add<SpriteBatch>();
  // The same order as the single pictures below, so both ways of drawing sort alike against the
  // rest of the scene.
  batch.sortingOrder = 1;
  for (int i = 0; i < 100; ++i) {
    const Sprite& sprite = *Sprite::Find(i % 3 ? "particles/square" : "particles/soft");
    const Vec3 position(i * 0.7f, (i % 5) * 0.4f, 0);
    const Quat turn = glm::normalize(AngleAxis(i * 7.f, axis::Forward));
    // Every fourth picture is half transparent. Since neighbours overlap, a batch that drew its
    // pictures in another order would give other colours.
    const Color color = std::array{Red, Green, Blue}[i % 3].WithAlpha(i % 4 ? 1 : 0.5f);
    const Vec2 size(1.5f, 2);
    const bool flipX = i % 2 == 0;

    SceneObject& object = row.AddChild("Picture", position);
    object.Trans().SetLocalRotation(turn);
    SpriteRenderer& picture = object.Add<SpriteRenderer>();
    picture.sprite = &sprite;
    picture.sortingOrder = 1;
    picture.color = color;
    picture.size = size;
    picture.flipX = flipX;
    alone.push_back(&picture);

    const glm::mat3 basis = glm::mat3_cast(turn);
    // The placement is relative to the batch's object, just as each child's position is relative
    // to the row. glm matrices are stored by columns: three for the rotation, then one for the
    // position.
    batch.Add(sprite, Mat4(Vec4(basis[0], 0), Vec4(basis[1], 0), Vec4(basis[2], 0), Vec4(position, 1)), size, color,
              flipX);
  }
  EXPECT_EQ(batch.Count(), 100u);

  // Only one of the two ways may be enabled in each shot, or the see-through pictures would be
  // blended twice.
  batch.SetEnabled(false);
  const Image separate = Shot();
  const int trianglesSeparate = Renderer::LastFrame().triangles;
  for (SpriteRenderer* picture : alone) picture->SetEnabled(false);
  batch.SetEnabled(true);
  const Image batched = Shot();
  EXPECT_EQ(LargestDifference(separate, batched), 0);
  EXPECT_EQ(Renderer::LastFrame().triangles, trianglesSeparate);
  // The centres are 0.7 m apart and the view is 10 m wide, so about 14 of the 100 lie inside it,
  // and a few more reach in from the sides. Thirty leaves room for those.
  EXPECT_LT(trianglesSeparate, 2 * 30);
  // Guards the comparison above: two empty pictures would be equal as well.
  EXPECT_NE(PixelAt(batched, 0.5f, 0.5f), Pixel(camera.backgroundColor));

  // Wholly out of view, it sends nothing.
  row.Trans().SetPosition({200, 0, 10});
  Shot();
  EXPECT_EQ(Renderer::LastFrame().triangles, 0);
}

TEST_F(Rendering, ABatchsPictureSpinsInRealTimeAboutItsPivotAndIsDrawnWhereverItSweeps) {
  // An upright bar just beyond the right edge of the view; a quarter turn lays it across the view's right half.
  SpriteBatch& batch = At({0, 0, 10}).Add<SpriteBatch>();
  Mat4 placement(1);
  // The fourth column moves the bar to x = 6. Being 1 m wide it starts at x = 5.5, while the view
  // ends at x = 5.
  placement[3] = Vec4(6, 0, 0, 1);
  // The last argument is the spin in degrees a second, so each second advanced below adds a
  // quarter turn.
  batch.Add(*Sprite::Find("particles/square"), placement, Vec2(1, 8), Red, false, 90);
  const Pixel background(camera.backgroundColor);
  EXPECT_EQ(PixelAt(Shot(), 0.8f, 0.5f), background);

  Time::BeginFrame(1);
  const Image turned = Shot();
  // Lying flat, the 8 m bar reaches from x = 2 to x = 10 and from y = -0.5 to y = 0.5. The point
  // at 0.8 of the width is x = 3, inside it; the next one is at y = -2, below it.
  EXPECT_EQ(PixelAt(turned, 0.8f, 0.5f), Red);
  EXPECT_EQ(PixelAt(turned, 0.8f, 0.4f), background);
  // After two quarter turns the bar is upright again and out of view.
  Time::BeginFrame(1);
  EXPECT_EQ(PixelAt(Shot(), 0.8f, 0.5f), background);
}

TEST_F(Rendering, SpritesThatShareNoPixelsJoinAnEarlierDrawCallOfTheirAtlas) {
  const Sprite* other = Sprite::Find("props/barrel");
  ASSERT_NE(other->texture, Sprite::Find("particles/square")->texture);
  AddSprite({-3, 0, 10}, Red, 0);
  auto& between = AddSprite({0, 6, 10}, Green, 1);
  between.sprite = other;
  auto& right = AddSprite({3, 0, 10}, Blue, 2);
  right.size = Vec2(2);
  Shot();
  // In sorted order the textures alternate: square, barrel, square. The barrel covers y = 4 to 8
  // and the squares stay within 2 m of y = 0, so the blue square can be moved ahead of it and join
  // the red one's call.
  EXPECT_EQ(Renderer::LastFrame().drawCalls, 2);

  // Once the later square lies over the other atlas's sprite, it must stay after it.
  between.Object().Trans().SetPosition({3, 0, 10});
  const Image shot = Shot();
  EXPECT_EQ(Renderer::LastFrame().drawCalls, 3);
  EXPECT_EQ(PixelAt(shot, 0.8f, 0.5f), Blue);
  EXPECT_EQ(PixelAt(shot, 0.2f, 0.5f), Red);
}

TEST_F(Rendering, ALargeSpriteLeavesOutItsEmptyCellsAndLooksTheSame) {
  const Sprite& ring = *Sprite::Find("particles/ring");
  // Without empty cells both shots would be drawn alike, and the comparison would prove nothing.
  ASSERT_TRUE(ring.HasEmptyCells());
  auto& sprite = At({0, 0, 10}).Add<SpriteRenderer>("particles/ring");
  sprite.color = Red;
  // At z = 10 this is 320 pixels each way, larger than the whole window.
  sprite.size = Vec2(32);
  const Image cut = Shot();
  EXPECT_GT(Renderer::LastFrame().triangles, 2);

  Sprite uncut = ring;
  // Marks each cell as filled in a copy, so the ring is drawn as one plain rectangle of two
  // triangles and serves as the reference.
  uncut.filledCells.fill(0xff);
  sprite.sprite = &uncut;
  const Image whole = Shot();
  EXPECT_EQ(Renderer::LastFrame().triangles, 2);
  int differing = 0;
  for (int y = 0; y < whole.height; ++y) {
    for (int x = 0; x < whole.width; ++x) {
      // Only red and green are compared: blue is set to zero on both sides.
      const auto pixel = [&](const Image& image) { return Pixel(image.At(x, y)[0], image.At(x, y)[1], 0); };
      differing += pixel(cut) == pixel(whole) ? 0 : 1;
    }
  }
  EXPECT_EQ(differing, 0);
  // The view's centre lies in the hole of the ring, so the background has to show there.
  EXPECT_EQ(PixelAt(cut, 0.5f, 0.5f), Pixel(colors::Black));
}

TEST_F(Rendering, APlainMeshDrawnFromItsAtlasWhiteLooksTheSameAndSharesItsDrawCallsWhileSmall) {
  // A see-through square, shaded from top to bottom, between two pictures of one atlas that it overlaps.
  AddSprite({-1, 0, 10}, Red, 0);
  AddSprite({1, 0, 10}, Blue, 2);
  const Sprite& white = *Sprite::Find("particles/white");
  // All four corners use this one point of the white picture, so the texture multiplies the
  // colours by white and changes nothing.
  const Vec2 middle = white.Uv({0.5f, 0.5f});
  const Color top = Green.WithAlpha(0.6f), bottom = Color{0.2f, 0.4f, 0.1f, 0.9f};
  const Vertex corners[] = {
      {{-2, -2, 0}, bottom, middle}, {{-2, 2, 0}, top, middle}, {{2, 2, 0}, top, middle}, {{2, -2, 0}, bottom, middle}};
  auto& plain = At({0, 1, 10})
                    .Add<MeshRenderer>(Mesh::Create(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}),
                                       Material::FlatBlended(), 1);
  const Image alone = Shot();
  // The mesh has no texture yet and sits between the two sprites by order. As it overlaps both, it
  // cannot be moved out of the way, and the three stay separate calls.
  EXPECT_EQ(Renderer::LastFrame().drawCalls, 3);
  // With a picture of the same atlas the mesh can be drawn along with the sprites, and the three
  // calls become one.
  plain.picture = &white;
  EXPECT_EQ(LargestDifference(Shot(), alone), 0);
  EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);

  // Large on screen, it is drawn plain again, on its own.
  plain.Trans().SetLocalScale(Vec3(2));
  const Image large = Shot();
  EXPECT_EQ(Renderer::LastFrame().drawCalls, 3);
  // Without its picture the mesh is certain to be drawn plain, which gives the reference for the
  // large shot.
  plain.picture = nullptr;
  EXPECT_EQ(LargestDifference(Shot(), large), 0);
}

TEST_F(Rendering, SolidMeshesHideWhatIsBehindShareACallAndShowOnlyTheirFront) {
  auto& near = At({0, 0, 8}).Add<MeshRenderer>(Square(Red), Material::Unlit());
  At({0, 0, 10}).Add<MeshRenderer>(Square(colors::White), Material::Unlit()).tint = Green;
  // A sprite with the highest order, yet farther away than both solid squares. It is sent after
  // them, and the depth they have written hides it.
  AddSprite({0, 0, 11}, Blue, 5);
  EXPECT_EQ(Middle(), Red);
  // One call for the two solid squares, although they differ in tint, and one for the sprite.
  EXPECT_EQ(Renderer::LastFrame().drawCalls, 2);
  // Mirroring reverses the winding on screen. The square must still count as seen from its front,
  // so all three objects send their two triangles.
  near.Trans().SetLocalScale({-1, 1, 1});
  EXPECT_EQ(Middle(), Red);
  EXPECT_EQ(Renderer::LastFrame().triangles, 6);
  // Turned away, its triangles are not even sent.
  near.Trans().SetEulerAngles({0, 180, 0});
  EXPECT_EQ(Middle(), Green);
  EXPECT_EQ(Renderer::LastFrame().triangles, 4);
}

TEST_F(Rendering, WhatAnOpaqueFilledAreaHidesIsLeftOutButNothingInFrontOfItOrAboveIt) {
  // A ground of 12 m by 10 m, its top at y = -2: 80 pixels up from the bottom of the 200 seen at z = 10.
  const auto ground = [](std::vector<Rect> areas) {
    // Square only supplies a mesh object here; Set replaces both its vertices and its indices.
    auto mesh = Square(Green);
    mesh->Set(
        std::vector<Vertex>{{{-6, -12, 0}, Green}, {{-6, -2, 0}, Green}, {{6, -2, 0}, Green}, {{6, -12, 0}, Green}},
        std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    mesh->SetFilledAreas(std::move(areas));
    return mesh;
  };
  // Order 10 places the ground over the sprites of order 0 and under the one of order 20.
  auto& fill = At({0, 0, 10}).Add<MeshRenderer>(ground({}), Material::Flat(), 10);
  AddSprite({0, -6, 10}, Red, 0);                        // behind the ground, in the band
  AddSprite({0, 4, 10}, Blue, 0);                        // behind the ground, above it
  auto& front = AddSprite({-3.5f, -8.5f, 10}, Red, 20);  // in front of it
  front.size = Vec2(2);
  Shot();  // for a context

  struct Case {
    const char* what;
    std::vector<Rect> areas;
    std::shared_ptr<Material> material;
    // The number of pixel rows, counted from the bottom of the window, that the areas cover over
    // its full width.
    float hidden;
  };
  // The view spans x = -5 to 5 and starts at y = -10. An area from x = -4 leaves a strip open on
  // the left, and one from y = -8 leaves the lowest rows open, so neither hides anything. With two
  // halves the lower top counts: y = -6 is (-6 + 10) * 10 = 40 pixels up. A blended ground lets
  // what is behind it through.
  const Case cases[] = {
      {"across the whole width", {{{-6, -12}, {6, -2}}}, Material::Flat(), 80},
      {"short of an edge", {{{-4, -12}, {6, -2}}}, Material::Flat(), 0},
      {"the lower of two halves", {{{-6, -12}, {0, -2}}, {{0, -12}, {6, -6}}}, Material::Flat(), 40},
      {"not reaching the bottom", {{{-6, -8}, {6, -2}}}, Material::Flat(), 0},
      {"blended", {{{-6, -12}, {6, -2}}}, Material::FlatBlended(), 0},
  };
  RenderQueue queue;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    fill.SetMesh(ground(test.areas));
    fill.SetSharedMaterial(test.material);
    // Collect gathers what the camera sees and Prepare works on that, so HiddenBelow is asked only
    // after both.
    queue.Collect(camera);
    queue.Prepare();
    // Whole rows only, rounded down.
    EXPECT_LE(queue.HiddenBelow(), test.hidden);
    EXPECT_GE(queue.HiddenBelow(), test.hidden - 1);
    const Image shot = Shot();
    // The three points are the centres of the three sprites: (0, -6) is behind the ground and must
    // be green, (0, 4) is above it, and (-3.5, -8.5) is in front of it. What is left out may never
    // change these colours.
    EXPECT_EQ(PixelAt(shot, 0.5f, 0.2f), Pixel(Green));
    EXPECT_EQ(PixelAt(shot, 0.5f, 0.7f), Pixel(Blue));
    EXPECT_EQ(PixelAt(shot, 0.15f, 0.075f), Pixel(Red));
  }
}

TEST_F(Rendering, OnlyTheTrianglesOfAMeshThatReachIntoViewAreSent) {
  // One square in the middle, and one wholly off to the side that its bounds still reach past.
  std::vector<Vertex> corners;
  // The first square takes corners 0 to 3 and the second 4 to 7. The second starts at x = 28, far
  // beyond the view's edge at x = 5, but shares the mesh, and so its bounds, with the first.
  for (const float x : {0.f, 30.f}) {
    for (const Vec2& corner : {Vec2(-2, -2), Vec2(-2, 2), Vec2(2, 2), Vec2(2, -2)})
      corners.push_back({{corner.x + x, corner.y, 0}, Red});
  }
  At({0, 0, 10})
      .Add<MeshRenderer>(Mesh::Create(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}),
                         Material::Unlit());
  EXPECT_EQ(Middle(), Red);
  EXPECT_EQ(Renderer::LastFrame().triangles, 2);
}

TEST_F(Rendering, TrianglesThatHoldNoPixelCentreAreLeftOutUnlessEachPixelHasSeveralSamples) {
  // At z = 10 a metre is 10 pixels and the view's centre is pixel (50, 100).
  std::vector<Vertex> corners;
  const auto add = [&](std::initializer_list<Vec3> points) {
    for (const Vec3& point : points) corners.push_back({point, Green});
  };
  add({{-2, -2, 10}, {-2, 2, 10}, {2, 2, 10}, {2, -2, 10}});
  // A speck between the centres of pixel (80, 100) and its neighbours.
  add({{3.006f, 0.006f, 10}, {3.006f, 0.009f, 10}, {3.009f, 0.009f, 10}});
  // A wall off to the left that reaches behind the eye: its two corners in front both land on x = 10, between centres.
  add({{-4, -1, 10}, {-4, 1, 10}, {-4, 0, -10}});
  // The square has two triangles and the speck one. The wall is listed in both windings, so one of
  // its two triangles faces the camera whichever way it is seen.
  const std::vector<std::uint32_t> indices{0, 1, 2, 0, 2, 3, 4, 5, 6, 7, 9, 8, 8, 9, 7};
  At({}).Add<MeshRenderer>(Mesh::Create(corners, indices), Material::Unlit());

  const Image normal = Shot();
  // Two for the square and one for the wall. The wall must not be judged by its two front corners
  // alone: they share one column between centres, but the part that runs towards the eye fills
  // pixels farther left.
  EXPECT_EQ(Renderer::LastFrame().triangles, 3);
  EXPECT_EQ(PixelAt(normal, 0.03f, 0.5f), Green);
  Renderer::SetQualityLevel(Renderer::HighQuality);
  EXPECT_EQ(PixelAt(Shot(), 0.03f, 0.5f), Green);
  // The speck is kept, and the screenshot adds the two of pasting the multisampled picture.
  EXPECT_EQ(Renderer::LastFrame().triangles, 4 + 2);
  Renderer::SetQualityLevel(Renderer::NormalQuality);
}

TEST_F(Rendering, SunFogAndSkyComeFromTheEnvironment) {
  Lighting& lighting = At({}).Add<Environment>().lighting;
  lighting = {.towardsSun{0, 0, -2},
              .sunColor = Red,
              .ambientAbove = Blue,
              .ambientBelow = Blue,
              .fogColor = Green,
              .skyTop = Red,
              .skyBottom = Blue};
  camera.clear = Camera::Clear::Sky;
  // No material is given, so the mesh is drawn with its default, which is lit.
  At({0, 0, 10}).Add<MeshRenderer>(Square(colors::White));
  // The sun shines from the camera's side straight onto the square. On white, its red and the blue
  // ambient light add up to magenta.
  EXPECT_EQ(Middle(), Pixel(255, 0, 255));
  EXPECT_EQ(PixelAt(Shot(), 0.5f, 0.99f), Red);
  EXPECT_EQ(PixelAt(Shot(), 0.5f, 0.01f), Blue);
  lighting.fogEnd = 20;
  // At 10 m the square is halfway to the fog's end at 20 m, so the magenta mixes evenly with the
  // green fog: 255 / 2 in each channel.
  EXPECT_EQ(Middle(), Pixel(127, 127, 127));
}

TEST_F(Rendering, BlendShapesMoveVerticesBeyondFullWeight) {
  const auto mesh = Square(Red);
  mesh->AddBlendShape({std::vector<Vec3>(4, {0, 3, 0})});
  auto& renderer = At({0, 0, 10}).Add<MeshRenderer>(mesh, Material::Unlit());
  // Weights are percentages and are not capped at 100: 250 moves the vertices by 2.5 * 3 = 7.5 m.
  // The square then covers y = 5.5 to 9.5, which leaves the view's centre empty.
  renderer.SetBlendShapeWeight(0, 250);
  EXPECT_EQ(Middle(), colors::Black);
  EXPECT_EQ(PixelAt(Shot(), 0.5f, 0.875f), Red);
  // The bounds have to follow the moved vertices, or a view that holds only the moved square would
  // leave it out.
  EXPECT_FLOAT_EQ(renderer.WorldBounds().Center().y, 7.5f);
}

TEST_F(Rendering, ViewportPointsMatchWhatIsDrawn) {
  camera.Trans().SetPose({3, 4, 5}, Euler(20, 70, 10));
  // The third coordinate is the distance in front of the camera. The pose turns about all three
  // axes, so a mistake in any one of them would show.
  const Vec3 viewport{0.25f, 0.8f, 30}, world = camera.ViewportToWorldPoint(viewport);
  EXPECT_LT(Distance(camera.WorldToViewportPoint(world), viewport), 1e-4f);
  // Turned like the camera, the sprite faces it and covers the point from any pose.
  AddSprite(world, Red).Trans().SetRotation(camera.Trans().Rotation());
  EXPECT_EQ(PixelAt(Shot(), viewport.x, viewport.y), Red);
}

TEST_F(Rendering, ARenderTextureShowsUprightInTheInterfaceInBothQualities) {
  At({0, 5, 10}).Add<MeshRenderer>(Square(Red), Material::Unlit());
  for (const int level : {Renderer::NormalQuality, Renderer::HighQuality}) {
    Renderer::SetQualityLevel(level);
    overlay.Clear();
    // The first shot draws straight to the screen, as a check that the square itself is in the
    // upper part.
    camera.targetTexture = nullptr;
    EXPECT_EQ(PixelAt(Shot(), 0.5f, 0.75f), Red);

    camera.targetTexture = RenderTexture::Create(32, 64, 16, 1 + 3 * level);
    // A clear background lets the blue rectangle beneath show wherever the texture holds no
    // square.
    camera.backgroundColor = colors::Clear;
    overlay.AddRect({{0, 0}, {100, 200}}, Blue);
    // The texture fills the lower half of the screen, so the square at 0.75 of its height appears
    // at 0.375 of the screen. Upside down it would be at 0.125, where blue is expected.
    overlay.AddRect({{0, 0}, {100, 100}}, colors::White, camera.targetTexture);
    EXPECT_EQ(PixelAt(Shot(), 0.5f, 0.375f), Red);
    EXPECT_EQ(PixelAt(Shot(), 0.5f, 0.125f), Blue);
  }
}

TEST_F(Rendering, BothQualitiesReachTheWindowUpright) {
  At({0, 5, 10}).Add<MeshRenderer>(Square(Red), Material::Unlit());
  camera.backgroundColor = Blue;
  for (const int level : {Renderer::NormalQuality, Renderer::HighQuality}) {
    Renderer::SetQualityLevel(level);
    Renderer::DrawFrame(overlay);
    const Image window = Window();
    // The square is in the upper half only, so a picture that reached the window upside down would
    // swap the two colours.
    EXPECT_EQ(PixelAt(window, 0.5f, 0.75f), Pixel(Red)) << level;
    EXPECT_EQ(PixelAt(window, 0.5f, 0.25f), Pixel(Blue)) << level;
  }
}

TEST_F(Rendering, AFrameThatNeedsDepthReachesTheWindowWhichHasNoneWithItsInterface) {
  // Drawn nearest first, the far square would cover the near one without a depth buffer.
  At({0, 0, 8}).Add<MeshRenderer>(Square(Red), Material::Unlit());
  At({0, 0, 10}).Add<MeshRenderer>(Square(colors::White), Material::Unlit()).tint = Green;
  camera.backgroundColor = Blue;
  overlay.AddRect({{0, 0}, {100, 20}}, colors::White);
  for (const int level : {Renderer::NormalQuality, Renderer::HighQuality}) {
    Renderer::SetQualityLevel(level);
    Renderer::DrawFrame(overlay);
    const Image window = Window();
    EXPECT_EQ(PixelAt(window, 0.5f, 0.5f), Pixel(Red)) << level;
    EXPECT_EQ(PixelAt(window, 0.5f, 0.05f), Pixel(colors::White)) << level;
    EXPECT_EQ(PixelAt(window, 0.5f, 0.9f), Pixel(Blue)) << level;
    // A copy between buffers that do not match can fail without a visible sign, so OpenGL is asked
    // for errors as well.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << level;
  }
  // The quality level is static and would otherwise carry over.
  Renderer::SetQualityLevel(Renderer::NormalQuality);
}

TEST_F(Rendering, ACameraThatNeedsDepthOverAnotherStartsFromWhatTheWindowShows) {
  At({0, 0, 8}).Add<MeshRenderer>(Square(Red), Material::Unlit());
  At({0, 0, 10}).Add<MeshRenderer>(Square(colors::White), Material::Unlit()).tint = Green;
  camera.backgroundColor = Blue;
  // The first camera draws no object, only its blue background.
  camera.cullingMask = 0;
  auto& over = At({}).Add<Camera>();
  over.fieldOfView = 90;
  // The second camera clears depth but not colour. The blue must therefore survive if the picture
  // is moved to a target with a depth buffer, while the near red square must still hide the green
  // one.
  over.clear = Camera::Clear::Depth;
  over.depth = 1;
  Renderer::DrawFrame(overlay);
  const Image window = Window();
  EXPECT_EQ(PixelAt(window, 0.5f, 0.5f), Pixel(Red));
  EXPECT_EQ(PixelAt(window, 0.5f, 0.9f), Pixel(Blue));
}

TEST_F(Rendering, AnInterfaceTextureIsHalvedOnASmallScreenUntilACameraDrawsIt) {
  // Rows that alternate red and green in the upper half, and blue and white in the lower, read in strips.
  const auto rows = [](int first, Image& strip) {
    // The texture asks for its rows in strips: first is the strip's place in the whole, so the
    // colour depends on first + y and not on y alone.
    for (int y = 0; y < strip.height; ++y) {
      const int row = first + y;
      const Color color = row < 32 ? (row % 2 ? Green : Red) : (row % 2 ? colors::White : Blue);
      for (int x = 0; x < strip.width; ++x) {
        std::ranges::copy(
            std::array{PackedColor(color).r, PackedColor(color).g, PackedColor(color).b, std::uint8_t{255}},
            strip.At(x, y));
      }
    }
  };
  const auto texture = std::make_shared<Texture>(
      4, 64, rows, TextureOptions{.mipLevels = 2, .premultiplied = true, .bakedForTheInterface = true});
  overlay.AddRect({{0, 0}, {100, 200}}, colors::White, texture);
  // The scale is set after the texture was made but before it is first drawn, and it still has to
  // take effect.
  Texture::SetInterfaceScale(0.5f);
  const Image halved = Shot();
  // Each pair of rows blends into one colour: red and green into (128, 128, 0), blue and white
  // into (128, 128, 255). At full size a row would be about 3 pixels high and show its own colour.
  EXPECT_EQ(PixelAt(halved, 0.5f, 0.8f), Pixel(128, 128, 0));
  EXPECT_EQ(PixelAt(halved, 0.5f, 0.2f), Pixel(128, 128, 255));

  // A copy, so that the shared flat material keeps its settings.
  auto material = std::make_shared<Material>(*Material::Flat());
  material->EnableKeyword("TEXTURED");
  material->SetTexture("_MainTex", texture);
  At({0, 0, 10}).Add<MeshRenderer>(Square(colors::White), material);
  // Whole again, the rows are told apart.
  const Image whole = Shot();
  int mostApart = 0;
  // Steps of 0.01 are 2 pixels and a row is about 3, so some samples fall well inside a row. There
  // red and green are far apart, while in the halved texture they would be nearly equal.
  for (float y = 0.7f; y < 0.9f; y += 0.01f) {
    const Pixel pixel = PixelAt(whole, 0.5f, y);
    mostApart = std::max(mostApart, std::abs(pixel.r - pixel.g));
  }
  EXPECT_GT(mostApart, 100);
  Texture::SetInterfaceScale(1);
}

TEST_F(Rendering, AnInterfaceTextureIsHalvedOnlyWhereTheDeviceWouldDrawFromItsHalvedCopy) {
  // Red and green rows: halved, they blend into one colour.
  const auto rows = [](int first, Image& strip) {
    for (int y = 0; y < strip.height; ++y) {
      const PackedColor color((first + y) % 2 ? Green : Red);
      for (int x = 0; x < strip.width; ++x)
        std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, strip.At(x, y));
    }
  };
  const struct {
    float pixelsPerUnit, scale;
    // Scale divided by pixelsPerUnit gives 0.5, 0.67, 0.75, 1 and 0.25. The texture is halved at
    // 0.67 and below but whole at 0.75 and above, so the second and third cases hold the switch
    // from both sides.
    bool halved;
  } cases[] = {{1, 0.5f, true}, {0.75f, 0.5f, true}, {1, 0.75f, false}, {0.5f, 0.5f, false}, {1, 0.25f, true}};
  for (const auto& [pixelsPerUnit, scale, halved] : cases) {
    Texture::SetInterfaceScale(scale);
    overlay.Clear();
    overlay.AddRect(
        {{0, 0}, {100, 200}}, colors::White,
        std::make_shared<Texture>(
            4, 64, rows,
            TextureOptions{
                .mipLevels = 2, .premultiplied = true, .bakedForTheInterface = true, .pixelsPerUnit = pixelsPerUnit}));
    const Pixel middle = PixelAt(Shot(), 0.5f, 0.5f);
    // Blended rows give red and green nearly the same value, whole rows do not.
    EXPECT_EQ(std::abs(middle.r - middle.g) < 10, halved) << pixelsPerUnit << " at " << scale;
  }
  Texture::SetInterfaceScale(1);
}

TEST_F(Rendering, ATextureDrawnAtAQuarterOfItsSizeShowsTheMeanOfEachBlock) {
  const auto paint = [](Image& image, int x, int y, Color color) {
    const PackedColor packed(color);
    std::ranges::copy(std::array{packed.r, packed.g, packed.b, std::uint8_t{255}}, image.At(x, y));
  };
  // Four times the window each way: red and green rows above, blue and white columns below, read in many strips.
  // A shot is read from its bottom up.
  const auto rows = [&](int first, Image& strip) {
    for (int y = 0; y < strip.height; ++y) {
      for (int x = 0; x < strip.width; ++x) {
        const int row = first + y;
        // Rows count from the top, so those below 400 fill the upper half.
        paint(strip, x, y, row < 400 ? (row % 2 ? Green : Red) : (x % 2 ? colors::White : Blue));
      }
    }
  };
  overlay.AddRect({{0, 0}, {100, 200}}, colors::White,
                  std::make_shared<Texture>(400, 800, rows, TextureOptions{.mipLevels = 2, .premultiplied = true}));
  const Image streamed = Shot();
  // Each pixel stands for a block of 4 by 4 texels. Above, two red and two green rows average to
  // (128, 128, 0); below, two blue and two white columns to (128, 128, 255).
  EXPECT_EQ(PixelAt(streamed, 0.5f, 0.75f), Pixel(128, 128, 0));
  EXPECT_EQ(PixelAt(streamed, 0.5f, 0.25f), Pixel(128, 128, 255));

  // A texture kept in memory: a change reaches its small copies too.
  const auto solid = [&](int width, int height, Color color) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) paint(image, x, y, color);
    }
    return image;
  };
  const auto kept = Texture::Create(solid(400, 800, Red), {.mipLevels = 2});
  overlay.Clear();
  overlay.AddRect({{0, 0}, {100, 200}}, colors::White, kept);
  EXPECT_EQ(PixelAt(Shot(), 0.5f, 0.75f), Pixel(Red));
  // Replaces the upper 400 of the 800 rows. As the shot is drawn from a small copy, green appears
  // only if that copy was renewed too, and the lower half must stay red.
  kept->Update(0, 0, solid(400, 400, Green));
  const Image changed = Shot();
  EXPECT_EQ(PixelAt(changed, 0.5f, 0.75f), Pixel(Green));
  EXPECT_EQ(PixelAt(changed, 0.5f, 0.25f), Pixel(Red));
}

TEST_F(Rendering, TheInterfaceIsClippedAndRegroupedWithoutChangingThePicture) {
  // The glyph texture starts out with zero coverage, so the glyphs are in the list but cannot be
  // seen until the update below.
  const auto glyphs = Texture::Create(Image(2, 2, PixelFormat::R8));
  const auto addGlyph = [&](Vec2 at) {
    const DrawList::Corner corners[] = {
        {at, {}, Green}, {at + Vec2(0, 8), {}, Green}, {at + Vec2(8), {}, Green}, {at + Vec2(8, 0), {}, Green}};
    overlay.AddQuads(corners, glyphs, DrawList::Shading::Glyph);
  };
  for (float y = 0; y < 100; y += 20) {
    overlay.AddRect({{0, y}, {100, y + 20}}, Red);
    addGlyph({46, y + 6});
  }
  // Rectangles and glyphs alternate ten times. No later rectangle touches an earlier glyph, so all
  // rectangles can go into one batch and all glyphs into a second that follows.
  EXPECT_EQ(overlay.Batches().size(), 2u);
  overlay.PushClip({{0, 80}, {100, 150}});
  // A clip inside another narrows it: what is left is x = 40 to 100 and y = 80 to 150.
  overlay.PushClip({{40, 0}, {100, 200}});
  overlay.AddRect({{0, 0}, {100, 200}}, Blue);
  EXPECT_EQ(PixelAt(Shot(), 0.5f, 0.05f), Red);

  Image covered(1, 1, PixelFormat::R8);
  covered.pixels = {255};
  // The list already holds the glyphs and is not built again; changing the texture is enough to
  // make them visible.
  glyphs->Update(0, 0, covered);
  const Image shot = Shot();
  EXPECT_EQ(PixelAt(shot, 0.5f, 0.05f), Green);
  // These points are at y = 90 within the clip, at x = 30 left of it, and at y = 160 above it,
  // where nothing was drawn.
  EXPECT_EQ(PixelAt(shot, 0.5f, 0.45f), Blue);
  EXPECT_EQ(PixelAt(shot, 0.3f, 0.45f), Red);
  EXPECT_EQ(PixelAt(shot, 0.5f, 0.8f), colors::Black);
}

TEST_F(Rendering, OnlyAPlainRectangleOfOneColourOverTheWholeScreenFirstIsAVeil) {
  const Rect screen{{0, 0}, {100, 200}};
  const Color dusk = Color{0.1f, 0.1f, 0.3f}.WithAlpha(0.62f);
  struct Case {
    const char* what;
    std::function<void(DrawList&)> draw;
    bool isVeil;
  };
  // The corners go round from the bottom left, the lower two in one colour and the upper two in
  // the other, so equal colours make a plain rectangle.
  const auto corners = [&](Rect area, Color low, Color high) {
    return std::array<DrawList::Corner, 4>{DrawList::Corner{area.min, {}, low},
                                           {{area.min.x, area.max.y}, {}, high},
                                           {area.max, {}, high},
                                           {{area.max.x, area.min.y}, {}, low}};
  };
  const Case cases[] = {
      {"over the whole screen", [&](DrawList& list) { list.AddRect(screen, dusk); }, true},
      {"reaching beyond it",
       [&](DrawList& list) {
         list.AddRect({{-10, -10}, {110, 210}}, dusk);
       },
       true},
      {"with more on top",
       [&](DrawList& list) {
         list.AddRect(screen, dusk);
         list.AddRect({{10, 10}, {20, 20}}, Red);
       },
       true},
      {"a pixel short",
       [&](DrawList& list) {
         list.AddRect({{0, 0}, {100, 199}}, dusk);
       },
       false},
      {"with something under it",
       [&](DrawList& list) {
         list.AddRect({{10, 10}, {20, 20}}, Red);
         list.AddRect(screen, dusk);
       },
       false},
      {"shaded from top to bottom", [&](DrawList& list) { list.AddQuads(corners(screen, dusk, Red)); }, false},
      {"a picture", [&](DrawList& list) { list.AddRect(screen, dusk, Texture::Create(Image(2, 2))); }, false},
      {"clipped",
       [&](DrawList& list) {
         list.PushClip({{0, 0}, {100, 100}});
         list.AddRect(screen, dusk);
       },
       false},
      {"only a band along its edge",
       [&](DrawList& list) {
         auto band = corners(screen, dusk, dusk);
         // Everything else about this rectangle matches a veil; the band alone has to rule it out.
         for (auto& corner : band) corner.rounding.band = 2;
         list.AddQuads(band);
       },
       false},
      {"two triangles over the same half",
       [&](DrawList& list) {
         const auto quad = corners(screen, dusk, dusk);
         // As many triangles as a rectangle has, but both cover the upper left half.
         list.AddTriangles(quad, std::vector<std::uint32_t>{0, 1, 2, 0, 1, 2});
       },
       false},
      {"two triangles that miss a corner",
       [&](DrawList& list) {
         const auto quad = corners(screen, dusk, dusk);
         // All four corners are used, yet the triangles overlap on the left and leave a wedge open
         // at the right edge. Checking which corners occur would not be enough.
         list.AddTriangles(quad, std::vector<std::uint32_t>{0, 1, 2, 0, 1, 3});
       },
       false},
  };
  for (const Case& test : cases) {
    // Names the case in a failure message, as the checks are shared by all cases.
    SCOPED_TRACE(test.what);
    DrawList list;
    test.draw(list);
    const auto veil = list.LeadingVeil(screen);
    ASSERT_EQ(veil.has_value(), test.isVeil);
    if (veil) {
      EXPECT_EQ(PackedColor(*veil), PackedColor(dusk));
    }
  }
}

TEST_F(Rendering, TheCameraLaysAVeilAsTheInterfaceWouldHaveDrawnIt) {
  // Over a clear colour, an opaque mesh and a blended sprite: the dimmer under a board.
  camera.backgroundColor = {0.9f, 0.6f, 0.2f};
  At({-2, -4, 10}).Add<MeshRenderer>(Square(Green), Material::Flat());
  AddSprite({1, 2, 10}, Red.WithAlpha(0.5f));
  const Color dusk = Color{0.1f, 0.1f, 0.3f}.WithAlpha(0.62f);
  const Rect screen{{0, 0}, {100, 200}};
  // Both ways give the same picture. The small box on top makes sure that the rest of the
  // interface is still drawn over the veil.
  const auto lay = [&](bool asOne) {
    overlay.Clear();
    if (asOne) {
      overlay.AddRect(screen, dusk);
    } else {
      // The same, in two halves, which is no veil.
      overlay.AddRect({{0, 0}, {100, 100}}, dusk);
      overlay.AddRect({{0, 100}, {100, 200}}, dusk);
    }
    overlay.AddRect({{40, 40}, {60, 60}}, Blue.WithAlpha(0.5f));
  };
  const auto shoot = [&](bool asOne) {
    lay(asOne);
    const Image shot = Shot();
    return std::pair(shot, Renderer::LastFrame().triangles);
  };

  const auto [veiled, trianglesVeiled] = shoot(true);
  const auto [dimmed, trianglesDimmed] = shoot(false);
  // Its two triangles are not drawn, and the picture differs only in rounding.
  EXPECT_EQ(trianglesVeiled, trianglesDimmed - 4);
  EXPECT_LE(LargestDifference(veiled, dimmed), 2);
  EXPECT_NE(PixelAt(veiled, 0.5f, 0.95f), Pixel(camera.backgroundColor));

  // In the window, once the interface has begun with the same veil for two frames.
  lay(true);
  for (int frame = 0; frame < 2; ++frame) {
    Renderer::DrawFrame(overlay);
    // For these two frames the interface still draws the veil itself: two triangles, against four
    // for the halves.
    EXPECT_EQ(Renderer::LastFrame().triangles, trianglesDimmed - 2);
  }
  Renderer::DrawFrame(overlay);
  EXPECT_EQ(Renderer::LastFrame().triangles, trianglesVeiled);
  EXPECT_LE(LargestDifference(Window(), dimmed), 2);

  // A veil that has changed, or gone, since it was laid: the cameras draw anew, and the picture is still right.
  const int cameraTriangles = trianglesVeiled - 2;
  overlay.Clear();
  overlay.AddRect(screen, dusk.WithAlpha(0.3f));
  Renderer::DrawFrame(overlay);
  // The cameras have drawn twice: once on the old assumption, and once more with the veil as it is
  // now. The new veil sends no triangles of its own, and the interface has no box this time.
  EXPECT_EQ(Renderer::LastFrame().triangles, 2 * cameraTriangles);
  EXPECT_LE(LargestDifference(Window(), Shot()), 2);
  // Two frames with the same veil, so that the cameras lay it again before it is taken away.
  for (int frame = 0; frame < 2; ++frame) Renderer::DrawFrame(overlay);
  overlay.Clear();
  Renderer::DrawFrame(overlay);
  EXPECT_EQ(Renderer::LastFrame().triangles, 2 * cameraTriangles);
  EXPECT_EQ(LargestDifference(Window(), Shot()), 0);

  // A glow that brightens the clear colour past white, or a material that blends otherwise, cannot take it, and the
  // interface draws it.
  auto straight = std::make_shared<Material>(*Material::FlatBlended());
  // Multiplies the source by its alpha when blending, unlike the material it was copied from.
  straight->SetInt("_SrcBlend", Material::SourceAlpha);
  const std::function<Component&()> refusers[] = {
      []() -> Component& {
        // Over the clear colour, green would be 0.6 + 0.7 = 1.3 and is cut off at 1. Dimming that
        // afterwards gives another result than dimming each part before adding them.
        SpriteRenderer& glow = AddSprite({-2, 5, 10}, Green.WithAlpha(0.7f));
        glow.additive = true;
        return glow;
      },
      [&]() -> Component& {
        return At({3, -6, 10}).Add<MeshRenderer>(Square(Blue.WithAlpha(0.5f)), straight);
      },
  };
  for (const auto& add : refusers) {
    Component& refuser = add();
    const auto [notVeiled, trianglesNotVeiled] = shoot(true);
    const auto [reference, trianglesReference] = shoot(false);
    // The interface draws the veil in both shots, with two triangles for one rectangle and four
    // for two halves. That also makes the pictures equal to the last bit.
    EXPECT_EQ(trianglesNotVeiled, trianglesReference - 2);
    EXPECT_EQ(LargestDifference(notVeiled, reference), 0);
    // Takes this object out, so the next one is tested on its own.
    refuser.Object().SetActive(false);
  }
}

TEST_F(Rendering, TheCameraPaintsOverTheWholeTilesThatTheInterfaceHidesAndThePictureStaysTheSame) {
  camera.backgroundColor = {0.9f, 0.6f, 0.2f};
  AddSprite({-3, -4, 10}, Green);
  AddSprite({1, 2, 10}, Red.WithAlpha(0.5f));
  // A box over the left of the window and past its edges, and a see-through one partly over it. Of the window's
  // tiles of 64 pixels, the box covers the three of the left column whole.
  const Rect box{{-10, -10}, {80, 210}};
  const auto lay = [&](bool opaque) {
    overlay.Clear();
    overlay.AddRect(box, Blue.WithAlpha(opaque ? 1 : 0.5f));
    // The noted area is one unit smaller on each side than the box. It still runs from x = -9 to x
    // = 79, well past the first column of tiles.
    if (opaque) overlay.NoteOpaqueArea({box.min + 1.f, box.max - 1.f});
    overlay.AddRect({{50, 50}, {100, 150}}, Green.WithAlpha(0.5f));
    // A screenshot is drawn into a picture with depth, where nothing is painted over.
    return Shot();
  };
  const Image opaque = lay(true);
  Renderer::DrawFrame(overlay);
  EXPECT_EQ(Renderer::LastFrame().hiddenTiles, 3);
  EXPECT_EQ(LargestDifference(Window(), opaque), 0);
  const int drawCalls = Renderer::LastFrame().drawCalls;

  // Told that the box would be opaque when it is not, the cameras draw anew, and the picture is still right.
  const std::vector<Rect> told = overlay.OpaqueAreas();
  const Image seeThrough = lay(false);
  // Here the areas are given apart from the list, which the function returns. The two can
  // disagree, and the list decides.
  Renderer::DrawFrame([&]() -> const DrawList& { return overlay; }, told);
  EXPECT_EQ(Renderer::LastFrame().hiddenTiles, 0);
  // Drawing the cameras a second time is what raises the count.
  EXPECT_GT(Renderer::LastFrame().drawCalls, drawCalls);
  EXPECT_EQ(LargestDifference(Window(), seeThrough), 0);
}

TEST_F(Rendering, ASpriteAloneHoldsOnlyItsOwnPixelsAndLooksTheSame) {
  const Sprite& shared = *Sprite::Find("props/barrel");
  const Sprite* alone = Sprite::FindAlone("props/barrel");
  ASSERT_NE(alone, nullptr);
  // A second request must return the same sprite and not load another copy.
  EXPECT_EQ(Sprite::FindAlone("props/barrel"), alone);
  EXPECT_NE(alone->texture, shared.texture);
  EXPECT_EQ(
      Vec2(alone->texture->Width(), alone->texture->Height()),
      glm::round((shared.uvTopRight - shared.uvBottomLeft) * Vec2(shared.texture->Width(), -shared.texture->Height())));
  EXPECT_EQ(alone->size, shared.size);
  EXPECT_EQ(alone->pivot, shared.pivot);

  // Read from the middle of the atlas's file, not its top left.
  const auto shoot = [&](const Sprite& sprite) {
    overlay.Clear();
    overlay.AddSprite({{10, 20}, {90, 180}}, sprite);
    return Shot();
  };
  const Image fromTheAtlas = shoot(shared), fromItsOwn = shoot(*alone);
  EXPECT_LE(LargestDifference(fromTheAtlas, fromItsOwn), 8);
  EXPECT_NE(PixelAt(fromItsOwn, 0.5f, 0.5f), Pixel(camera.backgroundColor));

  // A tile has a texture of its own already, and a missing sprite stays missing.
  const test::ConsoleCapture console;
  EXPECT_EQ(Sprite::FindAlone("meadow/grass_tile"), Sprite::Find("meadow/grass_tile"));
  EXPECT_EQ(Sprite::FindAlone("props/no_such_thing"), nullptr);
}

TEST_F(Rendering, NothingNeedsAContextUntilDrawnAndAllSurvivesLosingOne) {
  const test::ConsoleCapture console;
  // Two objects ask for the same missing sprite, but a single line in the console is expected at
  // the end.
  At({0, 0, 5}).Add<SpriteRenderer>("particles/nonesuch");
  At({0, 0, 5}).Add<SpriteRenderer>("particles/nonesuch");
  AddSprite({0, 0, 10}, Red);
  // Rendering without a context must neither fail nor create one; the screenshot below is what
  // brings it into being.
  camera.Render();
  EXPECT_FALSE(Renderer::HasContext());
  EXPECT_EQ(Middle(), Red);
  // Drops everything held by the context. The next shot must build its textures and buffers anew
  // and give the same picture.
  Renderer::Shutdown();
  EXPECT_EQ(Middle(), Red);
  EXPECT_EQ(console.Lines(), std::vector<std::string>{"Missing sprite 'particles/nonesuch'"});
}

}  // namespace
