/*
 * Filters addresses by scheme before handing them to the opener, and logs the outcome either way.
 */
#include "desktop/checked_links.h"

#include "engine/support/console.h"

namespace desktop {

bool CheckedLinks::IsAllowed(std::string_view url) {
  constexpr std::string_view schemes[] = {"http://", "https://", "market://", "appmarket://", "fb://"};
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
  const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  return std::ranges::none_of(url, isBlankOrControl) && std::ranges::any_of(schemes, [&](std::string_view scheme) {
           return url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower);
         });
}

bool CheckedLinks::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    engine::Console::Warning("Refused to open " + url);
    return false;
  }
  engine::Console::Info("Opening " + url);
  // Without an opener an accepted address counts as opened.
  return !opener || opener(url);
}

}  // namespace desktop
