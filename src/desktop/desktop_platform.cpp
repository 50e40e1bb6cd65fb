/*
 * Fills the engine's slots for device facts, culture, settings, links, HTTP, notifications and the
 * native bridge, and empties the service slots again at the end. The data folder is locked first,
 * as a member, because several services are given its path. It is also released last, after the
 * destructor's body has taken the services out.
 */
#include "desktop/desktop_platform.h"

#include <csignal>

#include "desktop/checked_links.h"
#include "desktop/device_facts.h"
#include "desktop/network/curl_http.h"
#include "desktop/plugins/desktop_bridge.h"
#include "desktop/plugins/notification_file.h"
#include "desktop/settings_file.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/text/culture.h"

namespace desktop {

using engine::Platform;

DesktopPlatform::DesktopPlatform(const Options& options) : dataFolder(options.dataDir) {
  // A file that outgrows its limit is a failed write like any other, not the end of the game.
  std::signal(SIGXFSZ, SIG_IGN);

  // The device facts come first because the culture is looked up by their locale. An unknown
  // locale falls back on a default `Culture`.
  engine::Device::Current() = ReadDeviceFacts(options, dataFolder.Path());
  engine::Culture::SetCurrent(engine::Culture::Find(engine::Device::Current().locale).value_or(engine::Culture()));
  engine::Screen::SetWindowSize(options.size);
  Platform::Install<engine::SettingsStore>(std::make_shared<SettingsFile>(dataFolder.Path()));
  // Loading needs the settings store that the line before installs.
  engine::Settings::Load();

  Platform::Install<engine::Links>(std::make_shared<CheckedLinks>());
  Platform::Install<engine::Http>(std::make_shared<CurlHttp>());
  Platform::Install<engine::Notifications>(std::make_shared<NotificationFile>(dataFolder.Path()));
  Platform::Install<engine::NativeBridge>(std::make_shared<DesktopBridge>(options, dataFolder.Path()));
}

DesktopPlatform::~DesktopPlatform() {
  Platform::Install<engine::NativeBridge>(nullptr);
  Platform::Install<engine::Notifications>(nullptr);
  Platform::Install<engine::Http>(nullptr);
  Platform::Install<engine::Links>(nullptr);

  Platform::Install<engine::SettingsStore>(nullptr);
}

}  // namespace desktop
