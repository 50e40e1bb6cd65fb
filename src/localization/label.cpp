#include "localization/label.h"

#include <cmath>

#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "localization/internal/localized_label_controller.h"

namespace Halvory::UI {

using engine::Culture;
using Localization::NullableText;
using Localization::WrapMode;
using Localization::Internal::LocalizedLabelController;

/// The label as its controller sees it. Here the text and the font are what is drawn, not what the game asked for.
class Label::ControllerView final : public Localization::Internal::ILocalizedLabel {
 public:
  explicit ControllerView(Label& label) : label(label) {}

  float MaximumWidth() const override { return label.size.x; }
  float MaximumHeight() const override { return label.size.y; }
  float LineSpacing() const override { return label.lineSpacing; }
  int FontSize() const override { return label.defaultFontSize; }
  bool Resize() const override { return label.fitToTransform; }
  bool IsActive() const override { return label.IsActiveAndEnabled(); }
  bool SupportRichText() const override { return label.supportRichText; }
  const engine::Font* Font() const override { return label.Font(); }
  engine::FontStyle FontStyle() const override { return label.fontStyle; }
  const engine::SceneObject* Context() const override { return &label.Object(); }
  float FontPixelScale() const override { return 1; }

  void SetFont(const engine::Font* font) override {
    if (font != label.Font()) label.FontChanged.Raise(label);
    label.Text::SetFont(font);
  }
  void ApplyScale(float scale) override {
    label.Text::SetFontSize(static_cast<int>(std::floor(static_cast<float>(label.defaultFontSize) * scale)));
    label.outlineScale = scale;
  }
  void SetText(std::string text) override { label.Text::SetString(std::move(text)); }
  void Updated() override { label.UpdatedInternal(); }

 private:
  Label& label;
};

Label::Label()
    : view(std::make_unique<ControllerView>(*this)), labelController(std::make_unique<LocalizedLabelController>()) {
  hitTarget = false;
}

Label::~Label() = default;

void Label::OnEnable() {
  if (!isInitialized) Initialize();
  labelController->UpdateIfDirty();
}

void Label::Initialize() {
  if (!Font()) {
    Log::ErrorFormat({.context = &Object()},
                     "Font is missing on label \"{0}\"! Please set default font in the inspector.", Object().Name());
  }
  size = Area().Size();
  Area().Resized.Add(this, &Label::HandleResize);
  if (fitToTransform) wrapLines = truncateLines = bestFit = false;
  labelController->Initialize(*view);
  if (!Core::IsInitialized()) Core::InitializationSucceeded().Add(this, [this] { labelController->UpdateIfDirty(); });
  isInitialized = true;
}

void Label::OnDestroy() {
  if (isInitialized) labelController->Deinitialize();
  isInitialized = false;
}

void Label::HandleResize() {
  size = Area().Size();
  labelController->MarkDirty();
}

engine::Vec2 Label::PreferredSize() {
  const engine::Vec2 drawn = Text::PreferredSize();
  if (!fitToTransform) return drawn;
  return glm::max(drawn, engine::Vec2(labelController->PreferredWidth(), labelController->PreferredHeight()));
}

template <class T>
void Label::Change(T& setting, T value) {
  if (setting == value) return;
  setting = std::move(value);
  labelController->MarkDirty();
}

void Label::SetText(NullableText localizedStringKey, const std::vector<std::string>& parameters) {
  labelController->SetText(std::move(localizedStringKey), parameters);
}

void Label::SetTextDirectly(NullableText text, const std::vector<std::string>& parameters) {
  labelController->SetNonLocalizedText(std::move(text), parameters);
}

void Label::SetParameters(const std::vector<std::string>& parameters) { labelController->SetParameters(parameters); }

void Label::SetParameter(int index, std::string val) { labelController->SetParameterValue(index, std::move(val)); }

void Label::SetFont(const engine::Font* value) {
  if (value == Font()) return;
  Text::SetFont(value);
  labelController->SetInitialFont(value);
}

const std::string& Label::LocalizedStringKey() const { return labelController->localizedStringKey; }

void Label::SetLocalizedStringKey(std::string key) { Change(labelController->localizedStringKey, std::move(key)); }

const Label::ParameterList& Label::Parameters() const { return labelController->parameters; }

void Label::ReplaceParameters(ParameterList list) {
  labelController->parameters = list ? std::move(list) : std::make_shared<std::vector<std::string>>();
  labelController->MarkDirty();
}

bool Label::UseNonLocalizedTextInput() const { return labelController->useNonLocalizedTextInput; }

void Label::SetUseNonLocalizedTextInput(bool value) { Change(labelController->useNonLocalizedTextInput, value); }

void Label::SetUseLanguageFontForNonLocalized(bool value) { labelController->SetUseLanguageFontForNonLocalized(value); }

WrapMode Label::Wrapping() const { return labelController->wrapMode; }

void Label::SetWrapping(WrapMode value) { Change(labelController->wrapMode, value); }

void Label::SetMaxWrapLines(int value) { Change(labelController->maxWrapLines, value); }

Utility::TextCaseFormat Label::CaseFormat() const { return labelController->caseFormat; }

void Label::SetCaseFormat(Utility::TextCaseFormat value) { Change(labelController->caseFormat, value); }

bool Label::AlwaysApplyBiDi() const { return labelController->alwaysApplyBiDi; }

void Label::SetAlwaysApplyBiDi(bool value) { Change(labelController->alwaysApplyBiDi, value); }

void Label::SetDefaultFontSize(int value) { Change(defaultFontSize, value); }

template <>
std::string Label::Content() const {
  return String();
}

template <>
int Label::Content() const {
  return Culture::Current().ParseInt(String()).value_or(0);
}

template <>
float Label::Content() const {
  return Culture::Invariant().ParseFloat(String()).value_or(0);
}

void Label::SetContent(int value) { SetTextDirectly(Culture::Current().FormatInteger(value)); }

void Label::SetContent(float value) { SetTextDirectly(Culture::Invariant().FormatGeneral(value)); }

}  // namespace Halvory::UI
