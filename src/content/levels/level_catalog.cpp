/*
 * Turns the numbered JSON files of the levels folder into a sorted list of entries, made on first
 * use and kept, and answers questions about levels from it. The live-ops level has an entry of its
 * own outside that list. Registered scenes refer to these entries; when a scene is built, its file
 * is read again and decides which builder runs.
 */
#include "content/levels/level_catalog.h"

#include <charconv>

#include "content/levels/level2d/level_2d.h"
#include "content/levels/level3d/level_3d.h"
#include "content/levels/live_ops/live_ops_level.h"
#include "engine/data/data.h"
#include "engine/data/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"

using namespace engine;

namespace content {
namespace {

constexpr std::string_view Folder = "levels/";
constexpr std::string_view LiveOpsFile = "levels/live_ops.json", LiveOpsScene = "LevelLiveOps";

struct Entry {
  std::string file;
  game::LevelSettings settings;
  bool is2D = false;
  bool headlights = false;
};

bool IsFor2DCar(const Data& level) {
  const auto car = level["car"].As<std::string>();
  if (car != "2D" && car != "3D") level["car"].Fail("must be \"2D\" or \"3D\"");
  return car == "2D";
}

void ReadListing(const Data& level, Entry& entry) {
  game::LevelSettings& settings = entry.settings;
  entry.is2D = IsFor2DCar(level);
  entry.headlights = level.Get("headlights", false);
  // Gravity and ambient colour fall back to what the settings already hold, the predefined levels
  // to 0.
  settings.gravity = level.Get("gravity", settings.gravity);
  settings.ambientColor = level.Get("ambient", settings.ambientColor);
  settings.predefinedUpgradeLevel = level.Get("predefinedUpgradeLevel", 0);
  settings.predefinedEngineLevel = level.Get("predefinedEngineLevel", 0);
  settings.predefinedBoostLevel = level.Get("predefinedBoostLevel", 0);
}

Entry ReadEntry(std::string file, std::string sceneName, int prefsID) {
  Entry entry{std::move(file), {.sceneName = std::move(sceneName), .prefsID = prefsID}};
  const std::string picture = entry.file.substr(0, entry.file.rfind('.'));
  if (Sprite::Exists(picture)) entry.settings.sprite = Sprite::Find(picture);
  // An error part way leaves the fields read so far and the defaults for the rest, so the entry
  // can still be listed.
  try {
    if (Resources::Exists(entry.file)) ReadListing(Data::Load(entry.file), entry);
  } catch (const DataError&) {
    // Loading the level reads the same fields again and reports what is wrong with them.
  }
  return entry;
}

const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> found;
    for (const std::string& file : Resources::List("levels")) {
      int number = 0;
      // Parsing stops at the first character that is not a digit: "levels/07_name.json" gives 7.
      // Without leading digits the number stays 0, which keeps live_ops.json out of the list.
      std::from_chars(file.data() + Folder.size(), file.data() + file.size(), number);
      if (number > 0 && file.ends_with(".json"))
        found.push_back(ReadEntry(file, "Level" + std::to_string(number), number));
    }
    // Sorted by number, since by name "10_" would come before "9_". Files with the same number
    // keep their listed order.
    std::ranges::stable_sort(found, {}, [](const Entry& entry) { return entry.settings.prefsID; });
    return found;
  }();
  return entries;
}

const Entry& LiveOpsEntry() {
  static const Entry entry = ReadEntry(std::string(LiveOpsFile), std::string(LiveOpsScene), 0);
  return entry;
}

// Works on a copy, so the catalogue's entry stays as first read. Here nothing catches a data
// error, so it reaches the caller.
void BuildLevel(Entry entry) {
  const Data level = Data::Load(entry.file);
  ReadListing(level, entry);
  if (entry.is2D) return BuildLevel2D(level);
  if (entry.file == LiveOpsFile) return BuildLiveOpsLevel(entry.file, level);
  BuildLevel3D(entry.file, level);
}

void Register(const Entry& entry) {
  // The scene keeps a reference, so the entry must outlive it. The static entries do; a temporary
  // would not.
  Scenes::Register(entry.settings.sceneName, [&entry] { BuildLevel(entry); });
}

}  // namespace

std::vector<game::LevelSettings> LevelCatalog::Levels() {
  std::vector<game::LevelSettings> levels;
  for (const Entry& entry : Entries()) levels.push_back(entry.settings);
  return levels;
}

game::LevelSettings LevelCatalog::LiveOps() { return LiveOpsEntry().settings; }

std::string LevelCatalog::NameKey(int levelIndex) {
  // The index is a position in the sorted list, from 0, not the level's number; at() throws when
  // it is out of range.
  const std::string& file = Entries().at(levelIndex).file;
  // "levels/03_old_town.json" gives "old_town": only the first underscore separates.
  const size_t start = file.find('_') + 1;
  return "place_" + file.substr(start, file.rfind('.') - start);
}

// Searches the numbered levels only, so the live-ops scene gives false.
bool LevelCatalog::Is2D(std::string_view sceneName) {
  return std::ranges::any_of(Entries(),
                             [&](const Entry& entry) { return entry.is2D && entry.settings.sceneName == sceneName; });
}

std::vector<bool> LevelCatalog::Headlights() {
  std::vector<bool> lit;
  for (const Entry& entry : Entries()) lit.push_back(entry.headlights);
  return lit;
}

void LevelCatalog::RegisterScenes() {
  for (const Entry& entry : Entries()) Register(entry);
  Register(LiveOpsEntry());
}

}  // namespace content
