#pragma once

#include <string>

/// The calls into the social network's kit and its ad settings.
namespace Tarvel::Partners::SocialNetwork {

/// The message that the receiver gets when the kit has started.
inline constexpr const char* InitializedMessage = "OnFbInitComplete";

void Initialize(const std::string& appId, const std::string& receiver);
bool IsInitialized();
/// Lifts every limit on how the kit processes the player's data.
void ClearDataProcessingOptions();
/// The same for the social network's ads.
void ClearAdDataProcessingOptions();

}  // namespace Tarvel::Partners::SocialNetwork
