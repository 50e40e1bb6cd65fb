/*
 * Runs a label's text through one pipeline whenever its input changes. The setters here store
 * their input and mark the controller dirty; the update then resolves the key or literal, applies
 * the letter case, picks a font, and measures and wraps the words with that font. The string
 * handed to the label is put in visual order only at the end, because lines have to be cut while
 * the words are still in reading order. Until `Initialize` has supplied a label, input is stored
 * and the update stays pending.
 */
#include "localization/internal/localized_label_controller.h"

#include <algorithm>

#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "framework/config/config.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "localization/configuration/localization_config_node.h"
#include "localization/font_utility.h"
#include "localization/i_localization_service.h"
#include "localization/internal/text_fitter.h"
#include "localization/internal/text_pipeline.h"

namespace Halvory::Localization::Internal {
namespace {

using Utility::FontUtility;
using Utility::TextUtility;

/// At the font's own size.
float GetRealLineHeight(const engine::Font& font) {
  using Configuration::LocalizationConfigNode;
  const auto node = Core::Config().GetDeserializedPropertyTree<LocalizationConfigNode>();
  const auto* corrections = node->FindFont(font.Name());
  // A font without an entry gets an offset of 1; one with an entry gets exactly its own, even if
  // that is 0.
  return font.LineHeight() + (corrections ? corrections->lineHeightOffset : 1);
}

}  // namespace

void LocalizedLabelController::Initialize(ILocalizedLabel& drivenLabel) {
  label = &drivenLabel;
  // Later choices start from this font and not from the one the label shows, so a replacement
  // gives way again once the original can show the text.
  initialFont = label->Font();
  usingReplacementFont = false;
  RegisterForLanguageChanges();
}

void LocalizedLabelController::SetText(NullableText key, const std::vector<std::string>& values) {
  useNonLocalizedTextInput = false;
  localizedStringKey = key.TakeAsKey(label ? label->Context() : nullptr);
  // Has to come last: it triggers the update, which reads the mode and the key set above.
  SetParameters(values);
}

void LocalizedLabelController::SetNonLocalizedText(NullableText text, const std::vector<std::string>& values) {
  useNonLocalizedTextInput = true;
  nonLocalizedText = text.TakeAsText(label ? label->Context() : nullptr);
  SetParameters(values);
}

void LocalizedLabelController::SetParameters(const std::vector<std::string>& values) {
  // The list never shrinks: {"a", "b", "c"} given {"x"} becomes {"x", "b", "c"}, even when the key
  // has changed too.
  parameters->resize(std::max(parameters->size(), values.size()));
  for (size_t i = 0; i < values.size(); ++i) (*parameters)[i] = values[i];
  MarkDirty();
}

void LocalizedLabelController::SetParameterValue(int index, std::string value) {
  if (!CheckParameterIndex(index)) return;
  const auto position = static_cast<size_t>(index);
  parameters->resize(std::max(parameters->size(), position + 1));
  (*parameters)[position] = std::move(value);
  MarkDirty();
}

void LocalizedLabelController::SetInitialFont(const engine::Font* font) {
  initialFont = font;
  MarkDirty();
}

void LocalizedLabelController::SetUseLanguageFontForNonLocalized(bool value) {
  if (value == useLanguageFontForNonLocalized) return;
  useLanguageFontForNonLocalized = value;
  MarkDirty();
}

void LocalizedLabelController::MarkDirty() {
  isDirty = true;
  UpdateIfDirty();
}

void LocalizedLabelController::UpdateIfDirty() {
  if (!isDirty || !label || !label->IsActive() || !initialFont) return;
  RegisterForLanguageChanges();
  if (!Core::IsInitialized()) return;

  ILocalizationService* service = Core::Localization();
  const ILanguage* language = service ? service->ActiveLanguage() : nullptr;
  const engine::Culture culture = language ? language->CultureInfo() : engine::Culture::Current();
  // Going through code points replaces whatever is not valid UTF-8.
  const std::string translated = engine::utf8::Encode(engine::utf8::Decode(GetTranslatedString(service)));
  const std::string logicalText = TextUtility::ToCase(translated, caseFormat, culture);
  const bool rightToLeft = TextUtility::IsAnyCharacterRightToLeft(logicalText);

  // The font is checked against what will be drawn, so right-to-left text is reordered for the
  // check alone. Layout goes back to the logical text. An empty text leaves the label's font as it
  // is.
  if (!logicalText.empty()) ChooseFont(service, rightToLeft ? ApplyBidiToText(logicalText) : logicalText);
  // Needs the font chosen above, since words are measured with the font that the label holds.
  LayOut(logicalText, rightToLeft);
  label->Updated();
  // Cleared only at the end, so an exception on the way leaves the update pending for the next
  // call.
  isDirty = false;
}

std::string LocalizedLabelController::GetTranslatedString(const ILocalizationService* service) const {
  const bool isKey = !useNonLocalizedTextInput;
  return ResolveText(
      service, isKey, isKey ? localizedStringKey : nonLocalizedText, *parameters, [&](const FormatError& error) {
        Log::ErrorFormat({.context = label->Context()},
                         "Incorrect parameters count ({0}) in label using translated string key \"{1}\". "
                         "FormatException message: {2}",
                         parameters->size(), localizedStringKey, error.what());
      });
}

void LocalizedLabelController::ChooseFont(ILocalizationService* service, std::string_view visualText) {
  const bool followsLanguage = !useNonLocalizedTextInput || useLanguageFontForNonLocalized;
  // Text that follows the language is judged by all of that language's translations, so its font
  // does not change from key to key. Other text is judged by its own characters alone.
  const engine::Font* font = followsLanguage && service && service->ActiveLanguage()
                                 ? service->ValidateFontForCurrentLanguage(initialFont)
                                 : FontUtility::ValidateText(*initialFont, visualText);
  // With no default font to fall back on, the initial font stays, even if it lacks some
  // characters.
  if (!font) font = initialFont;
  usingReplacementFont = font != initialFont;
  if (font != label->Font()) label->SetFont(font);
}

int LocalizedLabelController::MeasureWord(std::string_view word) const {
  // Tags take up no room when drawn: "<b>Hi</b>" has to measure the same as "Hi".
  std::string measured = label->SupportRichText() ? engine::RichText::WithoutTags(word) : std::string(word);
  if (TextUtility::IsAnyCharacterRightToLeft(measured)) measured = ApplyBidiToText(measured);
  return label->Font()->Advance(measured, label->FontSize(), label->FontStyle());
}

void LocalizedLabelController::LayOut(const std::string& logicalText, bool rightToLeft) {
  const engine::Font& font = *label->Font();
  // Scales the line height from the font's own size to the label's. Without the cast, whole-number
  // sizes of 30 and 60 would give 0 instead of 0.5.
  const float sizeRatio = static_cast<float>(label->FontSize()) / engine::Font::Size();
  const TextFitter fitter{.maximum = {label->MaximumWidth(), label->MaximumHeight()},
                          .pixelScale = label->FontPixelScale(),
                          .lineHeight = GetRealLineHeight(font) * sizeRatio * label->LineSpacing(),
                          .maxWrapLines = maxWrapLines};
  Paragraph paragraph = Paragraph::GetLogicalTextStructure(logicalText, MeasureWord(" "),
                                                           [this](std::string_view word) { return MeasureWord(word); });
  float scale = 1;
  if (label->Resize() && !logicalText.empty()) {
    // Wrapping comes before the scale, which is worked out from the lines as they will be shown.
    if (wrapMode == WrapMode::Allowed) paragraph = fitter.WrapText(paragraph);
    scale = fitter.GetResizeScale(paragraph);
  }

  const TextFitter::Bounds bounds = fitter.CalculateBounds(paragraph);
  preferredWidth = bounds.width;
  preferredHeight = bounds.height;
  label->ApplyScale(scale);
  // Reordering a long right-to-left text before it was wrapped would put its opening words on the
  // last line.
  label->SetText(rightToLeft ? ApplyBidiToText(paragraph.BuildText()) : paragraph.BuildText());
}

}  // namespace Halvory::Localization::Internal
