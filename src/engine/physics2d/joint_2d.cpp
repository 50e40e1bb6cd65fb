/*
 * Signs a joint up with the simulation while it is enabled; an anchor out of reach or not a number
 * becomes the body's origin.
 */
#include "engine/physics2d/joint_2d.h"

#include "engine/physics2d/body_2d.h"
#include "engine/physics2d/simulation_2d.h"

namespace engine {

Joint2D::Joint2D(Body2D& connectedBody, Vec2 anchor)
    : connectedBody(connectedBody), anchor(IsWithinReach(anchor) ? anchor : Vec2(0)) {}

Body2D* Joint2D::ConnectedBody() const { return connectedBody; }

void Joint2D::OnEnable() { Simulation2D::Get().Add(*this); }
void Joint2D::OnDisable() { Simulation2D::Get().Remove(*this); }

}  // namespace engine
