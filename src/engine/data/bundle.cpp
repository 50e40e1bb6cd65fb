/*
 * Unpacks zip archives into memory in small steps and keeps a register of loaded bundles by name.
 * BundleLoad opens the archive in its constructor, and repeated calls of Step read entries into a
 * private bundle. Finish closes the archive and, if everything was read, publishes the bundle as
 * the result. The register holds weak pointers, so a bundle lives as long as its users keep it.
 */
#include "engine/data/bundle.h"

#include <zip.h>

#include <filesystem>

#include "engine/support/console.h"
#include "engine/support/library_on_demand.h"

namespace engine {
namespace {

/// The libzip functions that bundles use. The library, and the cryptography that it pulls in, open with the first
/// bundle, which only a download brings.
struct ZipLibrary {
  decltype(&::zip_open) open;
  decltype(&::zip_discard) discard;
  decltype(&::zip_get_num_entries) getNumEntries;
  decltype(&::zip_get_archive_comment) getArchiveComment;
  decltype(&::zip_get_name) getName;
  decltype(&::zip_fopen_index) fopenIndex;
  decltype(&::zip_fread) fread;
  decltype(&::zip_fclose) fclose;
};

/// Null, after an error on the console, when libzip cannot be opened.
const ZipLibrary* Zip() {
  // Runs once and remembers the outcome, so a failure is reported a single time. The module is
  // static as well because the function pointers lead into it.
  static const std::optional<ZipLibrary> zip = []() -> std::optional<ZipLibrary> {
    static LibraryOnDemand module("libzip.so.4");
    ZipLibrary library{};
    module.Find(library.open, "zip_open");
    module.Find(library.discard, "zip_discard");
    module.Find(library.getNumEntries, "zip_get_num_entries");
    module.Find(library.getArchiveComment, "zip_get_archive_comment");
    module.Find(library.getName, "zip_get_name");
    module.Find(library.fopenIndex, "zip_fopen_index");
    module.Find(library.fread, "zip_fread");
    module.Find(library.fclose, "zip_fclose");
    if (module.Complete()) return library;
    Console::Error("Bundles cannot be opened: " + module.Error());
    return std::nullopt;
  }();
  return zip ? &*zip : nullptr;
}

constexpr size_t BytesPerStep = 256 << 10;
/// What opening one asset counts as, so that a step also ends in an archive of very many small ones.
constexpr size_t BytesPerAsset = 1 << 10;

// An expired entry stays until a bundle of the same name replaces it; FindLoaded gives null for it
// meanwhile.
std::map<std::string, std::weak_ptr<Bundle>, std::less<>> loaded;

}  // namespace

std::shared_ptr<Bundle> Bundle::FindLoaded(std::string_view name) {
  const auto bundle = loaded.find(name);
  return bundle == loaded.end() ? nullptr : bundle->second.lock();
}

std::optional<std::string_view> Bundle::Read(std::string_view asset) const {
  const auto found = assets.find(asset);
  if (found == assets.end()) return std::nullopt;
  // The view points into the bundle's own text, so the caller must keep the bundle while using it.
  return found->second;
}

struct BundleLoad::Archive {
  explicit Archive(const ZipLibrary& zip) : zip(zip) {}

  const ZipLibrary& zip;
  std::unique_ptr<zip_t, decltype(&zip_discard)> file{nullptr, zip.discard};
  // Declared after the file so that it is destroyed first: an open entry must be closed before its
  // archive is discarded.
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry{nullptr, zip.fclose};
  zip_int64_t entryCount = 0;
  zip_int64_t entryIndex = 0;
  size_t unpacked = 0;
};

BundleLoad::BundleLoad(const std::string& path) {
  const ZipLibrary* zip = Zip();
  if (zip) {
    archive = std::make_unique<Archive>(*zip);
    archive->file.reset(zip->open(path.c_str(), ZIP_RDONLY, nullptr));
  }
  if (!archive || !archive->file) {
    // Ends the load at once: Step then returns false, Progress gives 1 and the result stays null.
    Finish(false);
    return;
  }
  archive->entryCount = zip->getNumEntries(archive->file.get(), 0);
  const char* comment = zip->getArchiveComment(archive->file.get(), nullptr, 0);
  // Without a comment, "maps/forest.zip" is named "forest".
  bundle->name = comment && *comment ? comment : std::filesystem::path(path).stem().string();
}

// Defined here, where Archive is a complete type, as its unique_ptr requires.
BundleLoad::~BundleLoad() = default;

bool BundleLoad::Step() {
  if (!archive) return false;
  const size_t stepEnd = archive->unpacked + BytesPerStep;
  while (archive->entryIndex < archive->entryCount) {
    // The index and the open entry stay in the archive, so the next call resumes in the middle of
    // an asset. A step overshoots by less than one piece and one opening charge.
    if (archive->unpacked >= stepEnd) return true;
    const char* asset = archive->zip.getName(archive->file.get(), archive->entryIndex, 0);
    if (!asset) break;
    const bool isFolder = std::string_view(asset).ends_with('/');
    if (!archive->entry) {
      archive->entry.reset(archive->zip.fopenIndex(archive->file.get(), archive->entryIndex, 0));
      archive->unpacked += BytesPerAsset;
      // Of two entries with one name the later stands, whole.
      if (!isFolder) bundle->assets[asset] = {};
    }
    char piece[1 << 14];
    // An entry that failed to open counts as a read error. Leaving the loop early keeps the index
    // below the count, which makes the whole load fail.
    const zip_int64_t size = archive->entry ? archive->zip.fread(archive->entry.get(), piece, sizeof piece) : -1;
    // Each entry ends with a read of zero bytes that passes this check too, so even the last piece
    // cannot slip over the limit.
    if (size < 0 || archive->unpacked > MaxBytes) break;
    if (!isFolder) bundle->assets[asset].append(piece, size);
    archive->unpacked += size;
    if (size == 0) {
      archive->entry.reset();
      ++archive->entryIndex;
    }
  }
  Finish(archive->entryIndex == archive->entryCount);
  return false;
}

float BundleLoad::Progress() const {
  // Counts entries, not bytes. The lower bound of 1 avoids dividing zero by zero for an empty
  // archive.
  return archive ? static_cast<float>(archive->entryIndex) / std::max<zip_int64_t>(archive->entryCount, 1) : 1;
}

void BundleLoad::Finish(bool complete) {
  archive.reset();
  // The name is checked at the end because another load may have published it in the meantime. The
  // result holds the strong reference that keeps the registered bundle alive.
  if (complete && !Bundle::FindLoaded(bundle->name)) loaded[bundle->name] = result = bundle;
  bundle.reset();
}

}  // namespace engine
