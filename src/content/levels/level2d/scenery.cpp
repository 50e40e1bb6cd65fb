#include "content/levels/level2d/scenery.h"

#include "content/levels/level2d/look.h"
#include "content/levels/level2d/paint_order.h"
#include "content/levels/level2d/pictures.h"
#include "content/levels/level2d/ridge_skirt.h"
#include "content/levels/level2d/track.h"
#include "engine/math/random.h"
#include "engine/math/scalars.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/animation/rotate.h"

using namespace engine;

namespace content {
namespace {

constexpr int OrdersPerLayer = 10;
enum LayerOrder { BehindRidge, RidgeFill, RidgeBand, BeforeRidge };

/// The camera's usual distance from the track, and a pixel's size at each metre of distance.
constexpr float CameraDistance = 30, PixelPerMetre = 0.0014f;
/// Half the widest view at each metre of distance, and the farthest that the camera backs away.
constexpr float HalfViewPerMetre = 0.45f, FarthestCamera = 220;

/// Where a scattered picture stands at some x, and how the ground slopes there; none where it may not.
struct Spot {
  float y = 0;
  float slope = 0;
};
using SpotFinder = std::function<std::optional<Spot>(float x)>;

/// A number, or one drawn from [least, most].
float Draw(const Data& range, RandomStream& dice) {
  if (range.IsNumber()) return range.As<float>();
  const Vec2 ends = range.As<Vec2>();
  return dice.Range(ends.x, ends.y);
}

float Draw(const Data& item, std::string_view key, RandomStream& dice) {
  return item.Has(key) ? Draw(item[key], dice) : 0;
}

/// A length that the next thing lies further on by.
float DrawStep(const Data& range, RandomStream& dice) {
  constexpr float Shortest = 0.25f;
  const float step = Draw(range, dice);
  if (step < Shortest) range.Fail("is too short");
  return step;
}

Lighting ReadSky(const Data& sky) {
  Lighting lighting;
  lighting.skyTop = sky["top"].As<Color>();
  lighting.skyHorizon = sky["horizon"].As<Color>();
  lighting.skyBottom = sky.Get("bottom", lighting.skyHorizon);
  lighting.skySpread = sky.Get("spread", lighting.skySpread);
  return lighting;
}

/// Crests and dips in turn, as shares of the ridge's height.
std::vector<Vec2> DrawKnots(const Data& ridge, Vec2 span, RandomStream& dice) {
  std::vector<Vec2> knots;
  for (float x = span.x; knots.size() < 2 || knots.back().x < span.y; x += DrawStep(ridge["width"], dice) / 2) {
    knots.emplace_back(x, knots.size() % 2 ? dice.Range(0.55f, 1.f) : dice.Range(0.f, 0.35f));
  }
  return knots;
}

std::vector<Vec2> ShapeRidge(const Data& shape, const std::vector<Vec2>& knots, RandomStream& dice) {
  const auto name = shape.As<std::string>();
  std::vector<Vec2> points;
  for (size_t i = 0; i + 1 < knots.size(); ++i) {
    const Vec2 from = knots[i], to = knots[i + 1];
    const auto add = [&](float across, float up) {
      points.emplace_back(Lerp(from.x, to.x, across), Lerp(from.y, to.y, up));
    };
    add(0, 0);
    if (name == "hills") {
      constexpr int Pieces = 10;
      for (float piece = 1; piece < Pieces; ++piece) add(piece / Pieces, SmoothStep(0, 1, piece / Pieces));
    } else if (name == "peaks") {
      const float shoulder = dice.Range(0.35f, 0.6f);
      add(shoulder - 0.08f, shoulder);
      add(shoulder + 0.08f, shoulder + 0.03f);
    } else if (name == "mesas") {
      add(0.36f, 0.02f);
      add(0.45f, 0.45f);
      add(0.54f, 0.5f);
      add(0.62f, 0.98f);
    } else if (name == "blocks") {
      add(0.999f, 0);
    } else {
      shape.Fail("must be hills, peaks, mesas or blocks");
    }
  }
  points.push_back(knots.back());
  return points;
}

class SceneryBuilder {
 public:
  SceneryBuilder(SceneObject& level, const Track& track) : level(level), track(track) {}

  void AddLayer(const Data& layer, int index) {
    const float depth = layer["depth"].As<float>();
    const int order = paint_order::Backdrop + index * OrdersPerLayer;
    const Vec2 span = SpanAt(depth);
    SceneObject& object = level.AddChild("Layer", {0, 0, depth});
    RandomStream dice(layer.Get("seed", index));

    plain = PlainOf(layer).value_or(plain);
    std::optional<Profile> ridge;
    if (layer.Has("ridge")) ridge = AddRidge(object, layer["ridge"], span, order, dice);
    const SpotFinder onRidge = [&](float x) { return ridge ? Spot{ridge->HeightAt(x), ridge->SlopeAt(x)} : Spot{}; };
    const auto orderOf = [&](const Data& item) {
      return order + (item.Get("front", false) ? BeforeRidge : BehindRidge);
    };
    for (const Data& item : layer.List("scatter")) Scatter(object, item, span, onRidge, orderOf(item), dice);
    for (const Data& item : layer.List("place")) Place(object, item, onRidge, orderOf(item), dice);
  }

  void AddTrackside(const Data& item, int index) {
    const std::vector<Data> styles = item.List("on");
    const SpotFinder onGround = [&](float x) -> std::optional<Spot> {
      const Track::Ground* ground = track.GroundAt(x);
      const auto isItsStyle = [&](const Data& style) { return style.As<std::string>() == ground->style; };
      if (!ground || (!styles.empty() && std::ranges::none_of(styles, isItsStyle))) return std::nullopt;
      return Spot{ground->profile.HeightAt(x), ground->profile.SlopeAt(x)};
    };
    const int order = item.Get("front", false) ? paint_order::Foreground : paint_order::Trackside;
    RandomStream dice(item.Get("seed", index));
    item.Has("x") ? Place(level, item, onGround, order, dice) : Scatter(level, item, SpanAt(0), onGround, order, dice);
  }

 private:
  /// The "white" of the atlas that the layer's first picture comes from, to draw its plain ridge from so that the
  /// ridge shares its pictures' draw calls; none if it has no picture.
  static std::optional<const Sprite*> PlainOf(const Data& layer) {
    for (const char* key : {"scatter", "place"}) {
      for (const Data& item : layer.List(key)) {
        const Data& art =
            item["art"].IsList() && !item["art"].Items().empty() ? item["art"].Items().front() : item["art"];
        if (!art.IsText()) continue;
        const std::string name = art.As<std::string>();
        const std::string white = name.substr(0, name.rfind('/') + 1) + "white";
        return Sprite::Exists(white) ? Sprite::Find(white) : nullptr;
      }
    }
    return std::nullopt;
  }

  /// The stretch of x that the camera can ever see at a depth.
  Vec2 SpanAt(float depth) const {
    return {track.start - HalfViewPerMetre * (depth + 2 * CameraDistance),
            track.end + HalfViewPerMetre * (depth + FarthestCamera)};
  }

  float SmoothedGround(float x) const {
    constexpr int Samples = 4;
    constexpr float Spacing = 5;
    float sum = 0;
    for (int i = -Samples; i <= Samples; ++i) sum += track.HeightAt(x + i * Spacing);
    return sum / (2 * Samples + 1);
  }

  Profile AddRidge(SceneObject& layer, const Data& ridge, Vec2 span, int order, RandomStream& dice) {
    const float foot = ridge["y"].As<float>(), height = ridge["height"].As<float>(), follow = ridge.Get("follow", 0.f);
    Profile profile{ShapeRidge(ridge["shape"], DrawKnots(ridge, span, dice), dice)};
    for (Vec2& point : profile.points) point.y = foot + point.y * height + follow * SmoothedGround(point.x);

    GroundPaint paint = GroundPaint::Read(ridge);
    paint.plain = plain;
    const float depth = layer.Trans().Position().z;
    const float lowest = profile.Lowest(), bottom = lowest - paint.shadeDepth;
    // A plain fill blends its soft top, and a skirt painted the same way joins its draw call.
    const bool fillBlends = !paint.fill && (paint.seeThrough || !paint.band);
    RidgeSkirt& skirt = RidgeSkirt::Add(layer, {profile.Left(), bottom}, {profile.Right(), bottom},
                                        ridge.Get("footColor", paint.deepColor), order + RidgeFill, fillBlends, plain);
    paint.AddFill(layer, profile, bottom, order + RidgeFill, PixelPerMetre * (depth + CameraDistance));
    paint.AddBand(layer, profile, order + RidgeBand);
    if (fartherSkirt) fartherSkirt->hiddenBelow = Vec3(0, lowest, depth);
    fartherSkirt = &skirt;
    return profile;
  }

  /// One picture of an item, drawn from its ranges.
  struct Standing {
    const Sprite* art = nullptr;
    Vec2 size{0};
    Vec3 position{0};  ///< Of its centre.
    Quat turn{};       ///< As drawn; a transform keeps it normalized.
    bool flipX = false;
  };

  static Standing DrawStanding(const Data& item, float x, Spot spot, RandomStream& dice) {
    const std::vector<Data> names = item["art"].IsList() ? item["art"].Items() : std::vector{item["art"]};
    if (names.empty()) item["art"].Fail("names no picture");
    Standing standing;
    standing.art = &FindArt(names[dice.Range(0, static_cast<int>(names.size()))]);
    const float height = Draw(item["height"], dice);
    const Vec2 foot(x, spot.y + Draw(item, "y", dice));
    standing.size = SizeAtHeight(*standing.art, height);
    standing.position = Vec3(foot + Vec2(0, height / 2), 0);
    standing.flipX = item.Get("flip", false) && dice.Value() < 0.5f;
    if (item.Get("lean", false)) {
      standing.turn = AngleAxis(spot.slope, axis::Forward);
      standing.position = Vec3(foot, 0) + standing.turn * Vec3(0, height / 2, 0);
    }
    return standing;
  }

  /// A picture with an object of its own, which may spin.
  static void Stand(SceneObject& parent, const Data& item, float x, Spot spot, int order, RandomStream& dice) {
    const Standing standing = DrawStanding(item, x, spot, dice);
    SpriteRenderer& picture = AddPicture(parent, *standing.art, Vec2(standing.position), standing.size, order);
    picture.Trans().SetLocalPosition(standing.position);
    picture.Trans().SetLocalRotation(standing.turn);
    picture.color = item.Get("tint", colors::White);
    picture.additive = item.Get("glow", false);
    picture.flipX = standing.flipX;
    if (item.Has("spin")) picture.Object().Add<game::Rotate>().rotateSpeed = {0, 0, Draw(item["spin"], dice)};
  }

  static void Place(SceneObject& parent, const Data& item, const SpotFinder& find, int order, RandomStream& dice) {
    const float x = item["x"].As<float>();
    Stand(parent, item, x, find(x).value_or(Spot{}), order, dice);
  }

  /// Pictures along a stretch, in one batch that the camera culls a run at a time.
  static void Scatter(SceneObject& parent, const Data& item, Vec2 span, const SpotFinder& find, int order,
                      RandomStream& dice) {
    auto& batch = parent.Add<SpriteBatch>();
    batch.sortingOrder = order;
    batch.additive = item.Get("glow", false);
    const Color tint = item.Get("tint", colors::White);
    const float steepest = item.Get("maxSlope", 90.f), last = std::min(item.Get("to", span.y), span.y);
    for (float x = std::max(item.Get("from", span.x), span.x); x < last; x += DrawStep(item["spacing"], dice)) {
      const std::optional<Spot> spot = find(x);
      if (!spot || !(std::abs(spot->slope) <= steepest)) continue;
      // Laid out as a transform of its own would lay it, so that it lands on the same pixels.
      const Standing standing = DrawStanding(item, x, *spot, dice);
      const glm::mat3 basis = glm::mat3_cast(glm::normalize(standing.turn));
      const Mat4 placement(Vec4(basis[0], 0), Vec4(basis[1], 0), Vec4(basis[2], 0), Vec4(standing.position, 1));
      const float spin = item.Has("spin") ? Draw(item["spin"], dice) : 0;
      batch.Add(*standing.art, placement, standing.size, tint, standing.flipX, spin);
    }
  }

  SceneObject& level;
  const Track& track;
  RidgeSkirt* fartherSkirt = nullptr;
  /// Of the nearest layer so far that has pictures.
  const Sprite* plain = nullptr;
};

}  // namespace

void AddScenery(SceneObject& level, const Look& look, const Track& track) {
  level.Add<Environment>().lighting = ReadSky(look.file["sky"]);
  SceneryBuilder builder(level.AddChild("Scenery"), track);
  for (int index = 0; const Data& layer : look.file.List("layers")) builder.AddLayer(layer, index++);
  for (int index = 0; const Data& item : look.file.List("trackside")) builder.AddTrackside(item, index++);
}

}  // namespace content
