#include "framework/core/core.h"

#include "engine/scene/scenes.h"
#include "framework/core/core_initializer.h"
#include "framework/core/state_service.h"
#include "framework/core/ui_service.h"

namespace Halvory {
namespace {

constexpr std::string_view FacadeScene = "Core";

struct Facade {
  CoreInitializer initializer;
  bool isCreated = false;
  bool isDeinitializing = false;
  bool isShuttingDown = false;
  engine::Event<> willInitialize, initializationSucceeded, initializationFailed, willDeinitialize, deinitialized;
};

Facade& TheFacade() {
  static Facade facade;
  if (!facade.isCreated) {
    const bool startsByItself = facade.initializer.FacadeConfig().initializeCoreAutomatically;
    facade.isCreated = true;
    if (startsByItself) Core::Initialize();
  }
  return facade;
}

void DestroyFacadeScene() {
  const engine::Scene* scene = engine::Scenes::Named(FacadeScene);
  if (!scene) return;
  for (engine::SceneObject* root : scene->Roots()) root->Destroy();
}

}  // namespace

void Core::Initialize(std::function<void(bool)> callback) {
  if (IsInitialized() || IsInitializing()) return;
  WillInitialize().Raise();
  CoreInitializer& initializer = TheFacade().initializer;
  const std::string initScene = initializer.FacadeConfig().coreInitScenePath;
  if (!initScene.empty()) engine::Scenes::Load(initScene, engine::LoadMode::Additive);

  initializer.Initialize([initScene, callback = std::move(callback)](bool success) {
    if (!initScene.empty()) engine::Scenes::Unload(initScene);
    if (success && States()) States()->Start();
    (success ? InitializationSucceeded() : InitializationFailed()).Raise();
    if (callback) callback(success);
  });
}

void Core::Deinitialize(std::function<void()> callback) {
  WillDeinitialize().Raise();
  TheFacade().isDeinitializing = true;
  const auto stopServices = [callback = std::move(callback)] {
    DestroyFacadeScene();
    TheFacade().initializer.Deinitialize([callback] {
      TheFacade().isDeinitializing = false;
      Deinitialized().Raise();
      if (callback) callback();
    });
  };
  States() ? States()->ShutDown(stopServices) : stopServices();
}

void Core::ShutDown(std::function<void()> callback) {
  TheFacade().isShuttingDown = true;
  Deinitialize([callback = std::move(callback)] {
    TheFacade().isShuttingDown = false;
    if (callback) callback();
  });
}

void Core::RequestBack() {
  if (UI()) UI()->RequestBack();
  if (States()) States()->RequestBack();
}

bool Core::IsInitialized() { return TheFacade().initializer.IsInitialized(); }
bool Core::IsInitializing() { return TheFacade().initializer.IsInitializing(); }
bool Core::IsDeinitializing() { return TheFacade().isDeinitializing; }
bool Core::IsShuttingDown() { return TheFacade().isShuttingDown; }

Config::Config& Core::Config() { return TheFacade().initializer.Config(); }
IRemoteConfigHandler* Core::RemoteConfigHandler() { return TheFacade().initializer.RemoteConfigHandler(); }

engine::Event<>& Core::WillInitialize() { return TheFacade().willInitialize; }
engine::Event<>& Core::InitializationSucceeded() { return TheFacade().initializationSucceeded; }
engine::Event<>& Core::InitializationFailed() { return TheFacade().initializationFailed; }
engine::Event<>& Core::WillDeinitialize() { return TheFacade().willDeinitialize; }
engine::Event<>& Core::Deinitialized() { return TheFacade().deinitialized; }

void* Core::SlotInstance(TypeId slot) { return TheFacade().initializer.SlotInstance(slot); }
const std::vector<ICoreService*>& Core::Services() { return TheFacade().initializer.Instances(); }

}  // namespace Halvory
