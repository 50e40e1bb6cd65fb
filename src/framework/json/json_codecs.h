/*
 * Decides at compile time how each supported C++ type is written to and read from JSON. A
 * `Mapping` specialization handles one kind of type, and `Codec` puts it behind untyped pointers,
 * so that one field table can hold fields of different types. Containers and described classes
 * reach their contents through codecs again, with `JsonDeserializer::ReadMember` dealing with
 * nulls and misfits. A false result tells it that the value as a whole did not fit; misfits
 * further inside are reported there, and the outer read still succeeds.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/json/field_table.h"
#include "framework/json/json_mapping.h"
#include "framework/json/json_parser.h"
#include "framework/json/json_utility.h"
#include "framework/json/scalar_text.h"
#include "framework/utility/reflection_utility.h"

namespace Halvory::Serialization::Json {

using TreePointer = std::shared_ptr<PropertyTree>;

template <class T>
concept CustomSerialized = std::is_base_of_v<ICustomJsonSerialization, T>;

// A class that qualifies both ways counts as custom. Without the exclusion, two `Mapping`
// specializations would match it and the choice would be ambiguous.
template <class T>
concept Described = !CustomSerialized<T> && requires(T & object, FieldTable& fields) {
  object.DescribeFields(fields);
};

/// How a type appears in JSON: `Write`, with `ReadText` for a scalar or `ReadTree` for an object or array.
template <class T>
struct Mapping;

template <class T>
void ReadMember(const PropertyTree::Member& member, T& value, std::string_view name, ReadMode mode) {
  JsonDeserializer::ReadMember(member, &value, CodecOf<T>(), name, mode);
}

template <Scalar T>
struct Mapping<T> {
  static void Write(const T& value, bool asString, std::string& json) {
    if constexpr (std::is_enum_v<T>) {
      // An enumeration that is always written by name declares `void SerializeToJsonAsString(Colour);` beside itself.
      asString |= requires { SerializeToJsonAsString(value); };
      json += asString ? JsonUtility::Quote(ToText(value)) : ScalarText(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
      json += '"' + value.ToString() + '"';
    } else {
      // The number 5 becomes 5, or "5" when asked for as a string. Scalars of class type, such as
      // strings, are quoted in any case.
      json += asString || std::is_class_v<T> ? JsonUtility::Quote(ScalarText(value)) : ScalarText(value);
    }
  }

  static bool ReadText(T& value, const std::string& text) { return TryParseValueType(text, value); }
};

template <Described T>
struct Mapping<T> {
  static void Write(const T& object, bool, std::string& json) {
    // Runs before the fields are listed, so that whatever the hook prepares is part of the output.
    if constexpr (requires(T & writable) { writable.OnWillSerialize(); }) const_cast<T&>(object).OnWillSerialize();
    FieldTable fields;
    // Reading shares this listing and needs writable addresses, hence the cast; the codecs take
    // them as const when writing.
    const_cast<T&>(object).DescribeFields(fields);
    constexpr bool encodesType = std::is_abstract_v<T> || std::is_base_of_v<EncodeInstanceTypeToJson, T>;
    // For a polymorphic object `typeid` gives the run-time class, so a derived object seen through
    // its base is written under its own name.
    JsonSerializer::Serialize(fields, encodesType ? &typeid(object) : nullptr, json);
  }

  static bool ReadTree(T& object, const TreePointer& tree, ReadMode mode) {
    FieldTable fields;
    object.DescribeFields(fields);
    // Fields that do not fit are logged and reset one by one, so the object as a whole still
    // counts as read and its hook runs.
    JsonDeserializer::ReadFields(*tree, fields, typeid(object), mode);
    if constexpr (requires { object.OnDeserialization(); }) object.OnDeserialization();
    return true;
  }
};

template <CustomSerialized T>
struct Mapping<T> {
  static void Write(const T& object, bool, std::string& json) {
    const TreePointer tree = object.Serialize();
    json += tree ? JsonParser::GetJsonFromPropertyTree(*tree) : "null";
  }

  static bool ReadTree(T& object, const TreePointer& tree, ReadMode) {
    object.Deserialize(*tree);
    return true;
  }
};

template <>
struct Mapping<PropertyTree> {
  static void Write(const PropertyTree& tree, bool, std::string& json) {
    json += JsonParser::GetJsonFromPropertyTree(tree);
  }

  static bool ReadTree(PropertyTree& value, const TreePointer& tree, ReadMode mode) {
    if (mode == ReadMode::Replace) value.Clear();
    value.HasSequentialLayout = tree->HasSequentialLayout;
    value.Merge(*tree);
    return true;
  }
};

template <class T>
struct Mapping<std::optional<T>> {
  static void Write(const std::optional<T>& value, bool asString, std::string& json) {
    if (value) return CodecOf<T>().Write(&*value, asString, json);
    json += "null";
  }

  static bool ReadText(std::optional<T>& value, const std::string& text) {
    // A failed conversion leaves a value in place here; `ReadMember` then resets the optional to
    // none.
    return CodecOf<T>().ReadText(&value.emplace(), text);
  }

  static bool ReadTree(std::optional<T>& value, const TreePointer& tree, ReadMode mode) {
    // An empty optional has nothing to patch, so its new value is read from scratch.
    if (!value) mode = ReadMode::Replace;
    return CodecOf<T>().ReadTree(value ? &*value : &value.emplace(), tree, mode);
  }
};

template <class T>
struct Mapping<std::shared_ptr<T>> {
  static void Write(const std::shared_ptr<T>& value, bool asString, std::string& json) {
    if (value) return Mapping<T>::Write(*value, asString, json);
    json += "null";
  }

  static bool ReadTree(std::shared_ptr<T>& value, const TreePointer& tree, ReadMode mode) {
    // An update fills the existing object in place, unless there is none or the tree names a type,
    // as the present object may be of another class.
    if (!value || mode == ReadMode::Replace || tree->ContainsPropertyKey(EncodedTypeKey)) {
      if constexpr (std::is_same_v<T, PropertyTree>) {
        // Shares the tree instead of copying it, so later changes to either are seen through both.
        value = tree;
        return true;
      }
      value = Utility::ReflectionUtility::CreateInstance<T>(JsonDeserializer::InstanceType(*tree, TypeIdOf<T>()));
      // An abstract T has no such fallback. The pointer then stays null and the read fails.
      if constexpr (std::is_default_constructible_v<T>) {
        if (!value) value = std::make_shared<T>();
      }
      mode = ReadMode::Replace;
    }
    // Goes to the mapping directly, because the codec would first reset the object that was just
    // created.
    return value && Mapping<T>::ReadTree(*value, tree, mode);
  }
};

/// What lists and fixed arrays share.
template <class Sequence>
struct SequenceMapping {
  using Element = typename Sequence::value_type;
  static constexpr bool canGrow = requires(Sequence & sequence) { sequence.resize(0); };

  static void Write(const Sequence& sequence, bool asString, std::string& json) {
    json += '[';
    for (const Element& element : sequence) {
      JsonSerializer::BeginElement(json);
      CodecOf<Element>().Write(&element, asString, json);
    }
    json += ']';
  }

  static bool ReadTree(Sequence& sequence, const TreePointer& tree, ReadMode mode) {
    if constexpr (!canGrow) {
      if (tree->Members().size() > sequence.size()) {
        JsonDeserializer::ReportArrayTooShort();
        // True because the problem is already reported; false would make `ReadMember` log a second
        // message and reset the array.
        return true;
      }
    }
    std::size_t position = 0;
    for (const PropertyTree::Member& member : tree->Members()) {
      // A patch may name single elements by their index.
      std::size_t index = position++;
      // In an update the key is the index: {"1": 7} turns [4, 5, 6] into [4, 7, 6]. Keys that are
      // not numbers are skipped.
      if (mode == ReadMode::Update && !TryParseValueType(member.key, index)) continue;
      const bool isNew = index >= sequence.size();
      if constexpr (canGrow) {
        // Lists grow only by one at their end. With three elements, index 3 appends, while index 5
        // is skipped below.
        if (index == sequence.size()) sequence.emplace_back();
      }
      if (index >= sequence.size()) continue;
      // Moved out and back, since `std::vector<bool>` has no elements whose address could be
      // passed on.
      Element element = std::move(sequence[index]);
      ReadMember(member, element, Format("array[{0}]", index), isNew ? ReadMode::Replace : mode);
      sequence[index] = std::move(element);
    }
    return true;
  }
};

template <class T>
struct Mapping<std::vector<T>> : SequenceMapping<std::vector<T>> {};

template <class T, std::size_t Size>
struct Mapping<std::array<T, Size>> : SequenceMapping<std::array<T, Size>> {};

template <Scalar Key, class T, class Compare>
struct Mapping<std::map<Key, T, Compare>> {
  static void Write(const std::map<Key, T, Compare>& map, bool asString, std::string& json) {
    json += '{';
    for (const auto& [key, value] : map) {
      JsonSerializer::BeginMember(ScalarText(key), json);
      CodecOf<T>().Write(&value, asString, json);
    }
    json += '}';
  }

  static bool ReadTree(std::map<Key, T, Compare>& map, const TreePointer& tree, ReadMode mode) {
    for (const PropertyTree::Member& member : tree->Members()) {
      if (Key key{}; TryParseValueType(member.key, key)) {
        // Creates the entry when it is missing. A null value leaves the key in the map with a
        // default value; it does not remove the entry.
        ReadMember(member, map[key], "value", mode);
      } else {
        JsonDeserializer::ReportMismatch("key", member.key);
      }
    }
    return true;
  }
};

/// A `Mapping` behind the untyped interface that field tables hold.
template <class T>
class Codec final : public ValueCodec {
 public:
  void Write(const void* value, bool asString, std::string& json) const override {
    Mapping<T>::Write(*static_cast<const T*>(value), asString, json);
  }

  bool ReadText([[maybe_unused]] void* value, [[maybe_unused]] const std::string& text) const override {
    if constexpr (requires { &Mapping<T>::ReadText; }) return Mapping<T>::ReadText(*static_cast<T*>(value), text);
    return false;
  }

  bool ReadTree([[maybe_unused]] void* value, [[maybe_unused]] const TreePointer& tree,
                [[maybe_unused]] ReadMode mode) const override {
    if constexpr (requires { &Mapping<T>::ReadTree; }) {
      // Clears what the value held before, so that anything the tree leaves out ends up at its
      // default.
      if (mode == ReadMode::Replace) Reset(value);
      return Mapping<T>::ReadTree(*static_cast<T*>(value), tree, mode);
    }
    return false;
  }

  void Reset([[maybe_unused]] void* value) const override {
    // A type that cannot be move-assigned keeps its value.
    if constexpr (std::is_move_assignable_v<T>) *static_cast<T*>(value) = T{};
  }
};

template <class T>
const ValueCodec& CodecOf() {
  // One object per type with static storage, so the addresses kept in field tables stay valid.
  static constexpr Codec<T> codec;
  return codec;
}

}  // namespace Halvory::Serialization::Json
