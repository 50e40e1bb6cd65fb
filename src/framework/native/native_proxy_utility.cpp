/*
 * Keeps a registry of proxies by type and then by name, next to the scene objects that carry them.
 * The header's templates call Find first, and create and Register only when it yields null.
 */
#include "framework/native/native_proxy_utility.h"

#include <map>

namespace Halvory::Native {
namespace {

engine::Ref<engine::SceneObject> nativeProxyParent;
std::map<TypeId, std::map<std::string, engine::Ref<engine::Component>>> proxies;

}  // namespace

engine::SceneObject& NativeProxyUtility::NativeProxyParent() {
  if (!nativeProxyParent) {
    nativeProxyParent = engine::SceneObject::Create(NativeProxyParentName);
    nativeProxyParent->KeepAcrossLoads();
  }
  return *nativeProxyParent;
}

// Deactivated before any component is added, so that the initializer can run before the caller
// activates the object.
engine::SceneObject& NativeProxyUtility::CreateInactiveObject(const std::string& name) {
  engine::SceneObject& object = NativeProxyParent().AddChild(name);
  object.SetActive(false);
  return object;
}

// Replaces an entry of the same type and name without destroying its object.
void NativeProxyUtility::Register(TypeId type, const std::string& name, engine::Component& proxy) {
  proxies[type][name] = proxy;
}

engine::Component* NativeProxyUtility::Find(TypeId type, const std::string& name) {
  // Indexing adds an empty inner map for an unknown type, so the lookup below simply finds
  // nothing.
  const auto& ofType = proxies[type];
  const auto proxy = ofType.find(name);
  return proxy == ofType.end() ? nullptr : proxy->second.Get();
}

bool NativeProxyUtility::Remove(TypeId type, const std::string& name) {
  engine::Component* proxy = Find(type, name);
  proxies[type].erase(name);
  // The pointer was fetched before the erase, which drops the registry's reference. Afterwards it
  // is only tested for null.
  if (proxy) proxy->Object().Destroy();
  return proxy;
}

}  // namespace Halvory::Native
