/*
 * Checks the parser through `Parse` alone: the tree it builds, the place an error names and the
 * documents it refuses.
 */
#include "platform/xml/XmlElement.h"

#include <gmock/gmock.h>

#include "platform/core/Json.h"

namespace engine {

TEST(XmlElement, ReadsATree) {
    const XmlElement root = XmlElement::Parse("<?xml version='1.0'?><a size='2'>x &amp; y<!-- no --><b/></a>");
    EXPECT_EQ(root.name, "a");
    EXPECT_EQ(root.attributes.at("size"), "2");
    EXPECT_EQ(root.text, "x & y");
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0].name, "b");
}

TEST(XmlElement, SaysWhereADocumentGoesWrong) {
    EXPECT_THAT([] { XmlElement::Parse("<a>\n  <b x=1/>\n</a>"); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("at line 2, column 8")));
}

TEST(XmlElement, RefusesMalformedAndBottomlessDocuments) {
    std::string deep;
    // Wraps 257 times, one more than the limit, so this well-formed document fails for its depth
    // alone.
    for (int i = 0; i <= XmlElement::kMaxDepth; ++i) deep = "<a>" + deep + "</a>";
    for (const std::string& text : {std::string("<a>"), std::string("<a/><b/>"), std::string("words"), deep}) {
        EXPECT_THROW(XmlElement::Parse(text), FormatError) << text.substr(0, 20);
    }
}

}  // namespace engine
