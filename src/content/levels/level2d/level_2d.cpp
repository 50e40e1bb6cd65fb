/*
 * Turns a level's data into a scene: one Site bundles the root object, the track and the look, and
 * each step reads it and hangs its objects on the root. Scenery, grounds, signs, trigger zones and
 * props come first. The car is then put at the track's start, and the position it ends up with is
 * where the camera cuts to. Grounds carry both the collider and the paint, while the zones only
 * set off jumping, finishing or a reset. Data that makes no sense ends the build through Fail on
 * the item at fault.
 */
#include "content/levels/level2d/level_2d.h"

#include <map>

#include "content/cars/car_2d_template.h"
#include "content/cars/car_description.h"
#include "content/levels/level2d/paint_order.h"
#include "content/levels/level2d/pictures.h"
#include "content/levels/level2d/props.h"
#include "content/levels/level2d/scenery.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/scene/templates.h"
#include "game/driving/cameras/camera_move_2d.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/effects/particle_controller.h"
#include "game/driving/layers.h"
#include "game/driving/props/part_disabler.h"
#include "game/driving/triggers/finish_trigger.h"
#include "game/driving/triggers/jump_trigger.h"
#include "game/driving/triggers/trigger_reset.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/progression/cars/new_car_counter_manager.h"
#include "game/progression/levels/level_select_controller.h"

using namespace engine;
using namespace game;

namespace content {
namespace {

/// Natural ground is painted and walled this far down, and zones that nothing may pass under reach as far.
constexpr float Abyss = -600;
/// A run ends this far past the camera's last stop.
constexpr float Overrun = 30;
/// From the car: the confetti bursts where it is about to be.
constexpr Vec3 ConfettiOffset{6, 5, 0};
// How far the bed under the level reaches to either side of x = 0.
constexpr float LongestFlight = 50'000;

// The ground that the point comes from counts as one, so it takes a second to make a joint. The
// comparison is exact: two grounds join only if their end points have the very same coordinates,
// and a slight difference puts a wall at both.
bool ContinuesInto(const Track& track, Vec2 point) {
  const auto endsThere = [&](const Track::Ground& ground) {
    return ground.profile.points.front() == point || ground.profile.points.back() == point;
  };
  return std::ranges::count_if(track.grounds, endsThere) > 1;
}

/// The profile with a wall down from each end that no other ground joins.
Shape2D Outline(const Track& track, const Track::Ground& ground) {
  // A ground from (0, 0) to (50, 2) with no base and no neighbour becomes (0, -600), (0, 0), (50,
  // 2), (50, -600). Where grounds do join, the wall is left out so that the surface runs on as
  // one.
  std::vector<Vec2> points = ground.profile.points;
  const float bottom = ground.base.value_or(Abyss);
  if (!ContinuesInto(track, points.front())) points.insert(points.begin(), {points.front().x, bottom});
  if (!ContinuesInto(track, points.back())) points.emplace_back(points.back().x, bottom);
  return Shape2D::Edge(std::move(points));
}

void AddGrounds(const Site& site) {
  for (const Track::Ground& ground : site.track.grounds) {
    SceneObject& object = site.root.AddChild("Ground");
    object.SetLayer(layers::Ground2D);
    object.Add<Collider2D>(Outline(site.track, ground), std::make_shared<Surface2D>(ground.surface));
    // Never set off itself, but whatever crumbles does so on hitting it.
    object.Add<PartDisabler>().autoTrigger = false;
    const GroundPaint paint = site.look.Paint(ground.style);
    // A ground with a base gets -60 for its fill and -59 for its band, behind the car at 0. One
    // without gets 20 and 21, in front of the car and the water.
    const int order = ground.base ? paint_order::Structures : paint_order::Ground;
    paint.AddFill(object, ground.profile, ground.base.value_or(Abyss), order);
    paint.AddBand(object, ground.profile, order + 1);
  }
}

// The letters are children of the board and placed from its middle, since a standing picture's
// object sits at the picture's centre. A look needs a picture for each digit and for the "m" as
// well, such as "props/digit_m".
void AddDistanceBoard(const Site& site, int metres) {
  constexpr float BoardHeight = 3.4f, LetterHeight = 0.95f, TextRise = 0.8f;
  SceneObject& board = AddStandingPicture(site.root, site.look.Art("props/distance_board"),
                                          site.track.PointAt(metres) - Vec2(0, 0.4f), BoardHeight, paint_order::Signs)
                           .Object();
  std::vector<const Sprite*> letters;
  float width = 0;
  // The first pass only measures, because the row can't be centred before its whole width is
  // known.
  for (const char letter : std::to_string(metres) + "m") {
    letters.push_back(&site.look.Art(std::string("props/digit_") + letter));
    width += SizeAtHeight(*letters.back(), LetterHeight).x;
  }
  // Pictures are placed by their centres, so x tracks the left edge of the next letter. Widths of
  // 0.6, 0.6 and 0.8 start at -1, which puts the first centre at -0.7.
  for (float x = -width / 2; const Sprite* letter : letters) {
    const Vec2 size = SizeAtHeight(*letter, LetterHeight);
    AddPicture(board, *letter, {x + size.x / 2, TextRise}, size, paint_order::Lettering);
    x += size.x;
  }
}

/// The start gate, the barrier behind it, and the signs along the way.
void AddFurniture(const Site& site, float finish) {
  constexpr int BoardSpacing = 25;
  constexpr float BarrierSetback = 7, BarrierHeight = 2.2f, RoomForFinish = 18;
  const Track& track = site.track;
  // The foot is sunk by 0.2, so a picture with a level foot doesn't seem to hover where the ground
  // slopes.
  const auto stand = [&](const std::string& art, Vec2 foot, float height) -> SceneObject& {
    return AddStandingPicture(site.root, site.look.Art(art), foot - Vec2(0, 0.2f), height, paint_order::Signs).Object();
  };
  stand("props/gate/start_gate", track.PointAt(track.start + 0.1f), 5.2f);
  // The collider is given four times the picture's height, 8.8 for 2.2, so it goes on well past
  // what is seen.
  stand("props/tyre_wall", track.PointAt(track.start - BarrierSetback), BarrierHeight)
      .Add<Collider2D>(Shape2D::Box({1.2f, 4 * BarrierHeight}));
  // Shares of the start's x lie between the start and x = 0: a start at -50 puts signs at -40, -30
  // and -20.
  for (const float share : {0.8f, 0.6f, 0.4f}) stand("props/arrow_sign", track.PointAt(track.start * share), 2.8f);
  stand("props/pennant", {0.4f, 0}, 3.4f);
  // Boards stand at 50, 75, 100 and so on, but not over a gap or within 18 of the finish. A finish
  // at 210 drops those at 200 and 225 and keeps 175.
  for (int metres = 2 * BoardSpacing; metres < track.end; metres += BoardSpacing) {
    if (track.GroundAt(metres) && std::abs(metres - finish) > RoomForFinish) AddDistanceBoard(site, metres);
  }
}

void AddZones(const Site& site, const Data& finish) {
  const Track& track = site.track;
  const float beyond = track.end + Overrun;
  // Early enough that the car has launched before its middle is past the lip, where it would be pulled down to the
  // ground behind.
  site.AddZone("Launch", {{0, track.floor}, {1, Site::Ceiling}}).Add<JumpTrigger>();

  // Without a "y" the finish zone begins at the track's floor; with one, a car below that height
  // doesn't reach it.
  const Vec2 corner(finish["x"].As<float>(), finish.Get("y", track.floor));
  if (corner.x >= track.end) finish["x"].Fail("must be left of the level's end");
  auto& goal = site.AddZone("Finish", {corner, {beyond, Site::Ceiling}}).Add<FinishTrigger>();
  goal.ignoreExitTrigger = true;
  goal.overrideEndPosition = site.root.AddChild("Finish Point", {track.PointAt(corner.x) + Vec2(0, 1), 0}).Trans();
  goal.OnFinishEnterEvent.Add(&goal, [] {
    SfxManager::Instance()->PlaySound(SfxManager::ClipType::flag);
    ParticleController::Instance()->PlayParticles(CarController::Position() + ConfettiOffset,
                                                  ParticleController::Type::finishParticle);
  });

  // Starts where the finish zone ends and goes down as far as the zone below, so the two leave no
  // gap at the corner.
  site.AddZone("Far End", {{beyond, Abyss}, {beyond + Overrun, Site::Ceiling}}).Add<TriggerReset>();
  site.AddZone("Abyss", {{track.start - Site::Ceiling, Abyss}, {beyond, track.floor}}).Add<TriggerReset>();
  site.AddBed(-LongestFlight, LongestFlight, track.floor - Overrun);
}

// A new kind of prop needs an entry in this table, or levels that use it fail on their "kind"
// field.
void AddProps(const Site& site, const std::vector<Data>& props) {
  static const std::map<std::string, void (*)(const Site&, const Data&)> builders{
      {"stack", props2d::AddStack},   {"flag", props2d::AddFlag},       {"star", props2d::AddStar},
      {"target", props2d::AddTarget}, {"water", props2d::AddWater},     {"roofZone", props2d::AddRoofZone},
      {"lift", props2d::AddLift},     {"meteors", props2d::AddMeteors},
  };
  for (const Data& prop : props) {
    const auto builder = builders.find(prop["kind"].As<std::string>());
    if (builder == builders.end()) prop["kind"].Fail("is no kind of prop");
    builder->second(site, prop);
  }
}

/// Puts the selected car at the start, and has the level loaded again when another is picked.
SceneObject& AddCar(const Site& site) {
  // Without a roster the first car of all is used, so a level can be built without the car
  // selection.
  const NewCarCounterManager* roster = NewCarCounterManager::Instance();
  const std::string id = roster ? roster->SelectedCarSettings().name : CarDescription::All().front().id;
  SceneObject& car = SceneObject::Instantiate(*Templates::Find(Car2DTemplateName(id)));
  // The template's own position is kept as an offset from the start point, such as the height that
  // its middle has over the ground.
  car.Trans().SetPosition(car.Trans().Position() + Vec3(site.track.PointAt(site.track.start), 0));
  // The id is captured by value because the handler outlives this function. Picking the car that
  // is already here loads nothing.
  NewCarCounterManager::SelectedCarEvent.Add(&car, [id](const CarSettings& picked) {
    if (picked.name != id) LevelSelectController::Instance()->LoadCurrentLevel();
  });
  return car;
}

void FrameCamera(const Track& track, Vec2 car) {
  CameraMove2D* camera = CameraMove2D::Instance();
  if (!camera) return;
  constexpr float LowestOverFloor = 12;
  // Both lower bounds get the same corner: a start at -50 and a floor at -10 give (-53, 2).
  camera->minBounds0 = camera->minBounds1 = {track.start - 3, track.floor + LowestOverFloor};
  camera->maxBounds = {track.end, Site::Ceiling};
  camera->CutTo(car);
}

}  // namespace

void BuildLevel2D(const Data& level) {
  // A "look" of "dunes" is read from levels/looks/dunes.json.
  const Site site{SceneObject::Create("Level"),
                  Track::Read(level),
                  {Data::Load("levels/looks/" + level["look"].As<std::string>() + ".json")}};
  AddScenery(site.root, site.look, site.track);
  AddGrounds(site);
  AddFurniture(site, level["finish"]["x"].As<float>());
  AddZones(site, level["finish"]);
  AddProps(site, level.List("props"));
  FrameCamera(site.track, AddCar(site).Trans().Position());
}

}  // namespace content
