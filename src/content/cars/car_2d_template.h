#pragma once

#include <string>

namespace content {

/// The name of a car's 2D template. It faces right, and stands on the ground at height 0.
inline std::string Car2DTemplateName(const std::string& carId) { return "Cars2D/" + carId; }

/// Registers one for each car of the roster, built from its description and its file in resources/side_views.
void RegisterCar2DTemplates();

}  // namespace content
