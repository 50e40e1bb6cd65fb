#include "playtest/game_state.h"

#include <nlohmann/json.hpp>

#include "engine/support/guard.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "playtest/controls.h"

namespace playtest {

GameState GameState::Read() {
  GameState state;
  state.timeScale = engine::Time::TimeScale();
  state.exceptions = engine::CaughtExceptionCount();
  return state;
}

std::vector<std::string> TappableControls() {
  std::vector<std::string> names;
  for (const engine::ui::Control* control : ReachableControls()) names.push_back(control->Object().Name());
  return names;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const engine::ui::Graphic* graphic : engine::ui::Canvas::VisibleGraphics()) {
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
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace playtest
