/*
 * Reads the car files into a roster that is loaded once and then shared. Both templates and the
 * preview draw on it, and they keep references and pointers into it, so it must not change after
 * loading.
 */
#include "content/cars/car_description.h"

#include <algorithm>

#include "engine/data/data.h"
#include "engine/data/resources.h"

namespace content {
namespace {

using engine::Color;

// Only `wide`, `electric` and `plane` may be left out of a file; they then count as false.
CarDescription Read(const engine::Data& car) {
  const engine::Data body = car["body"], wheels = car["wheels"], colors = car["colors"];
  return {.id = car["id"].As<std::string>(),
          .nameKey = car["nameKey"].As<std::string>(),
          .weight = car["weight"].As<float>(),
          .speedMultiplier = car["speedMultiplier"].As<float>(),
          .wide = car.Get("wide", false),
          .electric = car.Get("electric", false),
          .plane = car.Get("plane", false),
          .front = body["front"].As<float>(),
          .rear = body["rear"].As<float>(),
          .width = body["width"].As<float>(),
          .floor = body["floor"].As<float>(),
          .belt = body["belt"].As<float>(),
          .roof = body["roof"].As<float>(),
          .wheelbase = wheels["base"].As<float>(),
          .track = wheels["track"].As<float>(),
          .wheelRadius = wheels["radius"].As<float>(),
          .wheelWidth = wheels["width"].As<float>(),
          .paint = colors["paint"].As<Color>(),
          .accent = colors["accent"].As<Color>(),
          .rims = colors["rims"].As<Color>()};
}

}  // namespace

const std::vector<CarDescription>& CarDescription::All() {
  // Filled by the first call. Later calls return the same vector.
  static const std::vector<CarDescription> roster = [] {
    std::vector<CarDescription> cars;
    for (const std::string& file : engine::Resources::List("cars")) cars.push_back(Read(engine::Data::Load(file)));
    return cars;
  }();
  return roster;
}

const CarDescription* CarDescription::Find(std::string_view id) {
  // Returns the first match, so of two cars with the same id the second is never found.
  const auto found = std::ranges::find(All(), id, &CarDescription::id);
  return found == All().end() ? nullptr : &*found;
}

std::vector<engine::Vec3> CarDescription::WheelCentres() const {
  const float x = track / 2, z = wheelbase / 2;
  // With a track of 1.7 and a wheelbase of 2.5 the centres are at x = ±0.85 and z = ±1.25. Their
  // height is the radius, so the wheels touch the ground.
  return {{-x, wheelRadius, z}, {x, wheelRadius, z}, {-x, wheelRadius, -z}, {x, wheelRadius, -z}};
}

}  // namespace content
