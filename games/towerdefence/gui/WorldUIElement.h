#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"

namespace Kz9Tower {

/// A small canvas that stands in the level: it stays parallel to the screen and, once the lesson is over, it is
/// drawn only while it lies within the arc of the level that the zoomed-out camera looks at. Zoomed in on a point,
/// or while a lesson runs, it is always drawn. Without a canvas it only turns.
class WorldUIElement : public engine::Component {
public:
    static void Describe(engine::Type<WorldUIElement>& type);

    /// Degrees either side of the camera's angle round the level within which the canvas is drawn.
    static constexpr float DRAWABLE_RANGE = 80;

    bool lookAtCamera = true;

protected:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::Canvas> canvas;  ///< Of the same object; found when the element starts.
};

}  // namespace Kz9Tower
