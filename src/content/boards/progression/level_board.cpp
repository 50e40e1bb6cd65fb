/*
 * Sets up the level list and puts three things on screen: the current level's title on the play
 * menu, the side button that opens the level board, and the board with its cards.
 * LevelSelectController holds the data and the widgets ask it, the title when a level loads or the
 * title is enabled, a card when its InitializedEvent fires. The controller is therefore added
 * before anything that reads it. One card is built here and handed to the panel as originButton,
 * and clicks go back to the controllers as member functions.
 */
#include "content/boards/progression/progression.h"
#include "content/boards/progression/widgets.h"
#include "content/boards/shell.h"
#include "content/levels/level_catalog.h"
#include "engine/render/sprite.h"
#include "game/flow/game_manager.h"
#include "game/progression/levels/level_select_button.h"
#include "game/progression/levels/level_select_button_badge.h"
#include "game/progression/levels/level_select_controller.h"
#include "game/progression/levels/level_select_panel.h"
#include "game/progression/levels/level_select_panel_badge.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;
using namespace UI::LevelSelect;

namespace {

constexpr Vec2 CardSize{496, 540};

void AddLevelList(SceneObject& managers) {
  auto& levels = managers.Add<LevelSelectController>();
  levels.levelParameters = LevelCatalog::Levels();
  levels.liveOpsSceneParameters = LevelCatalog::LiveOps();
  levels.comingSoonSprite = Sprite::Find("levels/coming_soon");
}

/// The current level's number, name and best stars.
class LevelTitle : public Component {
 public:
  Ref<Label> number, place;
  ObjectList stars;

 private:
  void OnCreate() override {
    // Refresh has two triggers: a level load, and the title being enabled, which brings it up to
    // date whenever it is shown again.
    LevelSelectController::LevelLoadedEvent.Add(this, [this](const auto&...) { Refresh(); });
  }
  void OnEnable() override { Refresh(); }

  void Refresh() {
    // The instance is dereferenced unchecked, so the controller must exist by the time the title
    // first refreshes; BuildLevelBoard adds it before the title.
    const LevelSelectController& levels = *LevelSelectController::Instance();
    // Indices count from zero and the shown number from one: index 0 reads as 1. The name key
    // below takes the raw index.
    number->SetParameter(0, std::to_string(levels.CurrentSelectedLevelIndex() + 1));
    place->SetText(LevelCatalog::NameKey(levels.CurrentSelectedLevelIndex()));
    // With two stars reached, objects 0 and 1 are switched on and any after them off. Both states
    // are set each time, as the level before may have had more stars.
    for (int star = 0; star < std::ssize(stars); ++star) stars[star]->SetActive(star < levels.GetReachedStars());
  }
};

void AddTitle(const BoardBuilder& playMenu) {
  SceneObject& object = playMenu.Part(places::LevelTitle(), From::up).Object();
  auto& title = object.Add<LevelTitle>();
  title.number = Caption(object, "level_id", Top(0, 40, 520, 124), 108);
  title.place = Caption(object, "", Top(0, 128, 520, 60), 48, Gold);
  title.stars = Stars(object, Top(0, 208, 270, 90));
}

void AddPicture(LevelSelectButton& card, SceneObject& face) {
  SceneObject& frame = Rim(face, Fill(14, 142, 14, 14), 32).Object();
  // The picture starts without a sprite; the card keeps it as levelImage, to be filled for its
  // level.
  card.levelImage = Picture(frame, nullptr, Fill(RimWidth), 26);
  card.lockedColor = Color::Hex(0x99a2cc);
  card.lockedContent = Icon(frame, "lock", TopRight(60, 62, 104, 104)).Object();
  card.unlockedContent = Group(frame, "Playable");
  // The mark sits inside the unlocked content, and its condition also asks that the lock be off,
  // so a locked card does not count as selected even when its index is the current one.
  widgets::ShowWhile(widgets::SelectedMark(*card.unlockedContent, TopRight(54, 54, 80, 80)), [&card] {
    return card.Index() == LevelSelectController::CurrentLevelIndex() && !card.lockedContent->ActiveSelf();
  });
}

void AddNewBadge(SceneObject& face) {
  SceneObject& tag = RaisedSlab(face, TopRight(76, 20, 180, 88), tones::Red, 30).rim->Object();
  tag.Trans().SetLocalEulerAngles({0, 0, -8});
  Caption(tag, "new", Fill(14, 18, 14, 4), 46);
  face.Add<LevelSelectButtonBadge>().badgeObjects = {tag};
}

// Used as the recipe for Instantiate: it gets an empty root and must leave on it a
// LevelSelectButton with its fields filled, since the caller fetches that component from the
// result.
void BuildCard(SceneObject& root) {
  ui::AnchoredRect::Of(root).Place(Sized(CardSize.x, CardSize.y));
  auto& card = root.Add<LevelSelectButton>();
  // The button's first name. A card whose index lies past the level list keeps it, because the
  // handler at the end renames only cards that have a level.
  card.button = PushButton(SlideWithin(root, From::right).Object(), "ComingSoon", Fill(), tones::Paper);
  SceneObject& face = FaceOf(*card.button);
  AddPicture(card, face);

  card.starsContent = Group(face, "Level");
  Label& number = Caption(*card.starsContent, "level_id", TopLeft(200, 66, 320, 76), 60);
  number.alignment.x = 0;
  card.title = number;
  Label& place = Caption(*card.starsContent, "", Bottom(0, 188, 420, 60), 46, Gold);
  card.starsObjects = Stars(*card.starsContent, Bottom(0, 72, 336, 112));

  // This button, the stars and the coming-soon caption are all centred at Bottom(0, 72), so they
  // would overlap if shown together. Each is kept in a field of its own, to be switched
  // separately.
  ui::Button& tryButton = VideoButton(face, "TryLevel", Bottom(0, 72, CardSize.x - 40, 124), "try");
  tryButton.Clicked.Add(&card, &LevelSelectButton::TryLevelByVideo);
  card.tryContent = tryButton.Object();
  card.comingSoonContent = Caption(face, "coming_soon", Bottom(0, 72, 430, 100), 58).Object();
  AddNewBadge(face);

  // Both captures are references to objects of the card itself, not to locals of this function, so
  // they stay valid after it returns.
  card.InitializedEvent.Add(&card, [&card, &place](int index) {
    // Indices past the list have no level to name. With ten levels, index 9 becomes Level10 and
    // TryLevel10, while index 10 stops here before any name is looked up.
    if (index >= LevelSelectController::Instance()->LevelCount()) return;
    place.SetText(LevelCatalog::NameKey(index));
    card.button->Object().SetName("Level" + std::to_string(index + 1));
    card.tryContent->SetName("TryLevel" + std::to_string(index + 1));
  });
}

}  // namespace

void BuildLevelBoard(Shell& shell) {
  AddLevelList(shell.managers);
  AddTitle(shell.playMenu);

  SceneObject& side = shell.playMenu.Control(places::SideButton(0), From::right).Object();
  MenuButton(side, "Levels", "map", "levels", Fill())
      .Clicked.Add(&shell.gameManager, &GameManager::ButtonShowLevelSelect);
  SceneObject& badge = Pulse(Icon(side, "badge", TopLeft(8, 8, 76, 76)).Object(), 0.18f);
  shell.managers.Add<LevelSelectPanelBadge>().badgeObjects = {badge};

  const BoardBuilder board = shell.NewBoard(Board::levelSelect);
  const BoardBuilder::List list = board.ScrollingList("levels", 2);
  auto& panel = board.Root().Add<LevelSelectPanel>();
  panel.guiSpeedCurve = Curve::EaseInOut(0, 1.8f, 12, 0.8f);
  // The card is created under the list's entries, so the panel's originButton already sits where
  // the list's cards belong.
  panel.originButton = SceneObject::Instantiate(BuildCard, &list.entries).Get<LevelSelectButton>();
  list.back.Clicked.Add(&panel, &LevelSelectPanel::ClickBackButton);
}

}  // namespace content
