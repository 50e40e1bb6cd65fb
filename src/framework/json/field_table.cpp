/*
 * Finds a field by comparing keys in the order of listing, names before aliases.
 */
#include "framework/json/field_table.h"

#include <algorithm>

namespace Halvory::Serialization::Json {

const FieldTable::Field* FieldTable::GetFieldForKey(std::string_view key) const {
  auto field = std::ranges::find(fields, key, &Field::name);
  // An empty key would match every field that has no alias.
  if (field == fields.end() && !key.empty()) field = std::ranges::find(fields, key, &Field::Alias);
  return field == fields.end() ? nullptr : &*field;
}

}  // namespace Halvory::Serialization::Json
