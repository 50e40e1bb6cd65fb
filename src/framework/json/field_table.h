#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/property_tree.h"

namespace Halvory::Serialization::Json {

/// Whether reading starts from a new value or changes only what the tree names, as a configuration patch does.
enum class ReadMode { Replace, Update };

/// Writes and reads the values of one C++ type, given by address. `json_codecs.h` has one for every supported type.
class ValueCodec {
 public:
  virtual void Write(const void* value, bool asString, std::string& json) const = 0;
  /// False when the text does not convert to the type.
  virtual bool ReadText(void* value, const std::string& text) const = 0;
  /// False when the type is not read from an object or an array.
  virtual bool ReadTree(void* value, const std::shared_ptr<PropertyTree>& tree, ReadMode mode) const = 0;
  /// Makes the value none, or its type's default.
  virtual void Reset(void* value) const = 0;

 protected:
  ~ValueCodec() = default;
};

template <class T>
const ValueCodec& CodecOf();

/// The fields of an object that JSON carries, in the order in which they are written. A class takes part by listing
/// them, its own before those of its base (where the body is, include "framework/json/json.h"):
///
///     void DescribeFields(FieldTable& fields) {
///       fields.Add("timeout", timeout);
///       fields.Add("appId", appId).SerializeToJsonAs("app_id");
///       Base::DescribeFields(fields);
///     }
///
/// A field may be a bool, number, character, string, enumeration (see `EnumNames`), `DateTime`, another such class, a
/// `PropertyTree` or an `ICustomJsonSerialization`, or an optional, shared pointer, vector, array or map of those.
/// A class with an `OnDeserialization()` has it called once it has been filled, and one with an `OnWillSerialize()`
/// before it is written.
class FieldTable {
 public:
  struct Field {
    /// Writes the field under this key. Reading accepts the field's own name as well.
    Field& SerializeToJsonAs(std::string_view key) {
      Alias = key;
      return *this;
    }

    /// Writes a number or a bool in quotes, and an enumeration by its member's name.
    Field& SerializeToJsonAsString() {
      asString = true;
      return *this;
    }

    std::string_view name;
    void* value;
    const ValueCodec* codec;
    std::string_view Alias = {};
    bool asString = false;
  };

  template <class T>
  Field& Add(std::string_view name, T& value) {
    return fields.emplace_back(Field{name, &value, &CodecOf<T>()});
  }

  const std::vector<Field>& Fields() const { return fields; }

  /// The first field of that name, or else the first with that alias; null when there is none.
  const Field* GetFieldForKey(std::string_view key) const;

 private:
  std::vector<Field> fields;
};

/// A class that is written and read as a tree of its own making instead of by its fields.
class ICustomJsonSerialization {
 public:
  virtual ~ICustomJsonSerialization() = default;
  virtual std::shared_ptr<PropertyTree> Serialize() const = 0;
  virtual void Deserialize(const PropertyTree& tree) = 0;
};

/// Base of a class whose objects always carry the name of their run-time type. Objects held by a pointer to an
/// abstract class do so anyway.
struct EncodeInstanceTypeToJson {};

/// The member that names an object's run-time type.
inline constexpr std::string_view EncodedTypeKey = "core_InstanceType";

}  // namespace Halvory::Serialization::Json

namespace Halvory {
using Serialization::Json::FieldTable;
}
