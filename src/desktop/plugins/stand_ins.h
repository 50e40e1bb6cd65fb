#pragma once

#include <string>

#include "desktop/options.h"
#include "desktop/plugins/desktop_bridge.h"

// Each adds one group of stand-ins to the bridge.
namespace desktop {

/// The activity, the collections and the publisher's device utilities.
void AddSystemClasses(DesktopBridge& bridge);
/// Analytics, attribution, crash reports and the social kit, all writing to analytics.jsonl in the folder.
void AddReportingPlugins(DesktopBridge& bridge, const std::string& dataFolder);
/// Push and in-app messaging. There is a token, but no message ever comes.
void AddMessagingPlugins(DesktopBridge& bridge);
/// `source` is a file or an address. Without one the services are asked, and without those the table is empty.
void AddRemoteConfigPlugin(DesktopBridge& bridge, const std::string& source);
void AddPrivacyPopup(DesktopBridge& bridge);
/// The three ad kits, over one test network.
void AddAdKits(DesktopBridge& bridge, AdsMode mode);
/// The banner and the interstitial for promoted games.
void AddWebViews(DesktopBridge& bridge);

}  // namespace desktop
