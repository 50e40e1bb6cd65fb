/*
 * Registers the builder of the "Main" scene, then has the level catalog and both sets of car
 * templates register their own.
 */
#include "content/content.h"

#include "content/cars/car_2d_template.h"
#include "content/cars/car_3d_template.h"
#include "content/levels/level_catalog.h"
#include "content/main_scene.h"
#include "engine/scene/scenes.h"

namespace content {

void RegisterContent() {
  engine::Scenes::Register("Main", BuildMainScene);
  LevelCatalog::RegisterScenes();
  RegisterCar2DTemplates();
  RegisterCar3DTemplates();
}

}  // namespace content
