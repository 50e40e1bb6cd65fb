#pragma once

#include <string>

#include "engine/platform/native_bridge.h"

namespace Tarvel::Partners {

/// The Tenjin attribution kit's object for one key.
class Tenjin {
 public:
  explicit Tenjin(const std::string& apiKey)
      : kit(engine::Native::Class("com.tarvel.partners.Tenjin").Call("forKey", {apiKey})) {}

  void Connect() const { kit.Call("connect"); }
  void OptIn() const { kit.Call("optIn"); }
  void OptOut() const { kit.Call("optOut"); }

 private:
  engine::NativeValue kit;
};

}  // namespace Tarvel::Partners
