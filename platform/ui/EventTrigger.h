#pragma once

#include "platform/ui/PointerEvent.h"

namespace engine {

enum class PointerEventType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    BeginDrag,
    EndDrag
};

/// "PointerEnter", and so on.
std::string_view NameOf(PointerEventType type);

/// Offers its object's pointer events to scene bindings ("onPointerDown", "onDrag"...) and to code that is no
/// component. It keeps presses, clicks and drops from its ancestors even where nobody listens; drags it lets through
/// unless somebody does.
///
///     object.GetOrAddComponent<EventTrigger>().On(PointerEventType::PointerDown).Add(this, &Card::Lift);
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public DragHandler,
                     public DropHandler {
public:
    static void Describe(Type<EventTrigger>& type);

    Event<const PointerEvent&>& On(PointerEventType type);
    /// Removes the handlers and the bindings of every event.
    void Clear();

    void OnPointerEnter(const PointerEvent& event) override { onPointerEnter.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { onPointerExit.Raise(event); }
    void OnPointerDown(const PointerEvent& event) override { onPointerDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onPointerClick.Raise(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }
    void OnDrop(const PointerEvent& event) override { onDrop.Raise(event); }
    bool TakesDrags() const override { return !onBeginDrag.IsEmpty() || !onDrag.IsEmpty() || !onEndDrag.IsEmpty(); }

    Event<const PointerEvent&> onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick;
    Event<const PointerEvent&> onBeginDrag, onDrag, onEndDrag, onDrop;
};

}  // namespace engine
