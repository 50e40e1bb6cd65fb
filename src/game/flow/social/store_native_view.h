#pragma once

#include <string>

namespace game {

/// A store page inside the game. This platform has none, so both calls have no effect.
class StoreNativeView {
 public:
  static void ShowAppInStore(const std::string& appId) { _ShowAppInStore(appId, false); }

 private:
  static void _ShowAppInStore(const std::string& /*appid*/, bool /*landscape*/) {}
};

}  // namespace game
