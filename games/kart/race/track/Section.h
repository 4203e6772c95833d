#pragma once

#include "platform/core/math/Quat.h"
#include "platform/core/math/Vec.h"

namespace engine {
class Transform;
}

namespace Zipwick {

/// One straight piece of a track laid as a chain between pairs of placed points: its length, where on the lap it
/// begins, and how sharply the chain turns at its end. A race drives the rail instead; this describes a track by its
/// pieces.
///
///     Section first(0, gateA, gateB, 0, true, false), second(1, gateB, gateC, 0, true, false);
///     first.NextSection(&second);
///     second.PrevSection(&first);  // second now begins where first ends
///     first.Locate(first.Length() / 2, position, rotation);
class Section {
public:
    Section(int idx, const engine::Transform& start, const engine::Transform& end, float immediateFall,
            bool straightLine, bool useSpline);

    float Length() const { return length; }
    float DistFromStart() const { return distFromStart; }
    float ImmediateFall() const { return immediateFall; }
    bool IsStraight() const { return isStraight; }
    /// The position comes from the rail, so `Locate` gives only the turn.
    bool UseSpline() const { return useSpline; }
    int Index() const { return index; }

    const Section* NextSection() const { return nextSection; }
    void NextSection(const Section* next) { nextSection = next; }
    const Section* PrevSection() const { return prevSection; }
    /// This piece begins where the previous one ends.
    void PrevSection(const Section* previous);

    /// The point `distance` past the piece's start, held to the piece: on the line (the origin on a rail piece),
    /// turned between the two ends.
    void Locate(float distance, engine::Vec3& position, engine::Quat& rotation) const;
    /// Degrees about the end's up axis from this piece to the next, positive from forward towards right; 0 for the
    /// last piece.
    float AngleWithNext() const;

private:
    float length = 0;
    float distFromStart = 0;
    float immediateFall = 0;
    bool isStraight = false;
    bool useSpline = false;
    const Section* nextSection = nullptr;
    int index = 0;
    engine::Vec3 fromPos, toPos;
    engine::Quat fromRot, toRot;
    const Section* prevSection = nullptr;
};

}  // namespace Zipwick
