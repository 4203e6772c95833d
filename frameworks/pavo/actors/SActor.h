#pragma once

#include "frameworks/pavo/kinetra/SAnimation.h"

namespace Pavo {

/// A clip that moves and turns by itself. Its owner gives the clip a parent, steps it and frees it.
class SActor final : public engine::Object {
public:
    /// Throws `AssertionFailure` when there is neither that clip nor a stand-in.
    SActor(std::string nameClip, float x, float y);

    void Update(float dt);  ///< In milliseconds.
    void Free();

    const std::string& Name() const { return m_name; }
    engine::Ref<SAnimation> clip() const { return m_clip; }  ///< Absent after `Free`.

    float x() const { return m_position.x; }
    float y() const { return m_position.y; }
    void SetX(float value);
    void SetY(float value);
    void SetPosition(float px, float py);
    /// Counts from 1, and stops at the clip's ends.
    void SetFrame(int frame);

    engine::Vec3 speed;      ///< For each millisecond.
    float angularSpeed = 0;  ///< Degrees for each millisecond.

private:
    void Move(engine::Vec3 step);
    void Turn(float degrees);

    engine::Owned<SAnimation> m_clip;
    std::string m_name;
    engine::Vec3 m_position;
};

}  // namespace Pavo
