/*
 * Draws the theme's building blocks: groups, rows, icons, boxes, slabs, ribbons, bars and stars.
 * Group places an object under a parent, and Decoration puts an image on it that ignores the
 * pointer; most other shapes are layers of these, where later children cover earlier ones. A slab
 * is a rim, a side and a face, which Sink moves and SetTone colours after they are built.
 */
#include "content/theme/shapes.h"

#include "content/theme/labels.h"
#include "content/theme/motion.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout.h"
#include "engine/ui/rays.h"

namespace content::theme {

using namespace engine;

namespace {

constexpr float PanelRadius = 56;

const Sprite* SpriteNamed(std::string_view name) { return Sprite::Find("ui/" + std::string(name)); }

ui::Image& Decoration(SceneObject& parent, std::string name, const Placement& place, const Sprite* sprite,
                      Color color) {
  auto& image = Group(parent, std::move(name), place).Add<ui::Image>();
  image.sprite = sprite;
  image.color = color;
  // Decorations let the pointer through to the control they lie on. A shape that should stop it
  // has to turn this on again, as Panel does.
  image.hitTarget = false;
  return image;
}

// The columns value may be one of LayoutGroup's Row and Column constants, which is how Row and
// Column share this.
SceneObject& Lineup(SceneObject& parent, const Placement& place, int columns, float spacing) {
  SceneObject& group = Group(parent, "Lineup", place);
  auto& layout = group.Add<ui::LayoutGroup>();
  layout.columns = columns;
  layout.spacing = Vec2(spacing);
  return group;
}

}  // namespace

SceneObject& Group(SceneObject& parent, std::string name, const Placement& place) {
  return ui::AnchoredRect::Create(std::move(name), parent, place).Object();
}

SceneObject& Row(SceneObject& parent, const Placement& place, float spacing) {
  return Lineup(parent, place, ui::LayoutGroup::Row, spacing);
}

SceneObject& Column(SceneObject& parent, const Placement& place, float spacing) {
  return Lineup(parent, place, ui::LayoutGroup::Column, spacing);
}

ui::Image& Icon(SceneObject& parent, std::string_view name, const Placement& place, Color color) {
  // The sprite's name also becomes the object's name.
  ui::Image& image = Decoration(parent, std::string(name), place, SpriteNamed(name), color);
  image.fit = ui::Image::Fit::Contain;
  return image;
}

ui::Image& Picture(SceneObject& parent, const Sprite* sprite, const Placement& place, float radius) {
  ui::Image& image = Decoration(parent, "Picture", place, sprite, White);
  image.fit = ui::Image::Fit::Cover;
  image.cornerRadius = radius;
  return image;
}

ui::Image& RoundBox(SceneObject& parent, const Placement& place, Color color, float radius) {
  // Plain triangles fill five times as fast as a sliced picture, and boxes cover most of a board.
  ui::Image& image = Decoration(parent, "Box", place, nullptr, color);
  image.cornerRadius = radius;
  return image;
}

ui::Image& Rim(SceneObject& parent, const Placement& place, float radius) {
  ui::Image& rim = RoundBox(parent, place, Ink, radius);
  // The visible rim is one RimWidth. The other half of the band runs on beneath the face, so no
  // gap shows at the seam.
  rim.bandWidth = 2 * RimWidth;
  return rim;
}

ui::Image& Pill(SceneObject& parent, const Placement& place, Color color) {
  // Where the anchors stretch, place.size is only the difference from the parent, so the real size
  // is worked out first. In a parent of 400 by 60, a fill with margin 8 measures 384 by 44 and
  // gets radius 22. The radius is fixed now and does not follow a later resize.
  const Vec2 size = ui::AnchoredRect::Of(parent).Size() * (place.anchorMax - place.anchorMin) + place.size;
  return RoundBox(parent, place, color, std::min(size.x, size.y) / 2);
}

void Paint(ui::Image& image, const Tone& tone) {
  image.color = tone.top;
  // The tint multiplies the colour towards the lower edge, so bottom divided by top yields the
  // tone's bottom colour there. No channel of top may be zero.
  image.lowerTint = {tone.bottom.r / tone.top.r, tone.bottom.g / tone.top.g, tone.bottom.b / tone.top.b};
}

// Lowers the top of the rim by depth and takes the same amount off the margin below the face. The
// face therefore keeps its height and moves down over the side, while the slab's bottom edge stays
// put. The depth should lie between 0 and SlabDepth; beyond that the face would run over the lower
// rim.
void Slab::Sink(float depth) const {
  rim->Area().Place(Fill(0, 0, 0, depth));
  face->Area().Place(Fill(RimWidth, RimWidth + SlabDepth - depth, RimWidth, RimWidth));
}

void Slab::SetTone(const Tone& tone) const {
  side->color = tone.side;
  Paint(*face, tone);
}

Slab RaisedSlab(SceneObject& parent, const Placement& place, const Tone& tone, float radius) {
  Slab slab;
  // Taking the rim's width off the radius keeps the inner and outer corners concentric, so the
  // radius must be larger than RimWidth.
  const float inner = radius - RimWidth;
  slab.rim = Rim(Group(parent, "Slab", place), Fill(), radius);
  // Only the strip that the face leaves uncovered is drawn.
  const Placement strip{{0, 0}, {1, 0}, {0.5f, 0}, {0, RimWidth}, {-2 * RimWidth, 2 * inner + SlabDepth}};
  // The two rounded ends take 2 * inner of the strip's height. With SlabDepth between them, its
  // straight edges reach exactly to where the face's lower corners begin to curve, leaving no hole
  // behind them.
  slab.side = RoundBox(slab.rim->Object(), strip, White, inner);
  // Made after the side so that it covers the strip's upper part. White is temporary for both,
  // until SetTone below.
  slab.face = RoundBox(slab.rim->Object(), Fill(), White, inner);
  slab.Sink(0);
  slab.SetTone(tone);
  return slab;
}

SceneObject& Panel(SceneObject& parent, const Placement& place, const Tone& tone) {
  const Slab slab = RaisedSlab(parent, place, tone, PanelRadius);
  // The rim spans the whole slab, so this alone keeps the pointer from what lies under the panel.
  slab.rim->hitTarget = true;
  return slab.face->Object();
}

SceneObject& Ribbon(SceneObject& parent, std::string key, const Placement& place) {
  ui::Image& ribbon = Decoration(parent, "Ribbon", place, SpriteNamed("ribbon"), White);
  // Everything is drawn for a height of 170 and scaled from there: a ribbon 160 high has a scale
  // of about 0.94 and a caption size of 75.
  const float scale = ribbon.borderScale = ribbon.Area().Height() / 170;
  Caption(ribbon.Object(), std::move(key), Fill(88 * scale, 42 * scale, 88 * scale, 14 * scale),
          RoundToInt(80 * scale));
  return ribbon.Object();
}

ui::Image& Bar(SceneObject& parent, const Placement& place, const Tone& tone) {
  SceneObject& rim = Pill(parent, place, Ink).Object();
  // The hollow lies under the filling and shows wherever the bar is not yet full.
  Pill(rim, Fill(RimWidth), Slate);
  ui::Image& filling = Pill(rim, Fill(RimWidth));
  Paint(filling, tone);
  filling.fill = ui::Image::Fill::Rightwards;
  // Starts empty; the caller moves the bar through fillAmount on the returned image.
  filling.fillAmount = 0;
  return filling;
}

std::vector<Ref<SceneObject>> Stars(SceneObject& parent, const Placement& place, int count) {
  SceneObject& row = Group(parent, "Stars", place);
  std::vector<Ref<SceneObject>> stars;
  // The counter is a float so that i / count is a fraction. With three stars, the second spans one
  // third to two thirds of the row.
  for (float i = 0; i < count; ++i) {
    SceneObject& hollow = Icon(row, "star_empty", {{i / count, 0}, {(i + 1) / count, 1}}).Object();
    // Only the filled star is returned and starts switched off; its hollow stays visible behind
    // it. The list runs from left to right.
    stars.emplace_back(Icon(hollow, "star").Object())->SetActive(false);
  }
  return stars;
}

SceneObject& Sunburst(SceneObject& parent, const Placement& place, Color color) {
  auto& rays = Group(parent, "rays", place).Add<ui::Rays>();
  rays.color = color;
  rays.hitTarget = false;
  // At 20 degrees per second, a full turn takes 18 seconds.
  return Spin(rays.Object(), -20);
}

}  // namespace content::theme
