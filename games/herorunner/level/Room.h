#pragma once

#include "platform/core/math/Geometry.h"
#include "platform/scene/Component.h"

namespace Kestro {

/// One piece of the track, laid end to end with the others along z. Rooms are placed unrotated and unscaled, so their
/// attach points are offsets from their position.
class Room final : public engine::Component {
public:
    enum class Type { normal = 0, spacer = 1, webswing = 2 };
    enum class Face { front = 0, back = 1, right = 2, left = 3, top = 4, bottom = 5 };

    struct FacePosition {
        engine::Vec3 centre, direction, corner1, corner2;
    };

    static void Describe(engine::Type<Room>& type);

    engine::Vec3 Front() const { return transform().position() + localFront; }
    engine::Vec3 Back() const { return transform().position() + localBack; }
    bool IsSpacer() const { return type == Type::spacer; }
    bool IsWebSwingRoom() const { return type == Type::webswing; }
    /// A missing side keeps its link.
    void LinkRoom(engine::Ref<Room> previous, engine::Ref<Room> next);
    /// Puts the back attach point on `position`.
    void SetPosition(engine::Vec3 position);
    FacePosition GetFacePosition(Face face) const;

    engine::Bounds roomBounds;
    engine::Vec3 localBack, localFront;
    engine::Ref<engine::SceneObject> track;
    Type type = Type::normal;
    engine::Ref<Room> PreviousRoom, NextRoom;
};

/// Marks objects for the look of a room, as content has them; it does nothing by itself.
class ShaderSetter final : public engine::Component {
public:
    static void Describe(engine::Type<ShaderSetter>&) {}
};

}  // namespace Kestro
