#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/json/field_table.h"
#include "framework/utility/type_id.h"

namespace Halvory {
class Type;
}

namespace Halvory::Serialization::Json {

/// The steps of writing an object that are the same for every type.
class JsonSerializer {
 public:
  /// Writes the fields as an object, behind the name of `instanceType` when one is given.
  static void Serialize(const FieldTable& fields, const std::type_info* instanceType, std::string& json);

  /// Writes the comma that is due, unless the object or array has only just been opened.
  static void BeginElement(std::string& json);
  static void BeginMember(std::string_view key, std::string& json);
};

/// The steps of reading an object that are the same for every type. Data that does not fit is logged, never thrown.
class JsonDeserializer {
 public:
  /// Reads one member of a tree into a value. `name` stands for the value in the message when it does not fit.
  static void ReadMember(const PropertyTree::Member& member, void* value, const ValueCodec& codec,
                         std::string_view name, ReadMode mode);

  /// Reads every member of the tree that has a field.
  static void ReadFields(const PropertyTree& tree, const FieldTable& fields, const std::type_info& owner,
                         ReadMode mode);

  /// The type that the tree names for itself, provided that it is the requested type or derived from it; else null.
  static const Type* InstanceType(const PropertyTree& tree, TypeId requested);

  /// Only throws `NotSupportedError`.
  [[noreturn]] static void DeserializeFromContainer();

  static void ReportMismatch(std::string_view name, std::string_view text);
  static void ReportArrayTooShort();
};

}  // namespace Halvory::Serialization::Json
