/*
 * Builds the containers that the game sees as native objects, with their methods registered as
 * functions. A table answers from its live entries, whereas a list is a fixed copy; keySet joins
 * the two by giving the table's keys as a list that later puts don't change.
 */
#include "desktop/plugins/collections.h"

#include <algorithm>

namespace desktop {

using engine::NativeValue;

NativeTable::NativeTable(std::vector<Entry> initialEntries)
    : PluginObject("Table"), entries(std::move(initialEntries)) {
  for (const char* put : {"put", "putString", "putBoolean", "putInt", "putLong", "putFloat", "putDouble"}) {
    On(put, [this](Arguments arguments) { Put(arguments.at(0).AsText(), arguments.at(1)); });
  }
  On("get", [this](Arguments arguments) { return Get(arguments.at(0).AsText()); });
  On("size", [this] { return static_cast<int>(entries.size()); });
  On("keySet", [this] { return Keys(); });
}

void NativeTable::Put(const std::string& key, const NativeValue& value) {
  // A known key keeps its place and only its value changes: putting "a", "b" and "a" again leaves
  // the order "a", "b".
  const auto found = std::ranges::find(entries, key, &Entry::first);
  (found == entries.end() ? entries.emplace_back() : *found) = {key, value};
}

NativeValue NativeTable::Get(const std::string& key) const {
  const auto found = std::ranges::find(entries, key, &Entry::first);
  // An unknown key gives a default value, not an error.
  return found == entries.end() ? NativeValue() : found->second;
}

NativeValue NativeTable::Keys() const {
  std::vector<NativeValue> keys;
  for (const Entry& entry : entries) keys.emplace_back(entry.first);
  return MakeNativeList(std::move(keys));
}

NativeValue MakeNativeList(std::vector<NativeValue> elements) {
  const auto list = std::make_shared<PluginObject>("List");
  list->Gives("size", static_cast<int>(elements.size()))
      .On("get", [elements](PluginObject::Arguments arguments) { return elements.at(arguments.at(0).AsInt()); })
      .On("toArray", [elements] { return MakeNativeList(elements); });
  return list;
}

}  // namespace desktop
