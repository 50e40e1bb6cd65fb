/*
 * Turns outlines and ranges into planes whose positive side is the inside.
 */
#include "content/models/region.h"

#include "content/models/outlines.h"

namespace content {

Region Region::Prism(const Outline& outline, int firstAxis, int secondAxis) {
  const Outline points = outlines::Clockwise(outline);
  Region region;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Going clockwise, the inside is on the right: an edge along (0, 1) has inwards (1, 0). The
    // unused axis keeps 0, so the prism is endless along it.
    const Vec2 along = engine::Normalized(points[(i + 1) % points.size()] - points[i]), inwards(along.y, -along.x);
    engine::Vec4 plane(0, 0, 0, -glm::dot(inwards, points[i]));
    plane[firstAxis] = inwards.x;
    plane[secondAxis] = inwards.y;
    region.planes.push_back(plane);
  }
  return region;
}

Region Region::Within(int axis, float min, float max) const {
  engine::Vec4 above(0, 0, 0, -min), below(0, 0, 0, max);
  above[axis] = 1;
  below[axis] = -1;
  Region region = *this;
  region.planes.insert(region.planes.end(), {above, below});
  return region;
}

}  // namespace content
