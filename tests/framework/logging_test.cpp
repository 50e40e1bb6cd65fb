/*
 * Tests how a log call finds its category from the calling function, how the configured filters
 * decide on it, and how outputs are added and removed. Motor and Door stand in nested namespaces
 * so that their calls fall under different categories. The filter test first starts the core,
 * because that is when the logger settings take effect.
 */
#include "framework/core/core.h"
#include "framework/logging/logger.h"
#include "framework/logging/logger_configurator_config_node.h"
#include "support/console_capture.h"
#include "support/framework_setup.h"

using namespace Halvory;

namespace Garage::Lift {
struct Motor {
  static void Say(unsigned priority) {
    Log::InfoFormat({.priority = priority}, "lift info {0}", priority);
    // Logs from inside a lambda, which must still count as a call from Motor.
    [&] { Log::Error("lift error " + std::to_string(priority), {priority}); }();
  }
};
}  // namespace Garage::Lift

namespace Garage {
struct Door {
  static void Say() { Log::Error("door"); }
};
}  // namespace Garage

namespace {

TEST(Logging, CategoriesAreThePrefixesOfTheCaller) {
  using Names = std::vector<std::string>;
  // Return types, template arguments, anonymous namespaces and lambdas leave no trace in the
  // names. A class outside any namespace gives its own name alone, without the method.
  const std::pair<const char*, Names> cases[] = {
      {"static std::map<int, int> A::B::C::M(int)", {"A", "A.B", "A.B.C", "A.B.C.M"}},
      {"void A::C<T, std::function<void()> >::M() const [with T = int]", {"A", "A.C", "A.C.M"}},
      {"A::{anonymous}::C::M()::<lambda()>", {"A", "A.C", "A.C.M"}},
      {"void C::M()", {"C"}},
  };
  for (const auto& [signature, names] : cases) EXPECT_EQ(FilteredLogger::Logger::GenerateCategories(signature), names);
}

TEST(Logging, TheDeepestCategoryDecidesAndAPatchTakesEffect) {
  test::FrameworkSetup setup;
  // Garage.Lift is listed twice: this is reported, and the first entry holds.
  setup.Configure(R"({"logger":{"releaseBuildFilterSettings":{"typeFilter":"All"},
      "customCategories":[{"category":"Garage","logTypeFilter":0},
      {"category":"Garage.Lift","logTypeFilter":"Error","minimumPriority":2},{"category":"Garage.Lift"}]}})");
  test::ConsoleCapture console;
  ASSERT_TRUE(Core::IsInitialized());
  EXPECT_EQ(console.Count("contains duplicate categories:\nGarage.Lift\n"), 1);

  // Of the four lift messages only the error with priority 2 passes: both infos fail the type
  // filter, and the other error is below the minimum of 2. Door falls back to the stricter Garage
  // entry, and "elsewhere" matches no category and uses the general filter.
  Garage::Lift::Motor::Say(1);
  Garage::Lift::Motor::Say(2);
  Garage::Door::Say();
  Log::Info("elsewhere");
  EXPECT_EQ(console.Count("lift"), 1);
  EXPECT_EQ(console.Count("lift error 2"), 1);
  EXPECT_EQ(console.Count("door"), 0);
  EXPECT_EQ(console.Count("elsewhere"), 1);

  // The text asks for a second argument that is not there, which shows whether formatting happens
  // at all. Once the patch shuts out Info, the message is dropped before it is formatted, so
  // nothing is thrown.
  EXPECT_THROW(Log::InfoFormat("{1}", 0), FormatError);
  Config::ConfigTools::ApplyPatch(R"({"logger":{"releaseBuildFilterSettings":{"typeFilter":6}}})", false);
  EXPECT_NO_THROW(Log::InfoFormat("{1}", 0));
  EXPECT_FALSE(Log::CanDisplayLog(Severity::Info));
}

TEST(Logging, TheBuiltInOutputStepsAsideAndComesBack) {
  test::ConsoleCapture console;
  const auto silent = std::make_shared<FilteredLoggerConfigurator::LoggerConfiguratorConfigNode>();
  silent->releaseBuildFilterSettings.outputType = "No.Such.Output";
  Log::AddConfig(silent);
  // Adding the same configuration twice counts once, as a single removal brings the built-in
  // output back. Until then the unknown output type swallows the error.
  Log::AddConfig(silent);
  Log::Error("dropped");
  Log::RemoveConfig(*silent);
  Log::Warning([] { return std::string("back"); });
  EXPECT_EQ(console.Lines(), std::vector<std::string>{"back"});
}

}  // namespace
