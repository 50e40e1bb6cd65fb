/*
 * Drives the assets service against a local test server and a temporary data folder, and checks
 * both what callers get and which files remain. The fixture configures three resources, serves or
 * plants their bytes, and restarts the core to force the service to rely on what is on disk.
 * Callbacks and loads move on only while the main thread runs frames, so tests settle their
 * requests before looking at results. Several tests fail, damage or cancel a download to show that
 * the earlier copy survives.
 */
#include <zip.h>

#include <filesystem>

#include "engine/data/bundle.h"
#include "engine/render/texture.h"
#include "engine/time/time.h"
#include "framework/assets/assets_utility.h"
#include "framework/assets/cache.h"
#include "framework/assets/i_assets_service.h"
#include "framework/core/core.h"
#include "framework/host/application.h"
#include "support/online_fixture.h"

namespace {

using namespace Halvory;
using namespace Halvory::Assets;

// The width tells the pictures apart, so a loaded texture shows which source it came from.
std::string Png(int width) { return engine::Image(width, 1).EncodePng(); }

class AssetService : public test::OnlineFixture {
 protected:
  AssetService() {
    // The car has two usable variants but no default one, and a third whose identifier climbs out
    // of the cache folder. The sky's server path differs from its identifier, which gives it a
    // former place in the cache.
    setup.Configure(R"({"CoreAssets":{"serverConfig":{"url":")" + server.Url("/") + R"("},"resources":[
        {"identifier":"sky","defaultVariant":{"serverRelativePath":"/old/sky"}},
        {"identifier":"car","variants":[{"identifier":"hd","serverRelativePath":"car","requiredVersion":2},
                                        {"identifier":"sd","streamingAssetsPath":"car.png","versionInStreamingAssets":2},
                                        {"identifier":"../../escape"}]},
        {"identifier":"pack","defaultVariant":{"serverRelativePath":"pack","resourceName":"pack"}}]}})");
  }

  static IAssetsService& Service() { return *Core::Assets(); }
  // Service() asks the core afresh at each call, so it gives the new service after this.
  static void Restart() {
    Core::Deinitialize();
    Core::Initialize();
  }

  /// The cached file's path, or the status of the failure.
  static std::string Fetch(const std::string& url, uint32_t version) {
    std::string outcome;
    Service().DownloadTemporaryResource(url, version,
                                        {.success = [&](auto* file) { outcome = file->DestinationPath(); },
                                         .failure = [&](auto* file) { outcome = std::to_string(file->StatusCode()); }});
    // The callbacks write to a local by reference, so the request has to be finished before this
    // returns.
    test::SettleRequests();
    return outcome;
  }

  // Writes the file and its record by hand, as a finished download would leave them. The default
  // version 1 is below the 2 that the car's "hd" variant requires.
  void PutInCache(const std::string& basePath, const std::string& bytes, int version = 1) {
    setup.data.Write(basePath + ".png", bytes);
    setup.data.Write(basePath + ".meta", R"({"fileExtension":".png","fileVersion":)" + std::to_string(version) + "}");
  }

  // Folder names are included, but not the paths, so equal names in different folders count once.
  // A missing folder gives an empty set, because the error goes to the error code and is not
  // thrown.
  std::set<std::string> Files(const char* folder) const {
    std::set<std::string> names;
    std::error_code absent;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(setup.data / folder, absent))
      names.insert(entry.path().filename());
    return names;
  }

  /// An archive of the entries in this order. A name may stand twice, which the library would not write itself: the
  /// second is written under a stand-in of the same length and renamed in the file.
  std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) const {
    zip_t* archive = zip_open((setup.data / "made.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    std::map<std::string, std::string> renamed;
    for (const auto& [name, bytes] : entries) {
      std::string written = name;
      if (zip_name_locate(archive, name.c_str(), 0) >= 0)
        renamed[written.replace(written.size() - 1, 1, "\x01")] = name;
      // The library does not copy the bytes here and reads them when the archive is closed, so the
      // entries must live until then.
      zip_file_add(archive, written.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(archive);
    std::string file = setup.data.Read("made.zip");
    for (const auto& [written, name] : renamed) {
      for (size_t at; (at = file.find(written)) != file.npos;) file.replace(at, name.size(), name);
    }
    return file;
  }
  std::string Zip(const std::string& bytes) const { return Zip({{"level/data", bytes}}); }
};

TEST(AssetPaths, AnAddressAlwaysHasTheSamePlaceInsideTheCache) {
  // The exact name is pinned because files cached earlier are found again by it.
  EXPECT_EQ(AssetsUtility::GetTemporaryBasePathForUrl("http://h/banner.png?x=1"), "Temp/banner_1487569889");
  for (const std::string& url :
       {std::string("http://h/.."), std::string("http://h/../../..."), "http://h/" + std::string(999, 'a')}) {
    const std::string path = AssetsUtility::GetTemporaryBasePathForUrl(url);
    EXPECT_TRUE(Cache::IsCachePath(path) && path.size() < 230) << path;
  }
  // In turn: a climb out of the folder, an absolute path, a file outside the cache folders, and
  // the folder itself with and without a slash.
  for (const char* path : {"Temp/../x", "/Temp/x", "settings.json", "Temp", "Temp/"})
    EXPECT_THROW(Cache::DeleteFile(path, true), ArgumentError);
}

TEST_F(AssetService, ADownloadIsServedFromTheCacheAfterARestart) {
  engine::Time::SetWallNowFromSystem();
  const std::string url = server.Serve("/photo.jpeg", {"one", "image/jpeg"});
  const std::string base = AssetsUtility::GetTemporaryBasePathForUrl(url);
  // The extension follows the content type and not the address, so ".jpeg" is stored as ".jpg".
  EXPECT_EQ(Fetch(url, 3), setup.data / (base + ".jpg"));
  EXPECT_EQ(setup.data.Read(base + ".meta"), R"({"fileVersion":3,"mimeType":"image\/jpeg","fileExtension":".jpg"})");

  Restart();
  // Version 3 is on disk and 2 is asked for, so the copy will do and the server sees no second
  // request.
  EXPECT_EQ(Fetch(url, 2), setup.data / (base + ".jpg"));
  EXPECT_EQ(server.Requests("/photo.jpeg").size(), 1u);
  EXPECT_EQ(console.Count("version is higher than required"), 1);

  server.Serve("/photo.jpeg", {"two", "text/html; charset=utf-8"});
  // Version 4 is newer than the copy and is fetched. This content type gives no extension, and the
  // old ".jpg" must go, leaving the new file and its record.
  EXPECT_EQ(Fetch(url, 4), setup.data / base);
  EXPECT_EQ(Files("Temp").size(), 2u);
  Service().DeleteTemporaryResource(url);
  EXPECT_FALSE(std::filesystem::exists(setup.data / "Temp"));
}

TEST_F(AssetService, AFailedDownloadLeavesTheEarlierCopy) {
  const std::string url = server.Serve("/file", {"one"});
  const std::string path = Fetch(url, 1);
  // The connection breaks off within the body. Neither this nor the server error after it may
  // touch version 1 or leave a partial file, hence two files at the end.
  server.Serve("/file", {.body = "twotwo", .delivery = Delivery::Cut});
  EXPECT_EQ(Fetch(url, 2), "1");
  server.Serve("/file", {.status = 503});
  EXPECT_EQ(Fetch(url, 2), "500");
  EXPECT_EQ(Fetch(url, 1), path);
  EXPECT_EQ(setup.data.Read(AssetsUtility::GetTemporaryCachePathForUrl(url)), "one");
  EXPECT_EQ(Files("Temp").size(), 2u);
}

TEST_F(AssetService, ARecordThatIsDamagedOrLeadsElsewhereMeansNotCached) {
  const std::string url = server.Serve("/file", {"one"});
  const std::string base = AssetsUtility::GetTemporaryBasePathForUrl(url);
  setup.data.Write("precious", "kept");
  // Makes a folder at the base path. The third record's path goes through it and two levels up, so
  // without the folder it would not lead to the file "precious" at all.
  setup.data.Write(base + "/x", "");
  for (const char* record : {"", "{\"fileVersion\":", R"({"fileVersion":1,"fileExtension":"/../../precious"})"}) {
    setup.data.Write(base + ".meta", record);
    // The restart makes the service read the planted record. The deletion that follows must not
    // reach outside the cache, whatever the record says.
    Restart();
    EXPECT_FALSE(Service().IsTemporaryResourceUpToDate(url, 1));
    Service().DeleteTemporaryResource(url);
  }
  EXPECT_EQ(setup.data.Read("precious"), "kept");
}

TEST_F(AssetService, TheStartClearsWhatIsUndefinedOrLongUnused) {
  for (const char* path : {"AssetBundles/car/hd", "AssetBundles/gone/hd", "Temp/old_1"}) PutInCache(path, "x");
  setup.data.Write("Temp/left.1.partial~", "x");
  engine::Time::SetWallNowFromSystem();
  // Six days on, the unused temporary file and its record are still kept, while the partial
  // download and the resource missing from the configuration are gone. Two days later, at eight,
  // the temporary files go as well.
  engine::Time::SetWallNow(engine::Time::WallNow() + 6 * 86400);
  Core::Initialize();
  EXPECT_EQ(Files("AssetBundles"), (std::set<std::string>{"car", "hd.meta", "hd.png"}));
  EXPECT_EQ(Files("Temp").size(), 2u);

  engine::Time::SetWallNow(engine::Time::WallNow() + 2 * 86400);
  Restart();
  EXPECT_TRUE(Files("Temp").empty());
}

TEST_F(AssetService, ATextureComesFromThePackageAFormerPlaceOrTheServer) {
  EXPECT_THROW(Service().LoadTexture({"car"}), ArgumentError);
  EXPECT_THROW(Service().LoadTexture({"car", "../../escape"}), ArgumentError);
  EXPECT_THROW(Service().LoadTexture({"boat"}), ArgumentError);

  Host::Application::DataPath = setup.data / "package";
  setup.data.Write("package/assets/car.png", Png(1));
  // With "sd" as a default variant, the car can be named alone, which threw before. It comes from
  // the package and is there at once, without a request.
  Service().AddDefaultVariant("sd");
  EXPECT_EQ(Service().LoadTexture({"car"})->LoadedTexture->Width(), 1);
  EXPECT_EQ(console.Count(R"(Resource "car" variant "sd" version in streaming assets is higher)"), 1);

  PutInCache("AssetBundles/old/sky", Png(2));
  EXPECT_EQ(Service().LoadTexture({"sky"})->LoadedTexture->Width(), 2);
  // Loading the sky has also moved the file from its former place to the one named after its
  // identifier.
  EXPECT_EQ(Service().GetCachedResourcePath({"sky"}), setup.data / "AssetBundles/sky.png");

  server.Serve("/car", {Png(3), "image/png"});
  const auto first = Service().LoadTexture({"car", "hd"});
  // A second load of the same variant, while the first is under way, is turned down with 402 and
  // does not disturb the first.
  EXPECT_EQ(Service().LoadTexture({"car", "hd"})->StatusCode(), 402);
  const auto noPicture = Service().LoadTemporaryTexture(server.Serve("/text", {"text"}), 1);
  test::SettleRequests();
  EXPECT_EQ(first->LoadedTexture->Width(), 3);
  EXPECT_TRUE(Service().IsResourceUpToDate({"car", "hd"}));
  // The transfer itself worked, so the status stays 200 although the bytes are no picture.
  EXPECT_EQ(noPicture->StatusCode(), 200);
}

TEST_F(AssetService, ACancelledRequestFinishesOnceAndLeavesTheEarlierCopy) {
  PutInCache("AssetBundles/car/hd", "earlier");
  server.Serve("/car", {Png(3), "image/png"});
  std::vector<int> statuses;
  const auto request =
      Service().LoadTexture({"car", "hd"}, {[&](TextureRequest& ended) { statuses.push_back(ended.StatusCode()); }});
  // The file arrives, but the main thread has not heard of it yet.
  while (engine::HttpRequestsInFlight() > 0) std::this_thread::yield();
  Service().CancelDownload({"car", "hd"});
  test::SettleRequests();
  EXPECT_EQ(statuses, std::vector{499});
  EXPECT_EQ(setup.data.Read("AssetBundles/car/hd.png"), "earlier");

  bool downloaded = false;
  Service().DownloadResource({"car", "hd"}, {.success = [&](auto*) {
                               // By the time success is called, the resource must no longer count
                               // as downloading. This download also shows that the cancelled one
                               // blocks nothing.
                               downloaded = !Service().IsDownloadingResource({"car", "hd"});
                             }});
  test::SettleRequests();
  EXPECT_TRUE(downloaded);
}

TEST_F(AssetService, ABundleLoadsOverFramesKeepsOneOfTwoSameNamesAndFailsWhenCutShort) {
  const std::string bytes(2 << 20, 'x');
  server.Serve("/pack", {Zip(bytes)});
  auto request = Service().LoadBundle({"pack"});
  ASSERT_TRUE(test::RunUntilAnswered([&] { return request->IsDone(); }));
  // Compared inside EXPECT_TRUE, because EXPECT_EQ would print two megabytes on failure.
  EXPECT_TRUE(request->Bundle->Read("level/data") == bytes);
  // While the first request still holds the bundle, a second load gets the same one immediately.
  EXPECT_EQ(Service().LoadBundle({"pack"})->Bundle, request->Bundle);

  // The archive lacks its first nine bytes. It downloads well, so the status is 200, and the fault
  // shows when the bundle is opened.
  request = Service().LoadTemporaryBundle(server.Serve("/broken", {Zip(bytes).substr(9)}), 1);
  ASSERT_TRUE(test::RunUntilAnswered([&] { return request->IsDone(); }));
  EXPECT_EQ(request->StatusCode(), 200);

  // Of two entries with one name the later one stands, not the two joined.
  request = Service().LoadTemporaryBundle(server.Serve("/twice", {Zip({{"same", "first"}, {"same", "second"}})}), 1);
  ASSERT_TRUE(test::RunUntilAnswered([&] { return request->IsDone(); }));
  ASSERT_TRUE(request->Bundle);
  EXPECT_EQ(request->Bundle->Read("same"), "second");

  // The request that held this bundle has been replaced since, and the load starts anew. Shutting
  // the core down in the middle must finish it as unsuccessful, so that nobody waits for it
  // forever.
  request = Service().LoadBundle({"pack"});
  EXPECT_EQ(request->State(), AssetRequestState::Loading);
  Core::ShutDown();
  EXPECT_TRUE(request->IsDone() && !request->IsSuccessful());
  EXPECT_EQ(request->StatusCode(), 200);
}

}  // namespace
