#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "framework/config/config_node.h"
#include "framework/config/property_tree.h"

namespace Halvory::Config {

/// The root of the configuration. It hands out typed nodes and keeps them in step with patches.
class Config : public PropertyTree {
 public:
  Config() = default;
  /// Takes over the members of a parsed tree.
  explicit Config(const PropertyTree& parsed);

  /// The node read from the sub-tree under the key: the same object for as long as anybody keeps it, unless its class
  /// refuses the cache. Without a sub-tree, or when reading fails, a new node with its class's defaults. Never null.
  template <class Node>
  std::shared_ptr<Node> GetDeserializedPropertyTree(std::string_view key = Node::ConfigKey) {
    const auto fits = [](const ConfigNode& node) { return dynamic_cast<const Node*>(&node) != nullptr; };
    const auto create = [] { return std::make_shared<Node>(); };
    // Read every time a label is laid out, so the class's name is worked out once.
    static const std::string name = ClassName(typeid(Node));
    return std::static_pointer_cast<Node>(GetNode(key, {name, fits, create}));
  }

  /// The same for a registered class; null when that is no node that can be made.
  std::shared_ptr<ConfigNode> GetDeserializedPropertyTree(const Type& type, std::string_view key);

  /// Also updates the living nodes of the patch's sub-trees in place, and then tells every living node.
  void Merge(const PropertyTree& patch) override;

 private:
  struct NodeClass {
    std::string name;
    std::function<bool(const ConfigNode&)> fits;
    std::function<std::shared_ptr<ConfigNode>()> create;
  };

  std::shared_ptr<ConfigNode> GetNode(std::string_view key, const NodeClass& nodeClass);
  void UpdateNodes(const PropertyTree& tree, const PropertyTree& patch);

  std::map<std::weak_ptr<PropertyTree>, std::weak_ptr<ConfigNode>, std::owner_less<>> deserializedObjectsReferences;
};

}  // namespace Halvory::Config
