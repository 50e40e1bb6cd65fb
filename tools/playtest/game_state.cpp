#include "playtest/game_state.h"

#include <nlohmann/json.hpp>

#include "engine/support/guard.h"
#include "engine/time/time.h"

namespace playtest {

GameState GameState::Read() {
  GameState state;
  state.timeScale = engine::Time::TimeScale();
  state.exceptions = engine::CaughtExceptionCount();
  return state;
}

std::vector<std::string> TappableControls() { return {}; }

std::vector<std::string> VisibleTexts() { return {}; }

std::string StateAsJson() {
  const GameState state = GameState::Read();
  const nlohmann::ordered_json json{{"board", state.board},
                                    {"level", state.level},
                                    {"liveOps", state.liveOps},
                                    {"coins", state.coins},
                                    {"distance", state.distance},
                                    {"speed", state.speed},
                                    {"launched", state.launched},
                                    {"timeScale", state.timeScale},
                                    {"controls", TappableControls()},
                                    {"texts", VisibleTexts()},
                                    {"exceptions", state.exceptions}};
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace playtest
