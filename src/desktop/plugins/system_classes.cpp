/*
 * Gives the game the activity, the Java value classes and the device utilities, as plugin objects
 * whose answers are fixed or simply derived. Java containers become the bridge's own tables and
 * lists, so other plugins can read what the game puts into them.
 */
#include <unicode/locid.h>

#include "desktop/plugins/collections.h"
#include "desktop/plugins/stand_ins.h"
#include "engine/platform/device.h"

namespace desktop {
namespace {

using engine::NativeValue;
using Arguments = PluginObject::Arguments;

constexpr float DotsPerInch = 96;

void AddActivity(PluginObject& activity) {
  const auto metrics = std::make_shared<PluginObject>("DisplayMetrics");
  metrics->SetField("xdpi", DotsPerInch).SetField("ydpi", DotsPerInch);
  // No other application is installed, and no notification ever launches this one.
  const auto packages = std::make_shared<PluginObject>("PackageManager");
  packages->Ignores({"getLaunchIntentForPackage"});
  activity.Gives("getDisplayMetrics", metrics).Gives("getPackageManager", packages).Ignores({"getIntentExtras"});
}

void AddValueClasses(DesktopBridge& bridge) {
  for (const char* table : {"android.os.Bundle", "java.util.HashMap"}) {
    // Each construction makes a new table, so two bundles never share their entries.
    bridge.Class(table).On(engine::Native::Constructor, [] { return std::make_shared<NativeTable>(); });
  }
  for (const std::string box : {"String", "Boolean", "Integer", "Long", "Float", "Double"}) {
    // A box is nothing but its argument: constructing an Integer from 5 gives the value 5 itself.
    bridge.Class("java.lang." + box).On(engine::Native::Constructor, [](Arguments arguments) {
      return arguments.at(0);
    });
  }
  // As in Java, newInstance takes the element type first and the length second. The type is not
  // used here: a length of 3 gives a list of three empty values.
  bridge.Class("java.lang.reflect.Array")
      .On("newInstance",
          [](Arguments arguments) { return MakeNativeList(std::vector<NativeValue>(arguments.at(1).AsInt())); })
      .On("get", [](Arguments arguments) { return arguments.at(0).Call("get", {arguments.at(1)}); });
}

// ICU derives the code from the locale's country: "de_DE" gives "DEU", and a locale without a
// country, such as "de", gives an empty string.
std::string ThreeLetterCountry() { return icu::Locale(engine::Device::Current().locale.c_str()).getISO3Country(); }

}  // namespace

void AddSystemClasses(DesktopBridge& bridge) {
  AddActivity(bridge.Activity());
  AddValueClasses(bridge);
  bridge.SoleInstance("com.ulvo.pelgoandroidnative.Utils", "instance")
      .Gives("IsHmsOnly", false)
      .Gives("GetAndroidSystemProperty", "")
      .On("getISOCountry", ThreeLetterCountry);
}

}  // namespace desktop
