#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An element of an XML document, with all that it holds.
struct XmlElement {
    static constexpr int kMaxDepth = 256;

    /// The document's root element. Throws `FormatError` for malformed or too deeply nested input.
    static XmlElement Parse(std::string_view document);

    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;  ///< Its own, without its children's.
    std::vector<XmlElement> children;
};

}  // namespace engine
