/*
 * Builds, moves and searches the tree of scene objects. Ownership sits in a scene's map, while the
 * tree itself is plain pointers: a parent's children or, for a root, the scene's roots. Siblings()
 * picks between those lists by parent, so changes of parent go through MoveTo, which keeps list,
 * parent and owner in step. Changes that components must hear about are handed to Lifecycle.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene& scene) : name(std::move(name)), scene(&scene) {}

// Defined here because the header only forward-declares Component, and destroying the component
// list needs the full type.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject& object = (parent ? *parent->scene : Scenes::Current()).NewObject(std::move(name));
  object.parent = parent;
  object.activeInHierarchy = !parent || parent->activeInHierarchy;
  // Siblings() chooses its list by parent, so parent must be set before this.
  object.Siblings().push_back(&object);
  return object;
}

SceneObject& SceneObject::Instantiate(Template build, SceneObject* parent) {
  const Lifecycle::BuildScope whole;
  SceneObject& root = Create("Object", parent);
  root.builtBy = std::make_shared<const Template>(std::move(build));
  try {
    (*root.builtBy)(root);
  } catch (...) {
    // Destroy acts only at the end of the frame, so the half-built tree is switched off until
    // then.
    root.SetActive(false);
    root.Destroy();
    throw;
  }
  return root;
}

SceneObject& SceneObject::Instantiate(Template build, Vec3 position, Quat rotation, SceneObject* parent) {
  // Stays open past the inner Instantiate, whose own scope closes before the pose is set.
  const Lifecycle::BuildScope whole;
  SceneObject& root = Instantiate(std::move(build), parent);
  root.transform.SetPose(position, rotation);
  return root;
}

SceneObject& SceneObject::Copy(SceneObject* copyParent) const {
  // Only a root made by Instantiate has builtBy; children added with Create or AddChild throw
  // here.
  if (!builtBy) throw std::logic_error("\"" + name + "\" was not built from a template and cannot be copied");
  return Instantiate(*builtBy, copyParent);
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
  SceneObject& child = Create(std::move(childName), this);
  child.layer = layer;
  child.transform.SetLocalPosition(localPosition);
  return child;
}

void SceneObject::Destroy() { Lifecycle::Doom(*this); }

void SceneObject::KeepAcrossLoads() {
  SetParent(nullptr);
  MoveTo(Scenes::Kept(), nullptr);
}

void SceneObject::SetLayer(int value) {
  if (std::exchange(layer, value) != value) Lifecycle::LayerChanged(*this);
}

void SceneObject::SetLayerOfTree(int value) {
  SetLayer(value);
  for (SceneObject* child : children) child->SetLayerOfTree(value);
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf, active) != active) Lifecycle::RefreshTree(*this);
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
  if (newParent == parent || dying) return;
  if (newParent && newParent->IsUnder(*this)) throw std::logic_error("\"" + name + "\" cannot be put under itself");

  // The world pose must be read before the move, while the old parent still defines it. Reading it
  // also clears the stale mark, so Changed() below reaches the children.
  const Vec3 position = transform.Position();
  const Quat rotation = transform.Rotation();
  const Vec3 scale = transform.WorldScale();
  MoveTo(newParent ? *newParent->scene : *scene, newParent);
  transform.Changed();
  if (keepWorldPose) {
    transform.SetPose(position, rotation);
    // A world scale of 6 under a parent of world scale 2 becomes a local scale of 3.
    transform.SetLocalScale(newParent ? scale / newParent->transform.WorldScale() : scale);
  }
  Lifecycle::ParentChanged(*this);
  Lifecycle::RefreshTree(*this);
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = Siblings();
  std::erase(siblings, this);
  // The size is taken after the erase: with four siblings, three remain, so index 9 becomes 3 and
  // lands last, and -1 becomes 0.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
  // Depth first, so a match deep under the first child wins over a second child of that name.
  for (SceneObject* child : children) {
    if (child->name == childName) return child;
    if (SceneObject* deeper = child->FindChild(childName)) return deeper;
  }
  return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object = this;
  Lifecycle::Adopt(*components.emplace_back(std::move(component)));
}

std::vector<SceneObject*>& SceneObject::Siblings() const { return parent ? parent->children : scene->roots; }

void SceneObject::MoveTo(Scene& newScene, SceneObject* newParent) {
  // Must run while parent and scene still name the old list.
  std::erase(Siblings(), this);
  if (&newScene != scene) {
    // Each object is owned singly by its scene, so the whole subtree is handed over one by one.
    // Children are queued before their parent changes owner.
    for (std::vector<SceneObject*> pending{this}; !pending.empty();) {
      SceneObject& object = *pending.back();
      pending.pop_back();
      pending.insert(pending.end(), object.children.begin(), object.children.end());
      newScene.Own(object.scene->Release(object));
    }
  }
  parent = newParent;
  Siblings().push_back(this);
}

}  // namespace engine
