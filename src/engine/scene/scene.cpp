/*
 * Creates objects and owns them by address, so a reference is enough to release one.
 */
#include "engine/scene/scene.h"

namespace engine {

SceneObject& Scene::NewObject(std::string objectName) {
  SceneObject* object = new SceneObject(std::move(objectName), *this);
  Own(std::unique_ptr<SceneObject>(object));
  return *object;
}

void Scene::Own(std::unique_ptr<SceneObject> object) {
  object->scene = this;
  const SceneObject* key = object.get();
  objects.emplace(key, std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
  // The object must belong to this scene: a missing key gives no value.
  return std::move(objects.extract(&object).mapped());
}

}  // namespace engine
