#pragma once

#include <map>
#include <string>
#include <vector>

/// The calls into the MoPub mediation kit. It answers with MediationCallback messages.
namespace Tarvel::Partners::MoPub {

enum class LogLevel { None, Info, Debug };

struct MediatedNetwork {
  std::string adapterConfigurationClass;
  std::map<std::string, std::string> configuration;
};

struct SdkConfiguration {
  std::string adUnitId;
  LogLevel logLevel = LogLevel::None;
  std::vector<MediatedNetwork> mediatedNetworks;
};

void LoadBannerPluginsForAdUnits(const std::vector<std::string>& units);
void LoadInterstitialPluginsForAdUnits(const std::vector<std::string>& units);
void LoadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& units);
/// Callbacks go to the object named `receiver`.
void InitializeSdk(const SdkConfiguration& configuration, const std::string& receiver);
bool IsSdkInitialized();

namespace PartnerApi {
void GrantConsent();
void RevokeConsent();
}  // namespace PartnerApi

/// 320 by 50, at the bottom centre.
void RequestBanner(const std::string& unit);
void ShowBanner(const std::string& unit, bool visible);
void DestroyBanner(const std::string& unit);

void RequestInterstitialAd(const std::string& unit);
bool IsInterstitialReady(const std::string& unit);
void ShowInterstitialAd(const std::string& unit);

void RequestRewardedVideo(const std::string& unit);
bool HasRewardedVideo(const std::string& unit);
void ShowRewardedVideo(const std::string& unit);

}  // namespace Tarvel::Partners::MoPub
