/*
 * Builds the zones and moving props that threaten or spare the 2D car: water, stretches where it
 * may lie on its roof, lifts and meteor storms. Each builder reads its prop's data, lays out
 * pictures and puts a Collider2DTriggerEvent on a trigger area. For water, lifts and meteors, the
 * enter event of that trigger sets things going; roof zones and lift shafts instead set flags on
 * it that hold back a game over, and an IgnoreGameOverAnim beside it drives the warning signs.
 */
#include "content/levels/level2d/lift_motor.h"
#include "content/levels/level2d/paint_order.h"
#include "content/levels/level2d/pictures.h"
#include "content/levels/level2d/props.h"
#include "engine/math/random.h"
#include "engine/math/scalars.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/effects/effect_maker.h"
#include "game/driving/effects/particle_controller.h"
#include "game/driving/layers.h"
#include "game/driving/props/elevator_script.h"
#include "game/driving/props/meteor_storm.h"
#include "game/driving/props/part_disabler.h"
#include "game/driving/props/water_uv_anim.h"
#include "game/driving/triggers/collider_2d_trigger_event.h"
#include "game/driving/triggers/ignore_game_over_anim.h"
#include "game/driving/triggers/trigger_reset.h"
#include "game/flow/animation/animated_object.h"
#include "game/flow/feedback/sfx_manager.h"

using namespace engine;
using namespace game;

namespace content::props2d {
namespace {

using Clip = SfxManager::ClipType;

constexpr float SignHeight = 4.2f;

/// The stretch between a prop's "from" and "to", over the given heights.
Rect StretchOf(const Data& prop, float bottom, float top) {
  const Rect area{{prop["from"].As<float>(), bottom}, {prop["to"].As<float>(), top}};
  if (area.IsEmpty()) prop["to"].Fail("must lie right of \"from\"");
  return area;
}

/// A sign with a beacon on it, which throb while a zone is forgiving the car.
void AddWarning(const Site& site, SceneObject& parent, const std::string& art, Vec2 foot, IgnoreGameOverAnim& display) {
  // Sunk by 0.3, so that the foot of the sign does not hover over uneven ground.
  SceneObject& sign =
      AddStandingPicture(parent, site.look.Art(art), foot - Vec2(0, 0.3f), SignHeight, paint_order::Signs).Object();
  // As a child of the sign, the beacon follows the sign's throb on top of its own.
  SceneObject& beacon =
      AddPicture(sign, site.look.Art("props/beacon"), {0, SignHeight / 2 + 0.2f}, Vec2(1.4f), paint_order::Lettering)
          .Object();
  display.anims.push_back(AddPulse(sign, 1.12f));
  display.anims.push_back(AddPulse(beacon, 1.9f));
}

// The masts go under the site's root and not under the platform, so they stay put while the lift
// moves. For a width of 10 they stand 3.6 to either side of the middle, and sections are stacked
// until they pass 5 above the top stop.
void AddLiftMasts(const Site& site, Vec2 foot, float width, float top) {
  constexpr float Section = 1.4f, Headroom = 5;
  for (const float x : {foot.x - width / 2 + Section, foot.x + width / 2 - Section}) {
    for (float y = foot.y; y < top + Headroom; y += Section) {
      AddPicture(site.root, site.look.Art("props/lift/lift_mast"), {x, y}, Vec2(Section), paint_order::Signs);
    }
  }
}

// Loops, so it goes on until the timer set in AddMeteors stops it.
ParticleSettings MeteorTrail() {
  return {.loop = true,
          .duration = 1,
          .rate = 24,
          .box = {0.8f, 0.8f, 0},
          .spread = 180,
          .planar = true,
          .lifetime = {0.3f, 0.55f},
          .speed = {0, 2},
          .size = {1.2f, 2},
          .startColor = Color::Hex(0xffc629),
          .endSize = 0.4f,
          .endTint = Color::Hex(0xff3a1a),
          .fadeOut = 0.7f,
          .sprite = "particles/puff"};
}

}  // namespace

void AddWater(const Site& site, const Data& prop) {
  // The trigger starts 0.6 below the painted surface, so a car that merely skims the water does
  // not set it off. With the level at 0, the zone and the fill both reach down to -500, and the
  // bed lies at -7.
  constexpr float SunkDepth = 0.6f, BedDepth = 7, WaterDrag = 5, Deep = 500;
  const float level = prop["y"].As<float>();
  const Rect area = StretchOf(prop, level - Deep, level - SunkDepth);
  const Profile surface{{{area.min.x, level}, {area.max.x, level}}};
  const GroundPaint paint = site.look.Paint(prop["style"].As<std::string>());
  paint.AddFill(site.root, surface, area.min.y, paint_order::Water);
  // A style without a band gives an empty list, which has no front to hold the animation. Where
  // there are waves, one animation on the first mesh moves them all.
  if (const auto waves = paint.AddBand(site.root, surface, paint_order::Water + 1); !waves.empty()) {
    auto& flow = waves.front()->Object().Add<WaterUVAnim>();
    flow.renderers.assign(waves.begin(), waves.end());
    flow.speed = {0.25f, 0};
    flow.useCurve = true;
    flow.speedCurve = 0.4f;
  }

  site.AddBed(area.min.x, area.max.x, level - BedDepth);
  SceneObject& zone = site.AddZone("Water", area);
  // The car and the effect managers are looked up on entry, not while the level is being built.
  // The splash appears at the car's x but at the height of the surface, as the car is already
  // below it by then.
  zone.Add<Collider2DTriggerEvent>().TriggerEnterEvent.Add(&zone, [level, burns = prop.Get("burns", false)] {
    const Vec3 place(CarController::Position().x, level, 0);
    CarController::Instance()->CarRigid().SetLinearDrag(WaterDrag);
    SfxManager::Instance()->PlaySound(Clip::waterSplash);
    // Burning water shows these particles in place of the splash, which the return skips; the drag
    // and the sound are the same for both.
    if (burns) return ParticleController::Instance()->PlayParticles(place, ParticleController::Type::destroyParticles);
    Effects::EffectMaker::Instance()->Show(Effects::EffectTypeEnum::WaterSplash, place);
  });
  zone.Add<TriggerReset>();
}

void AddRoofZone(const Site& site, const Data& prop) {
  constexpr float SignSpacing = 16;
  // Spans the full height of the level, so the car is forgiven in the air as well as on the track.
  const Rect area = StretchOf(prop, site.track.floor, Site::Ceiling);
  SceneObject& zone = site.AddZone("Roof Zone", area);
  zone.Add<Collider2DTriggerEvent>().ignoreGameOverUpsideDown = true;
  auto& display = zone.Add<IgnoreGameOverAnim>();
  display.animOnEnterIgnoreGameOverUpsideDown = true;
  // A stretch from 0 to 40 gets signs at 2, 18 and 34. All of them join one display, so they throb
  // together.
  for (float x = area.min.x + 2; x < area.max.x; x += SignSpacing) {
    AddWarning(site, site.root, "props/roof_sign", site.track.PointAt(x), display);
  }
}

// The platform carries the deck, the cabin trigger and the sign, while the shaft zone stays fixed
// in the level. Entering the cabin starts the motor, and the motor's arrival switches the shaft
// off.
void AddLift(const Site& site, const Data& prop) {
  constexpr float CabinHeight = 5, Threshold = 3.8f, ShareOfDeck = 0.2f;
  const Vec2 foot = site.PlaceOf(prop);
  const float width = ReadPositive(prop["width"]), top = prop["top"].As<float>();
  AddLiftMasts(site, foot, width, top);

  // The platform's origin is the middle of its deck's surface.
  SceneObject& platform = site.root.AddChild("Lift", {foot, 0});
  const Sprite& art = site.look.Art("props/lift/lift");
  const Vec2 size = art.size * (width / art.size.x);
  // The lowest fifth of the picture is the deck. If the picture is 5 high, the deck is 1 thick,
  // and the picture spans -1 to 4 around the origin, with the collider from -1 to 0.
  const float deck = size.y * ShareOfDeck;
  AddPicture(platform, art, {0, size.y / 2 - deck}, size, paint_order::Props);
  platform.Add<Body2D>(1, true);
  SceneObject& floor = platform.AddChild("Deck");
  floor.SetLayer(layers::Ground2D);
  floor.Add<Collider2D>(Shape2D::Box({width, deck}, {0, -deck / 2}),
                        std::make_shared<Surface2D>(Surface2D{.friction = 1, .softness = 0.6f}));
  auto& motor = platform.Add<LiftMotor>();
  motor.top = top;

  // Only a car that is well aboard sets it off.
  SceneObject& cabin = platform.AddChild("Cabin");
  // Leaves out the first 3.8 from the left edge and ends flush with the right one: for a width of
  // 10 it spans -1.2 to 5.
  AddCarTrigger(cabin, Shape2D::Box({width - Threshold, CabinHeight}, {Threshold / 2, CabinHeight / 2}));
  cabin.Add<Collider2DTriggerEvent>().TriggerEnterEvent.Add(&motor, &LiftMotor::Start);
  auto& carrier = cabin.Add<ElevatorScript>();
  carrier.targetTransPosY = platform.Trans();

  // The shaft stops forgiving when the lift is up, so that a car which just stands there ends its run.
  SceneObject& shaft =
      site.AddZone("Shaft", {{foot.x - width / 2 + Threshold, foot.y}, {foot.x + width / 2, top + CabinHeight}});
  // The zone covers the whole ride, from the foot to a cabin's height above the top stop, and
  // begins at the same threshold as the cabin.
  auto& zone = shaft.Add<Collider2DTriggerEvent>();
  zone.ignoreGameOverVelocity = zone.ignoreGameOverUpsideDown = true;
  motor.Arrived.Add(&shaft, [&carrier, &shaft] {
    carrier.ForceDisableTrigger();
    shaft.Get<Collider2D>()->SetEnabled(false);
  });

  auto& display = shaft.Add<IgnoreGameOverAnim>();
  display.animOnEnterIgnoreGameOverVelocity = true;
  // The sign rides on the platform although its display belongs to the shaft. The 0.3 cancels the
  // sinking in AddWarning, so the sign stands right on the deck.
  AddWarning(site, platform, "props/lift/lift_sign", {0, 0.3f}, display);
}

void AddMeteors(const Site& site, const Data& prop) {
  constexpr float RockShare = 0.72f;  // Of the picture; the rest is glow.
  const Rect area = ReadBox(prop["area"]);
  const int count = Clamp(prop["count"].As<int>(), 1, 100);
  SceneObject& field = site.root.AddChild("Meteors");
  auto& storm = field.Add<MeteorStorm>();
  // Each setting falls back to the value the storm already holds, so a key that is left out
  // changes nothing.
  storm.addDirectionDir = prop.Get("direction", storm.addDirectionDir);
  storm.directionForceMultiplier = prop.Get("speed", storm.directionForceMultiplier);
  storm.meteorSizeValues = prop.Get("size", storm.meteorSizeValues);
  storm.meteorMassValues = prop.Get("mass", storm.meteorMassValues);

  std::vector<Ref<ParticleSystem>> trails;
  for (int i = 0; i < count; ++i) {
    // Each meteor gets a random place within its own column, which spreads them evenly without a
    // visible pattern. Of 4 in an area 100 wide, the third lies between 50 and 75 from the left.
    const Vec2 place = area.min + area.Size() * Vec2((i + Random::Value()) / count, Random::Value());
    // Dividing by the rock's share makes the rock itself 1 across, the same as the circle
    // collider.
    SceneObject& meteor =
        AddPicture(field, site.look.Art("props/meteor"), place, Vec2(1 / RockShare), paint_order::Props).Object();
    meteor.Add<Body2D>(1, true);
    meteor.Add<Collider2D>(Shape2D::Circle(0.5f));
    auto& burnOut = meteor.Add<PartDisabler>();
    burnOut.disappearPart = true;
    burnOut.disappearPartDelay = 1.5f;
    trails.push_back(meteor.Add<ParticleSystem>(MeteorTrail(), paint_order::Props - 1));
  }

  const float x = prop["x"].As<float>();
  // One unit wide and as high as the level, so that a car cannot fly over it.
  SceneObject& tripwire = site.AddZone("Storm Trigger", {{x, site.track.floor}, {x + 1, Site::Ceiling}});
  // The trails are captured by copy, here and in the timer below, because the local list is gone
  // by the time either runs.
  tripwire.Add<Collider2DTriggerEvent>().TriggerEnterEvent.Add(&storm, [&storm, trails] {
    constexpr float BurnSeconds = 5;
    storm.StartRain();
    SfxManager::Instance()->PlaySound(Clip::thunderShort);
    for (ParticleSystem* trail : trails) trail->Play();
    storm.InvokeAfter(BurnSeconds, [trails] {
      for (ParticleSystem* trail : trails) trail->Stop();
    });
  });
}

}  // namespace content::props2d
