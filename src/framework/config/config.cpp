/*
 * Hands out typed nodes read from sub-trees of the configuration and keeps those in use in step
 * with patches. GetNode remembers a weak reference for each cacheable node by the identity of its
 * sub-tree, so readers share an object without the cache keeping it alive. Merge changes the tree
 * first, then updates the cached nodes along the patch, and finally notifies the living ones.
 */
#include "framework/config/config.h"

#include <vector>

#include "framework/logging/log.h"

namespace Halvory::Config {
namespace {

using Serialization::Json::ReadMode;
using NodeMapping = Serialization::Json::Mapping<ConfigNode>;

}  // namespace

Config::Config(const PropertyTree& parsed) {
  for (const Member& member : parsed.Members()) SetMember(member);
}

std::shared_ptr<ConfigNode> Config::GetDeserializedPropertyTree(const Type& type, std::string_view key) {
  const auto create = [&] { return Utility::ReflectionUtility::CreateInstance<ConfigNode>(&type); };
  const auto fits = [&](const ConfigNode& node) {
    const Type* cached = Utility::ReflectionUtility::GetType(ClassName(typeid(node)));
    return cached && cached->Is(type.Id());
  };
  // The first instance is only a probe: a class that cannot be made ends in null here, so GetNode
  // can rely on its create function.
  return create() ? GetNode(key, {type.FullName(), fits, create}) : nullptr;
}

void Config::Merge(const PropertyTree& patch) {
  PropertyTree::Merge(patch);
  UpdateNodes(*this, patch);
  // Strong references are gathered first, so that each node outlives its call and nodes requested
  // by a listener do not join the round.
  std::vector<std::shared_ptr<ConfigNode>> living;
  for (const auto& [tree, node] : deserializedObjectsReferences) {
    if (auto alive = node.lock()) living.push_back(std::move(alive));
  }
  for (const auto& node : living) node->OnOwnerContainerUpdated();
}

std::shared_ptr<ConfigNode> Config::GetNode(std::string_view key, const NodeClass& nodeClass) {
  const auto tree = GetPropertyTree(key);
  if (!tree) {
    Log::InfoFormat("Could not find property tree data under {0}. Defaulting values!", key);
    return nodeClass.create();
  }

  // A sub-tree seen for the first time gets an empty entry here, whose lock gives null.
  const auto cached = deserializedObjectsReferences[tree].lock();
  if (cached) {
    const ConfigNode& node = *cached;
    if (nodeClass.fits(node)) return cached;
    Log::ErrorFormat(
        "Requested property tree as type '{0}' is incompatible with instance cache (type '{1}'). This error might be "
        "caused because an incorrect type or property tree key was selected for getting a deserialized property tree "
        "from Config.",
        nodeClass.name, ClassName(typeid(node)));
  }

  try {
    const auto node = nodeClass.create();
    NodeMapping::ReadTree(*node, tree, ReadMode::Replace);
    // When a living node of another class holds the entry, it stays there and the new node belongs
    // to this caller alone.
    if (!cached && node->SupportsCache()) deserializedObjectsReferences[tree] = node;
    return node;
  } catch (const std::exception& error) {
    Log::ErrorFormat("Json deserialization exception.\n{0}", error);
    Log::ErrorFormat("Error while deserializing config for key {0}:\n{1}\n{2}\n{3}. Defaulting values", key,
                     ErrorTypeName(error), error.what(), "in " + nodeClass.name);
    return nodeClass.create();
  }
}

void Config::UpdateNodes(const PropertyTree& tree, const PropertyTree& patch) {
  for (const Member& change : patch.Members()) {
    // The tree is already merged at this point, so the lookup finds the sub-trees as the patch
    // left them.
    const Member* member = tree.FindMember(change.key);
    const auto child = member ? member->tree : nullptr;
    if (!child || !change.tree) continue;
    // Uses find because the index operator would add an entry for every sub-tree that the patch
    // passes.
    const auto cached = deserializedObjectsReferences.find(child);
    if (const auto node = cached == deserializedObjectsReferences.end() ? nullptr : cached->second.lock()) {
      NodeMapping::ReadTree(*node, change.tree, ReadMode::Update);
      if (node->WantsExternalUpdates()) node->OnContentExternallyUpdated();
    }
    // Goes deeper even without a node here, since a sub-tree further down may have one of its own.
    UpdateNodes(*child, *change.tree);
  }
}

}  // namespace Halvory::Config
