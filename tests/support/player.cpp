/*
 * Drives a child game process by script. Do sends lines with a state request after them, parses
 * the single line that comes back and keeps it; State and the queries built on it read that kept
 * copy, so they change only with the next Do.
 */
#include "support/player.h"

#include <gtest/gtest.h>

namespace test {
namespace {

std::vector<std::string> CommandLine(const TempFolder& dataFolder, std::vector<std::string> options) {
  if (std::ranges::count(options, "--now") == 0)
    options.insert(options.end(), {"--now", std::to_string(Player::DefaultNow)});
  options.insert(options.end(), {"--data-dir", dataFolder.Path(), "-"});
  return options;
}

}  // namespace

Player::Player(const TempFolder& dataFolder, std::vector<std::string> options)
    : program("hangtime-playtest", CommandLine(dataFolder, std::move(options)), {"LC_ALL=C"}) {
  // An empty script still asks for the state, so the accessors have one to dereference from the
  // start.
  Do("");
}

Player::~Player() {
  // During unwinding the checks are skipped, and the destructor of program kills the child
  // instead.
  if (std::uncaught_exceptions() > 0) return;
  EXPECT_EQ(program.Finish(), 0) << Log();
  EXPECT_EQ(State()["exceptions"].As<int>(), 0) << Log();
}

const engine::Data& Player::Do(const std::string& lines) {
  program.Write(lines + "\nstate\n");
  const std::optional<std::string> answer = program.ReadLine();
  if (!answer)
    throw std::runtime_error("The game ended with status " + std::to_string(program.Finish()) + ":\n" + Log());
  return state.emplace(engine::Data::Parse(*answer, "state"));
}

bool Player::CanTap(const std::string& control) const {
  return std::ranges::count(State()["controls"].AsList<std::string>(), control) > 0;
}

bool Player::Shows(const std::string& text) const {
  return std::ranges::any_of(State()["texts"].AsList<std::string>(),
                             [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

}  // namespace test
