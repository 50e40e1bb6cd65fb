#pragma once

#include <functional>
#include <vector>

#include "engine/scene/event.h"
#include "framework/core/core_service.h"
#include "framework/core/service_slots.h"
#include "framework/utility/type_id.h"

namespace Halvory {

namespace Config {
class Config;
}

/// The facade of the framework: its configuration, its services and their start-up. Main thread only.
/// The first use of any member loads the configuration and, unless that says otherwise, starts the services on the
/// spot.
class Core {
 public:
  /// The first service, in start-up order, that is a T; null when there is none. It may not have finished starting.
  template <class T>
  static T* GetService() {
    for (ICoreService* service : Services()) {
      if (T* found = dynamic_cast<T*>(service)) return found;
    }
    return nullptr;
  }

  /// Starts the services one at a time and reports whether all went well. Ignored once it has begun.
  static void Initialize(std::function<void(bool success)> callback = {});
  /// Stops the services in reverse order and destroys them.
  static void Deinitialize(std::function<void()> callback = {});
  /// The same with `IsShuttingDown` set meanwhile.
  static void ShutDown(std::function<void()> callback = {});
  /// Passes a back request to the window and state services, where there are any.
  static void RequestBack();
  /// The start hook after the first scene: makes sure that the facade exists.
  static void RuntimeInitializeOnLoad() { IsInitialized(); }

  static bool IsInitialized();
  static bool IsInitializing();
  static bool IsDeinitializing();
  static bool IsShuttingDown();

  static Halvory::Config::Config& Config();
  static IRemoteConfigHandler* RemoteConfigHandler();

  /// The slots. Each is null until its service has been created, and stays so when nothing implements it.
  static IActivityService* Activity() { return Slot<IActivityService>(); }
  static auto* Adverts() { return Slot<Advertisements::IAdvertsService>(); }
  static auto* Assets() { return Slot<Halvory::Assets::IAssetsService>(); }
  static auto* Audio() { return Slot<Halvory::Audio::IAudioService>(); }
  static auto* Data() { return Slot<Halvory::Data::IDataService>(); }
  static auto* FrameHost() { return Slot<Host::IFrameHostService>(); }
  static auto* Input() { return Slot<Halvory::Input::IInputService>(); }
  static auto* Localization() { return Slot<Halvory::Localization::ILocalizationService>(); }
  static auto* Locale() { return Localization(); }
  static auto* LoggerConfigurator() { return Slot<FilteredLoggerConfigurator::ILoggerConfiguratorService>(); }
  static IPluginsService* Plugins() { return Slot<IPluginsService>(); }
  static auto* States() { return Slot<Halvory::States::IStateService>(); }
  static auto* UI() { return Slot<Halvory::UI::IUIService>(); }

  /// Like every member these create the facade first, so an automatic start may be over before the subscription.
  static engine::Event<>& WillInitialize();
  static engine::Event<>& InitializationSucceeded();
  static engine::Event<>& InitializationFailed();
  static engine::Event<>& WillDeinitialize();
  static engine::Event<>& Deinitialized();

 private:
  template <class Interface>
  static Interface* Slot() {
    return static_cast<Interface*>(SlotInstance(TypeIdOf<Interface>()));
  }

  static void* SlotInstance(TypeId slot);
  static const std::vector<ICoreService*>& Services();
};

}  // namespace Halvory
