/*
 * Turns XML text into a tree of plain values. pugixml parses into a document that lives only as
 * long as the call, and a recursive walk then copies names, attributes and text out of it, so the
 * result owns all that it holds.
 */
#include "platform/xml/XmlElement.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

#include "platform/core/Json.h"

namespace engine {
namespace {

/// "line 2, column 5" of the byte at `offset`.
std::string PlaceOf(std::string_view document, std::ptrdiff_t offset) {
    const std::string_view before = document.substr(0, std::clamp<std::size_t>(offset, 0, document.size()));
    const std::size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line.
    return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1, before.size() - lineStart + 1);
}

XmlElement Convert(pugi::xml_node node, int depth) {
    // The root counts as depth 1, so 256 levels pass and the 257th throws. This also bounds the
    // recursion.
    if (depth > XmlElement::kMaxDepth) throw FormatError("Elements are nested too deeply");
    XmlElement element{node.name()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes[attribute.name()] = attribute.value();
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Convert(child, depth + 1));
        } else {
            // Text on both sides of a child element is joined: `<a>x<b/>y</a>` gives "xy".
            element.text += child.value();
        }
    }
    return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size());
    if (!result) throw FormatError(fmt::format("{} at {}", result.description(), PlaceOf(document, result.offset)));
    // pugixml's default options drop comments and the declaration, so they don't count as a second
    // root here.
    if (parsed.first_child() != parsed.last_child()) throw FormatError("There are several root elements");
    return Convert(parsed.document_element(), 1);
}

}  // namespace engine
