#pragma once

#include <string>

#include "engine/scene/component.h"

namespace desktop {

/// A canvas of the host over the whole game. While one is open the game gets no finger and no keys.
class ModalOverlay : public engine::Component {
 public:
  /// A new, empty overlay on top of those that are open. It outlasts scene loads and runs on real time.
  static ModalOverlay& Open(std::string name, bool pausesGame);

  explicit ModalOverlay(bool pausesGame) : pausesGame(pausesGame) {}

  bool closesOnBack = false;
  engine::Event<> Closed;

  bool IsOpen() const { return Object().ActiveSelf(); }
  void Close();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  const bool pausesGame;
};

}  // namespace desktop
