#pragma once

#include <map>
#include <string>

/// The calls into the AppsFlyer attribution kit. It answers with messages to the object named `listener`.
namespace Tarvel::Partners::AppsFlyer {

void Initialize(const std::string& developerKey, const std::string& appId, const std::string& listener);
void SetCustomerUserId(const std::string& id);
void StartTracking();
void StartAdRevenueReporting(const std::string& mediation);
void SetUninstallToken(const std::string& token);
void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                           const std::map<std::string, std::string>& parameters, const std::string& listener);
/// The kit's identifier of this install.
std::string DeviceId();

}  // namespace Tarvel::Partners::AppsFlyer
