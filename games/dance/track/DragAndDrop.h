#pragma once

#include "games/dance/Forward.h"
#include "games/dance/stages/GameData.h"
#include "platform/core/PerLaunch.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvent.h"

namespace Tressol::Nivra::UI {

/// The one picture that follows whatever is dragged. Its object also has an image and a canvas group.
class DragDropController final : public engine::Component {
public:
    static void Describe(engine::Type<DragDropController>& type);

    void StartDrag(int dance);

    engine::Ref<Data::GameData> gameData;
};

enum class Dragging { OnDanceButton, OnDanceSequence };

/// Lets a dance be dragged from a dance button or from a slot.
class DragAndDrop final : public engine::Component, public engine::DragHandler {
public:
    /// Raised whenever a drag begins.
    static inline engine::PerLaunch<engine::Event<>> touchedInput;

    static void Describe(engine::Type<DragAndDrop>& type);

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    bool IsCarrying() const { return state != State::Idle; }
    /// For the slot that gets the drop, which comes just before the drag's end. False if the drag carries nothing.
    bool Deliver();

    Dragging dragging = Dragging::OnDanceButton;
    int currentAnimation = DanceTracks::kEmptySlot;  ///< The dance that is dragged.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::SceneObject> danceBlock;  ///< Has the `DragDropController`.
    engine::Ref<DanceTracks::DanceController> danceController;
    engine::Ref<DanceTracks::DanceTrackView> danceTrackView;

private:
    enum class State { Idle, Carrying, Delivered };

    void OnDisable() override { state = State::Idle; }
    bool IsSlot() const { return dragging == Dragging::OnDanceSequence; }
    void EndFromSlot(engine::Ref<engine::SceneObject> target);

    State state = State::Idle;
    engine::Vec2 lastPosition;  ///< Of the finger.
};

}  // namespace Tressol::Nivra::UI
