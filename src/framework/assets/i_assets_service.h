#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/assets/asset_request.h"

namespace Halvory::Assets {

/// A configured resource and one of its variants. Without a variant, the default variants decide.
struct ResourceName {
  std::string resource;
  std::optional<std::string> variant = std::nullopt;
};

/// Listeners that are attached to a request before its work starts. Each may be empty.
template <class Request>
struct LoadCallbacks {
  std::function<void(Request&)> finished = {};
  std::function<void(Request&)> progress = {};
};

/// Downloads, caches and loads the configured resources, and "temporary" ones known only by address and version.
/// An unknown resource or variant throws `ArgumentError`; what goes wrong later ends the request. Main thread only.
class IAssetsService {
 public:
  virtual ~IAssetsService() = default;

  virtual void AddDefaultVariant(std::string variant) = 0;
  virtual const std::vector<std::string>& GetDefaultVariants() const = 0;

  bool IsDownloadingResource(const ResourceName& name) const { return GetCurrentDownloadRequest(name) != nullptr; }
  virtual std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(const ResourceName& name) const = 0;
  virtual void CancelDownload(const ResourceName& name) = 0;
  virtual bool IsResourceUpToDate(const ResourceName& name) const = 0;
  virtual void DeleteCachedResource(const ResourceName& name) = 0;
  /// An absolute path, whether or not the file is there.
  virtual std::string GetCachedResourcePath(const ResourceName& name) const = 0;

  /// For a copy that is current, these two report success inside the call.
  virtual void DownloadResource(const ResourceName& name, DownloadCallbacks callbacks = {}) = 0;
  virtual void DownloadTemporaryResource(const std::string& url, uint32_t version, DownloadCallbacks callbacks) = 0;

  virtual bool IsTemporaryResourceUpToDate(const std::string& url, uint32_t version) const = 0;
  virtual void DeleteTemporaryResource(const std::string& url) = 0;
  virtual std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) const = 0;

  virtual std::shared_ptr<TextureRequest> LoadTexture(const ResourceName& name,
                                                      LoadCallbacks<TextureRequest> callbacks = {}) = 0;
  virtual std::shared_ptr<TextureRequest> LoadTemporaryTexture(const std::string& url, uint32_t version,
                                                               LoadCallbacks<TextureRequest> callbacks = {}) = 0;
  virtual std::shared_ptr<BundleRequest> LoadBundle(const ResourceName& name,
                                                    LoadCallbacks<BundleRequest> callbacks = {}) = 0;
  virtual std::shared_ptr<BundleRequest> LoadTemporaryBundle(const std::string& url, uint32_t version,
                                                             LoadCallbacks<BundleRequest> callbacks = {}) = 0;

  bool IsBundleUpToDate(const ResourceName& name) const { return IsResourceUpToDate(name); }
  void DeleteCachedBundle(const ResourceName& name) { DeleteCachedResource(name); }
  void DownloadBundle(const ResourceName& name, DownloadCallbacks callbacks = {}) {
    DownloadResource(name, std::move(callbacks));
  }
};

}  // namespace Halvory::Assets
