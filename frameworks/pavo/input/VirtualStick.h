#pragma once

#include <optional>

#include "frameworks/pavo/input/InputHandler.h"
#include "platform/core/Callback.h"
#include "platform/core/Owned.h"

namespace Pavo {

class DisplayObject;
class SAnimation;

/// An on-screen stick, fed by an `InputControl`. It is drawn at (x, y), but measures the drag from wherever the press
/// was. It needs the clips "mcUIStickBase" and "mcUIStickPointer".
class VirtualStick final : public engine::Object, public InputHandler {
public:
    using PointerCallback = engine::Callback<engine::Vec2>;

    static constexpr float DEADZONE_FORCE_RATIO = 0.1f;

    explicit VirtualStick(DisplayObject& canvas, float maxForce = 0, float x = 0, float y = 0);

    void UpdatePositions();  ///< After a change of `x` or `y`.
    void SetVisible(bool visible);
    void ResetStick();
    void Free();

    // Each replaces the earlier listener. A press counts only once the pointer has left the dead zone.
    void AddPressListener(PointerCallback callback) { onPress = std::move(callback); }
    void AddReleaseListener(PointerCallback callback) { onRelease = std::move(callback); }
    void AddChangeListener(PointerCallback callback) { onChange = std::move(callback); }

    void OnPress(engine::Vec2 position, int pointer) override;
    void OnMove(engine::Vec2 position, int pointer) override;
    void OnRelease(engine::Vec2 position, int pointer) override;
    void OnTap(engine::Vec2) override {}
    void OnHold(engine::Vec2) override {}
    void OnSwipe(engine::Vec2, engine::Vec2) override {}
    void OnSwipeFinish(engine::Vec2) override {}

    float maxForce;  ///< The reach; 0 for no limit and no dead zone.
    float x, y;
    bool waitingExitDeadZone = true;
    std::optional<int> touchId;  ///< The pointer that holds the stick.
    float force = 0;
    float forceX = 0, forceY = 0;                    ///< With y up.
    float angle = 0, oldAngle = 0, preOldAngle = 0;  ///< Of the last three moves, in radians.
    float deltaAngle = 0;                            ///< Over the last two moves.
    engine::Ref<DisplayObject> canvas;
    engine::Owned<SAnimation> clipBase;
    engine::Owned<SAnimation> clipPointer;

private:
    void Deflect(engine::Vec2 drag);
    void PlacePointer();

    engine::Vec2 pressPos;
    PointerCallback onPress, onRelease, onChange;
};

}  // namespace Pavo
