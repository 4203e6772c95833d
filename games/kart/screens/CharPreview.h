#pragma once

#include "frameworks/pavo/gui/GuiContentSlider.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/SScreen.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class SceneObject;
}  // namespace engine

namespace Zipwick {

struct DataVehicle;

/// A racer's flat picture on its own world canvas, which the character select's carousel shows while the racer's
/// model is not loaded. A locked or coming-soon racer's picture is greyed with the lock material.
class CharPreview {
public:
    /// `go` holds the canvas, which `cam` draws; the picture is the racer's animation, mirrored.
    CharPreview(engine::SceneObject& go, const DataVehicle& data, engine::Camera& cam);

    void Update(float dt);  ///< Milliseconds.
    /// Reads the racer's state from the save again, and puts the lock material on or off.
    void RefreshState(const DataVehicle& data);

    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> img;  ///< May be absent: an animation without a picture.
    engine::Owned<Pavo::SAnimation> clip;
    bool locked = false;

    static constexpr float kScale = 0.009f;

private:
    void ApplyLock();
};

/// An invisible item of the character select's slider, one for each racer: the slider measures the swipes while
/// the carousel draws the racers.
class EmptyItem final : public Pavo::SScreen, public Pavo::IContentItem {
public:
    EmptyItem() : SScreen("gui_empty") {}

    void NeighborAction(float /*distFactor*/) override {}
};

}  // namespace Zipwick
