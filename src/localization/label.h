#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "framework/core/data_service.h"
#include "framework/utility/text_utility.h"
#include "localization/nullable_text.h"
#include "localization/wrap_mode.h"

namespace Halvory::Localization::Internal {
class LocalizedLabelController;
}

namespace Halvory::UI {

/// A label as a container of one kind of value. The three kinds cannot share one override of `Content`.
template <class T>
class LabelContent : public Data::IContentContainer<T> {
  T Content() const final;
};

/// The text widget of every board. It shows a translation or a literal, follows the active language, takes the default
/// font where its own lacks glyphs, and shrinks or wraps to fit its rectangle.
///
///     label.SetText("level_id", "3");   // a key and its parameters
///     label.SetTextDirectly("1,250");   // a literal; so is SetString
///
/// `String()`, `Font()` and `FontSize()` give what is drawn now.
class Label : public engine::ui::Text,
              public LabelContent<std::string>,
              public LabelContent<int>,
              public LabelContent<float> {
 public:
  using ParameterList = std::shared_ptr<std::vector<std::string>>;

  Label();
  ~Label() override;

  /// Parameters beyond those given keep their values.
  void SetText(Localization::NullableText localizedStringKey, const std::vector<std::string>& parameters = {});
  void SetTextDirectly(Localization::NullableText text, const std::vector<std::string>& parameters = {});
  void SetParameters(const std::vector<std::string>& parameters);
  void SetParameter(int index, std::string val);

  // The same with the parameters one by one.
  template <std::convertible_to<std::string>... More>
  void SetText(Localization::NullableText localizedStringKey, const std::convertible_to<std::string> auto& first,
               const More&... more) {
    SetText(std::move(localizedStringKey), std::vector<std::string>{std::string(first), std::string(more)...});
  }
  template <std::convertible_to<std::string>... More>
  void SetTextDirectly(Localization::NullableText text, const std::convertible_to<std::string> auto& first,
                       const More&... more) {
    SetTextDirectly(std::move(text), std::vector<std::string>{std::string(first), std::string(more)...});
  }
  template <std::convertible_to<std::string>... More>
  void SetParameters(const std::convertible_to<std::string> auto& first, const More&... more) {
    SetParameters(std::vector<std::string>{std::string(first), std::string(more)...});
  }

  void SetString(std::string value) override { SetTextDirectly(std::move(value)); }
  /// The font to use wherever it has the glyphs.
  void SetFont(const engine::Font* value) override;
  void SetFontSize(int value) override { SetDefaultFontSize(value); }

  /// Writing the key does not switch a label that shows a literal over to it.
  const std::string& LocalizedStringKey() const;
  void SetLocalizedStringKey(std::string key);
  const std::string& LocaleKey() const { return LocalizedStringKey(); }
  void SetLocaleKey(std::string key) { SetLocalizedStringKey(std::move(key)); }

  /// The label's own list, which later calls go on changing.
  const ParameterList& Parameters() const;
  void ReplaceParameters(ParameterList list);

  bool UseNonLocalizedTextInput() const;
  void SetUseNonLocalizedTextInput(bool value);
  /// For literals that were translated elsewhere: they take the font that a key would.
  void SetUseLanguageFontForNonLocalized(bool value);
  Localization::WrapMode Wrapping() const;
  void SetWrapping(Localization::WrapMode value);
  /// 0 is no limit.
  void SetMaxWrapLines(int value);
  Utility::TextCaseFormat CaseFormat() const;
  void SetCaseFormat(Utility::TextCaseFormat value);
  bool AlwaysApplyBiDi() const;
  void SetAlwaysApplyBiDi(bool value);
  /// The size before any shrinking.
  int DefaultFontSize() const { return defaultFontSize; }
  void SetDefaultFontSize(int value);

  /// The shown text as a std::string, an int or a float; 0 when it is no such number.
  template <class T>
  T Content() const;
  void SetContent(std::string value) override { SetTextDirectly(std::move(value)); }
  void SetContent(int value) override;
  void SetContent(float value) override;

  engine::Vec2 PreferredSize() override;

  /// Shrinks and wraps the text to fit the rectangle. Set it before the label is first enabled.
  bool fitToTransform = true;
  /// Raised just before the label falls back to the default font, or returns to its own.
  engine::Event<Label&> FontChanged;

 protected:
  /// The label shows a newly worked-out text.
  virtual void UpdatedInternal() {}

  void OnEnable() override;
  void OnDestroy() override;

 private:
  class ControllerView;

  void Initialize();
  void HandleResize();
  template <class T>
  void Change(T& setting, T value);

  std::unique_ptr<ControllerView> view;
  std::unique_ptr<Localization::Internal::LocalizedLabelController> labelController;
  bool isInitialized = false;
  int defaultFontSize = FontSize();
  engine::Vec2 size{0};
};

// clang-format off
template <> std::string Label::Content() const;
template <> int Label::Content() const;
template <> float Label::Content() const;
// clang-format on

template <class T>
T LabelContent<T>::Content() const {
  return static_cast<const Label&>(*this).Content<T>();
}

}  // namespace Halvory::UI
