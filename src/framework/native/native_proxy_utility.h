#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/utility/type_id.h"

namespace Halvory::Native {

/// Keeps the named objects to which the device's plugins send their messages (`Component::OnNativeMessage`).
/// They stand under one parent and outlive scene loads. Main thread only.
class NativeProxyUtility {
 public:
  static constexpr const char* NativeProxyParentName = "NativeProxyParent";

  /// Made when there is none.
  static engine::SceneObject& NativeProxyParent();

  /// The T on the object of that name, made when there is none. A new object also gets the additional components, and
  /// the initializer sees them all before any of them is called by the engine.
  template <class T, class... Additional>
  static T& GetOrAddNativeProxy(
      const std::string& name,
      const std::function<void(T&, const std::vector<engine::Component*>&)>& initializer = {}) {
    if (T* existing = GetNativeProxy<T>(name)) return *existing;
    engine::SceneObject& object = CreateInactiveObject(name);
    T& proxy = object.Add<T>();
    (object.Add<Additional>(), ...);
    Register(TypeIdOf<T>(), name, proxy);
    if (initializer) initializer(proxy, object.GetAll<engine::Component>());
    object.SetActive(true);
    return proxy;
  }

  template <class T>
  static T* GetNativeProxy(const std::string& name) {
    return static_cast<T*>(Find(TypeIdOf<T>(), name));
  }

  /// Destroys the proxy's object; false when there was none.
  template <class T>
  static bool RemoveNativeProxy(const std::string& name) {
    return Remove(TypeIdOf<T>(), name);
  }

 private:
  static engine::SceneObject& CreateInactiveObject(const std::string& name);
  static void Register(TypeId type, const std::string& name, engine::Component& proxy);
  static engine::Component* Find(TypeId type, const std::string& name);
  static bool Remove(TypeId type, const std::string& name);
};

}  // namespace Halvory::Native
