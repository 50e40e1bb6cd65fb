/*
 * Builds the goals of a 2D level from their data: a flag on a pole, a floating star and a target
 * worth a set number of stars. The star and the target share AddPrize, which adds the car trigger
 * and hides the picture in a burst of glitter on the first hit; their callers then set one field
 * on the returned trigger to say what the hit is worth. The flag hands its cloth, frames and star
 * markers to a FinishFlag2D instead, and gets a trigger only if its data has "stars".
 */
#include "content/levels/level2d/paint_order.h"
#include "content/levels/level2d/pictures.h"
#include "content/levels/level2d/props.h"
#include "engine/math/scalars.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/triggers/finish_flag_2d.h"
#include "game/driving/triggers/finish_flag_trigger_2d.h"
#include "game/flow/animation/animated_object.h"
#include "game/flow/feedback/sfx_manager.h"

using namespace engine;
using namespace game;

namespace content::props2d {
namespace {

constexpr int FlagFrameCount = 6;
constexpr float FlagHeight = 3, StarSize = 2.4f;
constexpr float PoleWidth = 0.36f, PoleSection = 2.4f;
/// How far the light over a prize that counts from above reaches up.
constexpr float ShaftHeight = 150;
constexpr Color Gold = Color::Hex(0xffd23f);

ParticleSystem& AddGlitter(SceneObject& object) {
  const ParticleSettings glitter{.burst = 22,
                                 .spread = 180,
                                 .planar = true,
                                 .lifetime = {0.5f, 0.9f},
                                 .speed = {6, 20},
                                 .size = {0.6f, 1.2f},
                                 .spin = {-300, 300},
                                 .palette = {Gold, colors::White},
                                 .drag = 3,
                                 .endSize = 0.2f,
                                 .sprite = "particles/star"};
  return object.Add<ParticleSystem>(glitter, paint_order::Particles);
}

void AddPole(const Site& site, SceneObject& parent, Vec2 foot, float height) {
  // Sections are stretched to fit a whole number of them: a height of 10 takes 4 of 2.5 each.
  // Without the minimum of one, a pole shorter than 1.2 would round to none and not be drawn.
  const int sections = std::max(RoundToInt(height / PoleSection), 1);
  for (int i = 0; i < sections; ++i) {
    // The extra hundredth of height makes neighbouring sections overlap, so that no gap shows
    // between them.
    AddPicture(parent, site.look.Art("props/goals/pole"), foot + Vec2(0, (i + 0.5f) * height / sections),
               {PoleWidth, height / sections * 1.01f}, paint_order::Signs);
  }
}

/// An empty star beside the pole, and the animation that fills it.
AnimatedObject& AddStarMarker(const Site& site, SceneObject& marker) {
  const Vec2 beside(-StarSize * 0.7f, 0);
  AddPicture(marker, site.look.Art("props/goals/star_empty"), beside, Vec2(StarSize), paint_order::Signs);
  // Slightly larger than the empty star and painted in a later layer, so that it covers that star
  // once it has grown.
  SceneObject& gold =
      AddPicture(marker, site.look.Art("props/goals/star"), beside, Vec2(StarSize * 1.1f), paint_order::Lettering)
          .Object();
  auto& pop = gold.Add<AnimatedObject>();
  pop.animDuration = 0.4f;
  pop.useScale = true;
  // Swells from nothing to 1.6 times its size, then settles at 1. The last key is read from
  // `animDuration`, so that has to be set before this line.
  pop.scaleCurve = Curve::Smooth({{0, 0}, {0.15f, 1.6f}, {pop.animDuration, 1}});
  ParticleSystem& glitter = AddGlitter(marker);
  pop.OnAnimationStartEvent.Add(&glitter, [&glitter] { glitter.Play(); });
  return pop;
}

// `heights` are measured from the foot of the pole, one for each star. The cloth must already hang
// in its top place, since that place is read here as the upper end of its travel.
void AddMeasure(const Site& site, FinishFlag2D& flag, SceneObject& cloth, Vec3 heights) {
  SceneObject& pole = flag.Object();
  flag.flagParent = cloth.Trans();
  flag.minLocalFlagY = heights[0];
  flag.maxLocalFlagY = cloth.Trans().LocalPosition().y;
  // These arrays pair up the separate fields of each star, so that one loop can fill them.
  const std::array markers{&flag.positionStar1, &flag.positionStar2, &flag.positionStar3};
  const std::array anims{&flag.animsStar1, &flag.animsStar2, &flag.animsStar3};
  for (int i = 0; i < FinishFlag2D::MostStars; ++i) {
    SceneObject& marker = pole.AddChild("Star", {0, heights[i], 0});
    *markers[i] = marker.Trans();
    anims[i]->push_back(AddStarMarker(site, marker));
  }
  // As narrow as the pole but rising from its foot by the full ceiling height, so that a car is
  // caught however high it crosses.
  AddCarTrigger(pole, Shape2D::Box({PoleWidth, Site::Ceiling}, {0, Site::Ceiling / 2}));
  pole.Add<FinishFlagTrigger2D>();
}

/// A round prize that bursts into glitter, leaving nothing, when the car touches it. With `column` it is also won by a
/// car that passes anywhere above it, as the flag's pole is, so that a stronger launch never loses it; a shaft of light
/// rising from it shows so to a car flying high over it, and the glitter then bursts beside the car, where the player
/// is looking.
FinishFlagTrigger2D& AddPrize(const Site& site, SceneObject& prize, SceneObject& picture, const Data& prop) {
  const float reach = ReadPositive(prop["reach"]);
  const bool column = prop.Get("column", false);
  SceneObject* shaft = nullptr;
  if (column) {
    // The box runs from `reach` below the prize up to the ceiling. With the prize at 10, a reach
    // of 3 and a ceiling of 100, it is 93 high and its middle lies 43.5 above the prize.
    const float height = Site::Ceiling - prize.Trans().Position().y + reach;
    AddCarTrigger(prize, Shape2D::Box({2 * reach, height}, {0, height / 2 - reach}));
    // The light hangs on the prize and not on the picture, so a pulse of the picture does not
    // stretch it; that is also why a hit has to hide it separately.
    SpriteRenderer& light = AddPicture(prize, site.look.Art("props/goals/beam"), {0, ShaftHeight / 2},
                                       {1.4f * reach, ShaftHeight}, paint_order::Signs - 1);
    light.color = Gold.WithAlpha(0.5f);
    shaft = &light.Object();
  } else {
    AddCarTrigger(prize, Shape2D::Circle(reach));
  }
  // The glitter needs an object of its own: it must still play once the picture is switched off,
  // and it may have to move to the car.
  SceneObject& burst = prize.AddChild("Burst");
  ParticleSystem& glitter = AddGlitter(burst);
  auto& trigger = prize.Add<FinishFlagTrigger2D>();
  trigger.OnFlagHitEvent.Add(&picture, [&picture, shaft, &burst, &glitter, column, reach] {
    // The picture also records whether the prize is still there, so a second touch does nothing.
    if (!picture.ActiveSelf()) return;
    picture.SetActive(false);
    if (shaft) shaft->SetActive(false);
    const Vec3 car = CarController::Position();
    if (column && car.y > burst.Trans().Position().y + reach) burst.Trans().SetPosition(car);
    glitter.Play();
    SfxManager::Instance()->PlaySound(SfxManager::ClipType::pickupCoin);
  });
  return trigger;
}

}  // namespace

void AddFlag(const Site& site, const Data& prop) {
  const bool measures = prop.Has("stars");
  const Vec3 heights = prop.Get("stars", Vec3(4));
  // The third star is taken to be the highest. Without "stars" the top is at 7; the pole starts
  // 0.5 below the foot and is 7.5 long, so it ends exactly there.
  const float top = heights[2] + FlagHeight;
  SceneObject& pole = site.root.AddChild("Flag", {site.PlaceOf(prop), 0});
  AddPole(site, pole, {0, -0.5f}, top + 0.5f);
  AddPicture(pole, site.look.Art("props/goals/pole_cap"), {0, top}, Vec2(0.9f), paint_order::Lettering);

  auto& flag = pole.Add<FinishFlag2D>();
  flag.flagFrameSpeed = 1.8f;
  SceneObject& cloth = pole.AddChild("Cloth", {0, top - FlagHeight * 0.6f, 0});
  for (int frame = 0; frame < FlagFrameCount; ++frame) {
    const Sprite& art = site.look.Art("props/goals/flag_" + std::to_string(frame));
    const Vec2 size = SizeAtHeight(art, FlagHeight);
    // Frames may differ in width, so each is shifted by half its own, which keeps its left edge on
    // the right edge of the pole.
    flag.flagFrames.push_back(
        AddPicture(cloth, art, {size.x / 2 + PoleWidth / 2, 0}, size, paint_order::Signs).Object());
  }
  if (measures) AddMeasure(site, flag, cloth, heights);
}

void AddStar(const Site& site, const Data& prop) {
  const float reach = ReadPositive(prop["reach"]);
  SceneObject& star = site.root.AddChild("Star", {site.PlaceOf(prop), 0});
  // Groups the glow and the star, so that they pulse together and vanish together.
  SceneObject& picture = star.AddChild("Picture");
  AddPicture(picture, site.look.Art("props/goals/glow"), {}, Vec2(2.8f * reach), paint_order::Signs).color =
      Gold.WithAlpha(0.8f);
  AddPicture(picture, site.look.Art("props/goals/star"), {}, Vec2(1.5f * reach), paint_order::Lettering);
  AnimatedObject& pulse = AddPulse(picture, 1.15f);
  pulse.loop = pulse.showOnEnableDisable = true;
  AddPrize(site, star, picture, prop).increaseStarsCount = true;
}

void AddTarget(const Site& site, const Data& prop) {
  const float reach = ReadPositive(prop["reach"]);
  const int stars = prop["stars"].As<int>();
  if (stars < 1 || stars > FinishFlag2D::MostStars) prop["stars"].Fail("must be 1, 2 or 3");
  // The pole stands on the track straight below the target and ends at its centre.
  const Vec2 center = site.PlaceOf(prop), foot = site.track.PointAt(center.x);
  AddPole(site, site.root, foot, center.y - foot.y);

  SceneObject& target = site.root.AddChild("Target", {center, 0});
  SceneObject& picture = target.AddChild("Picture");
  AddPicture(picture, site.look.Art("props/goals/target"), {}, Vec2(2 * reach), paint_order::Lettering);
  for (int i = 0; i < stars; ++i) {
    // Centres the row: 3 stars lie at -2.4, 0 and 2.4, and 2 at -1.2 and 1.2. Dividing by a float
    // matters, as whole numbers would put the first of two stars in the middle.
    const Vec2 place((i - (stars - 1) / 2.f) * StarSize, 0);
    AddPicture(picture, site.look.Art("props/goals/star"), place, Vec2(StarSize * 1.15f), paint_order::Lettering);
  }
  AddPrize(site, target, picture, prop).forceReachStars = stars;
}

}  // namespace content::props2d
