/*
 * Tests configuration at three levels: single properties that raise events, property trees that
 * are searched by path and merged, and typed nodes such as Garage that are filled from a tree and
 * patched in place. The Configuration fixture gives each test a new FrameworkSetup and
 * ConsoleCapture, and many checks count log lines, because most misuse here is reported in the log
 * and answered with null or an unchanged value. The last tests send patches through ConfigTools,
 * which keeps a patch and its counter-patch in the data folder, and call LoadConfig again to stand
 * for a restart.
 */
#include "framework/config/config.h"

#include "framework/core/core.h"
#include "framework/host/application.h"
#include "framework/utility/diagnostics_config.h"
#include "framework/utility/exceptions.h"
#include "support/console_capture.h"
#include "support/framework_setup.h"

namespace {

using namespace Halvory;
using engine::Settings;
using Halvory::Config::ConfigTools;

// The three fields differ in kind because a patch treats them differently: a number is
// overwritten, a vector takes the length of the patch, and the fixed-size array refuses one that
// is too long.
struct Garage : Config::ConfigNode {
  struct Bay {
    void DescribeFields(FieldTable& fields) {
      fields.Add("car", car);
      fields.Add("width", width);
    }
    std::string car;
    int width = 2;
  };

  static constexpr const char* ConfigKey = "garage";
  std::string Key() const override { return ConfigKey; }
  void DescribeFields(FieldTable& fields) override {
    fields.Add("doors", doors);
    fields.Add("bays", bays);
    fields.Add("size", size);
  }

  int doors = 1;
  std::vector<Bay> bays;
  std::array<int, 2> size{};
};

class Configuration : public testing::Test {
 protected:
  static auto Tree(std::string_view json) { return Json::GetPropertyTreeFromJson(json); }
  // LoadConfig without a text brings in the stored patch, so this gives what a new process would
  // see. Garage's own default of 1 comes back when nothing names the node.
  static int DoorsAfterRestart() { return ConfigTools::LoadConfig()->GetDeserializedPropertyTree<Garage>()->doors; }

  test::FrameworkSetup setup;
  test::ConsoleCapture console;
};

TEST(SmartProperty, TellsOfRealChangesInOrder) {
  SmartProperty<std::string> property("a");
  std::string heard;
  // The handlers are added in the reverse of the order in which they are heard, so the result
  // proves that the kind of event sets the order, not the time of subscribing.
  property.SmartPropertyValueChanged.AddPermanent([&](ISmartProperty&) { heard += "|any "; });
  property.ValueChangedFrom.AddPermanent([&](auto& now, auto& before) { heard += "|" + now + before; });
  property.ValueChanged.AddPermanent([&](auto& now) { heard += now; });

  // Setting the value it already holds raises nothing. Going from "a" to "A" writes "A", then
  // "|Aa" (now, before), then "|any ".
  property.SetValue("a");
  property.SetValue("A");
  // Update stores "b" silently. SendUpdateEvent raises the events afterwards and needs the old
  // value as its argument, which is why the next part reads "b|bA|any ".
  EXPECT_TRUE(property.Update("b"));
  EXPECT_EQ(heard, "A|Aa|any ");
  property.SendUpdateEvent("A");
  EXPECT_EQ(heard, "A|Aa|any b|bA|any ");
  // The untyped setter checks the type and does not convert, so an int is refused by a string
  // property.
  EXPECT_THROW(property.SetUntypedValue(5), InvalidCastError);
  EXPECT_EQ(SmartProperty<std::optional<std::string>>().ToString(), "null");
}

TEST_F(Configuration, PathsAreResolvedCreatedAndGuarded) {
  PropertyTree tree;
  // A plain key that is absent gives null quietly, while a path with a slash that cannot be
  // followed is also logged.
  EXPECT_EQ(tree.GetPropertyTree("a"), nullptr);
  EXPECT_TRUE(console.Lines().empty());
  EXPECT_EQ(tree.GetPropertyTree("a/b"), nullptr);
  EXPECT_EQ(console.Count("Requested path a/b cannot be resolved in property tree "), 1);

  tree.AddProperty("first", "1");
  // With a default value, the missing containers a and b are created on the way. Without one, as
  // in the next call, nothing is created.
  tree.GetProperty("a/b/c", "made")->SetValue("changed");
  EXPECT_EQ(tree.GetProperty("a/x/c"), nullptr);
  EXPECT_EQ(console.Count("Requested path a/x/c cannot be resolved in property tree "), 1);
  // "first" was added before "a", so this also shows that removing an earlier entry leaves later
  // ones reachable. The default "other" is ignored because the property exists.
  EXPECT_TRUE(tree.RemoveProperty("first"));
  EXPECT_EQ(tree.GetProperty("a/b/c", "other")->Value(), "changed");
  // "a" is a tree, not a property, so RemoveProperty leaves it alone. Its key still counts as
  // taken when a property of that name is added.
  EXPECT_FALSE(tree.RemoveProperty("a"));
  EXPECT_EQ(tree.AddProperty("a", "x"), nullptr);
  EXPECT_EQ(console.Count("Exception has not been thrown! A property with the same key 'a' already exists"), 1);
}

TEST_F(Configuration, AMergeAnnouncesOnceAllValuesHaveChanged) {
  const auto tree = Tree(R"({"x":1,"y":1,"kept":{"a":1},"dropped":{"a":1},"grown":1})");
  std::string yWhenXChanged;
  int changes = 0;
  // This handler reads y while x is being announced. It would see "1" if events were raised as
  // each value is written; it must see "2".
  tree->GetProperty("x")->ValueChanged.AddPermanent([&](auto&) { yWhenXChanged = tree->GetProperty("y")->Value(); });
  tree->ObjectChanged.AddPermanent([&] { ++changes; });

  // Each key takes another path: x and y change value, a number cannot replace the tree "kept",
  // null does replace the tree "dropped", and the number "grown" becomes a tree. In the output
  // "dropped" stands before "kept" because properties are written ahead of trees.
  tree->Merge(*Tree(R"({"x":"two","y":2,"kept":5,"dropped":null,"grown":{"b":true}})"));
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*tree),
            R"({"x":"two","y":2,"dropped":null,"kept":{"a":1},"grown":{"b":true}})");
  EXPECT_EQ(yWhenXChanged, "2");
  EXPECT_EQ(console.Count("The change from PropertyTree to Property is not supported"), 1);
  // y already is 2, so this merge changes nothing and the count of ObjectChanged stays at 1.
  tree->Merge(*Tree(R"({"y":2})"));
  EXPECT_EQ(changes, 1);
}

TEST_F(Configuration, NodesAreSharedAndPatchedInPlace) {
  const auto config = ConfigTools::LoadConfig(R"({"garage":{"bays":[{"car":"van","width":3}],"size":[4,5]}})");
  const auto garage = config->GetDeserializedPropertyTree<Garage>();
  // The same type and key give the same object. The key "shed" is not in the tree, and each
  // request for it gives a new object.
  EXPECT_EQ(config->GetDeserializedPropertyTree<Garage>(), garage);
  EXPECT_NE(config->GetDeserializedPropertyTree<Garage>("shed"), config->GetDeserializedPropertyTree<Garage>("shed"));
  // "garage" is already cached as a Garage, so asking for another type under that key logs the
  // clash but still returns an object.
  EXPECT_NE(config->GetDeserializedPropertyTree<DiagnosticsConfig>("garage"), nullptr);
  EXPECT_EQ(console.Count("is incompatible with instance cache"), 1);

  int updates = 0;
  garage->UpdatedExternally.AddPermanent([&] { ++updates; });
  // The first bay is patched in place and keeps width 3, while the second is new and starts with
  // width 2. Three numbers do not fit into the array of two, so it stays [4,5], and the unknown
  // "roof" is only logged. However many fields change, the node is told once.
  config->Merge(*Tree(R"({"garage":{"doors":2,"bays":[{"car":"bus"},{}],"size":[1,2,3],"roof":1}})"));
  EXPECT_EQ(Json::SerializeToString(*garage),
            R"({"doors":2,"bays":[{"car":"bus","width":3},{"car":"","width":2}],"size":[4,5]})");
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(console.Count("Dynamic expansion of arrays is not supported"), 1);
  EXPECT_EQ(console.Count("Could not find field `roof`"), 1);
}

TEST_F(Configuration, NodesHearOfWritingAndOfPatchesAndMayRefuseTheCache) {
  // Shed refuses the cache, so each request builds another object. It also changes a field just
  // before it is written, which makes the hook visible in the JSON.
  struct Shed : Garage {
    bool SupportsCache() const override { return false; }
    void OnWillSerialize() override { doors = 7; }
  };
  struct Watched : Garage {
    void OnOwnerContainerUpdated() override { ++patches; }
    int patches = 0;
  };
  const auto config = ConfigTools::LoadConfig(R"({"garage":{"doors":2},"shed":{"doors":3}})");
  const auto shed = config->GetDeserializedPropertyTree<Shed>("shed");
  EXPECT_NE(config->GetDeserializedPropertyTree<Shed>("shed"), shed);
  EXPECT_EQ(Json::SerializeToString(*shed), R"({"doors":7,"bays":[],"size":[0,0]})");

  const auto garage = config->GetDeserializedPropertyTree<Watched>();
  // The patch touches only "shed", yet the cached garage is told, since the hook follows the whole
  // container. The shed keeps the 7 set by serializing and not the patched 4, because an uncached
  // node is out of reach of later merges.
  config->Merge(*Tree(R"({"shed":{"doors":4}})"));
  EXPECT_EQ(garage->patches, 1);
  EXPECT_EQ(shed->doors, 7);
  EXPECT_FALSE(garage->SupportsGoogleSheets());
}

TEST_F(Configuration, TheBuiltInTextHasTheBuildsHashAndMustBeJson) {
  ConfigTools::LoadConfig();
  EXPECT_TRUE(ConfigTools::IsConfigFileUnchanged());
  // Text that is not JSON is both logged and thrown, so the caller gets no half-read
  // configuration.
  EXPECT_THROW(ConfigTools::LoadConfig("{oops"), Serialization::Json::InvalidJsonFormatException);
  EXPECT_EQ(console.Count("Corrupted config file. Check config.json."), 1);
}

TEST_F(Configuration, APermanentPatchOutlastsARestartAndCanBeUndone) {
  // The patch acts at once: it turns throwing off, so the next line only logs its error.
  ConfigTools::ApplyPatch(R"({"garage":{"doors":2},"diagnostics":{"throwExceptions":false}})", true);
  EXPECT_NO_THROW(Exceptions::Throw(ArgumentError("quiet")));
  const std::string second = R"({"garage":{"doors":3},"CoreAssets":{"timeout":1}})";
  ConfigTools::ApplyPatch(second, true);
  // The counter-patch leads back to the state before the first patch, not just before the second.
  // That is why "garage" is null instead of 2 doors, and "diagnostics" is present although only
  // the first patch named it.
  EXPECT_EQ(setup.data.Read("lastCounterPatch.json"),
            R"({"garage":null,"diagnostics":{"throwExceptions":true},"CoreAssets":{"timeout":60000}})");

  ConfigTools::ApplyPatch(second, true);
  EXPECT_EQ(console.Count("New patch is identical to currently applied one"), 1);
  // A patch that is not permanent shows in the running configuration as 4 doors but is not stored,
  // so after a restart the last permanent value, 3, is back.
  ConfigTools::ApplyPatch(R"({"garage":{"doors":4}})", false);
  EXPECT_EQ(Core::Config().GetProperty("garage/doors")->Value(), "4");
  EXPECT_EQ(DoorsAfterRestart(), 3);
}

TEST_F(Configuration, APatchThatCannotBeReadOrStoredChangesNothing) {
  ConfigTools::ApplyPatch("{", true);
  EXPECT_EQ(console.Count("Unable to apply patch. Invalid json format."), 1);

  setup.Configure("{}");
  // An empty counter-patch cannot be read, and without it the earlier patch could not be undone,
  // so the new one is turned down.
  setup.data.Write("lastCounterPatch.json", "");
  ConfigTools::ApplyPatch(R"({"garage":{}})", true);
  EXPECT_EQ(console.Count("Can't load last patch's counter-patch."), 1);

  // This places the data path below lastPatch.json, where no folder can be made. The failed save
  // must also keep the patch out of the running configuration, as the last check shows.
  Host::Application::PersistentDataPath = setup.data / "lastPatch.json/not a folder";
  ConfigTools::ApplyPatch(R"({"garage":{}})", true);
  EXPECT_EQ(console.Count("Could not save patch on the disk because of I/O Exception"), 1);
  EXPECT_FALSE(Core::Config().ContainsKey("garage"));
}

TEST_F(Configuration, AStoredPatchOfAnotherBuildOrADamagedOneIsDiscarded) {
  // The first round has a readable patch with a foreign hash, the second a truncated one whose
  // hash is left alone. Both must end with 1 door instead of 9.
  for (const bool damaged : {false, true}) {
    setup.Configure(damaged ? R"({"garage":{"doors":9)" : R"({"garage":{"doors":9}})");
    if (!damaged) Settings::SetString("Core_PatchedConfigHash", "another build");
    Settings::SetString("Core_LastPatchId", "id");
    EXPECT_EQ(DoorsAfterRestart(), 1);
    // Joining the two texts checks with one comparison that both are empty.
    EXPECT_EQ(setup.data.Read("lastPatch.json") + setup.data.Read("lastCounterPatch.json"), "");
    EXPECT_EQ(Settings::GetString("Core_PatchedConfigHash") + Settings::GetString("Core_LastPatchId"), "");
    // The bool serves as the expected count: 0 for the foreign patch, which is dropped without
    // this message, and 1 for the damaged one.
    EXPECT_EQ(console.Count("Corrupted config file."), damaged);
  }
}

}  // namespace
