/*
 * Builds a board as a group on the canvas with a BoardAnim on it, and registers that with the
 * board manager. Each helper creates an element under this root through the theme's factories and,
 * in the same step, enters it in the BoardAnim list for its kind. ScrollingList combines these
 * helpers into a full selection board.
 */
#include "content/theme/board_builder.h"

#include "content/theme/buttons.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/flow/board_manager.h"

namespace content::theme {

using namespace engine;
using namespace game;

namespace {

constexpr float ListSpacing = 26;

}  // namespace

BoardBuilder::BoardBuilder(SceneObject& canvas, BoardManager& manager, Board board)
    : anim(&Group(canvas, NameOf(board)).Add<BoardAnim>()) {
  manager.SetBoard(board, *anim);
}

GuiImageAnim& BoardBuilder::Dimmer(Color color) const { return *anim->guiImageAnims.emplace_back(Fade(Root(), color)); }

GuiRectAnim& BoardBuilder::Part(const Placement& place, From side) const {
  return *anim->guiRectAnims.emplace_back(Slide(Root(), place, side));
}

GuiRectAnim& BoardBuilder::Control(const Placement& place, From side) const {
  return *anim->controllsAnims.emplace_back(Slide(Root(), place, side));
}

SceneObject& BoardBuilder::Switched(std::string name, const Placement& place) const {
  return *anim->boardObjects.emplace_back(Group(Root(), std::move(name), place));
}

ui::Button& BoardBuilder::BackButton() const {
  // The button fills the sliding object instead of having a place of its own, so it travels with
  // the slide.
  SceneObject& corner = Control(places::CornerButton(), From::left).Object();
  return AnswersBackKey(IconButton(corner, "Back", "back", Fill(), tones::Yellow));
}

BoardBuilder::List BoardBuilder::ScrollingList(std::string titleKey, int columns, float topMargin) const {
  // The backdrop is made before the page and the header, so that it lies behind both.
  Dimmer(Color::Hex(0x2a5fd6, 0.9f)).Get<ui::Image>()->lowerTint = Color::Hex(0x8c80b0);

  // With a topMargin of 30 the page starts 250 units below the top of the board, clear of the
  // title bar.
  SceneObject& page = Part(Fill(0, 0, 0, HeaderHeight + topMargin), From::right).Object();
  SceneObject& entries = ui::ScrollView::Create("List", page, Fill()).content->Object();
  auto& layout = entries.Add<ui::LayoutGroup>();
  layout.columns = columns;
  layout.spacing = Vec2(ListSpacing);
  layout.padding.y = 2 * ListSpacing;
  entries.Add<ui::SizeFitter>();
  // Entries are added later by the caller, so the board is given their parent here and not the
  // slides themselves.
  anim->additionalControlAnimParent.push_back(entries);

  // The bar reaches past the screen's top and sides, so that only its lower edge shows.
  SceneObject& header = Part({{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, HeaderHeight + RimWidth}}, From::up).Object();
  Panel(header, Fill(-70, 0, -70, -70), tones::Blue);
  Ribbon(header, std::move(titleKey), Centre(0, 2, 700, 160));
  // Back is created last, which puts it over the header's panel.
  return {entries, BackButton()};
}

}  // namespace content::theme
