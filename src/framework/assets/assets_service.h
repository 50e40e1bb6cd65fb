/*
 * Declares the service that finds, downloads, caches and loads assets, either named in the config
 * or given by address. The public calls resolve a name to a Target or take an address, and the
 * private Load templates choose the source. The config node lives from OnInitialize to
 * OnDeinitialize, and calls that need it throw outside that span.
 */
#pragma once

#include <map>

#include "framework/assets/asset_loader.h"
#include "framework/assets/i_assets_service.h"
#include "framework/core/core_service.h"

namespace Halvory::Assets {

// A forward declaration is enough here, since the header only uses the node by reference and
// through a shared pointer.
class AssetsConfigNode;

class AssetsService : public CoreService, public IAssetsService {
 public:
  // Repeated names are kept and do not change which variant is chosen. Shutdown clears the list,
  // so the variants must be added again after a restart.
  void AddDefaultVariant(std::string variant) override { defaultVariants.push_back(std::move(variant)); }
  const std::vector<std::string>& GetDefaultVariants() const override { return defaultVariants; }

  std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(const ResourceName& name) const override;
  void CancelDownload(const ResourceName& name) override;
  bool IsResourceUpToDate(const ResourceName& name) const override;
  void DeleteCachedResource(const ResourceName& name) override;
  std::string GetCachedResourcePath(const ResourceName& name) const override;
  void DownloadResource(const ResourceName& name, DownloadCallbacks callbacks) override;

  void DownloadTemporaryResource(const std::string& url, uint32_t version, DownloadCallbacks callbacks) override;
  bool IsTemporaryResourceUpToDate(const std::string& url, uint32_t version) const override;
  void DeleteTemporaryResource(const std::string& url) override;
  std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) const override;

  std::shared_ptr<TextureRequest> LoadTexture(const ResourceName& name,
                                              LoadCallbacks<TextureRequest> callbacks) override;
  std::shared_ptr<TextureRequest> LoadTemporaryTexture(const std::string& url, uint32_t version,
                                                       LoadCallbacks<TextureRequest> callbacks) override;
  std::shared_ptr<BundleRequest> LoadBundle(const ResourceName& name, LoadCallbacks<BundleRequest> callbacks) override;
  std::shared_ptr<BundleRequest> LoadTemporaryBundle(const std::string& url, uint32_t version,
                                                     LoadCallbacks<BundleRequest> callbacks) override;

 private:
  // Defined in the source file, where every method that uses it by value is defined as well.
  struct Target;

  void OnInitialize() override;
  void OnDeinitialize() override;
  void RemoveUndefinedResources() const;
  void RemoveUnusedTemporaryFiles() const;

  // The reference is good only while the service runs, so it should not be stored.
  const AssetsConfigNode& Node() const;
  Target Find(const ResourceName& name) const;
  std::shared_ptr<AssetFileDownloadRequest> NewDownload(std::string url, std::string path, uint32_t version) const;
  /// Marks the variant as busy with the request.
  std::shared_ptr<AssetFileDownloadRequest> BeginDownload(const Target& target,
                                                          const std::shared_ptr<AssetRequest>& request);

  // The bodies of these templates are in the source file, which works because only methods defined
  // there call them.
  template <class Request>
  void Load(const ResourceName& name, const std::shared_ptr<Request>& request);
  template <class Request>
  void Load(const std::string& url, uint32_t version, const std::shared_ptr<Request>& request);
  template <class Request>
  DownloadCallbacks LoadWhenDownloaded(const std::shared_ptr<Request>& request);

  // Null whenever the service is not running. Methods read it through Node, which checks for that.
  std::shared_ptr<AssetsConfigNode> configNode;
  std::vector<std::string> defaultVariants;
  /// The latest request that downloaded each variant, by the variant's cache path.
  std::map<std::string, std::weak_ptr<AssetRequest>> downloads;
  // Download callbacks refer to this member by a tracked reference, because they can outlive the
  // service.
  AssetLoader loader;
};

}  // namespace Halvory::Assets
