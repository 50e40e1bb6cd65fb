/*
 * Serves configured resources by name and temporary ones by address, from the cheapest source that
 * is recent enough. A named resource is looked up in the config as a Target, then sought in the
 * streaming assets, in the cache, and at last on the server; a temporary one is sought in the
 * cache and then on the server. Loads pass the file on to the loader, which ends the request,
 * while plain downloads stop at the cached file. Named downloads are tracked by cache path so that
 * the same variant is not fetched twice at once. Apart from handling the default variants, the
 * service needs the config node that OnInitialize obtains.
 */
#include "framework/assets/assets_service.h"

#include <set>

#include "engine/data/bundle.h"
#include "engine/time/time.h"
#include "framework/assets/assets_config_node.h"
#include "framework/assets/assets_request_status_code.h"
#include "framework/assets/assets_utility.h"
#include "framework/assets/cache.h"
#include "framework/config/config.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"

namespace Halvory::Assets {
namespace {

using Status = AssetsRequestStatusCode;
using Utility::FileUtility;
using Utility::TargetDirectory;

// The callbacks are attached before any work starts, because a request can end inside the very
// call that creates it, for example when a texture is already cached. The finished callback then
// runs before the caller has received the returned pointer.
template <class Request>
std::shared_ptr<Request> NewRequest(LoadCallbacks<Request> callbacks) {
  auto request = std::make_shared<Request>();
  if (callbacks.finished) request->Finished.AddPermanent(std::move(callbacks.finished));
  if (callbacks.progress) request->ProgressUpdated.AddPermanent(std::move(callbacks.progress));
  return request;
}

/// Reports an outcome that needs no transfer.
void FinishAtOnce(AssetFileDownloadRequest& download, int status, const DownloadCallbacks& callbacks) {
  // Progress is completed before the outcome is reported, the same order that AssetRequest::Finish
  // keeps.
  if (callbacks.progress) callbacks.progress(1);
  download.Finish(status, callbacks);
}

}  // namespace

/// A chosen variant of a configured resource. It is a copy, since a patch may change the node at any time.
struct AssetsService::Target : AssetsResourceVariant {
  std::string Url() const { return AssetsUtility::CombineUri(server, serverRelativePath); }

  /// How log lines add the variant to the resource's name.
  std::string Suffix() const { return identifier.empty() ? "" : Format(" variant \"{0}\"", identifier); }

  // Without a record the path is worked out from the base path alone, so a result does not prove
  // that a file is there.
  std::string DataPath() const { return Cache::FindRecord(basePath).value_or(CachedFile{basePath, {}}).DataPath(); }

  bool IsCached() const { return Cache::IsCachedVersionUpToDate(basePath, requiredVersion); }

  bool IsInStreamingAssets() const {
    // A newer shipped copy is accepted as well: with a required version of 3, shipped versions 3
    // and 4 serve and 2 does not. The disk is asked last, once path and version fit.
    return !streamingAssetsPath.empty() && versionInStreamingAssets >= requiredVersion &&
           FileUtility::FileExists(streamingAssetsPath, TargetDirectory::StreamingAssets);
  }

  // Takes over a file that is cached under a path made from its server path, which spares a new
  // download. It does nothing when that record already belongs to the present base path or is out
  // of date. A failed move is only logged, so callers must ask IsCached afterwards instead of
  // relying on the move.
  void MoveFromFormerLocation() const {
    const std::string formerPath = AssetsUtility::GetFilePathInCache(serverRelativePath);
    const auto former = Cache::FindRecord(formerPath);
    if (!former || former->basePath == basePath || !Cache::IsCachedVersionUpToDate(formerPath, requiredVersion)) return;
    Log::InfoFormat("Moving resource \"{0}\"{1} to the new path...", resource, Suffix());
    try {
      Cache::MoveFile(formerPath, basePath);
    } catch (const IoError& error) {
      Log::Warning(error);
    }
  }

  std::string resource;
  std::string basePath;
  std::string server;
};

std::shared_ptr<AssetRequest> AssetsService::GetCurrentDownloadRequest(const ResourceName& name) const {
  const auto latest = downloads.find(Find(name).basePath);
  const auto request = latest == downloads.end() ? nullptr : latest->second.lock();
  // Entries stay in the map after a download ends, so finding one is not enough: the request must
  // still be alive and still be downloading. One that has gone on to loading is not returned.
  return request && request->State() == AssetRequestState::Downloading ? request : nullptr;
}

void AssetsService::CancelDownload(const ResourceName& name) {
  // Cancelling ends the request at once, so its handlers run before this call returns.
  if (const auto request = GetCurrentDownloadRequest(name)) return request->CancelDownload();
  Log::WarningFormat(name.variant
                         ? "There is no asset download request being active for the resource: {0} with variant {1}."
                         : "There is no asset download request being active for the resource: {0}.",
                     name.resource, name.variant);
}

bool AssetsService::IsResourceUpToDate(const ResourceName& name) const {
  const Target target = Find(name);
  return target.IsInStreamingAssets() || target.IsCached();
}

// This touches the cache only. A recent enough copy in the streaming assets keeps
// IsResourceUpToDate true afterwards.
void AssetsService::DeleteCachedResource(const ResourceName& name) { Cache::DeleteFile(Find(name).basePath, true); }

std::string AssetsService::GetCachedResourcePath(const ResourceName& name) const {
  return Cache::GlobalPath(Find(name).DataPath());
}

void AssetsService::DownloadResource(const ResourceName& name, DownloadCallbacks callbacks) {
  const Target target = Find(name);
  bool isCurrent = IsResourceUpToDate(name);
  if (!isCurrent) {
    // The former location is tried only when neither the streaming assets nor the cache can serve,
    // and the cache is then asked again because the move may have failed.
    target.MoveFromFormerLocation();
    isCurrent = target.IsCached();
  }
  if (isCurrent || IsDownloadingResource(name)) {
    // This download is never started and only carries the outcome to the callbacks. The address is
    // left empty when no server is configured, which is no obstacle here as nothing is fetched.
    const auto download =
        NewDownload(target.server.empty() ? "" : target.Url(), target.DataPath(), target.requiredVersion);
    return FinishAtOnce(*download, isCurrent ? Status::Success : Status::AlreadyDownloading, callbacks);
  }

  // The caller never receives this request. It marks the variant as busy and gives CancelDownload
  // something to act on. The map holds it weakly, so the two callbacks below are what keep it
  // alive during the transfer.
  const auto request = std::make_shared<AssetRequest>();
  BeginDownload(target, request)
      ->StartDownload({
          .progress = callbacks.progress,
          .success =
              [request, then = callbacks.success](const IAssetFileDownloadRequest* download) {
                // The request ends before the caller's callback runs, so GetCurrentDownloadRequest
                // no longer returns it there and the callback may ask for the same resource again.
                request->Succeed();
                if (then) then(download);
              },
          .failure =
              [request, then = callbacks.failure](const IAssetFileDownloadRequest* download) {
                request->Fail(download->StatusCode(), download->Error());
                if (then) then(download);
              },
      });
}

void AssetsService::DownloadTemporaryResource(const std::string& url, uint32_t version, DownloadCallbacks callbacks) {
  if (url.empty()) {
    Log::ErrorFormat("Invalid url `{0}`.", url);
    if (callbacks.progress) callbacks.progress(1);
    // No download exists at this point, so a failure callback must be ready for a null pointer.
    if (callbacks.failure) callbacks.failure(nullptr);
    return;
  }
  bool upToDate = false;
  const auto cached = Cache::GetCachedFilePathForUrl(url, version, upToDate);
  // The cached path is dereferenced only under upToDate, which stands for a path being present.
  if (upToDate) return FinishAtOnce(*NewDownload(url, *cached, version), Status::Success, callbacks);
  Log::InfoFormat("Downloading resource \"{0}\" from remote server...", url);
  // Temporary downloads are not entered in the downloads map, so the lookup and cancelling by name
  // do not reach them.
  NewDownload(url, AssetsUtility::GetTemporaryBasePathForUrl(url), version)->StartDownload(std::move(callbacks));
}

bool AssetsService::IsTemporaryResourceUpToDate(const std::string& url, uint32_t version) const {
  bool upToDate = false;
  // The returned path is ignored, as only the flag matters here.
  Cache::GetCachedFilePathForUrl(url, version, upToDate);
  return upToDate;
}

void AssetsService::DeleteTemporaryResource(const std::string& url) {
  Cache::DeleteFile(AssetsUtility::GetTemporaryCachePathForUrl(url), true);
}

std::optional<std::string> AssetsService::GetCachedTemporaryResourcePath(const std::string& url) const {
  // No version is compared, so the path may lead to a file that IsTemporaryResourceUpToDate would
  // reject.
  const auto file = Cache::FindRecord(AssetsUtility::GetTemporaryBasePathForUrl(url));
  if (!file) return std::nullopt;
  return Cache::GlobalPath(file->DataPath());
}

std::shared_ptr<TextureRequest> AssetsService::LoadTexture(const ResourceName& name,
                                                           LoadCallbacks<TextureRequest> callbacks) {
  const auto request = NewRequest(std::move(callbacks));
  Load(name, request);
  return request;
}

std::shared_ptr<TextureRequest> AssetsService::LoadTemporaryTexture(const std::string& url, uint32_t version,
                                                                    LoadCallbacks<TextureRequest> callbacks) {
  const auto request = NewRequest(std::move(callbacks));
  Load(url, version, request);
  return request;
}

std::shared_ptr<BundleRequest> AssetsService::LoadBundle(const ResourceName& name,
                                                         LoadCallbacks<BundleRequest> callbacks) {
  const auto request = NewRequest(std::move(callbacks));
  const std::string bundleName = Find(name).resourceName;
  // A bundle that is already in memory is shared rather than loaded again, which the loader would
  // report as a failure. No version is checked on this way, and neither cache nor server is asked.
  if (!bundleName.empty()) request->Bundle = engine::Bundle::FindLoaded(bundleName);
  if (request->Bundle) {
    Log::InfoFormat("Loading asset bundle \"{0}\" from memory...", bundleName);
    request->Succeed();
  } else {
    Load(name, request);
  }
  return request;
}

std::shared_ptr<BundleRequest> AssetsService::LoadTemporaryBundle(const std::string& url, uint32_t version,
                                                                  LoadCallbacks<BundleRequest> callbacks) {
  const auto request = NewRequest(std::move(callbacks));
  Load(url, version, request);
  return request;
}

void AssetsService::OnInitialize() {
  // The node has to be set before the clean-up, because both steps read it through Node, which
  // throws without it.
  configNode = Core::Config().GetDeserializedPropertyTree<AssetsConfigNode>();
  try {
    RemoveUndefinedResources();
    RemoveUnusedTemporaryFiles();
  } catch (const IoError& error) {
    // A cache that cannot be tidied is no reason to stop the start-up.
    Log::Warning(error);
  }
}

void AssetsService::OnDeinitialize() {
  defaultVariants.clear();
  // The map is emptied before the loop, since cancelling runs handlers at once and these may call
  // back into the service and change it.
  for (const auto& [path, latest] : std::exchange(downloads, {})) {
    const auto request = latest.lock();
    if (request && request->State() == AssetRequestState::Downloading) request->CancelDownload();
  }
  loader.Abandon();
  // The node goes last, so that handlers run by the cancelling and abandoning above can still look
  // up resources.
  configNode.reset();
}

// Deletes cached resources that the config no longer names. If a resource had variants "hd" and
// "sd" and "sd" is taken out of the config, the file of "sd" goes and that of "hd" stays.
void AssetsService::RemoveUndefinedResources() const {
  std::set<std::string> defined;
  for (const AssetsResource& resource : Node().resources) {
    // GetVariants yields the default form for a resource without variants, so its file is
    // protected as well.
    for (const AssetsResourceVariant& variant : resource.GetVariants()) {
      defined.insert(AssetsUtility::GetVariantCachePath(resource.Identifier(), variant.identifier));
    }
  }
  Cache::DeletePartialFiles(AssetsUtility::ResourcesRelativePath);
  for (const std::string& path : Cache::GetFilesInDirectory(AssetsUtility::ResourcesRelativePath)) {
    const auto file = Cache::FindRecord(path);
    // The comparison uses the base path from the record, because the path of the file itself may
    // differ from it. Files without a record are left alone.
    if (!file || defined.contains(file->basePath)) continue;
    Cache::DeleteFile(path, true);
    Log::InfoFormat("Removed undefined assets resource from the cache: {0}", path);
  }
}

void AssetsService::RemoveUnusedTemporaryFiles() const {
  Cache::DeletePartialFiles(AssetsUtility::TemporaryFilesRelativePath);
  for (const std::string& path : Cache::GetFilesInDirectory(AssetsUtility::TemporaryFilesRelativePath)) {
    const double unusedFor = engine::Time::WallNow() - Cache::GetLastAccessTimeToFile(path);
    // With the default of 7 days the limit is 604800 seconds. A file unused for exactly that long
    // is kept, and one unused for longer is deleted.
    if (unusedFor <= Node().TemporaryResourcesRetentionTimeSpan()) continue;
    Cache::DeleteFile(path, false);
    Log::InfoFormat("Removed unused assets temporary file from the cache: {0}", path);
  }
}

const AssetsConfigNode& AssetsService::Node() const {
  // This turns use before initialization or after shutdown into an exception instead of a null
  // access.
  if (!configNode) throw InvalidOperationError("The asset service is not running.");
  return *configNode;
}

// Resolves a name into all that the other methods need, and throws ArgumentError for an unknown
// resource, an unknown variant, or when no default variant fits. A name without a variant goes by
// the default variants, so its result can change when one is added.
AssetsService::Target AssetsService::Find(const ResourceName& name) const {
  const AssetsResource& resource = Node().FindResource(name.resource);
  const auto& variant = name.variant ? resource.GetVariant(*name.variant) : resource.GetVariant(defaultVariants);
  const std::string basePath = AssetsUtility::GetVariantCachePath(name.resource, variant.identifier);
  // The path is built from configured names, so it is checked here, before a caller can read, move
  // or delete anything under it.
  if (!Cache::IsCachePath(basePath))
    throw ArgumentError(Format("Resource \"{0}\" leads outside the cache.", name.resource));
  // A variant's own server replaces the common one only when its address is filled in.
  const auto& server = variant.customServerConfig.url.empty() ? Node().serverConfig : variant.customServerConfig;
  return {variant, name.resource, basePath, server.url};
}

std::shared_ptr<AssetFileDownloadRequest> AssetsService::NewDownload(std::string url, std::string path,
                                                                     uint32_t version) const {
  return std::make_shared<AssetFileDownloadRequest>(std::move(url), std::move(path), version, Node().timeout);
}

// The download is returned unstarted, and the request holds it only weakly, so the caller must
// start it while holding the returned pointer. Registering comes before starting, so that a
// callback raised during the start already finds the request. An earlier entry for the path is
// overwritten, which is why callers first check that no download is running.
std::shared_ptr<AssetFileDownloadRequest> AssetsService::BeginDownload(const Target& target,
                                                                       const std::shared_ptr<AssetRequest>& request) {
  const auto download = NewDownload(target.Url(), target.basePath, target.requiredVersion);
  Log::InfoFormat("Downloading resource \"{0}\"{1} from remote server...", target.resource, target.Suffix());
  downloads[target.basePath] = request;
  request->BeginDownload(download);
  return download;
}

template <class Request>
void AssetsService::Load(const ResourceName& name, const std::shared_ptr<Request>& request) {
  const Target target = Find(name);
  if (target.IsInStreamingAssets()) {
    // A higher version still loads and only earns a warning.
    if (target.versionInStreamingAssets > target.requiredVersion) {
      Log::WarningFormat(
          "Resource \"{0}\"{1} version in streaming assets is higher than required. It can cause unexpected error in "
          "future updates.",
          target.resource, target.Suffix());
    }
    Log::InfoFormat("Loading resource \"{0}\"{1} from streaming assets...", target.resource, target.Suffix());
    const std::string url =
        FileUtility::GetGlobalPathToFile(target.streamingAssetsPath, TargetDirectory::StreamingAssets);
    return loader.Load(request, FileUtility::GetPathOnDisk(url));
  }

  // This must come before the cache check, which looks only at the present path.
  target.MoveFromFormerLocation();
  if (target.IsCached()) {
    Log::InfoFormat("Loading resource \"{0}\"{1} from local cache...", target.resource, target.Suffix());
    loader.Load(request, Cache::GlobalPath(target.DataPath()));
  } else if (IsDownloadingResource(name)) {
    // Only this new request fails. The transfer under way goes on and keeps its entry in the map.
    request->Fail(Status::AlreadyDownloading,
                  "Another request is already downloading the resource variant. Check if any request is downloading "
                  "the variant before starting the download. ");
  } else {
    BeginDownload(target, request)->StartDownload(LoadWhenDownloaded(request));
  }
}

template <class Request>
void AssetsService::Load(const std::string& url, uint32_t version, const std::shared_ptr<Request>& request) {
  bool upToDate = false;
  const auto cached = Cache::GetCachedFilePathForUrl(url, version, upToDate);
  if (upToDate) {
    Log::InfoFormat("Will load resource '{0}' from local cache under path '{1}'.", url, cached);
    return loader.Load(request, Cache::GlobalPath(*cached));
  }
  Log::InfoFormat("Will download resource '{0}' from remote server.", url);
  const auto download = NewDownload(url, AssetsUtility::GetTemporaryBasePathForUrl(url), version);
  // Linking the download to the request lets its holder cancel it, though the service does not
  // track it by name.
  request->BeginDownload(download);
  download->StartDownload(LoadWhenDownloaded(request));
}

// Connects a download to the request that wants its file. The callbacks share ownership of the
// request, so it lives on even if the caller drops it. A finished transfer does not end the
// request but hands it to the loader, and a bundle then reports its loading progress on the same
// request, so the value can fall back after the download.
template <class Request>
DownloadCallbacks AssetsService::LoadWhenDownloaded(const std::shared_ptr<Request>& request) {
  return {
      .progress = [request](float progress) { request->SetProgress(progress); },
      .success =
          [request, loader = engine::Ref<AssetLoader>(loader)](const IAssetFileDownloadRequest* download) {
            // The transfer may end after the service is gone, so the loader is reached through a
            // reference that can be tested. The request is failed in that case, so that its
            // handlers still hear of an end.
            if (loader) return loader->Load(request, download->DestinationPath());
            request->Fail(Status::ResourceLoadFailed, "The asset service has stopped.");
          },
      .failure =
          [request](const IAssetFileDownloadRequest* download) {
            request->Fail(download->StatusCode(), download->Error());
          },
  };
}

}  // namespace Halvory::Assets
