/*
 * Answers questions about the device through the utility plugin and the application id, and builds
 * Java containers from named values. Both converters rely on PlainTypeOf, which maps the type a
 * value holds to the Java names for it. An entry of another type is skipped without notice, and
 * the rest are still copied.
 */
#include "publishing/sdk/android/android_utils.h"

#include <optional>

#include "engine/platform/device.h"
#include "engine/text/utf8.h"
#include "publishing/sdk/qfsdk.h"

namespace Tarvel::Quickfire {
namespace {

namespace Native = engine::Native;
using engine::NativeValue;

/// How the device's side takes one type of plain value.
struct PlainType {
  // A Bundle has a separate put method for each type, while a HashMap takes only objects and so
  // needs the boxing class.
  const char* bundleMethod;
  const char* boxClass;
};

// The held type decides, not the size of the number: 5 held as int32_t goes through "putInt", but
// as int64_t through "putLong".
std::optional<PlainType> PlainTypeOf(const NativeValue& value) {
  const NativeValue::Storage& held = value.Held();
  if (std::holds_alternative<std::string>(held)) return PlainType{"putString", "java.lang.String"};
  if (std::holds_alternative<bool>(held)) return PlainType{"putBoolean", "java.lang.Boolean"};
  if (std::holds_alternative<int32_t>(held)) return PlainType{"putInt", "java.lang.Integer"};
  if (std::holds_alternative<int64_t>(held)) return PlainType{"putLong", "java.lang.Long"};
  if (std::holds_alternative<float>(held)) return PlainType{"putFloat", "java.lang.Float"};
  if (std::holds_alternative<double>(held)) return PlainType{"putDouble", "java.lang.Double"};
  return std::nullopt;
}

}  // namespace

bool AndroidUtils::IsHmsOnly() {
  // Reading the local value may start the SDK, which asks again from inside this call.
  static std::optional<bool> hmsOnly;
  // The optional stays empty until both answers are in, so a nested call simply works the answer
  // out itself. A static initialized directly with the result would be entered again during its
  // own initialization, which is undefined behavior.
  if (!hmsOnly) {
    const bool byDevice = UtilityPlugin().Call("IsHmsOnly").AsBool();
    const bool forced = engine::utf8::EqualsIgnoringCase(QFSDK::GetLocalParameter("FORCE_HMS"), "true");
    hmsOnly = byDevice || forced;
  }
  return *hmsOnly;
}

AndroidUtils::Storefront AndroidUtils::GetCurrentStorefront() {
  // The suffix of the application id decides, whatever IsHmsOnly says; an id without it means
  // Google Play.
  return engine::Device::Current().applicationId.ends_with(".huawei") ? Storefront::HuaweiAppGallery
                                                                      : Storefront::GooglePlayStore;
}

std::string AndroidUtils::GetProp(const std::string& key) {
  return UtilityPlugin().Call("GetAndroidSystemProperty", {key}).ToText();
}

NativeValue AndroidUtils::CreateAndroidBundleFromDictionary(const Parameters& table) {
  const NativeValue bundle = Native::New("android.os.Bundle");
  for (const auto& [key, value] : table) {
    if (const auto type = PlainTypeOf(value)) bundle.Call(type->bundleMethod, {key, value});
  }
  return bundle;
}

NativeValue AndroidUtils::CreateJavaMapFromDictionary(const Parameters& table) {
  const NativeValue map = Native::New("java.util.HashMap");
  for (const auto& [key, value] : table) {
    if (const auto type = PlainTypeOf(value)) {
      map.Call("put", {Native::New("java.lang.String", {key}), Native::New(type->boxClass, {value})});
    }
  }
  return map;
}

NativeValue AndroidUtils::UtilityPlugin() {
  return Native::Class("com.ulvo.pelgoandroidnative.Utils").Call("instance");
}

}  // namespace Tarvel::Quickfire
