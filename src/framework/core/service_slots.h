#pragma once

/// The interfaces of the services that have a slot in `Core`, by name only.
namespace Halvory {

class IActivityService;
class IDateTimeProviderService;
class IPluginsService;
class IRemoteConfigHandler;

namespace Advertisements {
class IAdvertsService;
}
namespace Assets {
class IAssetsService;
}
namespace Audio {
class IAudioService;
}
namespace Data {
class IDataService;
}
namespace FilteredLoggerConfigurator {
class ILoggerConfiguratorService;
}
namespace Host {
class IFrameHostService;
}
namespace Input {
class IInputService;
}
namespace Localization {
class ILocalizationService;
}
namespace States {
class IStateService;
}
namespace UI {
class IUIService;
}

}  // namespace Halvory
