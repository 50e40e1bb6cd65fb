/*
 * Reads the running game through its singletons and turns the result into JSON for scripts.
 * GameState::Read gathers the cheap values, and StateAsJson adds the control names and texts. A
 * singleton that does not exist leaves its fields at their defaults, so the state can be read on
 * boards without a car or a wallet.
 */
#include "playtest/game_state.h"

#include <nlohmann/json.hpp>

#include "engine/support/guard.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/driving/readouts/distance_manager.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/progression/levels/level_select_controller.h"
#include "game/progression/wallet/coins_manager.h"
#include "playtest/controls.h"

namespace playtest {

GameState GameState::Read() {
  using namespace game;
  GameState state;
  if (const auto* boards = BoardManager::Instance()) state.board = NameOf(boards->CurrentBoard());
  // The index counts from 0, so 1 is added; a level of 0 therefore means that there is no level
  // controller.
  if (const auto* levels = LevelSelectController::Instance()) state.level = levels->CurrentSelectedLevelIndex() + 1;
  if (const auto* readout = DistanceManager::Instance()) state.distance = readout->CurrentDistance();
  // The 2D car is asked first and the 3D one only without it. With neither, speed stays 0 and
  // launched false.
  if (const auto* car = CarController::Instance()) {
    state.speed = engine::Length(car->MyVelocity());
    state.launched = car->AfterJump();
  } else if (const auto* car3D = RearWheelDrive::Instance()) {
    state.speed = engine::Length(RearWheelDrive::Velocity());
    state.launched = car3D->HasLaunched();
  }
  state.liveOps = GameManager::liveOps;
  if (const auto* wallet = CoinsManager::Instance()) state.coins = wallet->Balance();
  state.timeScale = engine::Time::TimeScale();
  state.exceptions = engine::CaughtExceptionCount();
  return state;
}

std::vector<std::string> TappableControls() {
  std::vector<std::string> names;
  // Names can repeat here if several controls share one; Driver::Tap takes the first of them.
  for (const engine::ui::Control* control : ReachableControls()) names.push_back(control->Object().Name());
  return names;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const engine::ui::Graphic* graphic : engine::ui::Canvas::VisibleGraphics()) {
    // Visible graphics include more than texts, and the cast gives null for those others.
    const auto* text = dynamic_cast<const engine::ui::Text*>(graphic);
    if (text && !text->String().empty()) texts.push_back(text->String());
  }
  return texts;
}

std::string StateAsJson() {
  const GameState state = GameState::Read();
  const nlohmann::ordered_json json{
      {"board", state.board},       {"level", state.level},          {"liveOps", state.liveOps},
      {"coins", state.coins},       {"distance", state.distance},    {"speed", state.speed},
      {"launched", state.launched}, {"timeScale", state.timeScale},  {"controls", TappableControls()},
      {"texts", VisibleTexts()},    {"exceptions", state.exceptions}};
  // An indent of -1 keeps the answer on one line, which a reader can take with a single ReadLine.
  // Invalid UTF-8 in a text is replaced, where the default handler would throw.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace playtest
