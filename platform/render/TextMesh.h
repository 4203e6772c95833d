#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"

namespace engine {

/// Text in the world, in its object's xy plane. An em is fontSize * characterSize / 10 units high.
class TextMesh final : public Renderer {
public:
    static void Describe(Type<TextMesh>& type);

    Bounds localBounds() const override;
    void Draw(Painter& painter) override;

    std::string text;
    Ref<Font> font;  ///< Absent: the default font.
    float fontSize = 13;
    float characterSize = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;  ///< The point of the text that lies on the object's position.
    Color color = Color::White;
    Color outlineColor = Color::Black;
    float outlineWidth = 0;  ///< In units.

private:
    const TextLayout& Layout() const;

    mutable TextLayout layout;
    mutable std::string arrangedText;
    mutable TextStyle arrangedStyle;
};

}  // namespace engine
