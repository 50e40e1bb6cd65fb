/*
 * Fills the type registry from which the start-up picks its services, and records the values that
 * depend on the launch. Slots are interfaces tied to a configuration key and a default class name,
 * while services are the classes that can fill them. The two are linked only by name: a slot's
 * default takes effect when a class is registered under exactly that name. Former names keep older
 * configurations resolving to the present types.
 */
#include "framework/framework.h"

#include "framework/assets/assets_service.h"
#include "framework/config/config.h"
#include "framework/core/remote_config_handler.h"
#include "framework/core/service_declarations.h"
#include "framework/core/service_slots.h"
#include "framework/host/activity_service.h"
#include "framework/host/application.h"
#include "framework/host/frame_host_service.h"
#include "framework/host/input_service.h"
#include "framework/logging/logger_configurator_service.h"
#include "framework/logging/logger_output.h"
#include "framework/threading/thread_utility.h"

namespace Halvory {
namespace {

using Types = Utility::ReflectionUtility;

// Each name is used twice, to register the slot and to list it as a dependency. Sharing the
// constant keeps the two in step.
constexpr const char* LoggerSlot = "Halvory.FilteredLoggerConfigurator.ILoggerConfiguratorService";
constexpr const char* StateSlot = "Halvory.States.IStateService";
constexpr const char* UISlot = "Halvory.UI.IUIService";

enum class OnFailure { Stop, GoOn };

// Ties the interface to the property that chooses its class. With the key "audioServiceType" the
// path read is "servicesFacade/servicesConfig/audioServiceType", and the default applies when that
// property is empty. Unless told otherwise, a slot counts its service's failure as a failure of
// the start-up.
template <class Interface>
void RegisterSlot(const char* name, const std::string& key, const char* defaultType,
                  OnFailure onFailure = OnFailure::Stop) {
  Types::RegisterInterface<Interface>(name)
      .With(ServiceTypeKeyAttribute{"servicesFacade/servicesConfig/" + key, defaultType})
      .With(ServiceInitializationConfigurationAttribute{onFailure == OnFailure::Stop});
}

/// Where dependencies leave a choice, the slots start in this order.
void RegisterSlots() {
  // Keys such as activityModuleType and uiModuleType have no field in ServicesConfig. They work
  // all the same, because ResolveServiceType reads the path from the property tree.
  RegisterSlot<IActivityService>("Halvory.IActivityService", "activityModuleType", "Halvory.ActivityService");
  RegisterSlot<IDateTimeProviderService>("Halvory.IDateTimeProviderService", "dateTimeServiceType", "",
                                         OnFailure::GoOn);
  RegisterSlot<States::IStateService>(StateSlot, "stateServiceType", "Halvory.States.StateService");
  // GoOn stores false in the slot's declaration. FailureFailsStartUp looks at the slot before the
  // class, so a failing plugins service does not fail the start-up, whatever its class declares.
  RegisterSlot<IPluginsService>("Halvory.IPluginsService", "pluginsServiceType",
                                "Halvory.TestPlugins.TestPluginsService", OnFailure::GoOn);
  RegisterSlot<UI::IUIService>(UISlot, "uiModuleType", "Halvory.UI.UIService");
  RegisterSlot<Host::IFrameHostService>("Halvory.Host.IFrameHostService", "frameHostServiceType",
                                        "Halvory.Host.FrameHostService");
  RegisterSlot<FilteredLoggerConfigurator::ILoggerConfiguratorService>(
      LoggerSlot, "loggerConfiguratorServiceType", "Halvory.FilteredLoggerConfigurator.LoggerConfiguratorService");
  RegisterSlot<Localization::ILocalizationService>("Halvory.Localization.ILocalizationService",
                                                   "localizationServiceType",
                                                   "Halvory.Localization.LocalizationService");
  RegisterSlot<Input::IInputService>("Halvory.Input.IInputService", "inputServiceType", "Halvory.Input.InputService");
  RegisterSlot<Data::IDataService>("Halvory.Data.IDataService", "dataServiceType", "Halvory.Data.DataService");
  RegisterSlot<Audio::IAudioService>("Halvory.Audio.IAudioService", "audioServiceType", "Halvory.Audio.AudioService");
  RegisterSlot<Assets::IAssetsService>("Halvory.Assets.IAssetsService", "assetsServiceType",
                                       "Halvory.Assets.AssetsService");
  RegisterSlot<Advertisements::IAdvertsService>("Halvory.Advertisements.IAdvertsService", "advertsServiceType",
                                                "Halvory.Advertisements.AdvertsService");
}

// The empty RequiredServicesAttribute on each class is meaningful: it says that the service needs
// nothing. Without it RequiredServices would be unset, and the service would start after every
// slot.
void RegisterServices() {
  using namespace FilteredLoggerConfigurator;
  // The other slot services here that name a predecessor name this one, so that logging is
  // configured before they start. A dependency from here back to one of them would close a circle.
  RegisterService<LoggerConfiguratorService, ILoggerConfiguratorService>(
      "Halvory.FilteredLoggerConfigurator.LoggerConfiguratorService")
      .With(RequiredServicesAttribute{})
      .FormerlyKnownAs("FilteredLoggerConfigurator.LoggerConfigurator")
      .FormerlyKnownAs("FilteredLoggerConfigurator.LoggerConfiguratorService");
  // This slot is registered first, yet its service starts after the logger, state and UI services
  // where those are present. They are listed as "after" and not as required, so the activity
  // service still starts when, say, no state service exists.
  RegisterService<ActivityService, IActivityService>("Halvory.ActivityService")
      .With(RequiredServicesAttribute{})
      .With(InitializeAfterServicesAttribute{{LoggerSlot, StateSlot, UISlot}});
  RegisterService<Host::FrameHostService, Host::IFrameHostService>("Halvory.Host.FrameHostService")
      .With(RequiredServicesAttribute{})
      .With(InitializeAfterServicesAttribute{{LoggerSlot}})
      .FormerlyKnownAs("Halvory.Host.FrameHost");
  RegisterService<Input::InputService, Input::IInputService>("Halvory.Input.InputService")
      .With(RequiredServicesAttribute{})
      .With(InitializeAfterServicesAttribute{{LoggerSlot}});
  // Names no predecessor either, so no dependency of its own holds it back.
  RegisterService<Assets::AssetsService, Assets::IAssetsService>("Halvory.Assets.AssetsService")
      .With(RequiredServicesAttribute{});
}

void RegisterOtherTypes() {
  using namespace FilteredLogger;
  Types::Register<Output::EngineConsoleOutput, ILoggerOutput>("Halvory.FilteredLogger.Output.EngineConsoleOutput");
  Types::Register<Output::ConsoleOutput, ILoggerOutput>("Halvory.FilteredLogger.Output.ConsoleOutput");
  // The name has to equal the default of remoteConfigHandlerTypeName in ServicesFacadeConfig.
  Types::Register<Initialization::PluginsRemoteConfigHandler, IRemoteConfigHandler>(
      "Halvory.Initialization.PluginsRemoteConfigHandler");
  Types::RegisterInterface<ISmartProperty>("Halvory.ISmartProperty").FormerlyKnownAs("Halvory.Data.ISmartProperty");
  Types::Register<SmartProperty<std::string>, ISmartProperty>("Halvory.SmartProperty`1[[string]]")
      .FormerlyKnownAs("Halvory.Data.ISmartProperty`1")
      .FormerlyKnownAs("Halvory.SmartProperty, Core");
  Types::RegisterInterface<IExternalUpdateController>("Halvory.IExternalUpdateController")
      .FormerlyKnownAs("Halvory.Data.IExternalUpdateController");
  Types::RegisterInterface<IExternalUpdateNotifier>("Halvory.IExternalUpdateNotifier")
      .FormerlyKnownAs("Halvory.Data.IExternalUpdateNotifier");
  Types::Register<PropertyTree>("Halvory.PropertyTree")
      .FormerlyKnownAs("Halvory.Data.Container")
      .FormerlyKnownAs("Halvory.Data.PropertyTree");
  Types::Register<std::vector<std::shared_ptr<PropertyTree>>>("Halvory.PropertyTree[]");
}

}  // namespace

// Has to run before any service type is resolved, since a configured name is found only among
// registered types and their former names.
void RegisterFrameworkTypes() {
  RegisterSlots();
  RegisterServices();
  RegisterOtherTypes();
}

// Call this on the main thread: SetMainThreadId is given no id and so has only the calling thread
// to go by.
void RuntimeInitializeBeforeLoad(bool batchMode) {
  ThreadUtility::SetMainThreadId();
  Host::Application::CacheRuntimeValues(batchMode);
}

}  // namespace Halvory
