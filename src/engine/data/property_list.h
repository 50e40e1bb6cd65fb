#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using PropertyList = std::map<std::string, std::string, std::less<>>;

/// Reads the root dictionary of an XML property list, each plain value as its text (switches as "True" and "False");
/// nested collections are left out. None when the text is unreadable or its root is no dictionary.
std::optional<PropertyList> ReadPropertyList(std::string_view xml);

}  // namespace engine
