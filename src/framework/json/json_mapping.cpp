/*
 * Holds the part of reading and writing that needs no knowledge of the C++ type. Writing appends
 * to one string and works out commas from its last character. Reading walks the tree's members,
 * looks up the field for each and hands its address to the codec, which may come back here for
 * nested values.
 */
#include "framework/json/json_mapping.h"

#include "framework/json/json_parser.h"
#include "framework/json/json_utility.h"
#include "framework/logging/log.h"
#include "framework/utility/reflection_utility.h"

namespace Halvory::Serialization::Json {

void JsonSerializer::Serialize(const FieldTable& fields, const std::type_info* instanceType, std::string& json) {
  json += '{';
  if (instanceType) {
    BeginMember(EncodedTypeKey, json);
    json += JsonUtility::Quote(ClassName(*instanceType));
  }
  for (const FieldTable::Field& field : fields.Fields()) {
    BeginMember(field.Alias.empty() ? field.name : field.Alias, json);
    field.codec->Write(field.value, field.asString, json);
  }
  json += '}';
}

void JsonSerializer::BeginElement(std::string& json) {
  // Expects text that is not empty. A string value that ends in a bracket is still closed by its
  // quote, so only a real opening suppresses the comma.
  if (json.back() != '{' && json.back() != '[') json += ',';
}

void JsonSerializer::BeginMember(std::string_view key, std::string& json) {
  BeginElement(json);
  json += JsonUtility::Quote(key) + ':';
}

void JsonDeserializer::ReadMember(const PropertyTree::Member& member, void* value, const ValueCodec& codec,
                                  std::string_view name, ReadMode mode) {
  if (member.tree) {
    if (codec.ReadTree(value, member.tree, mode)) return;
    ReportMismatch(name, JsonParser::GetJsonFromPropertyTree(*member.tree));
  } else if (const std::string& text = member.property->Value(); text != PropertyTree::NullText) {
    if (codec.ReadText(value, text)) return;
    ReportMismatch(name, text);
  }
  // Reached by a null and by a value that did not fit. Even in an update the old value is lost
  // then.
  codec.Reset(value);
}

void JsonDeserializer::ReadFields(const PropertyTree& tree, const FieldTable& fields, const std::type_info& owner,
                                  ReadMode mode) {
  for (const PropertyTree::Member& member : tree.Members()) {
    // Goes by the tree's order, so when both a field's name and its alias occur, the later one
    // wins.
    if (const FieldTable::Field* field = fields.GetFieldForKey(member.key)) {
      ReadMember(member, field->value, *field->codec, field->name, mode);
    } else if (mode == ReadMode::Update && member.key != EncodedTypeKey) {
      Log::WarningFormat("Could not find field `{0}` for object of type <{1}>", member.key, ClassName(owner));
    }
  }
}

const Type* JsonDeserializer::InstanceType(const PropertyTree& tree, TypeId requested) {
  const auto* name = tree.GetProperty(EncodedTypeKey);
  if (!name || name->Value().empty()) return nullptr;
  const Type* type = nullptr;
  try {
    type = Utility::ReflectionUtility::GetTypeIncludingFormerNames(name->Value());
  } catch (const ArgumentError&) {
    // A malformed name is one more name that does not fit.
  }
  // The object will be handled as the requested type, so an unrelated class must not get through.
  if (type && type->Is(requested)) return type;
  ReportMismatch(EncodedTypeKey, name->Value());
  return nullptr;
}

void JsonDeserializer::DeserializeFromContainer() {
  throw NotSupportedError("This operation is no longer supported, due to Container being removed");
}

void JsonDeserializer::ReportMismatch(std::string_view name, std::string_view text) {
  Log::ErrorFormat("Can't parse and match type for field: {0} with value '{1}'", name, text);
}

void JsonDeserializer::ReportArrayTooShort() {
  Log::Error("Dynamic expansion of arrays is not supported through reflection. Array will not be updated!");
}

}  // namespace Halvory::Serialization::Json
