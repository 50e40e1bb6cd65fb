#pragma once

#include <string>
#include <vector>

#include "content/cars/car_description.h"
#include "content/models/car_model.h"
#include "content/models/region.h"

namespace content {

/// A car in the workshop. A style shapes the shell, then glazes and paints it, then cuts the loose panels out of it.
/// Outlines seen from the side are in (z, y); what is given for one side is done on both.
class Coachwork {
 public:
  /// Something drawn in paint and glass.
  struct Piece {
    MeshBuilder solid;
    MeshBuilder glass;
  };

  struct LoosePiece {
    std::string name;
    CarModel::Part::Kind kind;
    CarModel::Dent dent;
    Piece piece;
  };

  struct TubShape {
    float cowl;  ///< The z from which the bonnet slopes.
    float noseDrop = 0.15f;
    float tailDrop = 0;
    float corner = 0.4f;     ///< Radius seen from above.
    float shoulder = 0.14f;  ///< Radius of the top edge.
  };

  /// The z of the cabin's ends at the belt and at the roof, and how far it stands in from the sides there.
  struct CabinShape {
    float rearBase, rearTop, frontTop, frontBase;
    float insetBase = 0.11f, insetTop = 0.24f;
    float arch = 0.04f;  ///< How much the roof bulges.
  };

  explicit Coachwork(const CarDescription& car) : car(car), halfWidth(car.width / 2) {}

  // Shaping.
  void ShapeTub(const TubShape& shape);
  void ShapeCabin(const CabinShape& shape, Color color);
  /// Adds a closed form to the shell, lined so that holes in it show a dark inside.
  void AddToShell(MeshBuilder form);
  void CutWheelArches(Color flareColor);
  /// Hollows the deck between these z into a load bed.
  void CutLoadBed(float rear, float front);

  // Glazing and painting.
  /// The windscreen, the rear window, and side windows with pillars at these z, listed from the rear.
  void Glaze(const std::vector<float>& pillars);
  void Stripe(float bottom, float top, Color color);
  /// A white disc with a "1".
  void RaceNumber(Vec2 centre, float radius);
  /// Lays an outline, which may be concave, on the doors' flat part.
  void Emblem(const Outline& outline, Color color);

  // Panels, cut after all painting.
  void CutDoors(float rear, float front);
  void CutBonnet(float rear, float front);
  /// The lid on top of the tail.
  void CutBootLid(float rear, float front);
  /// The panel across the back, between these heights.
  void CutTailgate(float bottom, float top, float depth);
  Piece& CutPanel(std::string name, CarModel::Part::Kind kind, CarModel::Dent dent, const Region& region);

  // Fittings.
  void FitBumpers(Color color);
  /// Round lamps at these distances from the middle.
  void FitHeadlights(const std::vector<float>& offsets, float y, float radius);
  void FitGrille(float y, Vec2 size);
  void FitTailLights(float y, Vec2 size);
  void FitExhausts(const std::vector<float>& offsets);
  void FitAxles();
  void SeatDriver(Vec3 head);
  MeshBuilder& AddPart(std::string name, CarModel::Part::Kind kind, CarModel::Dent dent);

  const CarDescription& car;
  const float halfWidth;
  Piece shell;           ///< What painting and cutting act on.
  MeshBuilder fittings;  ///< The rest of the body.
  MeshBuilder lining;    ///< The shell seen from inside.
  MeshBuilder headlights;
  MeshBuilder brakeLights;
  MeshBuilder propeller;
  Vec3 propellerPosition;
  std::vector<LoosePiece> parts;
  std::vector<Vec3> exhausts;
  CabinShape cabin{};

 private:
  void Window(const Outline& outline, const std::function<Region(const Outline&)>& project);
  /// Cuts a panel with a dark seam round it.
  Piece& CutSeamed(std::string name, CarModel::Part::Kind kind, CarModel::Dent dent, const Outline& outline,
                   const std::function<Region(const Outline&)>& project);
  /// How far up the cabin's wall a height is, 0..1.
  float CabinRise(float y) const;
};

}  // namespace content
