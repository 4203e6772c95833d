#pragma once

#include "frameworks/pavo/screens/SScreen.h"
#include "platform/core/Owned.h"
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

/// A framework screen played at a place in the level, such as the energy that a defeat paid: it runs on the engine's
/// frame time, and the element goes with its screen once the screen has finished. Without a screen it only turns.
class WorldUIEffect final : public WorldUIElement {
public:
    static void Describe(engine::Type<WorldUIEffect>& type) { type.Base<WorldUIElement>(); }

    void SetScreen(engine::Owned<Pavo::SScreen> shown);
    engine::Ref<Pavo::SScreen> Screen() const { return screen.ref(); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Place();

    engine::Owned<Pavo::SScreen> screen;
};

}  // namespace Kz9Tower
