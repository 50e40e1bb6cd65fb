/*
 * Runs a script line by line against a Driver. Words splits a line and converts its arguments,
 * RunLine picks the driver call by the first word, and RunScript adds the line's number and text
 * to a Failure. The first failure ends the script.
 */
#include "playtest/script.h"

#include <iostream>
#include <sstream>

#include "playtest/game_state.h"

namespace playtest {
namespace {

/// The words of one line, taken from left to right.
class Words {
 public:
  explicit Words(const std::string& line) : stream(line) {}

  std::string Word(const char* what) { return Next<std::string>(what); }
  double Seconds() {
    const auto seconds = Next<double>("a number of seconds");
    if (seconds < 0) throw Failure("seconds cannot be negative");
    return seconds;
  }
  engine::Vec2 Place() { return engine::Vec2{Next<float>("X"), Next<float>("Y")}; }
  // Skips spaces first, so blank lines and lines that start with # count as ended, as does a #
  // before a later word.
  bool AtEnd() { return (stream >> std::ws).peek() == EOF || stream.peek() == '#'; }

 private:
  template <class T>
  T Next(const char* what) {
    T value;
    // A number stops at the first character that does not fit: "wait 2s" reads 2 and leaves "s",
    // which RunScript reports as too many words.
    if (!(stream >> value)) throw Failure(std::string("expected ") + what);
    return value;
  }

  std::istringstream stream;
};

std::function<bool()> ReadCondition(Words& words) {
  const std::string kind = words.Word("board, control or launched");
  if (kind == "launched") return [] { return GameState::Read().launched; };
  // The name is taken from the line now, while the state is read anew at each check.
  if (kind == "board") return [name = words.Word("a board")] { return GameState::Read().board == name; };
  if (kind == "control")
    return [name = words.Word("a control")] { return std::ranges::count(TappableControls(), name) > 0; };
  throw Failure("cannot wait for \"" + kind + "\"");
}

void RunUntil(Driver& driver, Words& words) {
  // Must come before Seconds, as the words are consumed in order: "until board playMenu 1".
  const std::function<bool()> condition = ReadCondition(words);
  if (!driver.Until(condition, words.Seconds()))
    throw Failure("it did not happen in time; the state is " + StateAsJson());
}

void RunLine(Driver& driver, Words& words, std::ostream& answers) {
  const std::string command = words.Word("a command");
  if (command == "wait") return driver.Wait(words.Seconds());
  if (command == "until") return RunUntil(driver, words);
  if (command == "tap") return driver.Tap(words.Word("a control"));
  if (command == "press") return driver.Press(words.Place());
  if (command == "move") return driver.Move(words.Place());
  if (command == "release") return driver.Release();
  if (command == "back") return driver.Back();
  if (command == "away") return driver.Away(words.Seconds());
  if (command == "monkey") return driver.Monkey(words.Seconds());
  if (command == "shot") return driver.Shot(words.Word("a file"));
  if (command != "state") throw Failure("unknown command");
  // The flush matters to a program that waits for this answer through a pipe.
  answers << StateAsJson() << std::endl;
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& answers) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    try {
      Words words(line);
      if (!words.AtEnd()) RunLine(driver, words, answers);
      if (!words.AtEnd()) throw Failure("too many words");
    } catch (const Failure& failure) {
      throw Failure("line " + std::to_string(number) + " (" + line + "): " + failure.what());
    }
  }
}

void RunScript(Driver& driver, const std::string& script) {
  std::istringstream lines(script);
  RunScript(driver, lines, std::cout);
}

}  // namespace playtest
