#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;
class Scene;
class SceneObject;

/// Fills in a fresh object: its components, its children and their wiring.
using Template = std::function<void(SceneObject& root)>;

/// Whether a search also looks at objects that are switched off.
enum class Include { Active, Inactive };

/// A named node of a scene's tree that carries components. Its scene owns it; keep it only through a Ref.
class SceneObject : public Tracked {
 public:
  /// Without a parent it becomes a root of the scene being built, or else of the main scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  /// Runs the template on a new object. No component is called before the whole tree stands.
  static SceneObject& Instantiate(Template build, SceneObject* parent = nullptr);
  /// The same, placed in the world before any component is called.
  static SceneObject& Instantiate(Template build, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
  /// Runs the template that built this object again. The copy starts as the template leaves it, not as this is now.
  SceneObject& Copy(SceneObject* parent = nullptr) const;

  /// A child on this object's layer.
  SceneObject& AddChild(std::string name, Vec3 localPosition = {});

  SceneObject(const SceneObject&) = delete;
  ~SceneObject();

  /// Takes the object and its children away at the end of the frame.
  void Destroy();
  /// Makes this a root that survives scene loads.
  void KeepAcrossLoads();

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  int Layer() const { return layer; }
  void SetLayer(int value);
  void SetLayerOfTree(int value);

  /// The object's own switch.
  bool ActiveSelf() const { return activeSelf; }
  /// Its own switch and those of all its ancestors.
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  Transform& Trans() { return transform; }
  const Transform& Trans() const { return transform; }
  Scene& OwningScene() const { return *scene; }
  SceneObject* Parent() const { return parent; }
  const std::vector<SceneObject*>& Children() const { return children; }
  /// None makes it a root of its scene. With keepWorldPose it stays where it is; without, its local values stay.
  void SetParent(SceneObject* newParent, bool keepWorldPose = true);
  /// True for the object itself too.
  bool IsUnder(const SceneObject& ancestor) const;
  int SiblingIndex() const;
  /// An index past the end puts it last.
  void SetSiblingIndex(int index);
  /// The first descendant of that name, active or not.
  SceneObject* FindChild(std::string_view childName) const;

  /// On an active object outside a scene's or template's build, OnCreate and OnEnable run inside this call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  /// The first component that is a T (a class or an interface), or none.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* present = Get<T>();
    return present ? *present : Add<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    AppendOwn(found);
    return found;
  }
  /// Looks on this object, then on its ancestors, active or not.
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }
  /// Looks on this object, then depth first below it.
  template <class T>
  T* GetInChildren(Include include = Include::Active) const {
    const std::vector<T*> found = GetAllInChildren<T>(include);
    return found.empty() ? nullptr : found.front();
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Include include = Include::Active) const {
    std::vector<T*> found;
    AppendTree(found, include);
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

 private:
  friend class Lifecycle;
  friend class Scene;

  SceneObject(std::string name, Scene& scene);
  void Attach(std::unique_ptr<Component> component);
  std::vector<SceneObject*>& Siblings() const;
  void MoveTo(Scene& newScene, SceneObject* newParent);

  template <class T>
  void AppendOwn(std::vector<T*>& found) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }
  template <class T>
  void AppendTree(std::vector<T*>& found, Include include) const {
    AppendOwn(found);
    for (const SceneObject* child : children) {
      if (child->activeSelf || include == Include::Inactive) child->AppendTree(found, include);
    }
  }

  std::string name;
  std::string tag = "Untagged";
  int layer = DefaultLayer;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool dying = false;
  Scene* scene;
  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;
  Transform transform{*this};
  std::vector<std::unique_ptr<Component>> components;
  std::shared_ptr<const Template> builtBy;
};

}  // namespace engine
