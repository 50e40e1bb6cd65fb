#pragma once

#include <string_view>

namespace desktop {

/// What the test ad network writes on its ads, in the device's language as an ad network's own screens are.
struct TestAdTexts {
  std::string_view headline = "Your ad here";
  std::string_view badge = "Test ad";  ///< Short, for it fits in a small badge.
  std::string_view watchForReward = "Watch to the end for your reward";
  std::string_view closeForReward = "Close the ad to get your reward";
  std::string_view closeToGoOn = "The game goes on when you close it";

  /// By the language's English name, such as "German"; English for a language it does not know.
  static const TestAdTexts& In(std::string_view language);
  /// In the language of the device the game runs on.
  static const TestAdTexts& OfThisDevice();
};

}  // namespace desktop
