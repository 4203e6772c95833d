/*
 * Keeps a vehicle's riders and props layered between its back and front pictures, both at rest and
 * when picked up, and hides riders' legs while they are seated. OnStart gathers the character
 * seats and picks the resting layer, which the sorting methods rely on. At rest the depths come
 * from the sorter's running count; on pickup they are counted here from a fixed start. Seat events
 * keep a list of riders, so that legs can be shown again after a seat has emptied.
 */
#include "games/playset/stations/VehicleObject.h"

#include <algorithm>

#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterPartVisibility.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/movement/SortingOrderUtility.h"
#include "games/playset/objects/SimplePropData.h"
#include "games/playset/rules/DrawOrder.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace Playset {
namespace {

// The layer id is translated to the engine's own layer first; the order counts within that layer.
void SetSpriteOrder(engine::SpriteRenderer& sprite, int order, std::int32_t layerId) {
    sprite.sortingLayer = SortingOrderUtility::EngineLayerOf(layerId);
    sprite.sortingOrder = order;
}

}  // namespace

void VehicleObject::Describe(engine::Type<VehicleObject>& type) {
    type.Base<FerritObject>()
        .Field("m_hideLegs", &VehicleObject::m_hideLegs)
        .Field("m_useFrontForSortingOrder", &VehicleObject::m_useFrontForSortingOrder)
        .Field("m_frontSections", &VehicleObject::m_frontSections)
        .Field("m_backSections", &VehicleObject::m_backSections)
        .Method("AttachCharacter", &VehicleObject::AttachCharacter)
        .Method("RemoveCharacter", &VehicleObject::RemoveCharacter);
}

void VehicleObject::OnStart() {
    for (const engine::Ref<ObjectAttachPoint>& point : AttachPoints()) {
        if (const engine::Ref<CharacterAttachPoint> seat = point.As<CharacterAttachPoint>()) {
            m_characterAttachPoints.push_back(seat);
            seat->AttachPointOwner = *this;
        }
    }
    // The last back section serves as the vehicle's own renderer, and is set before the base class
    // starts. An empty list or a null last entry leaves the renderer as it was.
    if (!m_backSections.empty() && m_backSections.back()) SetSpriteRenderer(*m_backSections.back());
    FerritObject::OnStart();
    const engine::Ref<SimplePropData> data = PropData();
    // Holds a layer id, not an order. A vehicle without prop data goes to the midground.
    m_sortingOrder = data && data->m_isBackground ? kBackgroundLayerId : kMidgroundLayerId;
}

// With front sections at orders 4 and 9 and the flag set, the result is 9. A null last entry gives
// 0 and does not fall through to the other list.
int VehicleObject::SortOrder() const {
    const auto last = [](const std::vector<engine::Ref<engine::SpriteRenderer>>& sections) {
        return sections.back() ? sections.back()->sortingOrder : 0;
    };
    if (m_useFrontForSortingOrder && !m_frontSections.empty()) return last(m_frontSections);
    if (!m_backSections.empty()) return last(m_backSections);
    return SpriteRenderer() ? SpriteRenderer()->sortingOrder : 0;
}

void VehicleObject::ShowLegsOf(const Character& rider, bool shown) {
    if (const engine::Ref<CharacterPartVisibility> legs = rider.GetComponent<CharacterPartVisibility>())
        shown ? legs->ShowLegs() : legs->HideLegs();
}

// The seat must still hold the rider when this is called. With m_hideLegs off nothing is recorded,
// so RemoveCharacter finds no entry and leaves the legs alone.
void VehicleObject::AttachCharacter(engine::Ref<ObjectAttachPoint> point) {
    const engine::Ref<Character> rider = point ? point->AttachedObject.As<Character>() : nullptr;
    if (!m_hideLegs || !rider) return;
    ShowLegsOf(*rider, false);
    m_riders.emplace_back(point, rider);
}

void VehicleObject::RemoveCharacter(engine::Ref<ObjectAttachPoint> point) {
    // The seat tells of the departure once it holds nobody, so the rider is the one it took.
    const auto seated = std::ranges::find_if(m_riders, [&](const auto& entry) { return entry.first == point; });
    if (seated == m_riders.end()) return;
    // The rider may be gone by now; the entry is erased all the same, so the seat can be matched
    // afresh next time.
    if (const engine::Ref<Character> rider = seated->second) ShowLegsOf(*rider, true);
    m_riders.erase(seated);
}

// The sequence of calls sets the layering, since each part takes its depth as it is reached:
// backs, then attached objects, then fronts. Null sections take no depth.
void VehicleObject::HandleSpriteSorting(LevelObjectSorter& sorter) {
    for (const engine::Ref<engine::SpriteRenderer>& back : m_backSections) {
        if (back) SetSpriteOrder(*back, sorter.TakeDepth(), m_sortingOrder);
    }
    sorter.HandleAttachedObjectsSpriteSorting(*this);
    for (const engine::Ref<engine::SpriteRenderer>& front : m_frontSections) {
        if (front) SetSpriteOrder(*front, sorter.TakeDepth(), m_sortingOrder);
    }
}

// With two back sections, a rider with three attach points, one other prop and two front sections:
// the backs get 2 and 3, the rider moves the count from 4 to 7, the prop gets 7, and the fronts
// get 10 and 11.
void VehicleObject::HandleSortingPickup(LevelObjectSorter& sorter) {
    int order = kPickupFirstOrder;
    for (const engine::Ref<engine::SpriteRenderer>& back : m_backSections) {
        if (back) SetSpriteOrder(*back, order, kForegroundLayerId);
        // Counts null entries too, so a gap in the list still uses up an order.
        ++order;
    }
    for (const engine::Ref<CharacterAttachPoint>& seat : m_characterAttachPoints) {
        const engine::Ref<FerritObject> rider = seat ? seat->AttachedObject : nullptr;
        if (!rider) continue;
        sorter.HandleSortingPickup(*rider, 1);
        // Leaves room for what the rider may carry, one order for each attach point, whether or
        // not it is filled.
        order += static_cast<int>(rider->AttachPoints().size());
    }
    for (const engine::Ref<ObjectAttachPoint>& point : AttachPoints()) {
        // Seats are skipped here because their riders were handled in the loop above.
        if (!point || point.As<CharacterAttachPoint>() || !point->AttachedObject) continue;
        SortingOrderUtility::BringToFront(*point->AttachedObject, order++);
    }
    ++order;
    for (const engine::Ref<engine::SpriteRenderer>& front : m_frontSections) {
        if (front) SetSpriteOrder(*front, ++order, kForegroundLayerId);
    }
}

}  // namespace Playset
