#pragma once

// The steps that fill a landscape's scenery from its look.
namespace content {

struct Landscape;

/// The terrain's colours and the markings along the valley floor.
void PaintGround(Landscape& land);
/// The road, its kerbs and what holds it up.
void PaintTrack(Landscape& land);
/// The star gates and the distance boards.
void PlaceSigns(Landscape& land);
/// Trees, houses, clouds and the backdrop.
void PlaceScenery(Landscape& land);

}  // namespace content
