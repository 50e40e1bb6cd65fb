/*
 * Loads the version record once, at first use; on a DataError it logs the message and keeps the
 * defaults, with found false.
 */
#include "engine/data/version.h"

#include "engine/data/data.h"
#include "engine/support/console.h"

namespace engine {

const Version& Version::Current() {
  static const Version version = []() -> Version {
    try {
      const Data record = Data::Load("VersionInfo/VersionInfoConfig.json");
      return {record["versionString"].As<std::string>(), record["bundleVersionCode"].As<std::string>(), true};
    } catch (const DataError& error) {
      Console::Error(error.what());
      return {};
    }
  }();
  return version;
}

}  // namespace engine
