#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/json/json.h"

namespace Halvory::Web {

/// What a request carries, in its address or in its body.
class IWebRequestPayload {
 public:
  virtual ~IWebRequestPayload() = default;
  virtual const std::string& Payload() const = 0;
  virtual std::string ContentType() const = 0;
  virtual std::string DefaultMethod() const = 0;
  virtual bool AttachToUri() const = 0;
  /// The body, when there is one.
  virtual std::optional<std::string> BinaryData() const = 0;
};

/// Parameters in the address of a GET.
class UrlEncodedPayload : public IWebRequestPayload {
 public:
  /// "?a=1&b=2". The values are percent-encoded; the keys go as they are.
  static std::shared_ptr<UrlEncodedPayload> CreateFromDictionary(
      const std::vector<std::pair<std::string, std::string>>& parameters);

  const std::string& Payload() const override { return query; }
  std::string ContentType() const override { return "application/x-www-form-urlencoded"; }
  std::string DefaultMethod() const override { return "GET"; }
  bool AttachToUri() const override { return true; }
  std::optional<std::string> BinaryData() const override { return std::nullopt; }

 private:
  std::string query;
};

/// JSON in the body of a POST.
class JsonPayload : public IWebRequestPayload {
 public:
  explicit JsonPayload(std::string json) : json(std::move(json)) {}

  template <class T>
  static std::shared_ptr<JsonPayload> CreatePostFromObject(const T& object) {
    return std::make_shared<JsonPayload>(Json::SerializeToString(object));
  }

  const std::string& Payload() const override { return json; }
  std::string ContentType() const override { return "application/json"; }
  std::string DefaultMethod() const override { return "POST"; }
  bool AttachToUri() const override { return false; }
  std::optional<std::string> BinaryData() const override { return json; }

 private:
  std::string json;
};

/// An object as the body of a request that is made directly with the engine's HTTP client.
struct JsonHttpContent {
  enum class Encoding { Utf8, Utf16 };

  template <class T>
  explicit JsonHttpContent(const T& object, Encoding encoding = Encoding::Utf8)
      : bytes(Encode(Json::SerializeToString(object), encoding)) {}

  static constexpr const char* MediaType = "application/json";
  std::string bytes;

 private:
  static std::string Encode(std::string json, Encoding encoding);
};

}  // namespace Halvory::Web
