#pragma once

#include "content/levels/level2d/site.h"

/// The builders of the props of 2D levels, one for each "kind"; docs/levels.md lists their fields.
namespace content::props2d {

// Things to knock over, in stacks.cpp.
void AddStack(const Site& site, const engine::Data& prop);

// What gives stars, in goals.cpp.
void AddFlag(const Site& site, const engine::Data& prop);
void AddStar(const Site& site, const engine::Data& prop);
void AddTarget(const Site& site, const engine::Data& prop);

// What makes a level special, in hazards.cpp.
void AddWater(const Site& site, const engine::Data& prop);
void AddRoofZone(const Site& site, const engine::Data& prop);
void AddLift(const Site& site, const engine::Data& prop);
void AddMeteors(const Site& site, const engine::Data& prop);

}  // namespace content::props2d
