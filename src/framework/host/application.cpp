/*
 * Copies the platform's paths into static fields in one pass; the cache path is built from the
 * persistent path, which therefore has to be set first.
 */
#include "framework/host/application.h"

#include "engine/data/resources.h"
#include "engine/platform/device.h"
#include "framework/utility/file_utility.h"

namespace Halvory::Host {

void Application::CacheRuntimeValues(bool batchMode) {
  using Utility::FileUtility;
  IsBatchMode = batchMode;
  DataPath = engine::Resources::Path("");
  // One trailing slash is dropped, so "res/" is kept as "res".
  if (DataPath.ends_with('/')) DataPath.pop_back();
  PersistentDataPath = engine::Device::Current().dataPath;
  TemporaryCachePath = FileUtility::CombinePath({PersistentDataPath, "cache"});
  StreamingAssetsPath = FileUtility::GetGlobalPathToFile("", Utility::TargetDirectory::StreamingAssets);
}

}  // namespace Halvory::Host
