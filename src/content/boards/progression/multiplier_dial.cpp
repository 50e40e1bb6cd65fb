/*
 * Builds a half-circle dial with a needle, numbered slots and a ring of lights, and beside it a
 * plain factor for use without the needle. The slots, the lights and the needle share one centre,
 * HubHeight above the dial's bottom, and the curves are fitted to the number of slots. That number
 * is read from multiplierValues while building, so the values must be in place before the call and
 * keep their count after it. From then on RewardUnderNeedle rewrites the video reward each late
 * frame while the needle is enabled.
 */
#include "content/boards/progression/multiplier_dial.h"

#include "content/boards/progression/widgets.h"
#include "game/flow/animation/animated_object.h"
#include "game/progression/labels.h"
#include "game/progression/results/multiplier_indicator.h"
#include "game/progression/wallet/coin_math.h"
#include "game/progression/wallet/reward_offer.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

// These follow the drawing.
constexpr float HubHeight = 52;
constexpr float SlotRadius = 196, LightRadius = 285;
// An odd count puts one light exactly at the top: light 7 of 15 is at 7.5 / 15 of the half circle,
// which is 90 degrees.
constexpr int LightCount = 15;

/// The middle of one of that many equal sectors, counted from the left.
Placement InSector(int sector, int count, float radius, Vec2 size) {
  // The half steps in to the sector's middle, and the minus before the cosine makes sector 0 the
  // leftmost. With five sectors and radius 196, sector 0 is at 18 degrees, about (-186, 113), and
  // sector 2 at 90 degrees, straight above the hub.
  const float angle = Pi * (sector + 0.5f) / count;
  return Bottom(-radius * std::cos(angle), HubHeight + radius * std::sin(angle), size.x, size.y);
}

/// While the needle swings, the video button shows what stopping it now would pay.
class RewardUnderNeedle : public Component {
 public:
  RewardUnderNeedle(const MultiplierIndicator& needle, const RewardOffer& offer) : needle(needle), offer(offer) {}

 private:
  void OnLateFrame() override {
    // Once the needle is disabled the text is left alone, so the last number stays until something
    // else writes it.
    if (!needle.Enabled()) return;
    ShowNumber(offer.videoRewardTxt, SaturatedProduct(offer.totalGetReward, needle.GetCurrentMultiplier()));
  }

  // Both belong to the scene's managers, which go together with this.
  const MultiplierIndicator& needle;
  const RewardOffer& offer;
};

/// An even swing over equal slots, so that the slot which counts is always the one under the needle.
void MatchCurvesToDial(MultiplierIndicator& needle) {
  // One trip right and back, with the turn at half time. All three curves use it, so they stay in
  // step: at 0.25 the needle is upright and the index is in the middle of its range.
  const auto swing = [](float left, float right) { return Curve::Polyline({{0, left}, {0.5f, right}, {1, left}}); };
  needle.indicatorRotateCurve = swing(90, -90);
  needle.indicatorAlphaTargetCurve = swing(0, 1);
  // Each slot owns half an index to either side. With five values the range is -0.499 to 4.499, so
  // the nearest whole index stays within 0 to 4 even at the ends of the swing.
  needle.powerMultiplierIndexCurve = swing(-0.499f, needle.multiplierValues.size() - 0.501f);
}

void AddSlots(SceneObject& dial, MultiplierIndicator& needle) {
  const int count = std::ssize(needle.multiplierValues);
  // The shine marks the last slot, the rightmost on the dial, so the special multiplier is
  // expected at the end of multiplierValues.
  SceneObject& shine = Sunburst(dial, InSector(count - 1, count, SlotRadius, {300, 300}), White);
  needle.enableOnSpecialMultiplier = {shine};
  for (int slot = 0; slot < count; ++slot) {
    Label& label = Number(dial, "", InSector(slot, count, SlotRadius, {116, 80}), 64);
    // Texts and animations are added in slot order, so entry n of either list belongs to
    // multiplierValues[n].
    needle.multiplierTexts.push_back(label);
    // The number grows to twice its size and settles at one and a half, so it does not return to
    // its first size by itself.
    needle.multiplierAnims.push_back(widgets::ScaleAnim(label.Object(), {{0, 1}, {0.25f, 2}, {0.6f, 1.5f}}));
  }
}

void AddLights(SceneObject& dial, MultiplierIndicator& needle) {
  // The indicator gets the parent and not a list of lights, so keep other images out of this
  // group.
  needle.indicatorImagesParent = Group(dial, "Lights");
  needle.minMaxAlpha.x = 0.6f;
  for (int light = 0; light < LightCount; ++light) {
    Pill(*needle.indicatorImagesParent, InSector(light, LightCount, LightRadius, {22, 22}), Gold);
  }
}

}  // namespace

void BuildMultiplierDial(SceneObject& parent, MultiplierIndicator& needle, RewardOffer& offer) {
  SceneObject& dial = Icon(parent, "multiplier_dial").Object();
  dial.Add<RewardUnderNeedle>(needle, offer);
  AddLights(dial, needle);
  // The hub has no size and sits at the circle's centre. Turning it swings the needle around that
  // point, although the needle's own middle is 64 above it.
  SceneObject& hub = Group(dial, "Hub", Bottom(0, HubHeight, 0, 0));
  Icon(hub, "needle", Centre(0, 64, 64, 192));
  AddSlots(dial, needle);
  MatchCurvesToDial(needle);
  needle.indicatorRotateTrans = hub.Trans();
  needle.collectAnims = {widgets::Bump(dial, 1.08f)};
  needle.indicatorObjects = {dial};

  SceneObject& plain = Group(parent, "Factor");
  Sunburst(plain, Sized(520, 520));
  Icon(plain, "coins", Centre(-120, 0, 250, 250));
  offer.videoMultiplierTxt = Number(plain, "", Centre(140, 0, 280, 200), 170, Gold);
  needle.defaultObjects = {plain};
}

}  // namespace content
