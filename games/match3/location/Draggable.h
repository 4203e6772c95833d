#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace Match3 {

/// The location's picture, which is wider than the screen: a drag moves it sideways within its overhang. On a first
/// visit it stays still until the intro dialogue has closed.
class Draggable final : public engine::Component, public engine::DragHandler {
public:
    static constexpr float TOTAL_PAN_TIME = 2;  ///< Seconds of the automatic pan.

    static void Describe(engine::Type<Draggable>& type);
    static engine::Ref<Draggable> Instance();

    /// Moves the picture regardless of the drag flag, within ±`m_maxDeltaX`.
    void DoDrag(float deltaX);
    void ToggleDraggable(bool on) { m_canDrag = on; }
    void ToggleCharactersVisible(bool visible);

    engine::Ref<engine::SceneObject> m_characters;        ///< The characters drawn on the picture.
    engine::Ref<engine::SceneObject> m_dragTransform;     ///< What moves; its own object when the scene names none.
    engine::Ref<engine::SceneObject> m_sizeRefTransform;  ///< The visible area.
    engine::Ref<engine::SceneObject> m_bgTransform;       ///< The background picture.
    float m_maxDeltaX = 0;                                ///< Half the overhang.
    bool m_canDrag = true;
    float m_elapsedTime = 0;
    bool m_isPanning = false;
    float m_panSpeed = 0;  ///< Units a second.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDrag(const engine::PointerEvent& event) override;
    void DoPan();
    engine::SceneObject& Moved();
};

}  // namespace Match3
