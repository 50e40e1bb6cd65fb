/*
 * Reads typed values out of NativeValue and forwards calls to the host's bridge. Every typed
 * getter goes through Expect, and Call and Field go through AsObject, so a wrong type surfaces as
 * NativeError. The Native functions all start at Bridge.
 */
#include "engine/platform/native_bridge.h"

#include <charconv>

#include "engine/platform/platform.h"

namespace engine {
namespace {

template <class T>
const T& Expect(const NativeValue& value, const char* kind) {
  // The type must match exactly, with no conversion: an int64_t of 5 fails AsInt. The reference
  // points into the value and lasts no longer than it.
  if (const T* held = std::get_if<T>(&value.Held())) return *held;
  throw NativeError(std::string("The native value is not ") + kind);
}

NativeBridge& Bridge() {
  if (NativeBridge* bridge = Platform::Find<NativeBridge>()) return *bridge;
  // Platform::Get would throw a logic_error; callers expect NativeError.
  throw NativeError("The host has no native bridge");
}

struct TextWriter {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(bool value) const { return value ? "true" : "false"; }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(const std::shared_ptr<NativeObject>& object) const {
    // AsText throws if the object answers with anything but a text.
    return object->Call("toString", {}).AsText();
  }
  std::string operator()(auto number) const {
    // Room enough for the longest int64_t (20 characters) and the shortest exact form of a double
    // (24).
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), number).ptr};
  }
};

}  // namespace

bool NativeValue::AsBool() const { return Expect<bool>(*this, "a bool"); }
int32_t NativeValue::AsInt() const { return Expect<int32_t>(*this, "an integer"); }
float NativeValue::AsFloat() const { return Expect<float>(*this, "a float"); }
const std::string& NativeValue::AsText() const { return Expect<std::string>(*this, "a text"); }
// The constructor stores a null handle as none, so that case throws here.
NativeObject& NativeValue::AsObject() const { return *Expect<std::shared_ptr<NativeObject>>(*this, "an object"); }

std::string NativeValue::ToText() const { return std::visit(TextWriter{}, storage); }

NativeValue NativeValue::Call(std::string_view method, const NativeArguments& arguments) const {
  return AsObject().Call(method, arguments);
}

NativeValue NativeValue::Field(std::string_view name) const { return AsObject().Field(name); }

NativeValue Native::Class(std::string_view className) { return Bridge().FindClass(className); }

NativeValue Native::New(std::string_view className, const NativeArguments& arguments) {
  return Class(className).Call(Constructor, arguments);
}

NativeValue Native::CurrentActivity() { return Bridge().CurrentActivity(); }

}  // namespace engine
