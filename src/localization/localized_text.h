#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "framework/utility/semaphore.h"
#include "localization/localized_entry.h"
#include "localization/nullable_text.h"

namespace Halvory::Localization {

/// A key or a literal with positional parameters, and its translated, formatted value.
/// The value is kept until the text is changed or marked dirty: it does not follow the language by itself.
class LocalizedText {
 public:
  LocalizedText() = default;
  explicit LocalizedText(std::string localizedStringKey, std::vector<LocalizedEntry> parameters = {});
  LocalizedText(std::string value, bool isValueLocalizedStringKey, std::vector<LocalizedEntry> parameters = {});
  explicit LocalizedText(LocalizedEntry localizedEntry, std::vector<LocalizedEntry> parameters = {});
  /// A copy takes the entries, and neither the listeners nor an open batch.
  LocalizedText(const LocalizedText& other);
  LocalizedText& operator=(const LocalizedText& other);

  /// Worked out again if it is dirty.
  const std::string& Value() const;
  /// The value as it was last worked out.
  const std::string& ToString() const { return value; }
  /// The current value of each parameter.
  std::vector<std::string> Parameters() const;

  void SetLocalizedStringKey(NullableText key);
  void SetRawString(NullableText text);
  /// Both fill any gap before the index with empty entries.
  void SetLocalizedStringParameter(int index, std::string key) { SetParameter(index, std::move(key), true); }
  void SetRawStringParameter(int index, std::string rawString) { SetParameter(index, std::move(rawString), false); }

  // Former names.
  void SetLocaleKey(NullableText key) { SetLocalizedStringKey(std::move(key)); }
  void SetLocaleKeyParameter(int index, std::string key) { SetLocalizedStringParameter(index, std::move(key)); }

  /// Works the value out again: at once, or when the outermost batch edit ends.
  void MarkDirty();
  void BeginBatchEdit() { batchEditingSemaphore.Raise(); }
  void EndBatchEdit();

  LocalizedEntry localizedEntry;
  std::vector<LocalizedEntry> localizedTextParams;

  engine::Event<> BecameDirty;
  mutable engine::Event<> ValueUpdated;

 private:
  void SetParameter(int index, std::string text, bool isKey);
  void UpdateValue() const;

  Semaphore batchEditingSemaphore;
  mutable bool isDirty = true;
  mutable std::string value;
};

}  // namespace Halvory::Localization
