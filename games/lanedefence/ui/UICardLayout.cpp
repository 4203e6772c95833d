/*
 * Rebuilds the list of cards from the child transforms on each update, turns the layout's fields
 * into a CardFan and writes the placements from LayOut back to the cards' transforms. The cards,
 * the active flags and the placements share one index throughout, so a card that gets no place
 * still keeps its slot. OnStart also hands each card a reference to its layout.
 */
#include "games/lanedefence/ui/UICardLayout.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Wobbletons {

void UICardElement::Describe(engine::Type<UICardElement>& type) { type.Field("_layout", &UICardElement::_layout); }

void UICardElement::Initialize(UICardLayout& layout) { _layout = layout; }

void UICardLayout::Describe(engine::Type<UICardLayout>& type) {
    type.Field("_Xalignment", &UICardLayout::_Xalignment)
        .Field("_leftPadding", &UICardLayout::_leftPadding)
        .Field("_isRealTimeAdjustment", &UICardLayout::_isRealTimeAdjustment)
        .Field("_isCenterX", &UICardLayout::_isCenterX)
        .Field("_isCenterY", &UICardLayout::_isCenterY)
        .Field("_isCenterAngle", &UICardLayout::_isCenterAngle)
        .Field("_reverseAngle", &UICardLayout::_reverseAngle)
        .Field("_offsetX", &UICardLayout::_offsetX)
        .Field("_offsetY", &UICardLayout::_offsetY)
        .Field("_offsetScale", &UICardLayout::_offsetScale)
        .Field("_offsetAngle", &UICardLayout::_offsetAngle)
        .Field("_elevationCurve", &UICardLayout::_elevationCurve);
}

// Inactive cards stay in the list, because LayOut counts them towards the spread. Null children
// and children without a UICardElement drop out.
std::vector<engine::Ref<UICardElement>> UICardLayout::Cards() const {
    std::vector<engine::Ref<UICardElement>> cards;
    for (const engine::Ref<engine::Transform>& child : transform().Children())
        if (const engine::Ref<UICardElement> card = child ? child->object().GetComponent<UICardElement>() : nullptr)
            cards.push_back(card);
    return cards;
}

void UICardLayout::OnStart() {
    _children = Cards();
    for (const engine::Ref<UICardElement>& card : _children)
        if (card) card->Initialize(*this);
    _isReady = false;
}

void UICardLayout::OnUpdate() { UpdateElements(Cards()); }

void UICardLayout::UpdateElements(const std::vector<engine::Ref<UICardElement>>& cards) {
    // Without a rect the width is 0, and left alignment then starts at the left padding itself.
    const engine::Ref<engine::RectTransform> own = transform().FindRect();
    // The cast goes by number, so both Alignment enums must keep the order Left, Centre, Right.
    // The elevation lambda holds this, which works because the fan lives no longer than this call.
    CardFan fan{.alignment = static_cast<CardFan::Alignment>(_Xalignment),
                .width = own ? own->size().x : 0,
                .leftPadding = _leftPadding,
                .offsetX = _offsetX,
                .offsetY = _offsetY,
                .offsetAngle = _offsetAngle,
                .offsetScale = _offsetScale,
                .centreY = _isCenterY,
                .centreAngle = _isCenterAngle,
                .reverseAngle = _reverseAngle,
                .elevation = [this](float along) { return _elevationCurve.Evaluate(along); }};
    std::vector<bool> active;
    // A null card counts as inactive, which keeps the flags in step with the cards.
    for (const engine::Ref<UICardElement>& card : cards) active.push_back(card && card->object().IsActive());
    const std::vector<std::optional<CardPlacement>> places = LayOut(fan, active);
    for (std::size_t index = 0; index < cards.size(); ++index) {
        if (!places[index] || !cards[index]) continue;
        engine::Transform& place = cards[index]->transform();
        place.SetLocalScale({places[index]->scale, places[index]->scale, 0});
        // A card with no rect still gets its scale and angle, but no position.
        if (const engine::Ref<engine::RectTransform> rect = place.FindRect())
            rect->SetAnchoredPosition(places[index]->position);
        place.SetLocalEulerAngles({0, 0, places[index]->angle});
    }
}

}  // namespace Wobbletons
