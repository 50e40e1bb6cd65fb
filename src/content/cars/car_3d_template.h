#pragma once

namespace content {

/// Registers the 3D template "Cars/<id>" of every car in the roster. A car is built switched off.
void RegisterCar3DTemplates();

}  // namespace content
