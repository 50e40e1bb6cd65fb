/*
 * Keeps the loaded scenes and carries out queued loads and unloads. Load and Unload only append to
 * requests; ApplyPendingLoads later works through them in order. LoadNow runs a registered builder
 * with building pointing at the new scene, which is how parentless objects created meanwhile find
 * their home through Current(). Kept objects live in a separate scene that loads never touch.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/scene/lifecycle.h"
#include "engine/support/console.h"
#include "engine/support/guard.h"

namespace engine {
namespace {

struct Request {
  std::string name;
  std::optional<LoadMode> mode;  ///< None unloads.
};

std::map<std::string, std::function<void()>> builders;
std::vector<Request> requests;
std::vector<std::unique_ptr<Scene>> loaded;  // The main scene comes first.
std::unique_ptr<Scene> kept;
Scene* building = nullptr;

void UnloadWhere(const std::function<bool(const Scene&)>& matches) {
  std::vector<Scene*> leaving;
  for (const auto& scene : loaded) {
    if (matches(*scene)) leaving.push_back(scene.get());
  }
  Lifecycle::Empty(leaving);
  // Erases by the gathered list instead of asking the predicate again, so a scene added during
  // Empty stays.
  std::erase_if(loaded, [&](const auto& scene) { return std::ranges::count(leaving, scene.get()) > 0; });
}

void LoadNow(const std::string& name, LoadMode mode) {
  const auto builder = builders.find(name);
  // Checked before anything is unloaded, so an unknown name leaves the present scenes standing.
  if (builder == builders.end()) return Console::Error("There is no scene named \"" + name + "\"");
  if (mode == LoadMode::Single) UnloadWhere([](const Scene&) { return true; });
  // Called for its side effect: with nothing loaded it adds the untitled scene, so the additive
  // one does not come first and become the main scene.
  if (mode == LoadMode::Additive) Scenes::Current();

  const Lifecycle::BuildScope whole;
  Scene* scene = building = loaded.emplace_back(std::make_unique<Scene>(name)).get();
  try {
    builder->second();
  } catch (const std::exception& error) {
    Console::Error("The scene \"" + name + "\" could not be loaded: " + error.what());
    // Compares addresses, since another loaded scene may have the same name.
    UnloadWhere([&](const Scene& other) { return &other == scene; });
  }
  building = nullptr;
}

/// Visits the active objects depth first until the visitor answers true.
bool VisitActive(const std::vector<SceneObject*>& objects, const std::function<bool(SceneObject&)>& visit) {
  return std::ranges::any_of(objects, [&](SceneObject* object) {
    // An inactive object ends its branch, as nothing below it can be active in the hierarchy.
    return object->ActiveInHierarchy() && (visit(*object) || VisitActive(object->Children(), visit));
  });
}

void VisitAllActive(const std::function<bool(SceneObject&)>& visit) {
  if (VisitActive(Scenes::Kept().Roots(), visit)) return;
  for (const auto& scene : loaded) {
    if (VisitActive(scene->Roots(), visit)) return;
  }
}

}  // namespace

void Scenes::Register(std::string name, std::function<void()> build) { builders[std::move(name)] = std::move(build); }

void Scenes::Load(std::string name, LoadMode mode) { requests.push_back({std::move(name), mode}); }

void Scenes::Unload(std::string name) { requests.push_back({std::move(name), std::nullopt}); }

bool Scenes::HasPendingLoads() { return !requests.empty(); }

Scene* Scenes::Named(std::string_view name) {
  for (const auto& scene : loaded) {
    if (scene->Name() == name) return scene.get();
  }
  return nullptr;
}

Scene& Scenes::Current() {
  if (building) return *building;
  if (loaded.empty()) loaded.push_back(std::make_unique<Scene>("Untitled"));
  return *loaded.front();
}

Scene& Scenes::Kept() {
  if (!kept) kept = std::make_unique<Scene>("Kept");
  return *kept;
}

SceneObject* Scenes::FindObject(std::string_view name) {
  SceneObject* found = nullptr;
  VisitAllActive([&](SceneObject& object) {
    if (object.Name() == name) found = &object;
    return found != nullptr;
  });
  return found;
}

void Scenes::ApplyPendingLoads() {
  // Requests made while this batch runs land in the emptied queue and wait for the next call.
  std::vector<Request> batch = std::exchange(requests, {});
  // A single load would at once replace whatever was asked for before it.
  for (size_t i = batch.size(); i-- > 1;) {
    // Searches from the back for the last single load of a registered scene. From additive A,
    // unload B, single C, additive D, only C and D remain. An unregistered name replaces nothing,
    // so it must not discard earlier requests.
    if (batch[i].mode != LoadMode::Single || !builders.contains(batch[i].name)) continue;
    batch.erase(batch.begin(), batch.begin() + i);
    break;
  }
  for (const Request& request : batch) {
    if (request.mode) {
      LoadNow(request.name, *request.mode);
    } else {
      UnloadWhere([&](const Scene& scene) { return scene.Name() == request.name; });
    }
  }
}

void Scenes::UnloadEverything() {
  UnloadWhere([](const Scene&) { return true; });
  Lifecycle::Empty({&Kept()});
  // Cleared last, so loads requested during the teardown are dropped too.
  requests.clear();
}

std::vector<Component*> Scenes::ComponentsWhere(bool (*isOfType)(Component*), Include include) {
  std::vector<Component*> found = Lifecycle::ComponentsWhere(isOfType);
  if (include == Include::Active) std::erase_if(found, [](Component* c) { return !c->Object().ActiveInHierarchy(); });
  return found;
}

}  // namespace engine
