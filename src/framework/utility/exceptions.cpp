/*
 * Keeps the switch that decides whether Exceptions::Throw throws or logs. Initialize reads it once
 * and then follows its changes; until then it is off.
 */
#include "framework/utility/exceptions.h"

#include "engine/support/console.h"
#include "framework/config/property_tree.h"
#include "framework/utility/strings.h"

namespace Halvory {
namespace {

constexpr std::string_view throwExceptionsPropertyPath = "throwExceptions";

/// The subscription to the switch lasts as long as this does.
struct Subscription : engine::Tracked {};

bool throwExceptions = false;
std::optional<Subscription> subscription;

// Ignores case, so "True" turns throwing on; other text, such as "1" or an empty value, turns it
// off.
void Follow(const std::string& value) { throwExceptions = Utility::ToLowerAscii(value) == "true"; }

}  // namespace

void Exceptions::Initialize(const PropertyTree* diagnostics) {
  // Replaces any earlier subscription, so a repeated call does not follow two properties.
  subscription.emplace();
  auto* property = diagnostics ? diagnostics->GetProperty(throwExceptionsPropertyPath) : nullptr;
  Follow(property ? property->Value() : "true");
  if (property) property->ValueChanged.Add(&*subscription, Follow);
}

// Ends the following only; the last value of the switch stays in force.
void Exceptions::Deinitialize() { subscription.reset(); }

engine::Event<const std::exception&>& Exceptions::WouldThrow() {
  static engine::Event<const std::exception&> wouldThrow;
  return wouldThrow;
}

bool Exceptions::ThrowsExceptions() { return throwExceptions; }

void Exceptions::LogInstead(const std::exception& error) {
  // Handlers are raised before the console line is written.
  WouldThrow().Raise(error);
  engine::Console::Error(std::string("Exception has not been thrown! ") + error.what());
}

}  // namespace Halvory
