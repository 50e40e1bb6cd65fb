#pragma once

#include <string>

#include "engine/data/json_object.h"

/// The calls into the ironSource mediation kit. It answers with MediationCallback messages.
namespace Tarvel::Partners::IronSource {

/// Callbacks go to the object named `receiver`.
void Init(const std::string& applicationKey, const std::string& receiver);
void SetClientSideCallbacks(bool enabled);
void SetConsent(bool consent);
void SetMetaData(const std::string& key, const std::string& value);
void SetSegment(const engine::JsonObject& customProperties);
void OnApplicationPause(bool paused);

void LoadInterstitial();
bool IsInterstitialReady();
bool IsInterstitialPlacementCapped(const std::string& placement);
void ShowInterstitial(const std::string& placement);

bool IsRewardedVideoAvailable();
bool IsRewardedVideoPlacementCapped(const std::string& placement);
void ShowRewardedVideo(const std::string& placement);

/// Sized to the screen, at the bottom.
void LoadBanner();
void DisplayBanner();
void HideBanner();
void DestroyBanner();

}  // namespace Tarvel::Partners::IronSource
