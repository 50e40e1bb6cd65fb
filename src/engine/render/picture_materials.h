#pragma once

namespace engine {

class Material;

/// The renderer's own materials, for geometry that brings its texture with it.
namespace picture_materials {

const Material& Blended();
/// For the interface's shapes and pictures whose corners the device rounds off.
const Material& RoundedShape();
const Material& RoundedPicture();
const Material& Additive();
const Material& Glyph();
/// Overwrites its target.
const Material& Copy();

}  // namespace picture_materials
}  // namespace engine
