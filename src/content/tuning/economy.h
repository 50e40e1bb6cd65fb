#pragma once

namespace game {
class Car2DParameters;
class CarParameterManager;
class LiveOpsManager;
}  // namespace game

namespace content {

// What upgrades cost and what the bonus upgrade adds. Both boards sell the same stored levels, so they share the
// curves.
void SetEconomy(game::Car2DParameters& upgrades);
void SetEconomy(game::CarParameterManager& upgrades);

/// The three missions of a live-ops variant.
void SetMissions(game::LiveOpsManager& liveOps);

}  // namespace content
