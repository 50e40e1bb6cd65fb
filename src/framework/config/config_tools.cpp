/*
 * Loads the built-in configuration, lays a stored patch over it and applies new patches to the
 * running one. A permanent patch is kept as two files, its text and a counter-patch with the
 * values it replaced, and as two settings, the checksum of the text and the hash of the built-in
 * configuration it belongs to. On loading, a patch whose hash does not match is discarded.
 * ApplyPatch has to collect the counter values before it merges, because the merge overwrites
 * them.
 */
#include "framework/config/config_tools.h"

#include "engine/data/resources.h"
#include "engine/platform/settings.h"
#include "framework/config/config.h"
#include "framework/config/config_hash.h"
#include "framework/core/core.h"
#include "framework/json/json_property.h"
#include "framework/logging/log.h"
#include "framework/utility/cryptography_utility.h"
#include "framework/utility/file_utility.h"

namespace Halvory::Config {
namespace {

using engine::Settings;
using Serialization::Json::InvalidJsonFormatException;
using Serialization::Json::JsonObjectType;
using Serialization::Json::JsonProperty;
using Utility::FileUtility;
using Utility::TargetDirectory;

constexpr const char* ConfigPath = "Core/config.json";
constexpr const char* PatchFile = "lastPatch.json";
constexpr const char* CounterPatchFile = "lastCounterPatch.json";
constexpr const char* PatchedConfigHashKey = "Core_PatchedConfigHash";
constexpr const char* LastPatchIdKey = "Core_LastPatchId";
constexpr const char* CorruptedConfig = "Corrupted config file. Check config.json.";
constexpr TargetDirectory PatchDirectory = TargetDirectory::PersistentDataPath;

// The result of the latest hash check in LoadConfigText. Text from the streaming assets, or handed
// to LoadConfig by the caller, leaves it as it was.
bool isConfigFileUnchanged = false;

bool HasStoredPatch() { return FileUtility::FileExists(PatchFile, PatchDirectory); }
bool WasPatchedForThisBuild() { return Settings::GetString(PatchedConfigHashKey) == ConfigTools::GetConfigHash(); }

/// Null for a file that is missing or blank.
std::shared_ptr<PropertyTree> ReadStoredTree(const char* file) {
  return Json::GetPropertyTreeFromJson(FileUtility::ReadTextFile(file, PatchDirectory).value_or(""));
}

void DiscardStoredPatch() {
  // The settings are cleared outside the try block, so they are reset even when a file cannot be
  // deleted. That failure is only logged, and loading goes on.
  Settings::SetString(PatchedConfigHashKey, "");
  Settings::SetString(LastPatchIdKey, "");
  try {
    FileUtility::DeleteFile(PatchFile, PatchDirectory);
    FileUtility::DeleteFile(CounterPatchFile, PatchDirectory);
  } catch (const IoError& error) {
    Log::Error(error);
  }
}

void MergeStoredPatch(Config& config) {
  if (!HasStoredPatch()) return;
  // The stored patch was made against another built-in configuration, so it is dropped instead of
  // merged.
  if (!WasPatchedForThisBuild()) return DiscardStoredPatch();
  try {
    if (const auto patch = ReadStoredTree(PatchFile)) config.Merge(*patch);
  } catch (const InvalidJsonFormatException&) {
    Log::Error(CorruptedConfig);
    DiscardStoredPatch();
  }
}

/// Adds to `counter` what undoes the patch. A key that it already has keeps its value, which is the older one.
void AddCounterValues(PropertyTree& counter, const PropertyTree& current, const PropertyTree& patch) {
  for (const PropertyTree::Member& change : patch.Members()) {
    const PropertyTree::Member* now = current.FindMember(change.key);
    const PropertyTree::Member* known = counter.FindMember(change.key);
    // Descends only where both sides have a sub-tree, so that just the touched keys are recorded.
    // With {"a":{"x":1,"y":2}} and the patch {"a":{"x":5,"z":3}}, the counter becomes
    // {"a":{"x":1,"z":null}}. A later patch of x leaves the 1 in place.
    if (change.tree && now && now->tree && (!known || known->tree)) {
      const auto child = known ? known->tree : std::make_shared<PropertyTree>();
      counter.SetMember({.key = change.key, .tree = child});
      AddCounterValues(*child, *now->tree, *change.tree);
    } else if (!known && now) {
      // Also reached when a plain value replaces a sub-tree; the whole old sub-tree is then
      // recorded.
      counter.SetMember(*now);
    } else if (!known) {
      // The patch introduces this key, so there is no older value to record and a JSON null stands
      // for its absence.
      counter.AddProperty(change.key,
                          std::make_shared<JsonProperty>(std::string(PropertyTree::NullText), JsonObjectType::Null));
    }
  }
}

/// The counter-patch of the stored patch, or an empty one without such a patch. Null when it is lost.
std::shared_ptr<PropertyTree> LoadCounterPatch() {
  if (!HasStoredPatch() || !WasPatchedForThisBuild()) return std::make_shared<PropertyTree>();
  try {
    // A missing or blank file gives null as well, so the caller treats it like a damaged one.
    return ReadStoredTree(CounterPatchFile);
  } catch (const InvalidJsonFormatException&) {
    return nullptr;
  }
}

bool StorePatch(const std::string& patchText, const PropertyTree& counterPatch) {
  try {
    // Written before the patch, so an interruption between the two cannot leave a new patch
    // without the values that undo it.
    FileUtility::WriteTextFile(CounterPatchFile, Json::GetJsonFromPropertyTree(counterPatch), PatchDirectory);
    FileUtility::WriteTextFile(PatchFile, patchText, PatchDirectory);
  } catch (const IoError&) {
    Log::Error("Could not save patch on the disk because of I/O Exception");
    return false;
  }
  // The settings follow only when both files are written; after an I/O error they keep describing
  // the previous patch.
  Settings::SetString(LastPatchIdKey, ConfigTools::GetChecksum(patchText));
  Settings::SetString(PatchedConfigHashKey, ConfigTools::GetConfigHash());
  return true;
}

}  // namespace

std::optional<std::string> ConfigTools::LoadConfigText(bool checkStreamingAssets) {
  if (checkStreamingAssets) {
    // This text is returned without the hash check that the built-in one gets below.
    if (auto text = FileUtility::ReadTextFile(ConfigPath, TargetDirectory::StreamingAssets)) return text;
  }
  auto text = engine::Resources::Exists(ConfigPath) ? engine::Resources::Read(ConfigPath) : std::nullopt;
  if (!text || text->empty()) {
    Log::Warning("Local config not found");
    return std::nullopt;
  }
  isConfigFileUnchanged = ValidateHash(*text);
  return text;
}

std::unique_ptr<Config> ConfigTools::LoadConfig(std::optional<std::string> configText) {
  if (!configText) configText = LoadConfigText(false);
  // Without any text the configuration stays empty, and the stored patch is not merged either.
  if (!configText) return std::make_unique<Config>();
  std::shared_ptr<PropertyTree> parsed;
  try {
    parsed = Json::GetPropertyTreeFromJson(*configText);
  } catch (const InvalidJsonFormatException&) {
    Log::Error(CorruptedConfig);
    // Damaged configuration text is passed on to the caller as an error, unlike a damaged stored
    // patch, which is discarded so that loading can finish.
    throw;
  }
  auto config = parsed ? std::make_unique<Config>(*parsed) : std::make_unique<Config>();
  MergeStoredPatch(*config);
  return config;
}

std::string ConfigTools::GetConfigHash() { return Data::Config::ConfigHash::HashValue; }

std::string ConfigTools::GetChecksum(std::string_view text) { return Utility::CryptographyUtility::MD5(text); }

bool ConfigTools::IsConfigFileUnchanged() { return isConfigFileUnchanged; }

void ConfigTools::ApplyPatch(const std::string& patchText, bool permanent) {
  Config& config = Core::Config();
  // The checksum alone is not enough, as the file may be gone. A patch applied without being
  // stored does not set the checksum, so sending it again merges it again.
  if (Settings::GetString(LastPatchIdKey) == GetChecksum(patchText) && HasStoredPatch()) {
    return Log::Info("New patch is identical to currently applied one");
  }

  std::shared_ptr<PropertyTree> patch;
  try {
    patch = Json::GetPropertyTreeFromJson(patchText);
    // Blank text parses to null without an exception; throwing here sends it down the same path as
    // malformed text.
    if (!patch) throw InvalidJsonFormatException("The text is blank.");
  } catch (const InvalidJsonFormatException& error) {
    return Log::ErrorFormat("Unable to apply patch. Invalid json format. Details in exception:\n{0}", error);
  }

  const auto counterPatch = LoadCounterPatch();
  if (!counterPatch) {
    return Log::Error("Can't load last patch's counter-patch. To prevent data corruption, merge won't happen!");
  }
  // Must run before the merge, while the configuration still holds the values that the patch
  // replaces.
  AddCounterValues(*counterPatch, config, *patch);
  // A permanent patch that could not be stored is not merged, so it does not take effect only to
  // vanish at the next load. A temporary one skips the storing, and its counter values are dropped
  // on return.
  if (!permanent || StorePatch(patchText, *counterPatch)) config.Merge(*patch);
}

}  // namespace Halvory::Config
