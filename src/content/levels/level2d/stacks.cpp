/*
 * Builds a stack of loose pieces from a level's prop and ties them together so that one hit frees
 * them all. AddStack looks up the kind of piece, lays the rows from the bottom up and hands the
 * finished list to Relate. Relate links the pieces through the first one and sets how those near
 * the car fly off, so it has to run last, on a list that isn't empty.
 */
#include "content/levels/level2d/paint_order.h"
#include "content/levels/level2d/pictures.h"
#include "content/levels/level2d/props.h"
#include "engine/math/random.h"
#include "engine/physics2d/body_2d.h"
#include "engine/physics2d/collider_2d.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/layers.h"
#include "game/driving/props/kinematic_rigid.h"
#include "game/driving/props/part_disabler.h"
#include "game/driving/props/wall_brick_2d.h"

using namespace engine;
using namespace game;

namespace content::props2d {
namespace {

/// Between neighbours. Pieces that touched while they waited would pass through each other afterwards.
constexpr float Gap = 0.04f;
/// Pieces within this many metres of the car burst away with it; the others just lose their hold.
constexpr float BurstRadius = 4.2f;
// Checked before a row is built: 200 pieces pass, 201 do not.
constexpr int MostPieces = 200;

/// A kind of piece, from levels/pieces.json.
struct Piece {
  Piece(const Site& site, const Data& kind)
      : art(site.look.Art(kind["art"].As<std::string>())),
        size(SizeAtHeight(art, ReadPositive(kind["height"]))),
        mass(ReadPositive(kind["mass"])),
        stopsBlocking(kind.Get("stopsBlocking", false)),
        crumbles(kind.Get("crumbles", false)),
        soft(kind.Get("soft", false)) {
    // A given width replaces the one that follows from the picture's proportions.
    if (kind.Has("width")) size.x = ReadPositive(kind["width"]);
  }

  // Declared before size, which is worked out from it; members are initialised in this order.
  const Sprite& art;
  Vec2 size;
  float mass;
  bool stopsBlocking, crumbles, soft;
};

KinematicRigid& AddPiece(SceneObject& stack, const Piece& piece, Vec2 center) {
  // One surface serves the pieces of all stacks, so a change to it would reach every one of them.
  static const auto surface = std::make_shared<Surface2D>(Surface2D{.friction = 0.6f, .bounciness = 0.15f});
  SceneObject& object = AddPicture(stack, piece.art, center, piece.size, paint_order::Props).Object();
  auto& body = object.Add<Body2D>(piece.mass, true);
  body.SetLinearDrag(0.25f);
  body.SetAngularDrag(0.3f);
  object.Add<Collider2D>(Shape2D::Box(piece.size - Gap), surface).SetTrigger(true);
  if (piece.soft) object.SetTag(std::string(tags::DontDestroyCar));
  if (piece.stopsBlocking) object.Add<WallBrick2D>();
  if (piece.crumbles) {
    auto& crumble = object.Add<PartDisabler>();
    crumble.disappearPart = true;
    crumble.disappearPartDelay = 2;
  }
  return object.Add<KinematicRigid>();
}

/// The first piece to be hit lets all the others go, through the first of the stack, which alone makes a sound.
void Relate(const std::vector<KinematicRigid*>& pieces) {
  // The links form a star: of three pieces the hub knows two, and the other two know only the hub.
  KinematicRigid& hub = *pieces.front();
  for (KinematicRigid* piece : pieces) {
    piece->playSound = piece == &hub;
    if (piece == &hub) continue;
    piece->relatedKinematics = {hub};
    hub.relatedKinematics.push_back(piece);
    // All pieces of a stack are of one kind, so if this one crumbles, the hub does too and its
    // pointer can be used unchecked.
    if (PartDisabler* crumble = piece->Get<PartDisabler>()) {
      crumble->relatedObjects = {hub.Get<PartDisabler>()};
      hub.Get<PartDisabler>()->relatedObjects.push_back(crumble);
    }
  }
  for (KinematicRigid* piece : pieces) {
    piece->addCarVelocity = false;
    piece->TriggerEnterEvent.Add(piece, [piece] {
      Body2D& body = *piece->Get<Body2D>();
      const Vec2 away = body.Position() - Vec2(CarController::Position());
      if (Length(away) > BurstRadius) return;
      const Vec2 velocity = CarController::Velocity();
      // At a car speed of 20, a piece gets 12 to 20 along the car's path and another 2 to 6
      // straight away from the car.
      body.SetVelocity(velocity * Random::Range(0.6f, 1.f) +
                       Normalized(away) * Length(velocity) * Random::Range(0.1f, 0.3f));
      body.SetAngularVelocity(Random::Range(-12.f, 12.f) * Length(velocity));
    });
  }
}

}  // namespace

void AddStack(const Site& site, const Data& prop) {
  static const Data kinds = Data::Load("levels/pieces.json");
  const auto name = prop["piece"].As<std::string>();
  if (!kinds.Has(name)) prop["piece"].Fail("is not in levels/pieces.json");
  const Piece piece(site, kinds[name]);

  const std::vector<int> rows = prop["rows"].AsList<int>();
  const int repeats = prop.Get("repeat", 1);
  SceneObject& stack = site.root.AddChild("Stack", {site.PlaceOf(prop), 0});
  std::vector<KinematicRigid*> pieces;
  // The list of rows starts over for each repeat: rows 3, 2 with a repeat of 2 give 3, 2, 3, 2
  // from the bottom up.
  for (int row = 0; row < repeats * std::ssize(rows); ++row) {
    const int count = rows[row % rows.size()];
    if (count < 1 || std::ssize(pieces) + count > MostPieces) prop["rows"].Fail("has an empty row, or too many pieces");
    for (int i = 0; i < count; ++i) {
      // Centres each row on the stack: three pieces sit at -1, 0 and 1 widths, two at -0.5 and
      // 0.5. The half row of height puts the lowest piece's underside at the stack's origin.
      pieces.push_back(&AddPiece(stack, piece, Vec2(i - (count - 1) / 2.f, row + 0.5f) * piece.size));
    }
  }
  if (pieces.empty()) prop["rows"].Fail("has no pieces");
  Relate(pieces);
}

}  // namespace content::props2d
