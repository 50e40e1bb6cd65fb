/*
 * Builds the developers' tools: a sheet of switches that a wrench button opens and closes, and a
 * teleport button that stands outside the sheet. DebugEnabler receives the root and the first
 * three check boxes, while the other controls call the car, camera and coin classes directly. The
 * widgets are wired once, while the panel is built, and the sheet starts out hidden.
 */
#include "content/boards/developer_panel.h"

#include "content/boards/shell.h"
#include "content/cameras/tv_cameras.h"
#include "content/theme/theme.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/car2d/car_touch_types.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/flow/cameras/tv_cameras_controller.h"
#include "game/flow/debug/debug_enabler.h"
#include "game/flow/debug/debug_value_checker.h"
#include "game/flow/game_manager.h"
#include "game/progression/wallet/coins_manager.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

// The coin row uses it up exactly: 216 + 14 + 216 + 14 + 140 = 600.
constexpr float RowWidth = 600;

void TeleportCar() {
  // Outside a run a press does nothing.
  if (!GameManager::inGameplay) return;
  // The 2D car is tried first, and the 3D car only if there is none. With neither present the
  // press has no effect.
  if (CarController* car = CarController::Instance()) return car->TeleportAtTheEnd();
  if (RearWheelDrive* car = RearWheelDrive::Instance()) car->TeleportAtTheEnd();
}

void AddTeleport(Shell& shell, SceneObject& parent) {
  // The button belongs to the gamePlay board's slide and not to the sheet, so it can be used in a
  // run while the sheet is closed.
  SceneObject& inRun =
      SlideOnBoards(parent, Right(80, -110, Fingertip, Fingertip + 8), From::right, {Board::gamePlay}).Object();
  ui::Button& teleport = IconButton(inRun, "Teleport", "flag", Fill(), tones::Grey);
  teleport.Clicked.Add(&teleport, TeleportCar);
  // The watcher is given the teleport setting and the button's object, so the button depends on
  // that setting as well as on the board.
  auto& watcher = shell.managers.Add<Benchmate::Debug::DebugValueChecker>();
  watcher.debugValue = DebugValueType::TELEPORT_ENABLED;
  watcher.objects = {teleport.Object()};
}

void AddCoinButtons(DebugEnabler& enabler, SceneObject& rows) {
  SceneObject& row = Row(rows, Sized(RowWidth, 130), 14);
  for (const auto& [name, amount] : {std::pair{"10K", 10'000}, {"1M", 1'000'000}}) {
    ui::Button& button = PushButton(row, std::string("AddCoins") + name, Sized(216, Fingertip), tones::Yellow);
    CoinAmount(FaceOf(button), Fill(8), 44).SetTextDirectly(std::string("+") + name);
    // The amount is copied into the handler because the loop's variable is gone when the button is
    // pressed. The enabler is held by reference and must outlive the button's use.
    button.Clicked.Add(&enabler, [&enabler, coins = amount] { enabler.AddCoins(coins); });
  }
  ui::Button& twice = PushButton(row, "DoubleCoins", Sized(140, Fingertip), tones::Yellow);
  Number(FaceOf(twice), "x2", Fill(8), 52);
  twice.Clicked.Add(&twice, [] { CoinsManager::Instance()->DoubleCoins(); });
}

/// How touches turn the 2D car in the air.
void AddRotationModes(SceneObject& rows) {
  ui::Toggle& both = CheckBox(rows, "TurnBothWays", "debug_turn_both_ways", Sized(RowWidth, Fingertip));
  // The box takes the present value before the handler is added, so this first setting cannot
  // reach SwitchTouchBoth. The box below keeps the same order.
  both.SetIsOn(CarTouchTypes::IsBothDirections);
  both.ValueChanged.Add(&both, [](bool on) { CarTouchTypes::Instance()->SwitchTouchBoth(on); });
  ui::Toggle& taps = CheckBox(rows, "TurnByTaps", "debug_turn_by_taps", Sized(RowWidth, Fingertip));
  taps.SetIsOn(CarTouchTypes::IsTouchOnce);
  // This call is not told the new state, unlike the one above. The box therefore has to start in
  // agreement with IsTouchOnce.
  taps.ValueChanged.Add(&taps, [](bool) { CarTouchTypes::Instance()->SwitchTouchOnceLoop(); });
}

void AddTvControls(TVCamerasController& cameras, SceneObject& rows) {
  // The controller gets the check box and the name label as fields; the label starts empty and has
  // no other text set here.
  cameras.toggle = CheckBox(rows, "TvCamera", "debug_tv_camera", Sized(RowWidth, Fingertip));
  SceneObject& row = Row(rows, Sized(RowWidth, 130), 20);
  ui::Button& choose = PushButton(row, "TvAngle", Sized(420, Fingertip), tones::Blue);
  cameras.cameraNameText = Number(FaceOf(choose), "", Fill(8), 52);
  choose.Clicked.Add(&cameras, &TVCamerasController::SwitchCamera);
  IconButton(row, "TvAngleNow", "camera", Sized(140, Fingertip))
      .Clicked.Add(&cameras, &TVCamerasController::SwitchCameraInEditor);
}

}  // namespace

void BuildDeveloperPanel(Shell& shell) {
  auto& enabler = shell.managers.Add<DebugEnabler>();
  SceneObject& root = Group(shell.popups, "DeveloperPanel");
  enabler.debugPanel = root;

  // The sheet is 660 wide and centred 490 from the right edge, so it begins 160 in (490 - 330).
  // That leaves a strip for the wrench and teleport buttons, which are centred 80 from the edge.
  SceneObject& sheet = Group(root, "Sheet", Right(490, -40, RowWidth + 60, 1140));
  SceneObject& rows = Column(Panel(sheet, Fill(), tones::Navy), Fill(), 10);
  const Placement row = Sized(RowWidth, Fingertip);
  enabler.debugToggles = {CheckBox(rows, "MarketingBuild", "debug_marketing", row),
                          CheckBox(rows, "HudEnabled", "debug_hud", row),
                          CheckBox(rows, "TeleportEnabled", "debug_teleport", row)};
  AddRotationModes(rows);
  AddTvControls(AddTvCameras(shell.managers), rows);
  AddCoinButtons(enabler, rows);
  AddTeleport(shell, root);

  // Only the sheet is hidden, since the wrench must stay visible under the root to bring it back.
  sheet.SetActive(false);
  IconButton(root, "Developer", "wrench", Right(80, 30, Fingertip, Fingertip + 8), tones::Grey)
      .Clicked.Add(&sheet, [&sheet] { sheet.SetActive(!sheet.ActiveSelf()); });
}

}  // namespace content
