#include "engine/data/version.h"

#include "engine/data/data.h"
#include "engine/support/console.h"

namespace engine {

const Version& Version::Current() {
  static const Version version = []() -> Version {
    try {
      const Data record = Data::Load("VersionInfo/VersionInfoConfig.json");
      return {record["version"].As<std::string>(), record["build"].As<int>()};
    } catch (const DataError& error) {
      Console::Error(error.what());
      return {};
    }
  }();
  return version;
}

}  // namespace engine
