/*
 * Walks the key elements of the root dictionary and pairs each with the element that follows it.
 */
#include "engine/data/property_list.h"

#include <pugixml.hpp>

namespace engine {

std::optional<PropertyList> ReadPropertyList(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
  const pugi::xml_node root = document.child("plist").first_child();
  // A missing node has an empty name, so a document without a plist root ends here too.
  if (std::string_view(root.name()) != "dict") return std::nullopt;

  PropertyList list;
  for (const pugi::xml_node key : root.children("key")) {
    const pugi::xml_node value = key.next_sibling();
    const std::string_view kind = value.name();
    if (kind == "true" || kind == "false") {
      // A repeated key keeps its last plain value.
      list[key.child_value()] = kind == "true" ? "True" : "False";
    } else if (kind == "string" || kind == "integer" || kind == "real" || kind == "date" || kind == "data") {
      list[key.child_value()] = value.child_value();
    }
  }
  return list;
}

}  // namespace engine
