/*
 * Builds the car selection: the menu button with its countdown, the toast for a new car, and the
 * board with a showroom above the list of cards. AddRoster copies the car descriptions into
 * NewCarCounterManager, whose selection the cards later compare with their own index. Cars are
 * known by their position in CarDescription::All() throughout. BuildCard describes one card, and
 * CarSelectPanel receives an instance of it as the origin for its list.
 */
#include "content/boards/progression/progression.h"
#include "content/boards/progression/widgets.h"
#include "content/boards/shell.h"
#include "content/cars/car_description.h"
#include "content/cars/car_preview.h"
#include "engine/render/sprite.h"
#include "game/flow/shell/game_state_changer.h"
#include "game/progression/cars/car_select_button.h"
#include "game/progression/cars/car_select_panel.h"
#include "game/progression/cars/car_value_bar.h"
#include "game/progression/cars/new_car_counter_manager.h"
#include "game/progression/cars/unlock_car_notification.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr Vec2 CardSize{1010, 440};
// Used twice, for the room kept free above the list and for the showroom itself, so that both
// change together.
constexpr float ShowroomHeight = 490;

NewCarCounterManager& AddRoster() {
  // The 3D car is built under the roster's object.
  auto& roster = SceneObject::Create("Roster").Add<NewCarCounterManager>();
  for (const CarDescription& car : CarDescription::All()) {
    // Entries are added in the order of the descriptions and none is skipped, so a car's index is
    // the same in both lists. BuildCard relies on this when it looks up a name by car number.
    roster.carParameters.push_back({.name = car.id,
                                    .sprite = Sprite::Find(car.PictureName()),
                                    .speedMultiplier = car.speedMultiplier,
                                    .weight = car.weight,
                                    .itsWideVehicle = car.wide});
  }
  return roster;
}

/// An image that a component gives a car's picture.
ui::Image& CarPicture(SceneObject& parent, const Placement& place) { return Icon(parent, "car", place); }

// The owner only carries the changer and need not be the object that raises the event: the list's
// back button, for example, uses the board's root.
void LeadsTo(Event<>& event, SceneObject& owner, Board board) {
  auto& changer = owner.Add<GameStateChanger>();
  changer.boardToChange = board;
  event.Add(&changer, &GameStateChanger::ChangeState);
}

void AddMenuButton(const BoardBuilder& playMenu, NewCarCounterManager& roster) {
  SceneObject& side = playMenu.Control(places::SideButton(1), From::right).Object();
  // The click handler and the countdown share the side control, so they move in and out with it.
  LeadsTo(MenuButton(side, "Cars", "car", "cars", Fill(), tones::Orange).Clicked, side, Board::carSelect);

  SceneObject& countdown = Pill(side, Bottom(-8, -28, 200, 46), Ink).Object();
  // The roster gets the pill, its number and its small car picture as fields, and the number
  // starts empty.
  roster.countdownObject = countdown;
  roster.timerTxt = Number(countdown, "", Fill(36, 2, 12, 0), 34);
  roster.unlockingCarIcon = CarPicture(countdown, Left(-14, 4, 104, 78));
}

void AddToast(SceneObject& canvas) {
  SceneObject& root = Group(Group(canvas, "Toast"), "Centre");
  auto& toast = root.Add<UnlockCarNotification>();
  // The notification holds the slide, and everything visible is built inside it, so the toast
  // moves as one piece.
  toast.notificationAnim = Slide(root, Top(-110, 590, 800, 230), From::left);
  ui::Button& button = PushButton(toast.notificationAnim->Object(), "NewCar", Fill(), tones::Navy);
  button.Clicked.Add(&toast, &UnlockCarNotification::NotificationClicked);
  // Made before the car's picture so that the rays lie behind it.
  Sunburst(FaceOf(button), Left(165, 0, 300, 300));
  toast.notificationImage = CarPicture(FaceOf(button), Left(165, 0, 300, 210));
  Paragraph(FaceOf(button), "car_unlocked", Fill(330, 16, 24, 16), 46, White);
}

CarValueBar& StatBar(SceneObject& face, const char* stat, float fromTop, const Tone& tone) {
  // The stat's name serves as object name, icon name and translation key, so a new stat needs an
  // icon and a text under that name.
  SceneObject& row = Group(face, stat, TopRight(262, fromTop, 476, 64));
  Icon(row, stat, Left(32, 0, 66, 66));
  auto& bar = row.Add<CarValueBar>();
  ui::Image& filling = Bar(row, Fill(78, 6, 0, 6), tone);
  Caption(row, stat, Fill(100, 10, 20, 8), 30).alignment.x = 0;
  bar.minProgressBarValue = 0.15f;
  bar.progressBar = {filling};
  // The locked colour is derived from the bar's own tone, so a change of tone carries over to
  // locked cards.
  bar.coloredImages = {{.normalColor = filling.color, .lockedColor = filling.color.Shaded(0.8f), .images = {filling}}};
  return bar;
}

/// What stands in the try button's place on a car that can be driven.
SceneObject& DriveLabel(SceneObject& face, const CarSelectButton& card) {
  SceneObject& place = Group(face, "Drive", BottomRight(262, 74, 476, 112));
  // The test is made anew on each call, because the card has no number yet when it is built and
  // the selection can change later. With 2 selected, it holds for card 2 alone.
  const auto isSelected = [&card] { return card.Index() == NewCarCounterManager::Instance()->SelectedCarID(); };

  SceneObject& go = RaisedSlab(place, Fill(), tones::Green, 34).rim->Object();
  Caption(go, "go", Fill(20, 20, 20, 6), 58);
  // The two faces use opposite conditions, so one of them shows at a time. Each gets a copy of the
  // test, as the local one ends with this function.
  widgets::ShowWhile(go, [isSelected] { return !isSelected(); });

  SceneObject& selected = RoundBox(place, Fill(), Frost, 34).Object();
  widgets::SelectedMark(selected, Left(60, 0, 80, 80));
  Caption(selected, "selected", Fill(112, 6, 20, 4), 52, Mint);
  widgets::ShowWhile(selected, isSelected);
  return place;
}

void BuildCard(SceneObject& root) {
  ui::AnchoredRect::Of(root).Place(Sized(CardSize.x, CardSize.y));
  auto& card = root.Add<CarSelectButton>();
  card.button = PushButton(SlideWithin(root, From::right).Object(), "Car", Fill(), tones::Paper);
  // This listens to the card's own event and not to the button's Clicked, so the menu opens when
  // the card announces the choice, not on every press.
  LeadsTo(card.ButtonClickedEvent, root, Board::playMenu);
  SceneObject& face = FaceOf(*card.button);

  // The frame stops 524 short of the right side. The column beside it is 476 wide and centred at
  // 262, so it spans 24 to 500 and keeps 24 clear of the frame.
  SceneObject& frame = Rim(face, Fill(14, 14, 524, 14), 32).Object();
  ui::Image& backdrop = RoundBox(frame, Fill(RimWidth), Color::Hex(0x7fd0ff), 26);
  backdrop.lowerTint = Color::Hex(0x88a8f0);
  Icon(frame, "rays", Fill(10), White.WithAlpha(0.6f));
  card.carImage = CarPicture(frame, Fill(14, 8, 14, 50));
  card.lockedColor = Color::Hex(0x8089b8);
  card.lockedContent = Icon(frame, "lock", BottomRight(62, 66, 100, 100)).Object();
  Label& number = Caption(frame, CarSelectButton::CarTitleLocalKey, TopLeft(186, 50, 320, 64), 48);
  number.alignment.x = 0;
  card.title = number;

  Label& name = Caption(face, "", TopRight(262, 62, 476, 84), 64, Gold);
  card.valueBars = {StatBar(face, "speed", 150, tones::Orange), StatBar(face, "weight", 222, tones::Blue)};

  // Two separate labels are built, because the card holds one for each kind of unlocking and an
  // object can stand in only one of these places.
  card.unlockedContent = DriveLabel(face, card);
  card.temporaryUnlockedContent = DriveLabel(face, card);
  ui::Button& tryButton = VideoButton(face, "TryCar", BottomRight(262, 80, 476, 126), "try");
  tryButton.Clicked.Add(&card, &CarSelectButton::TryCarByVideo);
  // The try button is the temporary state's locked counterpart, and it overlaps the place of the
  // drive label.
  card.temporaryLockedContent = tryButton.Object();

  card.InitializedEvent.Add(&card, [&card, &name](int carID) {
    // The name waits for this event because the car's number is not known while the card is built.
    // Number 0 reads the first description and names the objects Car1 and TryCar1; at() throws if
    // the number is out of range.
    name.SetText(CarDescription::All().at(carID).nameKey);
    card.button->Object().SetName("Car" + std::to_string(carID + 1));
    card.temporaryLockedContent->SetName("TryCar" + std::to_string(carID + 1));
  });
}

/// The selected car, turning between the title and the list.
void AddShowroom(const BoardBuilder& board) {
  constexpr int UnderTheTitle = 2;  // After the backdrop and the list.
  // The stage also covers the header, so its height is the header, the showroom and one rim
  // together.
  const float height = BoardBuilder::HeaderHeight + ShowroomHeight + RimWidth;
  // The anchors stretch the stage across the full width at the top edge, so its size gives 0 for
  // the width and only the height counts.
  SceneObject& stage = board.Part({{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height}}, From::up).Object();
  // The parent is moved and not the stage, since Part wraps the sliding object in a holder that is
  // the board's real child.
  stage.Parent()->SetSiblingIndex(UnderTheTitle);
  // Three margins are -70, so the panel reaches 70 past the stage on those sides and ends level
  // with it on the fourth.
  Panel(stage, Fill(-70, 0, -70, -70), tones::Navy);
  Icon(stage, "glow", Bottom(0, 270, 560, 560), White.WithAlpha(0.55f));
  AddCarPreview(stage, Bottom(0, 255, 1080, ShowroomHeight));
}

}  // namespace

void BuildCarBoard(Shell& shell) {
  AddMenuButton(shell.playMenu, AddRoster());
  AddToast(shell.menu);

  const BoardBuilder board = shell.NewBoard(Board::carSelect);
  const BoardBuilder::List list = board.ScrollingList("cars", 1, ShowroomHeight);
  // Comes after the list, because the fixed sibling index counts on the backdrop and the list
  // being there already.
  AddShowroom(board);
  auto& panel = board.Root().Add<CarSelectPanel>();
  panel.guiSpeedCurve = Curve::EaseInOut(0, 1.8f, 7, 0.8f);
  panel.originButton = SceneObject::Instantiate(BuildCard, &list.entries).Get<CarSelectButton>();
  LeadsTo(list.back.Clicked, board.Root(), Board::playMenu);
}

}  // namespace content
