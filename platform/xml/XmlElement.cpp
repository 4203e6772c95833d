#include "platform/xml/XmlElement.h"

#include <pugixml.hpp>

#include "platform/core/Json.h"

namespace engine {
namespace {

XmlElement Convert(pugi::xml_node node, int depth) {
    if (depth > XmlElement::kMaxDepth) throw FormatError("Elements are nested too deeply");
    XmlElement element{node.name()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes[attribute.name()] = attribute.value();
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Convert(child, depth + 1));
        } else {
            element.text += child.value();
        }
    }
    return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size());
    if (!result) throw FormatError(result.description());
    if (parsed.first_child() != parsed.last_child()) throw FormatError("There are several root elements");
    return Convert(parsed.document_element(), 1);
}

}  // namespace engine
