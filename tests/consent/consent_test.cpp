/*
 * Checks how consent is asked for, stored and announced, from the popup down to the stored
 * settings. The fixture installs a desktop bridge and registers scripted views, whose answers a
 * test gives later through Answer. A test prepares the device or settings it needs, starts the
 * service with a configuration, answers by showing number and compares the recorded changes with
 * the stored status. What depends on frames has to be given them through RunFrames first.
 */
#include <gtest/gtest.h>

#include "consent/i_consent_service.h"
#include "consent/registration.h"
#include "consent/views/custom_advertising_identifier_consent_view.h"
#include "consent/views/privacy_policy_view.h"
#include "desktop/plugins/desktop_bridge.h"
#include "engine/platform/platform.h"
#include "engine/scene/messages.h"
#include "engine/scene/scenes.h"
#include "framework/config/config.h"
#include "framework/core/core.h"
#include "framework/core/data_service.h"
#include "framework/core/service_declarations.h"
#include "framework/core/ui_service.h"
#include "localization/localization_types.h"
#include "localization/message_dialog_content.h"
#include "support/console_capture.h"
#include "support/frames.h"
#include "support/framework_setup.h"

namespace Halvory::Privacy {
namespace {

using engine::Settings;
using enum ConsentStatus;
using enum ConsentType;

// One call of a scripted view: what it was asked, and the open task that a test completes.
struct Showing {
  ConsentStatuses asked;
  TaskCompletionSource<ConsentViewResult> answer;
};
// Shared by all tests in order of showing, so index 0 is the first view shown in the current test.
std::vector<Showing> showings;

// The supported type is a template argument, so one body gives views of different scope: Wide
// takes every type, Age only Over16YearsOld.
template <ConsentType Supported>
struct ScriptedView : IConsentView {
  ConsentType SupportedConsentTypes() const override { return Supported; }
  Task<ConsentViewResult> Show(ConsentStatuses asked) override {
    showings.push_back({asked, {}});
    // The task stays open, which lets a test look at the state in the middle of a flow.
    return showings.back().answer.GetTask();
  }
};

// Registered by name but not as a consent view, for a configuration that names an unsuitable type.
struct NoView {};

// Plays both the UI service and its only dialog window. Show keeps the question and the callback,
// so a test presses the button itself.
struct DialogService : CoreService, UI::IUIService, UI::IMessageDialogWindow {
  void Show(const UI::PredefinedWindows::MessageDialogContent& content, std::function<void(int)> callback) override {
    question = content.textContent.Value();
    press = std::move(callback);
  }
  std::vector<UI::IWindow*> Windows() override { return {this}; }
  void OnInitialize() override {}
  void OnDeinitialize() override {}

  std::string question;
  std::function<void(int)> press;
};

struct MemoryDataService : CoreService, Halvory::Data::IDataService {
  std::string DefaultLocalContainerKey() const override { return "local"; }
  bool IsContainerInitialized(const std::string&) const override { return loaded; }
  std::shared_ptr<ISmartProperty> GetOrAddProperty(const std::string& key, std::shared_ptr<ISmartProperty> fresh,
                                                   const std::string&) override {
    // The first property under a key is kept and later ones are dropped, so callers with the same
    // key share one value.
    return properties.try_emplace(key, fresh).first->second;
  }
  void OnInitialize() override {}
  void OnDeinitialize() override {}

  // Set by hand, so a test decides when the container counts as loaded.
  bool loaded = false;
  std::map<std::string, std::shared_ptr<ISmartProperty>> properties;
};

class Consent : public testing::Test {
 protected:
  Consent() {
    engine::Platform::Install<engine::NativeBridge>(bridge);
    Localization::RegisterLocalizationTypes();
    RegisterConsentTypes();
    Utility::ReflectionUtility::Register<ScriptedView<All>, IConsentView>("Wide");
    Utility::ReflectionUtility::Register<ScriptedView<Over16YearsOld>, IConsentView>("Age");
    Utility::ReflectionUtility::Register<NoView>("NoView");
  }
  // The vector outlives the fixture; without this the next test would find old showings at index
  // 0.
  ~Consent() override { showings.clear(); }

  IConsentService& Start() {
    IConsentService& service = *Core::GetService<IConsentService>();
    // Changes announced before this subscription aren't recorded.
    service.ConsentStatusChanged.AddPermanent(
        [this](ConsentType type, ConsentStatus status) { changes.emplace_back(type, status); });
    return service;
  }

  /// Starts with these members in place of the shipped consent node.
  IConsentService& Start(const std::string& members) {
    // Automatic start is off so that the consent node can be exchanged before Core::Initialize
    // reads it.
    setup.Configure(R"({"servicesFacade": {"initializeCoreAutomatically": false}})");
    // Removed first, because a patch alone would leave shipped members that it doesn't name.
    Core::Config().RemovePropertyTree("consent");
    Config::ConfigTools::ApplyPatch(R"({"consent": {)" + members + "}}", false);
    Core::Initialize();
    return Start();
  }

  // Builds the view list as a JSON member. Views({{"Analytics", "Wide"}}, true) gives one entry
  // with Analytics, Wide and true; the automatic flag applies to every entry.
  static std::string Views(std::vector<std::pair<const char*, const char*>> views, bool automatic = false) {
    std::string list;
    for (const auto& [type, view] : views) {
      // Doubled braces stand for literal ones in the format; the numbered ones are filled in.
      list += Format(R"({0}{{"consentType": "{1}", "consentViewTypeName": "{2}", "askForConsentAutomatically": {3}}})",
                     list.empty() ? "" : ",", type, view, automatic ? "true" : "false");
    }
    return R"("consentViewDefinitions": [)" + list + "]";
  }
  // Begins with a comma, so it must follow another member. That is why even an empty list is
  // written as Views({}) + inSettings.
  const std::string inSettings =
      R"(, "consentStatusDataTypeName": "Halvory.Privacy.Data.PreferencesConsentStatusData")";

  static void Answer(size_t showing, ConsentViewResult result) {
    // Copied out because SetResult can carry the flow on to the next view, whose push_back may
    // move the vector's elements. A showing that doesn't exist makes at() throw.
    const auto answer = showings.at(showing).answer;
    answer.SetResult(std::move(result));
  }
  static void ClosePopup() {
    engine::Messages::Post(PrivacyPolicyView::ProxyObjectName, "NativePopupClosed", "");
    // The frames let the message be delivered and the waiting flows finish before the test looks
    // at the result.
    test::RunFrames(2);
  }

  test::FrameworkSetup setup;
  test::ConsoleCapture console;
  // Uses setup's data path, so it must be declared after setup.
  std::shared_ptr<desktop::DesktopBridge> bridge =
      std::make_shared<desktop::DesktopBridge>(desktop::Options{}, setup.data.Path());
  // Kept in order of announcement; the tests compare the sequence as well as the content.
  ConsentStatuses changes;
};

TEST_F(Consent, ThePopupAsksInThePlayersLanguageAndOneCloseAnswersEveryFlow) {
  engine::Device::Current().language = "German";
  std::vector<std::string> texts;
  bridge->Class("com.tarvel.privacy.PrivacyPopup")
      .On("ShowTosAndPrivacyPolicyPopup", [&](const engine::NativeArguments& arguments) {
        // Cleared on each showing, so the list holds the arguments of the last one only.
        texts.clear();
        for (const auto& argument : arguments) texts.push_back(argument.AsText());
      });
  IConsentService& service = Start();
  const auto second = service.AskForConsentAsync(Analytics);
  // Asserted rather than expected, since the lines below index into the list.
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_NE(texts[0], "Important Notice");
  EXPECT_TRUE(texts[5].ends_with("/terms"));
  EXPECT_EQ(service.GetConsentStatus(Analytics), Unknown);

  ClosePopup();
  // The second flow asked only for Analytics, but closing the popup grants four types, each
  // announced once.
  EXPECT_EQ(changes,
            (ConsentStatuses{
                {PrivacyPolicy, Granted}, {Analytics, Granted}, {Profiling, Granted}, {Over16YearsOld, Granted}}));
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_EQ(Settings::GetInt("consent_status_Over16YearsOld"), 1);
  EXPECT_FALSE(engine::Scenes::FindObject(PrivacyPolicyView::ProxyObjectName));
}

TEST_F(Consent, APendingPopupRefusesASecondShowingAndAMissingPluginFailsTheTask) {
  // The empty view list keeps the service from showing anything, so the view made here is the only
  // one in play.
  Start(Views({}) + inSettings);
  PrivacyPolicyView view;
  const auto first = view.Show({{Analytics, Denied}});
  // The refusal is an error in a finished result, and the first showing stays open.
  EXPECT_EQ(view.Show({}).Result().Error, "Can't show multiple consent screens at once");
  ClosePopup();
  EXPECT_EQ(first.Result().ConsentsStatuses, (ConsentStatuses{{Analytics, Granted}}));

  // With the bridge gone, the failure must arrive in the task and not as an exception from Show.
  engine::Platform::Install<engine::NativeBridge>(nullptr);
  EXPECT_TRUE(view.Show({}).IsFaulted());
}

TEST_F(Consent, ViewsAreMergedAndOrderedAndOnlyChangesAreAnnounced) {
  IConsentService& service = Start(
      Views({{"Over16YearsOld", "Age"}, {"Analytics", "Wide"}, {"Profiling", "Gone"}, {"PrivacyPolicy", "Wide"}}) +
      inSettings);
  EXPECT_EQ(console.Count("consent view type 'Gone' not found"), 1);
  service.SetConsentStatus(PrivacyPolicy | Profiling, Granted);
  // The combined query expects Unknown, although the first showing below has PrivacyPolicy as
  // Granted.
  EXPECT_EQ(service.GetConsentStatus(PrivacyPolicy | Profiling), Unknown);

  const auto flow = service.AskForConsentAsync(Analytics | Over16YearsOld);
  ASSERT_EQ(showings.size(), 1u);
  // Analytics and PrivacyPolicy name the same view, so one showing covers both, even though only
  // Analytics was requested. It comes before Age, which is listed first in the configuration.
  EXPECT_EQ(showings[0].asked, (ConsentStatuses{{PrivacyPolicy, Granted}, {Analytics, Unknown}}));
  Answer(0, ConsentViewResult(ConsentStatuses{{PrivacyPolicy, Granted}, {Analytics, Denied}}));
  // Nothing is announced while the second view is still open.
  EXPECT_TRUE(changes.empty());
  Answer(1, ConsentViewResult(ConsentStatuses{{Over16YearsOld, Granted}}));
  // PrivacyPolicy was Granted before and after, so it is missing here but still counted among the
  // three results of the flow.
  EXPECT_EQ(changes, (ConsentStatuses{{Analytics, Denied}, {Over16YearsOld, Granted}}));
  EXPECT_EQ(flow.Result().ConsentsStatuses.size(), 3u);
}

TEST_F(Consent, AFlowThatEndsInAnErrorStoresNothing) {
  IConsentService& service =
      Start(Views({{"Analytics", "Wide"}, {"Profiling", "Age"}, {"Over16YearsOld", "NoView"}}) + inSettings);
  const auto flow = service.AskForConsentAsync(All);
  Answer(0, ConsentViewResult(ConsentStatuses{{Analytics, Granted}}));
  EXPECT_EQ(flow.Result().Error, "Configuration error. Invalid consent type for view.");
  // The first view was answered with Granted, but the error at the second one discards it.
  EXPECT_EQ(service.GetConsentStatus(Analytics), Unknown);
  EXPECT_TRUE(service.AskForConsentAsync(Over16YearsOld).Result().IsError());
  EXPECT_EQ(service.OpenConsentManagementAsync().Result().Error, "Configuration consent view is not configured.");
  EXPECT_TRUE(changes.empty());
}

TEST_F(Consent, WithoutConfigurationManagementStillAsksForEverythingButNothingIsKept) {
  IConsentService& service = Start(R"("consentManagementViewTypeName": "Wide")");
  EXPECT_EQ(console.Count("is not configured. This is required"), 1);
  EXPECT_EQ(console.Count("Consent statuses won't be saved"), 1);
  service.OpenConsentManagementAsync();
  EXPECT_EQ(showings.at(0).asked.size(), 5u);
  Answer(0, ConsentViewResult(ConsentStatuses{{Analytics, Granted}}));
  // Without a store the answer is announced and then lost: the status stays Unknown.
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(service.GetConsentStatus(Analytics), Unknown);
}

TEST_F(Consent, TheDeviceAloneDecidesOnTheIdentifierAndTheAutomaticAskWaitsForIt) {
  engine::Device::Current().advertisingId = "some-id";
  // Both values are stored before the start. The first must give way to the device's own answer,
  // the second must be respected.
  Settings::SetInt("consent_status_AdvertisingIdentifier", 2);
  Settings::SetInt("consent_status_Over16YearsOld", 2);
  IConsentService& service = Start(Views({{"Analytics", "Wide"}, {"Over16YearsOld", "Age"}}, true) + inSettings);
  // The automatic ask needs the identifier's status, which comes only with the frames below.
  EXPECT_TRUE(showings.empty());
  test::RunFrames(2);
  EXPECT_EQ(changes, (ConsentStatuses{{AdvertisingIdentifier, Granted}}));
  Answer(0, ConsentViewResult(ConsentStatuses{}));
  EXPECT_EQ(showings.size(), 1u) << "what is answered already is not asked again";

  service.SetConsentStatus(AdvertisingIdentifier, Denied);
  // The device holds an identifier, so the attempt to set Denied has no effect.
  EXPECT_EQ(service.GetConsentStatus(AdvertisingIdentifier), Granted);
}

TEST_F(Consent, ADamagedStoredStatusCountsAsUnansweredAndIsAskedAgain) {
  // Written before the start, as a value that matches no known status.
  Settings::SetInt("consent_status_Analytics", 7);
  IConsentService& service = Start(Views({{"Analytics", "Wide"}}, true) + inSettings);
  EXPECT_EQ(service.GetConsentStatus(Analytics), Unknown);
  ASSERT_EQ(showings.size(), 1u);
  EXPECT_EQ(showings[0].asked, (ConsentStatuses{{Analytics, Unknown}}));
}

TEST_F(Consent, TheDataServiceStoreWaitsForItsContainer) {
  RegisterService<MemoryDataService, Halvory::Data::IDataService>("Halvory.Data.DataService")
      .With(RequiredServicesAttribute{});
  IConsentService& service =
      Start(Views({{"Analytics", "Wide"}}, true) +
            R"(, "consentStatusDataTypeName": "Halvory.Privacy.Data.DataServiceConsentStatusData")");
  auto& data = *Core::GetService<MemoryDataService>();
  // An event for a different container must not release the automatic ask.
  data.ContainerInitializationSucceeded.Raise("other");
  EXPECT_TRUE(showings.empty());
  // The flag is set before the event, so a listener that asks IsContainerInitialized gets the
  // matching answer.
  data.loaded = true;
  data.ContainerInitializationSucceeded.Raise("local");
  Answer(0, ConsentViewResult(ConsentStatuses{{Analytics, Denied}}));
  EXPECT_EQ(service.GetConsentStatus(Analytics), Denied);
  EXPECT_TRUE(data.properties.contains("consent_status_Analytics"));
  // The answer goes to the data service alone and leaves no copy in the settings.
  EXPECT_FALSE(Settings::Has("consent_status_Analytics"));
}

TEST_F(Consent, TheIdentifierViewGivesAnErrorWithoutAUiService) {
  // This test gives the device no advertising id, and the service reports Denied without showing
  // anything.
  EXPECT_EQ(Start().GetConsentStatus(AdvertisingIdentifier), Denied);
  EXPECT_TRUE(CustomAdvertisingIdentifierConsentView().Show({{AdvertisingIdentifier, Denied}}).Result().IsError());
}

TEST_F(Consent, TheIdentifierViewAnswersByTheButtonPressed) {
  RegisterService<DialogService, UI::IUIService>("Halvory.UI.UIService").With(RequiredServicesAttribute{});
  auto& dialog = *Core::GetService<DialogService>();
  CustomAdvertisingIdentifierConsentView view;
  const auto press = [&](int button) {
    // Show must come before the press, because it hands the dialog the callback for this showing.
    const auto shown = view.Show({{AdvertisingIdentifier, Unknown}});
    dialog.press(button);
    return shown.Result();
  };
  EXPECT_EQ(press(0).ConsentsStatuses, (ConsentStatuses{{AdvertisingIdentifier, Granted}}));
  EXPECT_EQ(press(1).ConsentsStatuses, (ConsentStatuses{{AdvertisingIdentifier, Denied}}));
  // Button 0 grants and 1 denies; any other number is an error, not a refusal.
  EXPECT_EQ(press(2).Error, "Invalid response to idfa message dialog");
  EXPECT_NE(dialog.question.find("'(AdvertisingIdentifier, Unknown)'"), std::string::npos);
  // A request without AdvertisingIdentifier is an error for this view.
  EXPECT_TRUE(view.Show({{Analytics, Unknown}}).Result().IsError());
}

}  // namespace
}  // namespace Halvory::Privacy
