#include "framework/config/property_tree.h"

#include "framework/json/json_property.h"
#include "framework/logging/log.h"
#include "framework/utility/exceptions.h"

namespace Halvory {

using Serialization::Json::JsonProperty;

PropertyTree::Property* PropertyTree::GetProperty(std::string_view key) const {
  const Member* member = Resolve(key, true);
  return member ? member->property.get() : nullptr;
}

std::shared_ptr<PropertyTree> PropertyTree::GetPropertyTree(std::string_view key) const {
  const Member* member = Resolve(key, true);
  return member ? member->tree : nullptr;
}

PropertyTree::Property* PropertyTree::GetProperty(std::string_view key, std::string defaultValue) {
  if (const Member* member = FindMember(key); member && member->property) return member->property.get();
  const auto separator = key.find(ConfigTreeSeparatorChar);
  if (separator == std::string_view::npos) return AddProperty(key, std::move(defaultValue));

  const std::string_view head = key.substr(0, separator);
  PropertyTree* child = GetPropertyTree(head).get();
  if (!child) child = AddPropertyTree(head, std::make_shared<PropertyTree>());
  return child ? child->GetProperty(key.substr(separator + 1), std::move(defaultValue)) : nullptr;
}

bool PropertyTree::ContainsPropertyKey(std::string_view key) const {
  const Member* member = Resolve(key, false);
  return member && member->property;
}

bool PropertyTree::ContainsPropertyTreeKey(std::string_view key) const {
  const Member* member = Resolve(key, false);
  return member && member->tree;
}

PropertyTree::Property* PropertyTree::AddProperty(std::string_view key, std::string value) {
  return AddProperty(key, std::make_shared<Property>(std::move(value)));
}

PropertyTree::Property* PropertyTree::AddProperty(std::string_view key, std::shared_ptr<Property> property) {
  if (FindMember(key)) {
    Exceptions::Throw(ArgumentError(Format(
        "A property with the same key '{0}' already exists in the property tree. Consider using AddOrUpdateProperty "
        "method if you want different behaviour.",
        key)));
    return nullptr;
  }
  SetMember({.key = std::string(key), .property = property});
  return property.get();
}

PropertyTree* PropertyTree::AddPropertyTree(std::string_view key, std::shared_ptr<PropertyTree> tree) {
  if (FindMember(key)) {
    Exceptions::Throw(
        ArgumentError(Format("A property tree with the same key '{0}' already exists in the property tree.", key)));
    return nullptr;
  }
  SetMember({.key = std::string(key), .tree = tree});
  return tree.get();
}

PropertyTree::Property* PropertyTree::AddOrUpdateProperty(std::string_view key, std::string value) {
  const Member* member = Resolve(key, false);
  if (!member || !member->property) return AddProperty(key, std::move(value));
  Property* property = member->property.get();
  property->SetValue(std::move(value));
  return property;
}

void PropertyTree::SetMember(Member member) {
  if (!member.property == !member.tree) throw ArgumentError("A member holds either a property or a tree.");
  const auto [position, isNew] = positions.emplace(member.key, members.size());
  (isNew ? members.emplace_back() : members[position->second]) = std::move(member);
  OnObjectChanged();
}

bool PropertyTree::RemoveProperty(std::string_view key) {
  const Member* member = FindMember(key);
  if (!member || !member->property) return false;
  Remove(key);
  return true;
}

bool PropertyTree::RemovePropertyTree(std::string_view key) {
  const Member* member = FindMember(key);
  if (!member || !member->tree) return false;
  Remove(key);
  return true;
}

void PropertyTree::Clear() {
  members.clear();
  positions.clear();
  OnObjectChanged();
}

void PropertyTree::Merge(const PropertyTree& patch) {
  disableEvents = true;
  std::vector<OldValue> oldValues;
  for (const Member& change : patch.members) {
    if (change.tree) {
      MergeTree(change);
    } else {
      MergeProperty(change, oldValues);
    }
  }
  disableEvents = false;

  for (const auto& [property, oldValue] : oldValues) property->SendUpdateEvent(oldValue);
  if (std::exchange(changedWhileDisabled, false) || !oldValues.empty()) OnObjectChanged();
}

const PropertyTree::Member* PropertyTree::FindMember(std::string_view key) const {
  const auto position = positions.find(key);
  return position == positions.end() ? nullptr : &members[position->second];
}

void PropertyTree::OnObjectChanged() {
  if (disableEvents) {
    changedWhileDisabled = true;
  } else {
    ObjectChanged.Raise();
  }
}

const PropertyTree::Member* PropertyTree::Resolve(std::string_view key, bool warnAboutPath,
                                                  std::string_view requestedKey) const {
  if (requestedKey.empty()) requestedKey = key;
  if (const Member* member = FindMember(key)) return member;
  const auto separator = key.find(ConfigTreeSeparatorChar);
  if (separator == std::string_view::npos) return nullptr;
  const Member* head = FindMember(key.substr(0, separator));
  if (head && head->tree) return head->tree->Resolve(key.substr(separator + 1), warnAboutPath, requestedKey);
  if (warnAboutPath) Log::WarningFormat("Requested path {0} cannot be resolved in property tree ", requestedKey);
  return nullptr;
}

void PropertyTree::MergeTree(const Member& change) {
  const Member* member = FindMember(change.key);
  std::shared_ptr<PropertyTree> child = member ? member->tree : nullptr;
  if (!child) {
    child = std::make_shared<PropertyTree>();
    child->HasSequentialLayout = change.tree->HasSequentialLayout;
    SetMember({.key = change.key, .tree = child});
  }
  child->Merge(*change.tree);
}

void PropertyTree::MergeProperty(const Member& change, std::vector<OldValue>& oldValues) {
  const std::string& value = change.property->Value();
  const auto type = JsonProperty::TypeOf(*change.property);
  const Member* member = FindMember(change.key);
  if (member && member->property) {
    if (auto* json = dynamic_cast<JsonProperty*>(member->property.get())) json->ObjectType = type;
    std::string oldValue = member->property->Value();
    if (member->property->Update(value)) oldValues.emplace_back(member->property, std::move(oldValue));
  } else if (member && value != NullText) {
    Log::Warning("The change from PropertyTree to Property is not supported for values other than 'null'!");
  } else {
    SetMember({.key = change.key, .property = std::make_shared<JsonProperty>(value, type)});
  }
}

void PropertyTree::Remove(std::string_view key) {
  const auto removed = positions.extract(positions.find(key));
  members.erase(members.begin() + removed.mapped());
  for (auto& [otherKey, position] : positions) position -= position > removed.mapped();
  OnObjectChanged();
}

}  // namespace Halvory
