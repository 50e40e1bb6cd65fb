#pragma once

#include "engine/data/data.h"
#include "support/program.h"

namespace test {

/// One launch of the game under hangtime-playtest. A second Player on the same folder is a restart.
class Player {
 public:
  /// The wall time at which a launch begins unless --now says otherwise.
  static constexpr int64_t DefaultNow = 1'800'000'000;

  explicit Player(const TempFolder& dataFolder, std::vector<std::string> options = {});
  /// Quits, and fails the test when the game did not end cleanly or caught an exception.
  ~Player();

  /// Runs script lines and gives the state after them. Throws with the driver's reason when one fails.
  const engine::Data& Do(const std::string& lines);

  // The state after the last lines.
  const engine::Data& State() const { return *state; }
  std::string Board() const { return State()["board"].As<std::string>(); }
  int Coins() const { return State()["coins"].As<int>(); }
  bool CanTap(const std::string& control) const;
  /// Whether any visible text contains this.
  bool Shows(const std::string& text) const;

  std::string Log() const { return program.Errors(); }

 private:
  Program program;
  std::optional<engine::Data> state;
};

}  // namespace test
