/*
 * Joins the configured views to the stored statuses. Initialization reads the configuration,
 * creates the status controller, builds the sorted view list and then starts the automatic flow,
 * an order that matters because each step uses the one before. Asking shows the matching views in
 * turn, gathers their answers and hands them to Apply, which stores what changed and tells the
 * listeners. Changes that the device reports skip Apply and pass straight through from the
 * controller's event.
 */
#include "consent/consent_service.h"

#include <algorithm>

#include "consent/consent_config_node.h"
#include "consent/views/i_consent_view.h"
#include "engine/support/guard.h"
#include "framework/config/config.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/utility/reflection_utility.h"

namespace Halvory::Privacy {
namespace {

using Utility::ReflectionUtility;

constexpr const char* ServiceName = "ConsentService";
constexpr const char* NodeName = "ConsentConfigNode";

/// The order in which the player is asked.
constexpr std::array ConsentPriority = {ConsentType::PrivacyPolicy, ConsentType::Analytics, ConsentType::Profiling,
                                        ConsentType::Over16YearsOld, ConsentType::AdvertisingIdentifier};

// The position in ConsentPriority of the first type that the mask holds. Analytics with
// AdvertisingIdentifier is 2 | 8 = 10 and gives 1, as Analytics comes first; a mask with no listed
// type gives 5, the end, and so sorts last.
auto PriorityIndex(ConsentType mask) {
  return std::ranges::find_if(ConsentPriority, [mask](ConsentType type) { return Contains(mask, type); }) -
         ConsentPriority.begin();
}

const Type* FindViewType(const std::string& name) {
  const Type* type = ReflectionUtility::GetTypeIncludingFormerNames(name);
  if (!type) Log::ErrorFormat("{0} consent view type '{1}' not found. Check '{2}'.", ServiceName, name, NodeName);
  return type;
}

// The logged text also goes back to the caller as the result's error, so a wrong configuration
// ends the flow instead of counting as an answer.
ConsentViewResult NoViewResult(const Type& type) {
  const std::string error = Format("Configuration error. '{0}' is not a consent view.", type.Name());
  Log::Error(error);
  return ConsentViewResult(error);
}

}  // namespace

void ConsentService::OnInitialize() {
  configNode = Core::Config().GetDeserializedPropertyTree<ConsentConfigNode>();
  consentStatusController = std::make_unique<ConsentStatusController>(configNode->consentStatusDataTypeName);
  // Subscribed under this as the key, which OnDeinitialize uses to remove the listener again.
  consentStatusController->ConsentStatusChanged.Add(
      this, [this](ConsentType type, ConsentStatus status) { ConsentStatusChanged.Raise(type, status); });
  BuildViewList();
  // Nobody awaits this flow, so its result is read here, inside Guard, where an exception kept in
  // the task can come out.
  AskForConsentAutomatically().ContinueWith([](const Task<>& asked) { engine::Guard([&] { asked.Result(); }); });
}

void ConsentService::OnDeinitialize() { consentStatusController->ConsentStatusChanged.Remove(this); }

ConsentStatus ConsentService::GetConsentStatus(ConsentType consentType) {
  // Being in the list is the test for a single type: None, All and a mix such as Analytics |
  // Profiling are all turned away.
  if (std::ranges::find(SingleConsentTypes, consentType) == SingleConsentTypes.end()) {
    Log::WarningFormat("{0} {1} invalid '{2}'. {1} method does not support '{2}' parameter in form of bitmask.",
                       ServiceName, "GetConsentStatus", "consentType");
    return ConsentStatus::Unknown;
  }
  return consentStatusController ? consentStatusController->GetConsentStatus(consentType) : ConsentStatus::Unknown;
}

void ConsentService::SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) {
  if (!consentStatusController) return;
  // The controller takes one type at a time, so a mask is split: 6 sets Analytics and then
  // Profiling.
  for (const ConsentType type : SingleConsentTypes) {
    if (Contains(consentType, type)) consentStatusController->SetConsentStatus(type, consentStatus);
  }
}

Task<ConsentViewResult> ConsentService::AskForConsentAsync(ConsentType consentType) {
  // A popup may outlast the service.
  const engine::Ref<ConsentService> self(this);
  if (consentStatusController) co_await consentStatusController->WaitForInitialization();

  // A copy, so that the loop's iterators stay valid across each co_await even if the member list
  // is rebuilt meanwhile.
  const std::vector<ConsentViewInfo> views = self->consentViewsInfo;
  // Held back until every matching view has answered. An early co_return drops them, so a failed
  // flow leaves the stored statuses as they were.
  ConsentStatuses answers;
  for (const ConsentViewInfo& info : views) {
    // One shared type is enough to show a view, which then asks for its whole configured mask: a
    // request for Analytics (2) shows a view set up for 6 with the statuses of both Analytics and
    // Profiling.
    if ((info.consentType & consentType) == ConsentType::None) continue;
    const auto view = ReflectionUtility::CreateInstance<IConsentView>(info.consentViewType);
    if (!view) co_return NoViewResult(*info.consentViewType);
    // The view must support every type configured for it, not just the requested ones.
    if (!Contains(view->SupportedConsentTypes(), info.consentType)) {
      Log::ErrorFormat("{0} {1} '{2}' does not support all consent types requested. Check '{3}'", ServiceName,
                       "AskForConsentAsync", info.consentViewType->Name(), NodeName);
      co_return ConsentViewResult("Configuration error. Invalid consent type for view.");
    }
    const ConsentViewResult result = co_await view->Show(self->StatusesOf(info.consentType));
    if (result.IsError()) co_return result;
    answers.insert(answers.end(), result.ConsentsStatuses.begin(), result.ConsentsStatuses.end());
  }
  self->Apply(answers);
  // When no view matches, this is an empty result that does not count as an error.
  co_return ConsentViewResult(answers);
}

Task<ConsentViewResult> ConsentService::OpenConsentManagementAsync() {
  if (!consentConfigurationView) co_return ConsentViewResult("Configuration consent view is not configured.");
  const auto view = ReflectionUtility::CreateInstance<IConsentView>(consentConfigurationView);
  if (!view) co_return NoViewResult(*consentConfigurationView);

  const engine::Ref<ConsentService> self(this);
  const ConsentViewResult result = co_await view->Show(StatusesOf(ConsentType::All));
  if (!result.IsError()) self->Apply(result.ConsentsStatuses);
  co_return result;
}

// Merges the entries by view type, so that a view named twice is shown once: masks 2 and 4 for the
// same view become one entry with 6. Entries whose type is not found are logged and left out.
void ConsentService::BuildViewList() {
  consentViewsInfo.clear();
  if (configNode->consentTypeViewConfigurations) {
    for (const ConsentTypeViewConfiguration& entry : *configNode->consentTypeViewConfigurations) {
      const Type* type = FindViewType(entry.consentViewTypeName);
      if (!type) continue;
      const auto known = std::ranges::find(consentViewsInfo, type, &ConsentViewInfo::consentViewType);
      if (known == consentViewsInfo.end()) {
        consentViewsInfo.push_back({type, entry.consentType});
      } else {
        known->consentType |= entry.consentType;
      }
    }
  }
  // Views with the same first type keep their configured order, since the sort is stable: masks 2
  // and 6 both have index 1.
  std::ranges::stable_sort(consentViewsInfo, {},
                           [](const ConsentViewInfo& info) { return PriorityIndex(info.consentType); });

  const std::string& managementView = configNode->consentManagementViewTypeName;
  // An empty name means that no management view is wanted, so nothing is logged here;
  // OpenConsentManagementAsync then answers with an error.
  consentConfigurationView = managementView.empty() ? nullptr : FindViewType(managementView);
}

Task<> ConsentService::AskForConsentAutomatically() {
  // A missing list is an error, while a present but empty one passes and leaves nothing to ask.
  if (!configNode->consentTypeViewConfigurations) {
    Log::ErrorFormat("{0} {1} '{2}' is not configured. This is required for {0} to work.", ServiceName,
                     "AskForConsentAutomatically", NodeName);
    co_return;
  }
  ConsentType automatic = ConsentType::None;
  for (const ConsentTypeViewConfiguration& entry : *configNode->consentTypeViewConfigurations) {
    if (entry.askForConsentAutomatically) automatic |= entry.consentType;
  }

  // Must come before the statuses are read: a source that is not ready may still read as Unknown,
  // and the player would be asked again for something already answered.
  co_await consentStatusController->WaitForInitialization();
  ConsentType unanswered = ConsentType::None;
  for (const auto& [type, status] : StatusesOf(automatic)) {
    if (status == ConsentStatus::Unknown) unanswered |= type;
  }
  if (unanswered != ConsentType::None) co_await AskForConsentAsync(unanswered);
}

ConsentStatuses ConsentService::StatusesOf(ConsentType mask) {
  ConsentStatuses statuses;
  for (const ConsentType type : SingleConsentTypes) {
    if (Contains(mask, type)) statuses.emplace_back(type, GetConsentStatus(type));
  }
  return statuses;
}

// Skips an answer equal to the current status. The controller's own event covers only device
// changes, so the raise for a view's answer has to happen here, after the write.
void ConsentService::Apply(const ConsentStatuses& answers) {
  for (const auto& [type, status] : answers) {
    if (consentStatusController->GetConsentStatus(type) == status) continue;
    consentStatusController->SetConsentStatus(type, status);
    ConsentStatusChanged.Raise(type, status);
  }
}

}  // namespace Halvory::Privacy
