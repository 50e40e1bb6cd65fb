/*
 * Checks the input of reading: a blank text is logged and gives null, while a missing tree is
 * raised as an argument error.
 */
#include "framework/json/json.h"

#include "framework/logging/log.h"
#include "framework/utility/exceptions.h"

namespace Halvory::Serialization::Json {

std::shared_ptr<PropertyTree> Json::ParseObject(std::string_view text) {
  auto tree = GetPropertyTreeFromJson(text);
  if (!tree) Log::Error("Can't deserialize as object");
  return tree;
}

bool Json::RequireTree(const PropertyTree* tree) {
  if (!tree) Exceptions::Throw(ArgumentError("Property tree cannot be null"));
  return tree;
}

}  // namespace Halvory::Serialization::Json
