#pragma once

#include <cstdint>
#include <vector>

#include "games/playset/objects/FerritObject.h"

namespace Playset {

class Character;
class CharacterAttachPoint;
class LevelObjectSorter;

/// A prop that characters ride in, such as a car. Its picture is cut into back and front sections, and its riders
/// and their props are drawn between them. It can hide the legs of whoever sits in it.
class VehicleObject final : public FerritObject {
public:
    static void Describe(engine::Type<VehicleObject>& type);

    /// The last front section's order when it reports the front, else the last back section's.
    int SortOrder() const override;
    /// Bound to a seat's events, with the seat.
    void AttachCharacter(engine::Ref<ObjectAttachPoint> point);
    void RemoveCharacter(engine::Ref<ObjectAttachPoint> point);
    /// The sorter hands a resting vehicle over to this: back sections, riders, front sections, in running depth.
    void HandleSpriteSorting(LevelObjectSorter& sorter);
    /// And a vehicle that is picked up: everything to the foreground from order 2.
    void HandleSortingPickup(LevelObjectSorter& sorter);

    bool m_hideLegs = true;
    bool m_useFrontForSortingOrder = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> m_frontSections;  ///< Drawn in front of the riders, in order.
    std::vector<engine::Ref<engine::SpriteRenderer>> m_backSections;   ///< Drawn behind them.

private:
    static constexpr int kPickupFirstOrder = 2;

    void OnStart() override;
    static void ShowLegsOf(const Character& rider, bool shown);

    std::vector<engine::Ref<CharacterAttachPoint>> m_characterAttachPoints;
    /// Who sat on each seat when it took them: a seat has already let go when it says so.
    std::vector<std::pair<engine::Ref<ObjectAttachPoint>, engine::Ref<Character>>> m_riders;
    std::int32_t m_sortingOrder = 0;  ///< A sorting layer id: background or midground.
};

}  // namespace Playset
