#pragma once

#include <optional>

#include "platform/ui/Control.h"
#include "platform/ui/PointerEvent.h"

namespace engine {

/// What happens at the content's edges.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Moves its content with a dragging finger, and lets it coast. A finger that lands while it coasts stops it, and
/// clicks nothing in it. A mask on the viewport hides what lies outside.
class ScrollView : public Control, public DragHandler {
public:
    static void Describe(Type<ScrollView>& type);

    /// (0, 0) shows the content's bottom left corner, and (1, 1) its top right. Beyond those while it is stretched.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { velocity = {}; }
    /// Whether the content is wider than the window, so that there is somewhere to scroll it sideways.
    bool ScrollsAcross() const;
    bool IsDragging() const { return finger.has_value(); }

    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    bool IsMoving() const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  ///< Absent: the view's own rectangle.
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    float elasticity = 0.1f;  ///< About the seconds that springing back takes.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< The share of its speed that is left after a second.

    Vec2 velocity;               ///< Of the content, in its parent's units a second.
    Event<Vec2> onValueChanged;  ///< The normalised position, in each frame in which the content has moved.

protected:
    void OnDisable() override;
    void Advance(float seconds) override;
    /// Moves the content while no finger holds it.
    virtual void Coast(float seconds);

    RectTransform& view() const { return viewport ? *viewport : rect(); }
    void MoveContentTo(Vec2 position);

private:
    /// The anchored positions that the content may take: its minimum shows the top right corner.
    Rect Limits() const;
    /// What would bring a position back inside the limits.
    Vec2 Overshoot(Vec2 position) const;

    std::optional<int> finger;
    Vec2 grabbedAt;
    Vec2 contentAtGrab;
    std::optional<Vec2> lastPosition;
};

}  // namespace engine
