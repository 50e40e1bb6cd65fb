/*
 * Sends messages to the outputs whose filters accept them. The routes form an immutable list
 * behind a shared pointer: Write and CanDisplayLog take a snapshot and filter it without the lock,
 * while AddConfig and RemoveConfig copy the list, change the copy and install it whole. As the
 * lock is not held in between, AddConfig can itself log, and its warnings go through the routes
 * installed so far.
 */
#include "framework/logging/logger.h"

#include <algorithm>

#include "framework/utility/reflection_utility.h"
#include "framework/utility/strings.h"

namespace Halvory::FilteredLogger {
namespace {

/// The qualified name in a function's signature, without return type, parameters and template arguments.
/// A lambda counts as the function around it.
std::string QualifiedName(std::string_view signature) {
  // In "static void A::C::M(int)" each space discards what was gathered, which leaves "A::C::M"
  // when the parenthesis ends the scan. Spaces and parentheses inside template arguments are
  // passed over.
  std::string name;
  int templateDepth = 0;
  for (const char character : signature) {
    if (character == '<' || character == '>') {
      templateDepth += character == '<' ? 1 : -1;
    } else if (templateDepth > 0) {
      continue;
    } else if (character == '(') {
      break;
    } else if (character == ' ') {
      name.clear();
    } else {
      name += character;
    }
  }
  return name;
}

/// Drops every category whose text came before, and returns those texts.
std::vector<std::string> RemoveDuplicates(std::vector<CategoryConfig>& categories) {
  std::vector<CategoryConfig> unique;
  std::vector<std::string> duplicates;
  for (const CategoryConfig& entry : categories) {
    if (std::ranges::count(unique, entry.category, &CategoryConfig::category) == 0) {
      unique.push_back(entry);
    } else if (std::ranges::count(duplicates, entry.category) == 0) {
      duplicates.push_back(entry.category);
    }
  }
  categories = std::move(unique);
  return duplicates;
}

}  // namespace

Logger::Logger() {
  builtIn.config = std::make_shared<DefaultOutputConfig>();
  builtIn.output = std::make_shared<Output::EngineConsoleOutput>();
  // Installs a copy; the member stays, so that RemoveConfig can bring back the same console
  // output.
  Install({builtIn});
}

void Logger::Write(Severity severity, const LogOptions& options, std::string_view caller,
                   const std::function<std::string()>& buildText) const {
  // Shared by all routes, so its categories are generated at most once.
  Message message{severity, options.priority, caller};
  const auto current = CurrentRoutes();
  for (const Route& route : *current) {
    if (!route.output || !Accepts(route, message)) continue;
    route.output->Log(buildText(), options.priority, severity, options.context);
  }
}

bool Logger::CanDisplayLog(Severity severity, unsigned priority, const ILoggerOutputConfig* config,
                           std::string_view caller) const {
  Message message{severity, priority, caller};
  if (config) return Accepts(Describe(*config), message);
  return std::ranges::any_of(*CurrentRoutes(), [&](const Route& route) { return Accepts(route, message); });
}

void Logger::AddConfig(std::shared_ptr<const ILoggerOutputConfig> config) {
  // Copying, changing and installing is not one atomic step. Two threads doing it at once would
  // lose one of the changes, hence the limit to the main thread.
  Routes changed = *CurrentRoutes();
  if (std::ranges::count(changed, config, &Route::config) > 0) {
    Log::Warning("You are trying to load already loaded config.");
    return;
  }

  Route route = Describe(*config);
  // Configurations with the same output type share one output. The built-in route has a null type,
  // so the null check below keeps a configuration without a type from taking over its console
  // output.
  const auto sameOutput = std::ranges::find(changed, route.outputType, &Route::outputType);
  route.output = route.outputType && sameOutput != changed.end()
                     ? sameOutput->output
                     : Utility::ReflectionUtility::CreateInstance<ILoggerOutput>(route.outputType);
  // Describe sorts stably by depth, and equal categories have equal depth, so the entry kept is
  // the first one in the configuration's own order.
  if (const auto duplicates = RemoveDuplicates(route.categories); !duplicates.empty()) {
    const ILoggerOutputConfig& added = *config;
    Log::WarningFormat(
        "Output config '{0}' contains duplicate categories:\n{1}\nFirst found category will be used and duplicates "
        "will be removed. Remove duplicates from config to get rid of this warning.",
        ClassName(typeid(added)), Utility::Join(duplicates, "\n"));
  }

  route.config = std::move(config);
  if (route.disablesBuiltIn) std::erase_if(changed, [&](const Route& other) { return other.config == builtIn.config; });
  changed.push_back(std::move(route));
  Install(std::move(changed));
}

void Logger::RemoveConfig(const ILoggerOutputConfig& config) {
  Routes changed = *CurrentRoutes();
  const auto route = std::ranges::find_if(changed, [&](const Route& other) { return other.config.get() == &config; });
  if (route == changed.end()) return;
  const bool disabledBuiltIn = route->disablesBuiltIn;
  changed.erase(route);
  // The built-in route returns only when the last configuration that disables it goes. The first
  // condition keeps it from being added while it is still installed.
  if (disabledBuiltIn && std::ranges::none_of(changed, &Route::disablesBuiltIn)) changed.push_back(builtIn);
  Install(std::move(changed));
}

// The reference does not keep the configuration alive after it has been removed.
const ILoggerOutputConfig& Logger::DefaultOutputConfiguration() const {
  const auto current = CurrentRoutes();
  const auto route = std::ranges::find_if(*current, &Route::disablesBuiltIn);
  return *(route == current->end() ? builtIn : *route).config;
}

std::vector<std::string> Logger::GenerateCategories(std::string_view caller) {
  const std::string name = QualifiedName(caller);
  std::vector<std::string> categories;
  for (const std::string_view part : Utility::Split(name, "::")) {
    if (part.empty() || part == "{anonymous}") continue;
    categories.push_back((categories.empty() ? "" : categories.back() + '.') + std::string(part));
  }
  // A class outside every namespace is a single category.
  if (categories.size() == 2) categories.pop_back();
  return categories;
}

Logger::Route Logger::Describe(const ILoggerOutputConfig& config) {
  Route route;
  route.outputType = config.OutputProviderType();
  route.typeFilter = config.TypeFilter();
  route.disablesBuiltIn = config.DisableBuiltInOutput();
  route.categories = config.Categories();
  // "A.B.C" has two dots and sorts before "A" with none, so Accepts meets the most specific entry
  // first.
  std::ranges::stable_sort(route.categories, std::greater(),
                           [](const CategoryConfig& entry) { return std::ranges::count(entry.category, '.'); });
  return route;
}

bool Logger::Accepts(const Route& route, Message& message) const {
  if (!Passes(message.severity, route.typeFilter)) return false;
  if (route.categories.empty() || !autogenerateCategories) return true;
  if (!message.categories) message.categories = GenerateCategories(message.caller);
  // The first match decides alone. With a minimum priority of 5 for "A.B" and 0 for "A", a message
  // from A.B with priority 3 is refused even if "A" would take it. Without a match the message is
  // accepted.
  for (const CategoryConfig& entry : route.categories) {
    if (std::ranges::count(*message.categories, entry.category) == 0) continue;
    return Passes(message.severity, entry.logTypeFilter) && message.priority >= entry.minimumPriority;
  }
  return true;
}

// The lock covers only the copying of the pointer, which then keeps the list alive for its reader
// after Install has replaced it.
std::shared_ptr<const Logger::Routes> Logger::CurrentRoutes() const {
  const std::lock_guard lock(routesLock);
  return routes;
}

void Logger::Install(Routes changed) {
  const std::lock_guard lock(routesLock);
  routes = std::make_shared<const Routes>(std::move(changed));
}

}  // namespace Halvory::FilteredLogger
