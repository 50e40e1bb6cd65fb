/*
 * Builds the play menu's two upgrade panels, with two cards for the 2D car and three for the 3D
 * car. Each builder adds its parameter manager, tunes it and sets its economy, and only then
 * creates the cards and stores them in the manager's fields. Both panels take the same place, and
 * a RigSwitch on each one's parent tells them apart. Card makes all the buttons alike from an
 * Upgrade record, so a new upgrade needs a record, a place and a field to hold it.
 */
#include "content/boards/progression/progression.h"
#include "content/boards/progression/widgets.h"
#include "content/boards/shell.h"
#include "content/rigs/rig_switch.h"
#include "content/tuning/car2d_tuning.h"
#include "content/tuning/car3d_tuning.h"
#include "content/tuning/economy.h"
#include "game/flow/animation/animated_object.h"
#include "game/flow/animation/hit_point_anim.h"
#include "game/flow/animation/rotate_button.h"
#include "game/progression/levels/level_select_controller.h"
#include "game/progression/upgrades/car2d_parameters.h"
#include "game/progression/upgrades/car_parameter_manager.h"
#include "game/progression/upgrades/upgrade_button.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

struct Upgrade {
  const char* controlName;
  const char* name;  // Of its icon and of its caption's key.
  Tone tone;
};

constexpr Upgrade EngineUpgrade{"UpgradeEngine", "engine", tones::Orange};
constexpr Upgrade BoostUpgrade{"UpgradeBoost", "boost", tones::Blue};
constexpr Upgrade BonusUpgrade{"UpgradeBonus", "bonus", tones::Green};

// The pitch is measured from middle to middle, so neighbours one place apart have 346 - 322 = 24
// between them.
constexpr float CardWidth = 322, CardHeight = 350, CardPitch = 346;

SceneObject& Footer(SceneObject& face, Color color) {
  return RoundBox(face, Bottom(0, 54, 286, 84), color, 28).Object();
}

// The coin price, the free video and the maximum level are three footers in one place. The card
// holds each separately, since they would cover one another if shown together.
void AddFooters(UpgradeButton& card, SceneObject& face) {
  card.forCoins = Footer(face, Shade);
  card.coinValueTxt = CoinAmount(*card.forCoins, Fill(14, 2, 14, 0), 56, Gold);

  card.forVideoAd = Footer(face, Ink);
  // The inset of 5 leaves the dark footer visible as a rim. The radius is 28 - 5 = 23, which keeps
  // that rim equally wide around the corners.
  RoundBox(*card.forVideoAd, Fill(5), tones::Purple.bottom, 23);
  Icon(*card.forVideoAd, "video", Left(58, 0, 72, 72));
  Caption(*card.forVideoAd, "free", Fill(100, 4, 16, 2), 50);

  card.maxLevelContent = Footer(face, Shade);
  Caption(*card.maxLevelContent, "max", Fill(16, 4, 16, 2), 54, Gold);
}

RotateButton& Wobble(SceneObject& object, float delay) {
  auto& wobble = object.Add<RotateButton>();
  // The swings get smaller and the curve ends at 0, where it began, so the icon comes to rest
  // upright and a repeat starts without a jump.
  wobble.angleZ = Curve::Smooth({{0, 0}, {0.1f, 9}, {0.24f, -8}, {0.38f, 6}, {0.5f, -3}, {0.6f, 0}});
  wobble.curveDuration = 2.2f;
  // The delay is subtracted from the full duration. Places -1, 0 and 1 give delays of 0, 0.25 and
  // 0.5, and so 2.2, 1.95 and 1.7 here, which keeps the icons from rocking in unison.
  wobble.deltaStartTime = wobble.curveDuration - delay;
  return wobble;
}

/// The place counts cards from the panel's middle.
UpgradeButton& Card(SceneObject& panel, const Upgrade& upgrade, float place) {
  // Places need not be whole numbers. The 2D pair at -0.54 and 0.54 stands about 374 apart, which
  // leaves some 52 between the cards.
  SceneObject& holder = Group(panel, "Card", Centre(place * CardPitch, 0, CardWidth, CardHeight));
  auto& card = holder.Add<UpgradeButton>();
  // Measured from the panel's middle and not the card's, because the level-up popup belongs to the
  // panel and serves all its cards. The card at place 1 gives (346, 155).
  card.notificationPos = {place * CardPitch, CardHeight / 2 - 20};
  card.upgradeAnim = widgets::Bump(holder, 1.1f);
  // Both animations act on the holder, so the whole card moves with its button, while the wobble
  // below turns the icon alone.
  card.dontEnoughCoinsAnim = widgets::Shake(holder);
  card.button = GreysOut(PushButton(holder, upgrade.controlName, Fill(), upgrade.tone));
  card.button->Clicked.Add(&card, &UpgradeButton::ButtonAction);

  SceneObject& face = FaceOf(*card.button);
  Caption(face, upgrade.name, Top(0, 44, 286, 66), 54);
  Icon(face, "glow", Centre(-66, 6, 200, 200), White.WithAlpha(0.6f));
  card.rotateButton = Wobble(Icon(face, upgrade.name, Centre(-72, 10, 140, 140)).Object(), 0.25f * (place + 1));
  Icon(face, "arrow_up", Centre(74, 44, 64, 64), Mint);
  card.levelValueTxt = Caption(face, "upgrade_level", Centre(74, -20, 150, 58), 46);
  AddFooters(card, face);
  return card;
}

SceneObject& RigPanel(Shell& shell, Rig rig) {
  SceneObject& panel = shell.playMenu.Control(places::Upgrades(), From::down).Object();
  // The switch goes on the parent, so the panel must have one; the pointer is used unchecked.
  panel.Parent()->Add<RigSwitch>(rig);
  return panel;
}

HitPointAnim& LevelUpPopup(SceneObject& panel) {
  HitPointAnim& popup = FloatingValue(panel, 56, false);
  // The cast is not checked, so the popup's text must really be a Label for the calls below to be
  // valid.
  auto& label = static_cast<Label&>(*popup.txt);
  label.SetCaseFormat(Halvory::Utility::TextCaseFormat::UpperCase);
  label.SetText("level_up");
  return popup;
}

void Build2DPanel(Shell& shell) {
  auto& upgrades = shell.managers.Add<Car2DParameters>();
  TuneCar2D(upgrades);
  SetEconomy(upgrades);
  SceneObject& panel = RigPanel(shell, Rig::Car2D);
  upgrades.engineUpgradeButton = Card(panel, EngineUpgrade, -0.54f);
  // The same bonus record dresses different upgrades: earnings here, offline earnings on the 3D
  // panel.
  upgrades.earningsUpgradeButton = Card(panel, BonusUpgrade, 0.54f);
  upgrades.levelUpAnim = LevelUpPopup(panel);
}

void Build3DPanel(Shell& shell) {
  auto& upgrades = shell.managers.Add<CarParameterManager>();
  TuneCar3D(upgrades);
  SetEconomy(upgrades);
  SceneObject& panel = RigPanel(shell, Rig::Car3D);
  upgrades.engineUpgradeButton = Card(panel, EngineUpgrade, -1);
  upgrades.tiresUpgradeButton = Card(panel, BoostUpgrade, 0);
  upgrades.offlineEarningsUpgradeButton = Card(panel, BonusUpgrade, 1);
  // The popup is made after the cards, so it comes later among the panel's children and can show
  // above them.
  upgrades.levelUpAnim = LevelUpPopup(panel);

  // The 2D board raises the same stored levels, and the live-ops level brings its mission's.
  LevelSelectController::LevelLoadedEvent.Add(&upgrades,
                                              [&upgrades](const auto&...) { upgrades.UpdateCurrentCarParameters(); });
}

}  // namespace

void BuildUpgradePanels(Shell& shell) {
  Build2DPanel(shell);
  Build3DPanel(shell);
}

}  // namespace content
