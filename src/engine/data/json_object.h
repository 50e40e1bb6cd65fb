#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A JSON object from an outside party, read one level deep. Members that are not replaced are written back as they
/// came.
class JsonObject {
 public:
  struct Member {
    std::string name;
    std::string text;  ///< a string's content; any other value as JSON
    bool isString = true;
  };

  /// None when the text is anything but one well-formed object.
  static std::optional<JsonObject> Parse(std::string_view json);
  /// None when the text is anything but an array of objects.
  static std::optional<std::vector<JsonObject>> ParseList(std::string_view json);
  static std::string WriteList(const std::vector<JsonObject>& objects);

  const std::vector<Member>& Members() const { return members; }
  /// None when the member is absent or null.
  std::optional<std::string> Text(std::string_view name) const;
  /// None when the member is absent or no number.
  std::optional<double> Number(std::string_view name) const;
  /// None when the member is absent or no object.
  std::optional<JsonObject> Object(std::string_view name) const;

  /// Each adds the member or replaces its value.
  JsonObject& Set(std::string_view name, std::string text);
  JsonObject& SetNumber(std::string_view name, double number);

  std::string ToString() const;

 private:
  friend struct JsonObjectReader;

  const Member* Find(std::string_view name) const;
  JsonObject& Put(Member member);

  std::vector<Member> members;
};

}  // namespace engine
