/*
 * Pairs translation keys with English texts as compile-time constants: the `_Key` member is what
 * gets looked up, and the `_Default` member with the same stem is the fallback. The pairing is by
 * name alone, so a caller has to pass the two matching halves to `LocalizeString`.
 */
#pragma once

namespace Utils::Localizations {

/// The game's fixed translation keys, each with its English text.
struct LocalizeKeys {
  // Changing this string changes which translation is looked up; changing the default below
  // affects only the fallback.
  static constexpr const char* FreeCoins_Key = "free_coins";
  static constexpr const char* FreeCoins_Default = "FREE COINS READY! Come and grab your offline earnings.";
  static constexpr const char* CarUnlocked_Key = "car_unlocked";
  static constexpr const char* CarUnlocked_Default = "NEW CAR UNLOCKED. Check how far it can jump!";
  static constexpr const char* DrawUnlocked_Key = "draw_mode_unlocked";
  static constexpr const char* DrawUnlocked_Default = "DRAW MODE UNLOCKED. Have fun with drawing the ramp!";
  static constexpr const char* Sorry_Key = "sorry";
  static constexpr const char* Sorry_Default = "Sorry";
  static constexpr const char* Ok_Key = "ok";
  static constexpr const char* Ok_Default = "Ok";
  static constexpr const char* WatchWholeVideo_Key = "watch_whole_video";
  static constexpr const char* WatchWholeVideo_Default = "You need to watch whole video";
  static constexpr const char* NoVideo_Key = "no_video";
  static constexpr const char* NoVideo_Default = "No video at the moment. Please try again.";
  static constexpr const char* TryAgainLater_Key = "try_again_later";
  static constexpr const char* TryAgainLater_Default = "Try again later";
};

}  // namespace Utils::Localizations
