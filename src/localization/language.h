#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/json/field_table.h"
#include "localization/i_language.h"

namespace Halvory::Localization {

/// A language as the configuration describes it.
class Language : public ILanguage {
 public:
  /// The culture that goes with each language name.
  static const std::array<std::pair<std::string_view, std::string_view>, 24> CultureInfos;

  const std::string& Name() const override { return name; }
  const std::string& TranslatedName() const override { return translatedName; }
  bool RightToLeft() const override { return rightToLeft; }
  engine::Culture CultureInfo() const override;
  std::string CultureInfoName() const;

  void DescribeFields(FieldTable& fields);

  std::string name;
  /// An unsupported language is not offered and cannot be activated.
  bool isSupported = true;
  std::string translatedName;
  bool rightToLeft = false;
  /// Absent: the device's culture. Empty: the one in `CultureInfos`.
  std::optional<std::string> cultureInfoName;

 private:
  mutable std::optional<engine::Culture> cultureInfo;
};

}  // namespace Halvory::Localization
