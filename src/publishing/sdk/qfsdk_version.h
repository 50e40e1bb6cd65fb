/*
 * Gives the SDK's version text as a compile-time constant.
 */
#pragma once

namespace Tarvel::Quickfire {

struct QFSDKVersion {
  static constexpr const char* Version = "1.20.1";
};

}  // namespace Tarvel::Quickfire
