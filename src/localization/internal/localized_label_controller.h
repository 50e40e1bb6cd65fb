#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/utility/text_utility.h"
#include "localization/internal/i_localized_label.h"
#include "localization/language_follower.h"
#include "localization/nullable_text.h"
#include "localization/wrap_mode.h"

namespace Halvory::Localization {
class ILocalizationService;
}

namespace Halvory::Localization::Internal {

/// Turns a label's key or literal into the string that it draws: translated, formatted, cased, given a font that can
/// show it, fitted to the rectangle and put in visual order. Every operation updates the label at once if it can;
/// after writing a field, call `MarkDirty`.
class LocalizedLabelController final : public LanguageFollower {
 public:
  void Initialize(ILocalizedLabel& drivenLabel);
  void Deinitialize() { UnregisterFromLanguageChanges(); }

  /// Parameters that `values` does not reach keep what they had.
  void SetText(NullableText key, const std::vector<std::string>& values = {});
  void SetNonLocalizedText(NullableText text, const std::vector<std::string>& values = {});
  void SetParameters(const std::vector<std::string>& values);
  /// Fills any gap before the index with empty strings.
  void SetParameterValue(int index, std::string value);
  void SetInitialFont(const engine::Font* font);
  /// The older name of the key. Writing it does not update the label.
  const std::string& localeKey() const { return localizedStringKey; }
  void SetLocaleKey(std::string key) { localizedStringKey = std::move(key); }
  void SetUseLanguageFontForNonLocalized(bool value);
  /// The text itself decides whether it is reordered, so this is never on.
  bool ApplyBiDi() const { return false; }

  void MarkDirty();
  /// Stays dirty while the label is inactive or has no font, and until the framework has started.
  void UpdateIfDirty();

  bool UsingReplacementFont() const { return usingReplacementFont; }
  /// The size of the laid-out text before shrinking, from the last update.
  float PreferredWidth() const { return preferredWidth; }
  float PreferredHeight() const { return preferredHeight; }

  WrapMode wrapMode = WrapMode::NotAllowed;
  bool useNonLocalizedTextInput = false;
  std::string nonLocalizedText;
  /// A literal takes the font that the active language's translations would, whatever its own characters are.
  bool useLanguageFontForNonLocalized = false;
  std::string localizedStringKey;
  /// Never null. Shared, so that a list can be swapped out and put back.
  std::shared_ptr<std::vector<std::string>> parameters = std::make_shared<std::vector<std::string>>();
  /// 0 or less is no limit.
  int maxWrapLines = 0;
  Utility::TextCaseFormat caseFormat = Utility::TextCaseFormat::Raw;
  /// Kept for the label; the text itself decides whether it is reordered.
  bool alwaysApplyBiDi = false;

 private:
  void FollowLanguage() override { MarkDirty(); }

  std::string GetTranslatedString(const ILocalizationService* service) const;
  void ChooseFont(ILocalizationService* service, std::string_view visualText);
  int MeasureWord(std::string_view word) const;
  void LayOut(const std::string& logicalText, bool rightToLeft);

  ILocalizedLabel* label = nullptr;
  const engine::Font* initialFont = nullptr;
  bool usingReplacementFont = false;
  float preferredWidth = 0;
  float preferredHeight = 0;
  bool isDirty = true;
};

}  // namespace Halvory::Localization::Internal
