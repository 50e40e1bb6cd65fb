/*
 * Drives components from their first call to the freeing of their memory. Adopt registers a new
 * component, Refresh compares the state it should have with the one it was last told of and calls
 * it for the difference, and RunPhase walks the lists of live ones by age. Destruction has two
 * steps: Retire makes the last calls while the memory is still there, then what has expired waits
 * in the dead lists until FreeTheDead has dropped the plain pointers to it. The state is shared by
 * the whole process and has no lock, so calls must come from one thread.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <limits>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/routines.h"
#include "engine/scene/scene.h"
#include "engine/support/guard.h"

namespace engine {
namespace {

uint64_t lastSerial = 0;
int buildDepth = 0;
std::vector<Ref<Component>> heldComponents;
std::vector<Ref<Component>> waitingForStart;

// These hold plain pointers: a destroyed component's memory stays until FreeTheDead has taken it out of them.
std::array<std::vector<Component*>, 3> phaseLists;
// Larger than any real index, so it cannot be mistaken for a place in a list.
constexpr std::size_t NoWalk = std::numeric_limits<std::size_t>::max();
/// Where each phase's walk through its list is, if one is under way.
std::array<std::size_t, 3> walkedTo{NoWalk, NoWalk, NoWalk};
std::unordered_map<std::type_index, std::vector<Component*>> componentsByClass;

std::vector<Ref<SceneObject>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;
std::vector<std::unique_ptr<SceneObject>> deadObjects;
std::vector<std::unique_ptr<Component>> deadComponents;

void SortByAge(std::vector<Component*>& components) { std::ranges::sort(components, {}, &Component::CreationOrder); }

/// Puts the component back into a phase's list, which is in the order of age. A walk under way then calls it in this
/// pass if it is younger than the component being called, as if it had never left.
void Rejoin(int phase, Component* component) {
  std::vector<Component*>& list = phaseLists[phase];
  const auto place = std::ranges::upper_bound(list, component->CreationOrder(), {}, &Component::CreationOrder);
  // With the walk at index 2, an insertion at 1 or 2 pushes the component being called to 3, so
  // the index follows it and it is not called twice. An insertion at 3 leaves the index alone, and
  // the newcomer is called next.
  if (walkedTo[phase] != NoWalk && static_cast<std::size_t>(place - list.begin()) <= walkedTo[phase]) ++walkedTo[phase];
  list.insert(place, component);
}

// Leaves out what was destroyed meanwhile. A component listed twice stays twice, but side by side
// after the sort.
std::vector<Component*> Living(const std::vector<Ref<Component>>& refs) {
  std::vector<Component*> living;
  for (Component* component : refs) {
    if (component) living.push_back(component);
  }
  SortByAge(living);
  return living;
}

}  // namespace

Lifecycle::BuildScope::BuildScope() { ++buildDepth; }

Lifecycle::BuildScope::~BuildScope() {
  if (--buildDepth > 0) return;
  const std::vector<Component*> built = Living(std::exchange(heldComponents, {}));
  // All are released before the first call, because an OnCreate may switch on a later one, which
  // must not still count as held.
  for (Component* component : built) component->held = false;
  for (Component* component : built) Refresh(*component);
}

void Lifecycle::Adopt(Component& component) {
  component.serial = ++lastSerial;
  // The newest component can go at the end without breaking the order of age.
  for (auto& list : phaseLists) list.push_back(&component);
  componentsByClass[typeid(component)].push_back(&component);
  component.held = buildDepth > 0;
  if (component.held) heldComponents.push_back(component);
  Refresh(component);
}

// Safe to repeat: with nothing changed it makes no call. A component whose object has not yet been
// active gets no OnCreate, and so none of the calls that depend on it.
void Lifecycle::Refresh(Component& component) {
  const auto isPresent = [&] { return component.object->activeInHierarchy && !component.dying; };
  if (!component.created) {
    if (component.held || !isPresent()) return;
    // Set before the call, so that a Refresh from inside OnCreate does not create it again.
    component.created = true;
    Guard([&] { component.OnCreate(); }, &component);
  }
  // Worked out only now, since OnCreate may have switched the component or its object off.
  const bool wanted = component.enabled && isPresent();
  if (wanted == component.live) return;
  component.live = wanted;
  for (int phase = 0; phase < Component::PhaseCount && wanted; ++phase) {
    if (!component.listedIn[phase] && !component.idleIn[phase]) {
      component.listedIn[phase] = true;
      Rejoin(phase, &component);
    }
  }
  // Switching off and on again before the first start queues it twice; RunStarts skips the second
  // entry.
  if (wanted && !component.started) waitingForStart.push_back(component);
  Guard([&] { wanted ? component.OnEnable() : component.OnDisable(); }, &component);
}

void Lifecycle::PropagateActivity(SceneObject& object, std::vector<Component*>& affected) {
  const bool active = object.activeSelf && !object.dying && (!object.parent || object.parent->activeInHierarchy);
  // An object whose state stays the same ends the descent, as its children see only that state. A
  // child switched off by itself is thus passed over when its parent is switched on.
  if (std::exchange(object.activeInHierarchy, active) == active) return;
  for (const auto& component : object.components) affected.push_back(component.get());
  for (SceneObject* child : object.children) PropagateActivity(*child, affected);
}

void Lifecycle::RefreshTree(SceneObject& root) {
  std::vector<Component*> affected;
  PropagateActivity(root, affected);
  if (affected.empty()) return;
  // Reads the flags that PropagateActivity has just set, so it cannot come earlier.
  if (!root.activeInHierarchy) Routines::StopOnInactiveObjects();
  SortByAge(affected);
  // By now the whole tree has its new flags, so no callback sees it half switched.
  for (Component* component : affected) Refresh(*component);
}

void Lifecycle::LayerChanged(SceneObject& object) {
  for (Component* component : object.GetAll<Component>()) {
    if (component->created) Guard([&] { component->OnLayerChanged(); }, component);
  }
}

void Lifecycle::ParentChanged(SceneObject& root) {
  for (Component* component : root.GetAllInChildren<Component>(Include::Inactive)) {
    if (component->created) Guard([&] { component->OnParentChanged(); }, component);
  }
}

void Lifecycle::Broadcast(SceneObject& object, const std::function<void(Component&)>& call) {
  // Size and activity are read anew each turn: a call may add components, which are then reached
  // too, or deactivate the object, which ends the loop.
  for (size_t i = 0; i < object.components.size() && object.activeInHierarchy; ++i) {
    Component& component = *object.components[i];
    if (component.created) Guard([&] { call(component); }, &component);
  }
}

std::vector<Component*> Lifecycle::ComponentsWhere(bool (*isOfType)(Component*)) {
  std::vector<Component*> found;
  for (const auto& [type, components] : componentsByClass) {
    // The components of one entry share their exact class, so the first answers for all.
    if (components.empty() || !isOfType(components.front())) continue;
    std::ranges::copy_if(components, std::back_inserter(found), &Component::IsAlive);
  }
  SortByAge(found);
  return found;
}

void Lifecycle::RunStarts() {
  // An OnStart may enable further components; they are started as well before the phase begins.
  while (!waitingForStart.empty()) {
    for (Component* component : Living(std::exchange(waitingForStart, {}))) {
      // One that is no longer live leaves the queue unstarted, and Refresh queues it again when it
      // next goes live.
      if (!component->live || std::exchange(component->started, true)) continue;
      Guard([&] { component->OnStart(); }, component);
    }
  }
}

void Lifecycle::RunPhase(Component::Phase phase, void (Component::*call)()) {
  RunStarts();
  std::vector<Component*>& list = phaseLists[phase];
  bool anyToDrop = false;
  // The index is a reference into walkedTo, so that Rejoin can shift it during a call. Nothing is
  // erased until the walk is over, which keeps the remaining places valid.
  for (std::size_t& i = walkedTo[phase] = 0; i < list.size(); ++i) {
    Component* component = list[i];
    if (!component->live) {
      anyToDrop = true;
      continue;
    }
    // One that went live during this walk has had no OnStart yet; its first call waits until a
    // later run has passed RunStarts.
    if (!component->started) continue;
    Guard([&] { (component->*call)(); }, component);
    anyToDrop |= component->idleIn[phase];
  }
  walkedTo[phase] = NoWalk;
  // Those that are not live wait outside the list, so that a scene full of parked objects costs nothing here.
  if (anyToDrop) {
    std::erase_if(list, [&](Component* component) {
      // Asked afresh, because a component found off during the walk may have gone live again
      // since. It was still listed, so Refresh did not insert it a second time, and it must stay.
      if (component->live && !component->idleIn[phase]) return false;
      component->listedIn[phase] = false;
      return true;
    });
  }
}

void Lifecycle::RunPhysicsStep() { RunPhase(Component::PhysicsPhase, &Component::OnPhysicsStep); }
void Lifecycle::RunFrame() { RunPhase(Component::FramePhase, &Component::OnFrame); }
void Lifecycle::RunLateFrame() { RunPhase(Component::LateFramePhase, &Component::OnLateFrame); }

void Lifecycle::NotifyAll(const std::function<void(Component&)>& call) {
  for (Component* component : ComponentsWhere([](Component*) { return true; })) {
    // An earlier call may have deactivated the object, hence the check here. The component's own
    // switch does not matter: a disabled one is told too.
    if (component->created && component->object->activeInHierarchy) Guard([&] { call(*component); }, component);
  }
}

void Lifecycle::NotifyPause(bool paused) {
  NotifyAll([=](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::NotifyFocus(bool hasFocus) {
  NotifyAll([=](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Lifecycle::NotifyQuit() {
  NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::Doom(SceneObject& object) { doomedObjects.push_back(object); }

void Lifecycle::Doom(Component& component) { doomedComponents.push_back(component); }

void Lifecycle::DestroyDoomed() {
  // An OnDestroy may doom more.
  for (bool anyDue = true; anyDue;) {
    std::vector<SceneObject*> objects;
    for (SceneObject* object : std::exchange(doomedObjects, {})) {
      if (object) objects.push_back(object);
    }
    std::vector<Component*> components = Living(std::exchange(doomedComponents, {}));
    // A component doomed twice must be moved out of its object only once.
    components.erase(std::unique(components.begin(), components.end()), components.end());
    anyDue = !objects.empty() || !components.empty();

    // The doomed components leave their objects before any tree goes, so DestroyTrees does not
    // meet them again.
    Retire(components);
    for (Component* component : components) {
      auto& siblings = component->object->components;
      const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      component->Expire();
      deadComponents.push_back(std::move(*place));
      siblings.erase(place);
    }
    DestroyTrees(std::move(objects));
  }
  FreeTheDead();
}

void Lifecycle::Empty(const std::vector<Scene*>& scenes) {
  // An OnDestroy may leave new objects behind.
  while (true) {
    std::vector<SceneObject*> roots;
    for (const Scene* scene : scenes) roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
    if (roots.empty()) break;
    DestroyTrees(std::move(roots));
  }
  FreeTheDead();
}

// Three passes, so that when the first OnDestroy runs the whole batch is marked and has had its
// OnDisable, yet none has expired. A component that was never created gets no OnDestroy.
void Lifecycle::Retire(const std::vector<Component*>& components) {
  for (Component* component : components) component->dying = true;
  for (Component* component : components) Refresh(*component);
  for (Component* component : components) {
    if (std::exchange(component->created, false)) Guard([&] { component->OnDestroy(); }, component);
  }
}

void Lifecycle::DestroyTrees(std::vector<SceneObject*> roots) {
  std::vector<Component*> components;
  for (SceneObject* root : roots) {
    // Skips an object doomed twice. Where a parent and its child are both doomed, the child's
    // components can be collected twice, which the sort and unique below undo.
    if (std::exchange(root->dying, true)) continue;
    std::vector<Component*> deactivated;
    // The list is thrown away: Retire refreshes every component of the tree, including those that
    // were already inactive.
    PropagateActivity(*root, deactivated);
    root->AppendTree(components, Include::Inactive);
  }
  SortByAge(components);
  components.erase(std::unique(components.begin(), components.end()), components.end());
  Retire(components);
  for (SceneObject* root : roots) {
    // Already buried, as a duplicate or along with its parent. The pointer can still be read
    // because deadObjects keeps the memory.
    if (!root->IsAlive()) continue;
    std::erase(root->Siblings(), root);
    Bury(*root);
  }
}

// Ends every Ref into the tree but frees nothing; ownership only moves from the scene to
// deadObjects.
void Lifecycle::Bury(SceneObject& object) {
  for (SceneObject* child : object.children) Bury(*child);
  for (const auto& component : object.components) component->Expire();
  object.transform.Expire();
  object.Expire();
  deadObjects.push_back(object.scene->Release(object));
}

void Lifecycle::FreeTheDead() {
  // Comes first, since the locals of a routine may still use its owner as they are destroyed. It
  // also runs when nothing died, to free routines that simply ended.
  Routines::Sweep();
  if (deadObjects.empty() && deadComponents.empty()) return;
  const auto isDead = [](Component* component) { return !component->IsAlive(); };
  for (auto& list : phaseLists) std::erase_if(list, isDead);
  for (auto& [type, components] : componentsByClass) std::erase_if(components, isDead);
  // Every component goes before any object, so that a destructor may still look at its own object.
  for (const auto& object : deadObjects) {
    for (auto& component : std::exchange(object->components, {})) deadComponents.push_back(std::move(component));
  }
  deadComponents.clear();
  deadObjects.clear();
}

}  // namespace engine
