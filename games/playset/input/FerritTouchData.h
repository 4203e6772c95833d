#pragma once

#include "games/playset/objects/Interfaces.h"
#include "platform/input/Touch.h"

namespace Playset {

/// One finger on the screen, as the input handler follows it. The touched object is the candidate found where the
/// finger landed; the selected object is what the finger holds, or has taken to tap it.
struct FerritTouchData {
    explicit FerritTouchData(const engine::Touch& touch) : FingerID(touch.fingerId), m_touchData(touch) {}

    /// Makes the record hold `object` (absent clears it). A selectable movable object learns which finger holds
    /// it, is told it was picked up, and is lifted to the front.
    void SelectFerritObject(FerritObject* object);
    engine::Ref<FerritObject> CurrentlySelectedFerritObject() const { return m_currentlySelectedFerritObject; }
    /// Copies this frame's points into last frame's.
    void HandleTouchContinue();

    int FingerID = 0;  ///< The platform's; -1 for the mouse.
    bool HittingUIElement = false;
    engine::Ref<FerritObject> CurrentlyTouchedFerritObject;
    engine::Ref<IHoverTarget> CurrentHoverTarget;
    engine::Vec2 TouchPositionWorldSpace;
    engine::Vec2 TouchWorldPositionPreviousFrame;
    engine::Touch m_touchData;
    engine::Vec2 m_characterDragOffset;
    engine::Vec2 m_touchPositionPreviousFrame;  ///< Screen pixels.
    float m_selectionTime = 0;                  ///< Seconds the finger has rested on a movable candidate.
    bool m_tappedPreviously = false;
    engine::Ref<FerritObject> m_currentlySelectedFerritObject;
};

}  // namespace Playset
