#include "engine/input/input.h"

#include <deque>

namespace engine {
namespace {

struct Report {
  enum Kind { Down, Move, Up, Wheel, KeyDown, KeyUp } kind;
  Vec2 value;
  Key key = Key::Back;
};

std::deque<Report> reports;
InputState raw, game;
bool captured = false;

/// False when the report has to wait for the next frame, so that no press, release or place of one is lost.
bool Apply(const Report& report) {
  const bool pointerChanged = raw.pressed || raw.released;
  const auto key = static_cast<size_t>(report.key);
  switch (report.kind) {
    case Report::Down:
      if (pointerChanged) return false;
      raw.pointer = report.value;
      raw.pressed = !std::exchange(raw.held, true);
      break;
    case Report::Move:
      if (pointerChanged) return false;
      raw.pointer = report.value;
      break;
    case Report::Up:
      if (pointerChanged) return false;
      raw.released = std::exchange(raw.held, false);
      break;
    case Report::Wheel:
      raw.wheel += report.value.y;
      break;
    case Report::KeyDown:
      if (!raw.keysHeld[key]) raw.keysPressed[key] = true;
      raw.keysHeld[key] = true;
      break;
    case Report::KeyUp:
      raw.keysHeld[key] = false;
      break;
  }
  return true;
}

/// A touch that began under an overlay stays hidden from the game, and a capture ends the game's touch.
void DeriveGameState() {
  const bool wasHeld = game.held;
  game = captured ? InputState{.pointer = game.pointer} : raw;
  game.held = game.held && (wasHeld || game.pressed);
  game.released = wasHeld && !game.held;
}

}  // namespace

const InputState& Input::Game() { return game; }
const InputState& Input::Raw() { return raw; }
void Input::SetCaptured(bool value) { captured = value; }
bool Input::IsCaptured() { return captured; }

void Input::ReportPointerDown(Vec2 position) { reports.push_back({Report::Down, position}); }
void Input::ReportPointerMove(Vec2 position) { reports.push_back({Report::Move, position}); }
void Input::ReportPointerUp() { reports.push_back({Report::Up}); }
void Input::ReportWheel(float notches) { reports.push_back({Report::Wheel, {0, notches}}); }
void Input::ReportKey(Key key, bool down) { reports.push_back({down ? Report::KeyDown : Report::KeyUp, {}, key}); }

void Input::BeginFrame() {
  raw.pressed = raw.released = false;
  raw.wheel = 0;
  raw.keysPressed.reset();
  while (!reports.empty() && Apply(reports.front())) reports.pop_front();
  DeriveGameState();
}

}  // namespace engine
