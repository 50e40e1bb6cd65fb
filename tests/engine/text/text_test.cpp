/*
 * Follows text from font lookup through shaping and line layout to the pixels of a screenshot. The
 * layout tests work on glyph indices and widths and need no window, while the widget tests place
 * text on a canvas and either measure its layout, count the corners it draws or search the
 * rendered image for its exact colour. Glyph images come from a shared atlas, which the last test
 * fills on purpose.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/outline.h"
#include "support/console_capture.h"
#include "support/frames.h"
#include "support/pixels.h"

using namespace engine;

namespace {

const Font* Display() { return Font::Find("Display"); }
const Font* Chain() { return Font::Find("Arial.ttf"); }

std::vector<uint32_t> GlyphsOf(std::string_view text) {
  const TextLayout layout(text, {Chain(), 40});
  std::vector<uint32_t> indices;
  for (const ShapedGlyph& glyph : layout.Glyphs()) indices.push_back(glyph.index);
  return indices;
}

ui::Text& AddText(std::string string, int size) {
  SceneObject& canvas = ui::Canvas::Create("Canvas").Object();
  auto& text = ui::AnchoredRect::Create("Text", canvas).Object().Add<ui::Text>();
  text.SetFont(Display());
  text.SetFontSize(size);
  text.SetString(std::move(string));
  return text;
}

/// The box round all pixels of that colour, y down, and how many they are.
std::pair<Rect, int> Find(const Image& image, Color color) {
  // The box starts inside out, so the first match sets both corners. Without a match it stays that
  // way and the count is 0.
  Rect box{Vec2(1e6f), Vec2(-1)};
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.At(x, y);
      // Only exact matches count, so blended pixels at the edges of letters are left out.
      if (test::Pixel(p[0], p[1], p[2]) != test::Pixel(color)) continue;
      // The far corner is one past the pixel: a single match at x = 5 gives 5 to 6, a width of 1.
      box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x + 1, y + 1))};
      ++count;
    }
  }
  return {box, count};
}

TEST(Font, ChainTakesEachScriptFromAFaceThatHasIt) {
  EXPECT_FALSE(Display()->HasCharacter(U'ก'));
  const TextLayout layout("A\uFE8Fकก日", {Chain(), 40});
  std::set<const FontFace*> faces;
  for (const ShapedGlyph& glyph : layout.Glyphs()) {
    // Glyph 0 is what a font shows for a character it lacks.
    EXPECT_NE(glyph.index, 0u);
    faces.insert(glyph.face);
  }
  EXPECT_EQ(faces.size(), 5u);
  // Shaping and measuring must not have started the renderer.
  EXPECT_FALSE(Renderer::HasContext());
}

TEST(Font, UnknownNameIsOneErrorLine) {
  const test::ConsoleCapture console;
  // The second lookup fails as well but adds no second line to the log.
  EXPECT_FALSE(Font::Find("Missing"));
  EXPECT_FALSE(Font::Find("Missing"));
  EXPECT_EQ(console.Count("Missing"), 1);
}

TEST(TextLayout, FormsClustersButNeverReorders) {
  const auto beh = GlyphsOf("\uFE8F"), dal = GlyphsOf("\uFEA9");
  std::vector inOrder = beh;
  inOrder.insert(inOrder.end(), dal.begin(), dal.end());
  // The right-to-left mark neither leaves a glyph nor turns the letters round.
  EXPECT_EQ(GlyphsOf("\u200F\uFE8F\uFEA9"), inOrder);

  EXPECT_EQ(GlyphsOf("कि").back(), GlyphsOf("क").front()) << "the vowel sign stands before its consonant";
  EXPECT_EQ(GlyphsOf("क्ष").size(), 1u);
  EXPECT_EQ(Chain()->Advance("ที่", 100), Chain()->Advance("ท", 100)) << "marks stack";
}

TEST(TextLayout, WrapsAtSpacesAndBetweenIdeographs) {
  // The limit is exactly the width of two words. The space at the break must not count, or the
  // layout would come out wider than this.
  const float width = TextLayout("one two", {Chain(), 40}).Width();
  TextLayout layout("one two one two\r\none", {.font = Chain(), .size = 40, .wrapWidth = width});
  EXPECT_EQ(layout.Lines().size(), 3u);
  EXPECT_FLOAT_EQ(layout.Width(), width);
  // One unit too little height costs the whole last line.
  layout.Truncate(layout.Height() - 1);
  EXPECT_EQ(layout.Lines().size(), 2u);
  EXPECT_EQ(TextLayout("高速公路冰川", {.font = Chain(), .size = 40, .wrapWidth = 130}).Lines().size(), 2u);
}

// Wrapping comes first, so the first word stays on the first line and each line is turned round by
// itself: beh leads the first line and dal ends the second. Reordering the whole text before
// wrapping would put the second word on top.
TEST(TextLayout, ReordersAfterWrappingWhenAsked) {
  // Two words, too wide for one line: alef and beh, then dal and reh.
  const TextLayout layout("\u0627\u0628 \u062F\u0631",
                          {.font = Chain(), .size = 40, .reorderLines = true, .wrapWidth = 60});
  ASSERT_EQ(layout.Lines().size(), 2u);
  EXPECT_EQ(layout.Glyphs().front().index, GlyphsOf("\uFE8F").front());
  EXPECT_EQ(layout.Glyphs().back().index, GlyphsOf("\uFEA9").back());
}

TEST(TextLayout, MarkupColoursAndTakesNoRoom) {
  // The tags leave no glyphs, while "<3" is no tag and stays as text: a, b, < and 3 make four. The
  // colour ends with its closing tag, so the third glyph has none.
  const TextLayout layout("a<color=#ff0000>b</color><3", {.font = Chain(), .size = 40, .richText = true});
  ASSERT_EQ(layout.Glyphs().size(), 4u);
  EXPECT_EQ(layout.Looks()[1].color, Color::Hex(0xff0000));
  EXPECT_FALSE(layout.Looks()[2].color);
}

TEST(TextWidget, BestFitShrinksIntoTheRectangle) {
  ui::Text& text = AddText("A long line of text", 200);
  text.Area().Place(ui::Placement::At(Vec2(0.5f), {}, {300, 100}));
  text.bestFit = true;
  // The two bounds together ask for a size that fits and still fills more than nine tenths of the
  // width.
  EXPECT_LE(text.Layout().Width(), 300);
  EXPECT_GT(text.Layout().Width(), 270);
}

TEST(TextWidget, DrawsCentredSharpLettersInsideTheirRimAtEveryWindowSize) {
  constexpr Color fill = Color::Hex(0xffcc00), rim = Color::Hex(0x0000ff);
  ui::Text& text = AddText("H", 200);
  text.color = fill;
  auto& outline = text.Object().Add<ui::Outline>();
  outline.color = rim;
  outline.width = 16;
  outline.depth = 12;

  // Both windows have the same proportions, so sizes in canvas units differ only by the scale. A
  // frame runs after the change of size and before anything is measured.
  for (const IVec2& window : {IVec2(1080, 1920), IVec2(405, 720)}) {
    Screen::SetWindowSize(window);
    test::RunFrames();
    const float scale = ui::Canvas::Scale();
    const Image image = Engine::Screenshot();
    const Rect letter = Find(image, fill).first, around = Find(image, rim).first;
    EXPECT_NEAR(letter.Height(), Display()->CapHeight() * 200 * scale, 1.5f);
    EXPECT_NEAR(letter.Center().y, image.height / 2.f, 1.5f);
    EXPECT_NEAR(letter.min.y - around.min.y, 16 * scale, 1.5f);
    // The depth extends the rim downwards only: 16 units above the letter, 16 + 12 = 28 below it.
    EXPECT_NEAR(around.max.y - letter.max.y, (16 + 12) * scale, 1.5f);
  }
}

TEST(TextWidget, OutlivesAFullAtlas) {
  ui::Text& still = AddText("Unchanged", 120);
  still.color = Color::Hex(0xff00ff);
  const auto before = Find(Engine::Screenshot(), still.color);
  // Holding the first page keeps it alive, so a new page cannot turn up at the same address and
  // pass for the old one.
  const std::shared_ptr<Texture> firstPage = GlyphAtlas::Shared().Page();

  ui::Text& growing = AddText("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz", 0);
  for (int size : {300, 500, 5000}) {
    growing.SetFontSize(size);
    size_t corners = 0;
    DrawList list;
    ui::Canvas::DrawAll(list);
    for (const DrawList::Batch& batch : list.Batches()) corners += batch.vertices.size();
    // Four corners for each of 52 letters and the 9 of "Unchanged" make 244; the space draws
    // nothing. No letter may be missing, even in the draw during which the atlas fills up.
    EXPECT_EQ(corners, (52u + 9u) * 4) << size;
  }
  // Without a new page the atlas was never full and the comparison below would prove nothing.
  ASSERT_NE(GlyphAtlas::Shared().Page(), firstPage);
  growing.SetEnabled(false);
  // Rules out that two empty results are compared and found equal.
  EXPECT_GT(before.second, 0);
  EXPECT_EQ(Find(Engine::Screenshot(), still.color), before);
}

}  // namespace
