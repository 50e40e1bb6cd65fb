#pragma once

#include <string>
#include <vector>

#include "game/flow/scene_singleton.h"

namespace Utils::Socials {

enum class SocialTypeEnum { FACEBOOK, TWITTER, YOUTUBE, INSTAGRAM, TUMBLR, WEIBO, NONE };

/// Opens the maker's page on a social network: in the network's app, or in the browser when no app takes over.
class SocialController : public SceneSingleton<SocialController> {
 public:
  /// Ignored while another link is being opened.
  void ShowSocial(SocialTypeEnum socialType);
  /// Empty when the network has no app link.
  std::string GetAppUrl(SocialTypeEnum socialType) const;
  std::string GetWebUrl(SocialTypeEnum socialType) const;

  // Both in the order of SocialTypeEnum.
  std::vector<std::string> webUrls{"https://example.org/hangtime/facebook", "https://example.org/hangtime/twitter",
                                   "https://example.org/hangtime/youtube",  "https://example.org/hangtime/instagram",
                                   "https://example.org/hangtime/tumblr",   "https://example.org/hangtime/weibo"};
  std::vector<std::string> appUrlsForAndroid{"fb://page/example.org"};

 private:
  void OnStart() override;

  engine::Routine OpenLink(SocialTypeEnum socialType);
  void ApplicationPaused(bool paused);

  SocialTypeEnum currentOpeningSocial = SocialTypeEnum::NONE;
};

}  // namespace Utils::Socials
