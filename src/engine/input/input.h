#pragma once

#include <bitset>

#include "engine/math/vectors.h"

namespace engine {

/// Back is the device's back key, Escape on a keyboard. The letters are developer shortcuts.
enum class Key { Back, C, Count };

/// The finger (or the mouse) and the keys as they are in one frame.
struct InputState {
  /// Pixels from the lower left corner of the game's picture. It keeps its last value after a release.
  Vec2 pointer;
  bool held = false;
  bool pressed = false;   ///< Went down in this frame.
  bool released = false;  ///< Went up in this frame.
  float wheel = 0;        ///< Notches turned in this frame, away from the player positive.
  std::bitset<static_cast<size_t>(Key::Count)> keysHeld, keysPressed;

  bool KeyHeld(Key key) const { return keysHeld[static_cast<size_t>(key)]; }
  bool KeyPressed(Key key) const { return keysPressed[static_cast<size_t>(key)]; }
};

/// What the player does. A press and its release are never seen in the same frame, however short the tap.
class Input {
 public:
  static Vec2 PointerPosition() { return Game().pointer; }
  static bool PointerHeld() { return Game().held; }
  static bool PointerPressed() { return Game().pressed; }
  static bool PointerReleased() { return Game().released; }
  static bool KeyHeld(Key key) { return Game().KeyHeld(key); }
  static bool KeyPressed(Key key) { return Game().KeyPressed(key); }

  /// What the game sees: nothing while the input is captured.
  static const InputState& Game();
  /// What really happens, for the host's overlays.
  static const InputState& Raw();
  /// A modal overlay of the host takes the input from the game, from the next frame on.
  static void SetCaptured(bool captured);
  static bool IsCaptured();

  // The host reports here; it takes effect with the next frame.
  static void ReportPointerDown(Vec2 position);
  static void ReportPointerMove(Vec2 position);
  static void ReportPointerUp();
  static void ReportWheel(float notches);
  static void ReportKey(Key key, bool down);

  /// The engine's own step.
  static void BeginFrame();
};

}  // namespace engine
