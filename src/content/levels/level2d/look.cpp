/*
 * Looks up a picture by name, after letting the look's "swap" table replace it. A missing picture
 * is blamed on the swap entry if there is one, otherwise on the look.
 */
#include "content/levels/level2d/look.h"

#include "content/levels/level2d/pictures.h"

namespace content {

const engine::Sprite& Look::Art(const std::string& name) const {
  return file.Has("swap") && file["swap"].Has(name) ? FindArt(file["swap"][name]) : FindArt(name, file);
}

}  // namespace content
