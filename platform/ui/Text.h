#pragma once

#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

namespace engine {

/// A label on a canvas. `TextStyle` explains the settings and the tags.
class Text : public Graphic, public LayoutSource {
public:
    static void Describe(Type<Text>& type);

    /// The text as it is arranged in the rectangle now.
    const TextLayout& layout() const;
    /// The width that needs no wrapping, and the height that the present width needs.
    Vec2 PreferredSize() const override;

    void Paint(Painter& painter, const Mat4& toWorld, Color tint) const override;
    void PaintSilhouette(Painter& painter, const Mat4& toWorld, Color flat, Vec2 spread) const override;

    std::string text;
    Ref<Font> font;  ///< Absent: the default font.
    float fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = false;
    bool richText = true;
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1;
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;

    float outlineWidth = 0;
    Color outlineColor = Color::Black;
    int visibleCharacters = -1;  ///< Negative: all.

private:
    /// A layout, made again only when what it was made from has changed.
    struct Cache {
        const TextLayout& For(const std::string& wantedText, const TextStyle& wantedStyle, const Rect& wantedBox);

        std::string text;
        TextStyle style{.size = -1};
        Rect box;
        TextLayout layout;
    };

    TextStyle Style() const;

    mutable Cache shown;
    mutable Cache unwrapped;
};

}  // namespace engine
