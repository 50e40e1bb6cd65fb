/*
 * Tests how the core starts, orders, stops and restarts its services. Small service types write
 * letters to a shared journal, so one string shows which services ran and in what order. A test
 * first configures and registers, and only then touches Core, because asking Core for its state is
 * enough to begin the start-up unless the configuration turns that off. Slow holds back its
 * completion callback, which lets a test stop in the middle of a start-up and choose how it ends.
 */
#include "framework/core/core.h"

#include "engine/scene/scenes.h"
#include "framework/config/config.h"
#include "framework/core/plugins_service.h"
#include "framework/core/service_declarations.h"
#include "framework/host/activity_service.h"
#include "framework/host/frame_host_service.h"
#include "framework/host/input_service.h"
#include "support/console_capture.h"
#include "support/frames.h"
#include "support/framework_setup.h"

namespace {

using namespace Halvory;

// Global because the core creates the services itself, so a test has no chance to hand them a
// place to write to.
std::string journal;

// Each letter makes a distinct type, so several can be registered side by side. A start adds the
// letter and a stop adds "~" with the letter.
template <char Letter>
struct Simple : CoreService {
  void OnInitialize() override { journal += Letter; }
  void OnDeinitialize() override { journal += {'~', Letter}; }
};

struct Throwing : Simple<'T'> {
  void OnInitialize() override { throw std::runtime_error("no fuel"); }
};

// Keeps the callback instead of calling it, so the start-up waits until a test calls report. The
// callback is empty until the core has begun to initialize this service.
struct Slow : AsyncCoreService {
  void OnInitialize(std::function<void(bool)> done) override { report = done; }
  void OnDeinitialize(std::function<void()> done) override { done(); }
  std::function<void(bool)> report;
};

struct Plugins : Simple<'P'>, IPluginsService {
  bool ArePluginsInitialized() const override { return true; }
  // The patch is read at the time of the call, so a test can change it and have the new text
  // picked up by the next download.
  std::string GetRemoteConfigString(const std::string& key) const override {
    return key == "CORE_CONFIG_DIFF" ? patch : "";
  }
  void LogEvent(const std::string& name) override { journal += name; }
  std::string patch = R"({"remote":1})";
};

class StartUp : public testing::Test {
 protected:
  // With the attribute set to true, a failure of Slow ends the start-up. Throwing is registered
  // without it, and its failure is passed over.
  void RegisterSlowThenSimple() {
    RegisterService<Slow>("Slow").With(ServiceInitializationConfigurationAttribute{true});
    RegisterService<Simple<'A'>>("A");
  }

  test::FrameworkSetup setup;
  test::ConsoleCapture console;
};

TEST_F(StartUp, ServicesStartBehindWhatTheyDeclareAndStopInReverse) {
  // An empty list of requirements means no waiting, so Free comes before the built-in services,
  // while Undeclared, which says nothing, comes after them. Needy asks for "Old", the former name
  // of Last, and so pulls Last ahead of itself although it is registered later. "Absent" is not
  // registered, which is no error for a mere wish about order.
  RegisterService<Simple<'F'>>("Free").With(RequiredServicesAttribute{});
  RegisterService<Simple<'U'>>("Undeclared");
  RegisterService<Simple<'N'>>("Needy")
      .With(RequiredModulesAttribute{{{"Old"}}})
      .With(InitializeAfterServicesAttribute{{"Absent"}});
  RegisterService<Simple<'L'>>("Last").With(RequiredServicesAttribute{}).FormerlyKnownAs("Old");
  ASSERT_TRUE(Core::IsInitialized());

  std::string order;
  for (const std::string& line : console.Lines()) {
    // The cut begins at the last space and keeps it, which is why the expected text starts with a
    // space.
    if (line.starts_with("Will initialize")) order += line.substr(line.rfind(' '));
  }
  EXPECT_EQ(order,
            " Free ILoggerConfiguratorService IActivityService IFrameHostService IInputService IAssetsService "
            "Undeclared Last Needy");
  EXPECT_EQ(Core::GetService<Host::IFrameHostService>(), Core::FrameHost());
  EXPECT_EQ(Core::UI(), nullptr);

  bool wasShuttingDown = false;
  // Reads the flag inside the event, to show that it is already set when listeners are told.
  Core::WillDeinitialize().AddPermanent([&] { wasShuttingDown = Core::IsShuttingDown(); });
  Core::ShutDown([] { journal += '.'; });
  test::RunFrames();
  // Four starts, the same four stopped in reverse, and the dot of the callback only after the last
  // of them.
  EXPECT_EQ(journal, "FULN~N~L~U~F.");
  EXPECT_TRUE(wasShuttingDown);
  EXPECT_EQ(Core::FrameHost(), nullptr);
  EXPECT_EQ(engine::Scenes::FindObject("Event System"), nullptr);

  // The core can be started again after a shutdown, and the event system that was removed is made
  // anew.
  Core::Initialize();
  EXPECT_NE(Core::Input()->EventSystem(), nullptr);
}

TEST_F(StartUp, WaitsForAnAsynchronousServiceAndStopsWhenItFails) {
  RegisterSlowThenSimple();
  Core::InitializationFailed().AddPermanent([] { journal += '!'; });
  EXPECT_TRUE(Core::IsInitializing());
  EXPECT_FALSE(Core::GetService<Simple<'A'>>()->IsInitialized());

  // The failure ends the start-up before A, so the journal has only the "!" of the event.
  Core::GetService<Slow>()->report(false);
  EXPECT_EQ(journal, "!");
  EXPECT_EQ(console.Count("Service that failed to initialize is 'Slow'"), 1);

  // The second attempt goes on from where the first one stopped: the frame host is announced once
  // over both attempts, and A starts only after Slow reports success.
  Core::Initialize([](bool success) { journal += success ? "ok" : "failed"; });
  Core::GetService<Slow>()->report(true);
  EXPECT_EQ(journal, "!Aok");
  EXPECT_EQ(console.Count("Will initialize service synch: IFrameHostService"), 1);
}

TEST_F(StartUp, GoesOnPastFailuresThatAreIgnoredOrDoNotMatter) {
  // Slow would normally end the start-up, but being listed here its failure is ignored and A still
  // starts.
  setup.Configure(R"({"servicesFacade":{"ignoredInitializationFailureTypes":["Slow"]}})");
  RegisterService<Throwing>("Throwing");
  RegisterSlowThenSimple();
  Core::GetService<Slow>()->report(false);
  EXPECT_TRUE(Core::IsInitialized());
  EXPECT_EQ(journal, "A");
  EXPECT_EQ(console.Count("no fuel"), 1);
}

TEST_F(StartUp, AMissingRequirementCreatesNoService) {
  // Automatic start is off, so asking for the state starts nothing. The type name "Typo" cannot be
  // resolved, which leaves the assets interface without a service.
  setup.Configure(
      R"({"servicesFacade":{"initializeCoreAutomatically":false,"servicesConfig":{"assetsServiceType":"Typo"}}})");
  RegisterService<Simple<'A'>>("A").With(RequiredServicesAttribute{{"Halvory.Assets.IAssetsService", "Nobody"}});
  EXPECT_FALSE(Core::IsInitializing());

  Core::Initialize([](bool success) { journal += success ? "ok" : "failed"; });
  // Requirements are checked before any service is made: A has written nothing and there is no
  // frame host. The message lists both missing names, not just the first.
  EXPECT_EQ(journal, "failed");
  EXPECT_EQ(Core::FrameHost(), nullptr);
  EXPECT_EQ(console.Count("The reflected type Typo was not found"), 1);
  EXPECT_EQ(console.Count("required by 'A' service are missing: Halvory.Assets.IAssetsService, Nobody."), 1);
}

TEST_F(StartUp, ACycleIsAnError) {
  RegisterService<Simple<'A'>>("A").With(InitializeAfterServicesAttribute{{"B"}});
  RegisterService<Simple<'B'>>("B").With(InitializeAfterServicesAttribute{{"A"}});
  // The order is worked out during the start-up, so the error comes out of the first question
  // about the state.
  try {
    Core::IsInitialized();
    FAIL();
  } catch (const InvalidOperationError& error) {
    EXPECT_TRUE(std::string(error.what()).ends_with("'Cyclic dependency found on item 'A''"));
  }
}

TEST_F(StartUp, AConfiguredPluginsServiceDeliversPatches) {
  setup.Configure(
      R"({"servicesFacade":{"servicesConfig":{"pluginsServiceType":"Plugins"}},"inputConfig":{"createEventSystem":false}})");
  RegisterService<Plugins, IPluginsService>("Plugins");
  // The patch from the plugins service is already merged when the start-up is over. Raising the
  // download event makes the core fetch the text again and go from 1 to 2.
  EXPECT_EQ(Core::Config().GetProperty("remote")->Value(), "1");
  Core::GetService<Plugins>()->patch = R"({"remote":2})";
  Core::Plugins()->RemoteConfigDownloaded.Raise();
  EXPECT_EQ(Core::Config().GetProperty("remote")->Value(), "2");
  EXPECT_EQ(journal, "P");
  EXPECT_EQ(Core::Input()->EventSystem(), nullptr);
}

TEST_F(StartUp, TheActivityLastsUntilEveryEntryHasExited) {
  IActivityService& activity = *Core::Activity();
  // Entries are counted, so the first Exit leaves the activity entered and the second ends it. One
  // more has no entry to match and throws.
  activity.Enter();
  activity.Enter();
  activity.Exit();
  EXPECT_TRUE(activity.IsEntered());
  activity.Exit();
  EXPECT_FALSE(activity.IsEntered());
  EXPECT_THROW(activity.Exit(), InvalidOperationError);
}

}  // namespace
