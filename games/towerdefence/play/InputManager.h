#pragma once

#include <optional>

#include "frameworks/pavo/input/InputHandler.h"
#include "platform/core/Object.h"
#include "platform/core/math/Vec.h"

namespace engine {
class SceneObject;
}

namespace Kz9Tower {

class Hotspot;
class TowerPoint;
class ZoomSphere;

/// What the child's finger does in a level: a tap opens the actions menu of a build point or tower, sends the hero
/// to a bush, zooms into an area or back out; a swipe turns the world or slides the zoomed camera along its rail, and
/// a fast one leaves it coasting. The level's tutorial may forbid or veto each action.
class InputManager final : public engine::Object, public Pavo::InputHandler {
public:
    static constexpr float MAXIMUM_SWIPE_VELOCITY = 6000;
    static constexpr float MAXIMUM_MOMENTUM = 1500;
    static constexpr float OUT_OF_RANGE_MOMENTUM = 1000;
    static constexpr float MOMENTUM_DEACCEL = 2500;
    static constexpr float MOMENTUM_DEACCEL_ZOOMED = 1750;
    static constexpr float SCREEN_MARGIN_TO_MOVE = 150;

    /// Only one finger is followed in a level; the engine gives multi-touch back when the game ends.
    InputManager();

    /// Applies and slows the coasting, once a frame after the reader.
    void Update();

    void OnPress(engine::Vec2 position, int touchId) override;
    void OnMove(engine::Vec2, int) override {}
    void OnRelease(engine::Vec2, int) override {}
    void OnTap(engine::Vec2 position) override;
    void OnHold(engine::Vec2) override {}
    void OnSwipe(engine::Vec2 direction, engine::Vec2 position) override;
    void OnSwipeFinish(engine::Vec2 momentum) override;

    void OnInteractiveObjectTap(engine::SceneObject& object, engine::Vec2 screenPosition, engine::Vec3 worldPosition);
    bool OnHotspotTap(Hotspot* hotspot);
    void ShowTowerMenu(engine::Vec2 screenPosition, TowerPoint& point, bool moveOnly);
    /// Whether it closed anything.
    bool CloseActiveMenus(bool deselectProtocols);
    void ProcessZoomIn(ZoomSphere& sphere, engine::Vec2 position);
    void ProcessZoomOut(std::optional<engine::Vec2> position);

    bool disabled = false;
    float momentumImpulse = 0;

private:
    void OnWorldTap(engine::Vec2 position);
    void OnPointTap(engine::Vec2 position);
    bool TryTowerPoint(engine::SceneObject& object);
};

}  // namespace Kz9Tower
