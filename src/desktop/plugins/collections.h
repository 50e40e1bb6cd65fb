#pragma once

#include <utility>
#include <vector>

#include "desktop/plugins/plugin_object.h"

namespace desktop {

/// Stands in for the device's bundles and maps: values by text key, in the order in which they were put.
class NativeTable : public PluginObject {
 public:
  using Entry = std::pair<std::string, engine::NativeValue>;

  explicit NativeTable(std::vector<Entry> initialEntries = {});
  NativeTable(const NativeTable&) = delete;

  const std::vector<Entry>& Entries() const { return entries; }

 private:
  void Put(const std::string& key, const engine::NativeValue& value);
  engine::NativeValue Get(const std::string& key) const;
  engine::NativeValue Keys() const;

  std::vector<Entry> entries;
};

/// Stands in for the device's lists, sets and arrays.
engine::NativeValue MakeNativeList(std::vector<engine::NativeValue> elements);

}  // namespace desktop
