#pragma once

#include "platform/scene/RectTransform.h"

namespace engine {

/// A component that knows how large its object would like to be.
class LayoutSource {
public:
    virtual Vec2 PreferredSize() const = 0;

protected:
    ~LayoutSource() = default;
};

/// Overrides what layout groups and fitters learn of its object.
class LayoutElement final : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    bool ignoreLayout = false;
    float preferredWidth = -1;  ///< Negative: as the other components say.
    float preferredHeight = -1;
    float minWidth = -1;  ///< Negative: no floor. The object never asks for less than this, even when preferred.
    float minHeight = -1;
};

/// A component that sizes or places rectangles. The enabled ones are applied after the late update, parents first.
class LayoutController : public Component {
public:
    LayoutController();

    virtual void Apply() = 0;

protected:
    void OnCreate() override { rect(); }
};

namespace Layout {

/// Fits the canvases and applies every controller, for code that must measure what it has just changed.
void UpdateNow();

/// The largest wish of the object's layout sources, or what its layout element says, never below its minimum.
Vec2 PreferredSize(const SceneObject& object);

}  // namespace Layout
}  // namespace engine
