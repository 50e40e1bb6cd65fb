#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace content {

/// Raises the kinematic platform on its object to a height, once, with a gentle start and stop.
class LiftMotor : public engine::Component {
 public:
  void Start() { StartRoutine(Rise()); }

  float top = 0;           ///< The platform's height at the end.
  float delay = 1;         ///< Seconds for the car to come to rest on it.
  float speed = 7;         ///< Metres a second.
  float acceleration = 6;  ///< Below gravity, or the car would take off as the platform slows.
  engine::Event<> Arrived;

 private:
  engine::Routine Rise();
};

}  // namespace content
