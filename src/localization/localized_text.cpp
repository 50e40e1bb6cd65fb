/*
 * Holds an entry with its parameters and caches the text they resolve to. Every setter changes the
 * entries and then calls `MarkDirty`, which recalculates at once unless a batch edit is open.
 * `Value` recalculates on demand if the cache is still dirty, and each recalculation ends by
 * raising `ValueUpdated`.
 */
#include "localization/localized_text.h"

#include <algorithm>

#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "localization/i_localization_service.h"
#include "localization/internal/text_pipeline.h"

namespace Halvory::Localization {

LocalizedText::LocalizedText(std::string localizedStringKey, std::vector<LocalizedEntry> parameters)
    : LocalizedText(std::move(localizedStringKey), true, std::move(parameters)) {}

LocalizedText::LocalizedText(std::string value, bool isValueLocalizedStringKey, std::vector<LocalizedEntry> parameters)
    : LocalizedText(LocalizedEntry(std::move(value), isValueLocalizedStringKey), std::move(parameters)) {}

LocalizedText::LocalizedText(LocalizedEntry localizedEntry, std::vector<LocalizedEntry> parameters)
    : localizedEntry(std::move(localizedEntry)), localizedTextParams(std::move(parameters)) {}

// The cached value is not copied either: the copy starts dirty and resolves its own at the first
// `Value` call.
LocalizedText::LocalizedText(const LocalizedText& other)
    : LocalizedText(other.localizedEntry, other.localizedTextParams) {}

// Only sets the flag: no event is raised and nothing is resolved until the next `Value` call or
// `MarkDirty`. Listeners already attached to this object stay attached.
LocalizedText& LocalizedText::operator=(const LocalizedText& other) {
  localizedEntry = other.localizedEntry;
  localizedTextParams = other.localizedTextParams;
  isDirty = true;
  return *this;
}

const std::string& LocalizedText::Value() const {
  if (isDirty) UpdateValue();
  return value;
}

// Resolved anew at each call, so parameters that are keys come out in the language active at that
// moment.
std::vector<std::string> LocalizedText::Parameters() const {
  std::vector<std::string> values;
  for (const LocalizedEntry& parameter : localizedTextParams) values.push_back(parameter.Value());
  return values;
}

void LocalizedText::SetLocalizedStringKey(NullableText key) {
  localizedEntry.Set(key.TakeAsKey(), true);
  MarkDirty();
}

void LocalizedText::SetRawString(NullableText text) {
  localizedEntry.Set(text.TakeAsText(), false);
  MarkDirty();
}

void LocalizedText::SetParameter(int index, std::string text, bool isKey) {
  if (Internal::CheckParameterIndex(index)) {
    const auto position = static_cast<size_t>(index);
    // Grows the list but never shrinks it: with two parameters, index 4 gives five entries, while
    // index 0 keeps two.
    localizedTextParams.resize(std::max(localizedTextParams.size(), position + 1));
    localizedTextParams[position].Set(std::move(text), isKey);
  }
  MarkDirty();
}

void LocalizedText::MarkDirty() {
  isDirty = true;
  // Raised before the recalculation, so a listener that calls `ToString` here still gets the
  // previous value.
  BecameDirty.Raise();
  if (batchEditingSemaphore.IsUnlocked()) UpdateValue();
}

void LocalizedText::EndBatchEdit() {
  batchEditingSemaphore.Release();
  // Does nothing if the batch changed nothing, or if a `Value` call in the meantime has already
  // brought the cache up to date.
  if (isDirty && batchEditingSemaphore.IsUnlocked()) UpdateValue();
}

void LocalizedText::UpdateValue() const {
  const auto logError = [this](const FormatError& error) {
    Log::ErrorFormat(
        "Incorrect parameters count ({0}) in LocalizedText using localized string key \"{1}\". "
        "FormatException message: {2}",
        localizedTextParams.size(), localizedEntry.localizedStringKey, error.what());
  };
  // Without a service the bare key or literal becomes the value, with no parameters filled in, and
  // it stays until the text is next marked dirty.
  const auto* service = Core::GetService<ILocalizationService>();
  value = service ? Internal::ResolveText(service, localizedEntry.isValueLocalizedStringKey, localizedEntry.Source(),
                                          Parameters(), logError)
                  : localizedEntry.Source();
  // Must be cleared before the event: a listener that calls `Value` would otherwise start another
  // recalculation, and so on without end.
  isDirty = false;
  ValueUpdated.Raise();
}

}  // namespace Halvory::Localization
