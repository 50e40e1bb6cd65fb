/*
 * Sizes and places rectangles from the bottom of the tree upwards, so that a parent measures
 * children whose own layouts have already run. Enabled layouts register in a shared list, which
 * RunAll sorts only after one has been added; removal keeps the order. LayoutGroup splits children
 * into lines, measures them and places them, while SizeFitter uses the same measurement to set the
 * size.
 */
#include "engine/ui/layout.h"

#include "engine/support/guard.h"
#include "engine/ui/graphic.h"

namespace engine::ui {
namespace {

std::vector<Layout*> enabledLayouts;
bool isSorted = true;

int DepthOf(const SceneObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

}  // namespace

void Layout::OnEnable() {
  enabledLayouts.push_back(this);
  isSorted = false;
}

void Layout::OnDisable() { std::erase(enabledLayouts, this); }

void Layout::RunAll() {
  if (!std::exchange(isSorted, true)) {
    // An object gets its size before it places its children.
    std::ranges::sort(enabledLayouts, {}, [](const Layout* layout) {
      // Negated depth puts the deepest first: -3 comes before -2. At equal depth false sorts
      // before true, so a SizeFitter runs before a LayoutGroup.
      return std::pair(-DepthOf(layout->Object()), dynamic_cast<const LayoutGroup*>(layout) != nullptr);
    });
  }
  for (size_t i = 0; i < enabledLayouts.size(); ++i) Guard([&] { enabledLayouts[i]->Run(); }, enabledLayouts[i]);
}

std::vector<LayoutGroup::Line> LayoutGroup::Lines() const {
  std::vector<Line> lines;
  for (const SceneObject* child : Object().Children()) {
    AnchoredRect* item = child->ActiveSelf() ? child->Get<AnchoredRect>() : nullptr;
    if (!item) continue;
    // With `Row`, which is 0, this never matches, because a line has at least one item by now;
    // everything stays on one line.
    if (lines.empty() || std::ssize(lines.back().items) == columns) lines.emplace_back();
    Line& line = lines.back();
    line.size.x += item->Width() + (line.items.empty() ? 0 : spacing.x);
    line.size.y = std::max(line.size.y, item->Height());
    line.items.push_back(item);
  }
  return lines;
}

Vec2 LayoutGroup::SizeOf(const std::vector<Line>& lines) const {
  // Starts one spacing short, as the loop adds one per line: two lines of 50 with spacing 10 give
  // -10 + 60 + 60 = 110.
  Vec2 size(0, lines.empty() ? 0 : -spacing.y);
  for (const Line& line : lines) size = {std::max(size.x, line.size.x), size.y + line.size.y + spacing.y};
  return size + 2.f * padding;
}

Vec2 LayoutGroup::PreferredSize() const { return SizeOf(Lines()); }

void LayoutGroup::Run() {
  const std::vector<Line> lines = Lines();
  const Rect area = AnchoredRect::Of(Object()).LocalRect();
  // Spare height above the content depends on the alignment: with 100 to spare, 1 leaves none, 0.5
  // leaves 50 and 0 leaves 100.
  float top = area.max.y - padding.y - (area.Height() - SizeOf(lines).y) * (1 - alignment.y);
  for (const Line& line : lines) {
    float left = area.min.x + padding.x + (area.Width() - 2 * padding.x - line.size.x) * alignment.x;
    for (AnchoredRect* item : line.items) {
      // Centres the item in its line: 60 high in a line of 100, its lower edge is 80 below the
      // top.
      const Vec2 corner(left, top - (line.size.y + item->Height()) / 2);
      // The position is that of the pivot, so the pivot's share of the size is added to the lower
      // left corner.
      item->Trans().SetLocalPosition({corner + item->Size() * item->Pivot(), 0});
      left += item->Width() + spacing.x;
    }
    top -= line.size.y + spacing.y;
  }
}

void SizeFitter::Run() {
  AnchoredRect& rect = AnchoredRect::Of(Object());
  Vec2 preferred = rect.Size();
  if (const auto* group = Get<LayoutGroup>()) {
    preferred = group->PreferredSize();
  } else if (auto* graphic = Get<Graphic>()) {
    preferred = graphic->PreferredSize();
  }
  preferred = glm::min(preferred, maxSize);
  rect.SetSize({fitWidth ? preferred.x : rect.Width(), fitHeight ? preferred.y : rect.Height()});
}

}  // namespace engine::ui
