/*
 * Lists the config fields of the asset settings by name and looks up resources and their variants.
 * A lookup goes from the node to a resource by identifier, then to one variant by name or by the
 * caller's preferences. The references returned point into the node's own vectors, so they last
 * only while those stay unchanged.
 */
#include "framework/assets/assets_config_node.h"

namespace Halvory::Assets {

void AssetsServerConfig::DescribeFields(FieldTable& fields) { fields.Add("url", url); }

void AssetsResourceVariant::DescribeFields(FieldTable& fields) {
  fields.Add("identifier", identifier);
  fields.Add("resourceName", resourceName);
  fields.Add("requiredVersion", requiredVersion);
  fields.Add("serverRelativePath", serverRelativePath);
  fields.Add("customServerConfig", customServerConfig);
  fields.Add("streamingAssetsPath", streamingAssetsPath);
  fields.Add("versionInStreamingAssets", versionInStreamingAssets);
}

void AssetsResource::DescribeFields(FieldTable& fields) {
  fields.Add("identifier", identifier);
  fields.Add("defaultVariant", defaultVariant);
  fields.Add("variants", variants);
}

std::span<const AssetsResourceVariant> AssetsResource::GetVariants() const {
  if (HasVariants()) return variants;
  // A span of one over the member, so callers can loop in the same way with or without variants.
  // It must not outlive the resource.
  return {&defaultVariant, 1};
}

const AssetsResourceVariant& AssetsResource::GetVariant(const std::vector<std::string>& defaultVariants) const {
  if (!HasVariants()) return defaultVariant;
  // The order of the configured variants decides, not that of the preferences: with variants "hd",
  // "sd" and preferences "sd", "hd" the result is "hd".
  const auto variant = std::ranges::find_first_of(variants, defaultVariants, {}, &AssetsResourceVariant::identifier);
  if (variant != variants.end()) return *variant;
  throw ArgumentError(
      Format("Resource with identifier \"{0}\" contains at least one variant. None from default variants were found. "
             "Use GetVariant with variantName instead.",
             identifier));
}

// Searches the listed variants only, so on a resource without variants it throws for any name.
const AssetsResourceVariant& AssetsResource::GetVariant(std::string_view variantIdentifier) const {
  const auto variant = std::ranges::find(variants, variantIdentifier, &AssetsResourceVariant::identifier);
  if (variant != variants.end()) return *variant;
  throw ArgumentError(
      Format("Variant with identifier \"{0}\" does not exist in \"{1}\" resource.", variantIdentifier, identifier));
}

void AssetsConfigNode::DescribeFields(FieldTable& fields) {
  fields.Add("timeout", timeout);
  fields.Add("temporaryResourcesRetention", temporaryResourcesRetention);
  fields.Add("serverConfig", serverConfig);
  fields.Add("resources", resources);
}

const AssetsResource& AssetsConfigNode::FindResource(std::string_view identifier) const {
  // The match is exact, and the first of several resources with the same identifier wins.
  const auto resource = std::ranges::find(resources, identifier, &AssetsResource::Identifier);
  if (resource != resources.end()) return *resource;
  throw ArgumentError(Format("Could not find resource named \"{0}\" in Assets config.", identifier));
}

}  // namespace Halvory::Assets
