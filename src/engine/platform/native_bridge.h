#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class NativeObject;
class NativeValue;
using NativeArguments = std::vector<NativeValue>;

/// A class, method or field that the device lacks, or a value of another type than the caller expects.
class NativeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What crosses the bridge: nothing, a plain value, or a handle that keeps a native class or object alive.
class NativeValue {
 public:
  using Storage =
      std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, std::shared_ptr<NativeObject>>;

  NativeValue() = default;
  NativeValue(bool value) : storage(value) {}
  NativeValue(int32_t value) : storage(value) {}
  NativeValue(int64_t value) : storage(value) {}
  NativeValue(float value) : storage(value) {}
  NativeValue(double value) : storage(value) {}
  NativeValue(std::string value) : storage(std::move(value)) {}
  NativeValue(const char* value) : storage(std::string(value)) {}
  template <class T>
  NativeValue(std::shared_ptr<T> object) {
    if (object) storage = std::shared_ptr<NativeObject>(std::move(object));
  }

  bool IsNone() const { return storage.index() == 0; }
  const Storage& Held() const { return storage; }

  /// These throw NativeError on a value of another type.
  bool AsBool() const;
  int32_t AsInt() const;
  float AsFloat() const;
  const std::string& AsText() const;
  NativeObject& AsObject() const;

  /// Any value as text: "" for none, an object's answer to "toString".
  std::string ToText() const;

  /// Calls a method of the held object, or a static method of the held class.
  NativeValue Call(std::string_view method, const NativeArguments& arguments = {}) const;
  NativeValue Field(std::string_view name) const;

 private:
  Storage storage;
};

/// A class or an object on the device's side. Unknown methods and fields throw NativeError.
class NativeObject {
 public:
  virtual ~NativeObject() = default;
  virtual NativeValue Call(std::string_view method, const NativeArguments& arguments) = 0;
  virtual NativeValue Field(std::string_view name) = 0;
};

/// The way to the device's classes and plugins, main thread only. Plugins answer through engine::Messages.
class NativeBridge {
 public:
  virtual ~NativeBridge() = default;
  /// The handle for a class's static members; throws NativeError when the device has no such class.
  virtual NativeValue FindClass(std::string_view className) = 0;
  /// The screen-level object that the application runs in.
  virtual NativeValue CurrentActivity() = 0;
};

/// Shorthands over the installed bridge. Without one they throw NativeError, as for a missing class.
namespace Native {

/// The static method by which a class makes an object of itself.
inline constexpr const char* Constructor = "<init>";

NativeValue Class(std::string_view className);
NativeValue New(std::string_view className, const NativeArguments& arguments = {});
NativeValue CurrentActivity();

}  // namespace Native
}  // namespace engine
