/*
 * Turns the touches of one finger into enter, exit, down, up, click, drag and drop calls on scene
 * objects. Follow finds what lies under a touch and runs its steps in a fixed order: hover, press,
 * drag, release. The steps share the event in state, and find receivers by climbing from the hit
 * object to the nearest one with a fitting handler. Press chooses the targets that Drag and
 * Release use later.
 */
#include "platform/ui/internal/Pointer.h"

#include <algorithm>

#include "platform/ui/Pointers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/internal/UiService.h"

namespace engine {
namespace {

// Null for a component that is inactive or disabled, or that declines drags or drops at the
// moment, so a search climbs past it. Send asks again each time, so a handler disabled after the
// press does not hear the lift.
template <class Handler>
Handler* AsHandler(Component& component) {
    auto* handler = component.IsActiveAndEnabled() ? CastObject<Handler>(&component) : nullptr;
    if constexpr (std::is_same_v<Handler, DragHandler>) {
        if (handler && !handler->TakesDrags()) return nullptr;
    }
    if constexpr (std::is_same_v<Handler, DropHandler>) {
        if (handler && !handler->TakesDrops()) return nullptr;
    }
    return handler;
}

/// The first object at or above this one with any of these handlers.
template <class... Handlers>
Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    for (; object; object = object->parent()) {
        for (int index = 0; index < object->ComponentCount(); ++index) {
            if ((AsHandler<Handlers>(object->ComponentAt(index)) || ...)) return object;
        }
    }
    return nullptr;
}

template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    object->Notify([&](Component& component) {
        if (Handler* handler = AsHandler<Handler>(component)) (handler->*method)(event);
    });
}

}  // namespace

Ref<SceneObject> ResponderFor(Ref<SceneObject> object) {
    return FindHandler<PointerDownHandler, PointerClickHandler, DragHandler>(object);
}

void Pointer::Follow(const Touch& touch) {
    const std::vector<PointerHit> hits = Pointers::HitsAt(touch.position);
    state.pointerId = touch.fingerId;
    state.position = touch.position;
    state.delta = touch.delta;
    state.hit = hits.empty() ? PointerHit{} : hits.front();

    // Must come before Press, which compares the selection with the new chain. A cancelled touch
    // skips it, and gets its exits from Release.
    if (touch.phase != TouchPhase::Canceled) Hover(state.hit.object);
    if (touch.phase == TouchPhase::Began) Press();
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) PressLate();
    if (touch.phase != TouchPhase::Canceled && touch.delta != Vec2::Zero) Drag();
    if (touch.IsLifted()) Release(touch.phase == TouchPhase::Ended);
}

bool Pointer::Hovers(const SceneObject& object) const {
    return std::ranges::any_of(hovered, [&](const Hovered& was) { return was.object == &object && was.HasLasted(); });
}

// The new chain is stored before any handler is called, so Hovers already answers for the new
// place, and the loops run over local copies. When the finger moves between two buttons of one
// panel, the panel is in both chains and hears nothing.
void Pointer::Hover(Ref<SceneObject> target) {
    std::vector<Hovered> chain;
    for (; target; target = target->parent()) chain.push_back({target, target->activations()});
    const std::vector<Hovered> before = std::exchange(hovered, chain);

    for (const Hovered& was : before) {
        if (was.HasLasted() && std::ranges::count(chain, was) == 0)
            Send(was.object, &PointerExitHandler::OnPointerExit, state);
    }
    for (const Hovered& now : chain) {
        if (std::ranges::count(before, now) == 0) Send(now.object, &PointerEnterHandler::OnPointerEnter, state);
    }
}

void Pointer::Press() {
    const Ref<SceneObject> target = state.hit.object;
    state.pressPosition = state.position;
    state.pressHit = state.hit;
    if (const Ref<SceneObject> selected = Pointers::Selected();
        selected && std::ranges::count(hovered, selected, &Hovered::object) == 0) {
        Pointers::SetSelected(nullptr);
    }

    clickTarget = FindHandler<PointerClickHandler>(target);
    state.pressed = FindHandler<PointerDownHandler>(target);
    // Without a down handler the click target stands in, and then an up handler, so that Release
    // still has an object to send the up to.
    if (!state.pressed) state.pressed = clickTarget ? clickTarget : FindHandler<PointerUpHandler>(target);
    Send(state.pressed, &PointerDownHandler::OnPointerDown, state);

    state.dragged = FindHandler<DragHandler>(target);
    if (!state.dragged) return;
    const std::vector<Ref<DragHandler>> handlers = state.dragged->GetComponents<DragHandler>();
    // One handler that wants no threshold lifts it for the whole object.
    usesThreshold =
        std::ranges::all_of(handlers, [](const Ref<DragHandler>& handler) { return handler->UsesDragThreshold(); });
    if (std::ranges::any_of(handlers, [](const Ref<DragHandler>& handler) { return handler->IsMoving(); })) {
        clickTarget = nullptr;  // A tap on a flung list stops it, and opens nothing in it.
    }
    Send(state.dragged, &DragHandler::OnPotentialDrag, state);
}

void Pointer::PressLate() {
    // Once a list has taken over a press, dragged stays set, so a scrolling finger does not press
    // what passes under it.
    if (state.pressed || state.dragged || clickTarget) return;
    const Ref<SceneObject> taker = FindHandler<PointerDownHandler>(state.hit.object);
    if (!taker) return;
    const std::vector<Ref<PointerDownHandler>> handlers = taker->GetComponents<PointerDownHandler>();
    if (std::ranges::none_of(
            handlers, [](const Ref<PointerDownHandler>& handler) { return handler->TakesFingersAlreadyDown(); })) {
        return;
    }
    // The press position becomes the present one, so a drag threshold counts from here and not
    // from the landing.
    Press();
}

void Pointer::Drag() {
    if (!state.dragged) return;
    if (!state.dragging) {
        const auto threshold = static_cast<float>(Pointers::DragThreshold());
        // With a threshold of 10, a finger 9 away from its press waits, and one at exactly 10
        // begins the drag.
        if (usesThreshold && Distance(state.position, state.pressPosition) < threshold) return;
        Send(state.dragged, &DragHandler::OnBeginDrag, state);
        state.dragging = true;
        if (state.pressed != state.dragged) {
            // A list has taken over from the button in it.
            Send(state.pressed, &PointerUpHandler::OnPointerUp, state);
            state.pressed = clickTarget = nullptr;
        }
    }
    Send(state.dragged, &DragHandler::OnDrag, state);
}

void Pointer::Release(bool completes) {
    hasEnded = true;
    Send(state.pressed, &PointerUpHandler::OnPointerUp, state);
    if (completes && clickTarget && clickTarget == FindHandler<PointerClickHandler>(state.hit.object)) {
        // ForgetClicksOn clears the target of this pointer too, so the click needs its own copy.
        const Ref<SceneObject> clicked = clickTarget;
        if (clicked->GetComponent<Selectable>()) ForgetClicksOn(clicked);
        Send(clicked, &PointerClickHandler::OnPointerClick, state);
    }
    if (state.dragging) {
        // The drop is told before the end of the drag; a cancelled drag gets only the end.
        if (completes) Send(FindHandler<DropHandler>(state.hit.object), &DropHandler::OnDrop, state);
        Send(state.dragged, &DragHandler::OnEndDrag, state);
    }
    Hover(nullptr);
}

void Pointer::ForgetClicksOn(Ref<SceneObject> control) {
    for (const Owned<Pointer>& pointer : Use<UiService>().pointers) {
        if (pointer->clickTarget == control) pointer->clickTarget = nullptr;
    }
}

}  // namespace engine
