#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "framework/config/smart_property.h"

namespace Halvory {

/// A node of observable text values and child nodes, in the order in which they were added. A key names a value or a
/// child, never both. Lookups take paths: "a/b/c" is c in the child b of the child a. Main thread only.
class PropertyTree {
 public:
  using Property = SmartProperty<std::string>;

  /// Holds a property or a tree.
  struct Member {
    std::string key;
    std::shared_ptr<Property> property = nullptr;
    std::shared_ptr<PropertyTree> tree = nullptr;
  };

  static constexpr char ConfigTreeSeparatorChar = '/';
  /// The value that stands for JSON's null.
  static constexpr std::string_view NullText = "null";

  PropertyTree() = default;
  PropertyTree(const PropertyTree&) = delete;
  virtual ~PropertyTree() = default;

  const std::vector<Member>& Members() const { return members; }

  /// Null when there is none. A path whose head is missing is also logged.
  Property* GetProperty(std::string_view key) const;
  std::shared_ptr<PropertyTree> GetPropertyTree(std::string_view key) const;

  /// Adds whatever the path lacks, the property with the default value. Null only when the path meets a key in use.
  Property* GetProperty(std::string_view key, std::string defaultValue);

  bool ContainsKey(std::string_view key) const { return Resolve(key, false); }
  bool ContainsPropertyKey(std::string_view key) const;
  bool ContainsPropertyTreeKey(std::string_view key) const;

  /// A key in use is an error for `Exceptions::Throw`, and the result is then null.
  Property* AddProperty(std::string_view key, std::string value);
  Property* AddProperty(std::string_view key, std::shared_ptr<Property> property);
  PropertyTree* AddPropertyTree(std::string_view key, std::shared_ptr<PropertyTree> tree);
  Property* AddOrUpdateProperty(std::string_view key, std::string value);

  /// Adds the member, or puts it in the place of whatever has its key.
  void SetMember(Member member);

  /// True when something was removed.
  bool RemoveProperty(std::string_view key);
  bool RemovePropertyTree(std::string_view key);
  void Clear();

  /// Lays a copy of the patch over this tree. The events of a node follow when all its values have changed.
  virtual void Merge(const PropertyTree& patch);

  /// The direct member of exactly that key, or null.
  const Member* FindMember(std::string_view key) const;

  /// Raised after the node's content changed.
  engine::Event<> ObjectChanged;
  /// The node stands for an array: its keys are the elements' indices.
  bool HasSequentialLayout = false;

 protected:
  virtual void OnObjectChanged();

 private:
  using OldValue = std::pair<std::shared_ptr<Property>, std::string>;

  /// `requestedKey` is the whole path that the caller asked for, which a warning names.
  const Member* Resolve(std::string_view key, bool warnAboutPath, std::string_view requestedKey = {}) const;
  void MergeTree(const Member& change);
  void MergeProperty(const Member& change, std::vector<OldValue>& oldValues);
  void Remove(std::string_view key);

  std::vector<Member> members;
  std::map<std::string, std::size_t, std::less<>> positions;
  bool disableEvents = false;
  bool changedWhileDisabled = false;
};

}  // namespace Halvory
