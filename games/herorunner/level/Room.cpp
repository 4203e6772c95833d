/*
 * Joins rooms into a chain, places them by their back attach points, and works out the geometry of
 * a face of a room's box from its bounds.
 */
#include "games/herorunner/level/Room.h"

#include "platform/scene/Transform.h"

namespace Kestro {

void Room::Describe(engine::Type<Room>& type) {
    type.Field("localBack", &Room::localBack)
        .Field("localFront", &Room::localFront)
        .Field("track", &Room::track)
        .Field("type", &Room::type);
}

void Room::LinkRoom(engine::Ref<Room> previous, engine::Ref<Room> next) {
    if (previous) PreviousRoom = previous;
    if (next) NextRoom = next;
}

// With localBack.z at -5 and a wanted z of 20, the room itself goes to 25, so that Back() gives
// 20.
void Room::SetPosition(engine::Vec3 position) { transform().SetPosition(position - localBack); }

Room::FacePosition Room::GetFacePosition(Face face) const {
    const engine::Vec3 min = roomBounds.min(), max = roomBounds.max(), size = roomBounds.size;
    const engine::Vec3 up{0, 1, 0}, forward{0, 0, 1};
    struct Corners {
        engine::Vec3 corner1, corner2, direction;
        float extent;
    };
    const Corners corners = [&]() -> Corners {
        switch (face) {
            case Face::front: return {{min.x, min.y, max.z}, {max.x, min.y, max.z}, up, size.y};
            case Face::back: return {{min.x, min.y, min.z}, {max.x, min.y, min.z}, up, size.y};
            case Face::right: return {{max.x, min.y, min.z}, {max.x, max.y, min.z}, forward, size.z};
            case Face::left: return {{min.x, min.y, min.z}, {min.x, max.y, min.z}, forward, size.z};
            case Face::top: return {{min.x, max.y, min.z}, {max.x, max.y, min.z}, forward, size.z};
            case Face::bottom: return {{min.x, min.y, min.z}, {max.x, min.y, min.z}, forward, size.z};
        }
        return {{}, {}, forward, 0};
    }();
    // The middle of the edge between the two corners, moved half the extent along the direction.
    // For the front face of a box from (0,0,0) to (4,2,10) that is (2,0,10) moved up by 1, giving
    // (2,1,10).
    const engine::Vec3 centre =
        corners.corner1 + (corners.corner2 - corners.corner1) / 2 + corners.direction * corners.extent / 2;
    return {centre, corners.direction, corners.corner1, corners.corner2};
}

}  // namespace Kestro
