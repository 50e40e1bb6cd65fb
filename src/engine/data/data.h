#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

namespace engine {

/// Says which file and which field of it is wrong.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A read-only value of a JSON document, such as a level file. Whatever is missing or of the wrong kind is a DataError.
///
///     const Data level = Data::Load("levels/01_meadow.json");
///     const float gravity = level.Get("gravity", -9.81f);
///     for (const Data& prop : level.List("props")) Place(prop["kind"].As<std::string>(), prop["at"].As<Vec2>());
class Data {
 public:
  static Data Load(std::string_view resourceName);
  /// The source's name is used in the errors.
  static Data Parse(std::string_view json, std::string sourceName);

  bool IsObject() const;
  bool IsList() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsBool() const;

  bool Has(std::string_view key) const;
  Data operator[](std::string_view key) const;
  /// An object's keys, sorted.
  std::vector<std::string> Keys() const;
  /// A list's elements.
  std::vector<Data> Items() const;
  /// The elements of the list under that key; none when the key is absent.
  std::vector<Data> List(std::string_view key) const { return Has(key) ? (*this)[key].Items() : std::vector<Data>(); }

  /// bool, int, int64_t, float, double, std::string, Vec2 and Vec3 (lists of numbers), or Color ("#RRGGBB[AA]").
  template <class T>
  T As() const;
  template <class T>
  std::vector<T> AsList() const {
    std::vector<T> values;
    for (const Data& item : Items()) values.push_back(item.As<T>());
    return values;
  }
  /// The value under the key, or the fallback when the key is absent.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    return Has(key) ? (*this)[key].template As<T>() : fallback;
  }
  std::string Get(std::string_view key, const char* fallback) const { return Get(key, std::string(fallback)); }

  /// This value as compact JSON.
  std::string ToJson() const;
  /// Throws a DataError that names this value's file and field.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;
  Data(std::shared_ptr<const Document> document, const void* node) : document(std::move(document)), node(node) {}

  std::shared_ptr<const Document> document;
  const void* node;
};

// clang-format off
template <> bool Data::As() const;
template <> int Data::As() const;
template <> int64_t Data::As() const;
template <> float Data::As() const;
template <> double Data::As() const;
template <> std::string Data::As() const;
template <> Vec2 Data::As() const;
template <> Vec3 Data::As() const;
template <> Color Data::As() const;
// clang-format on

}  // namespace engine
