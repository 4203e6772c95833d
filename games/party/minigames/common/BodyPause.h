#pragma once

#include <vector>

#include "platform/physics/Rigidbody.h"

namespace QEL {

/// Bodies held still through a pause: each one's velocities are kept and zeroed, and given back on resume, so that
/// nothing slides or spins on while the game stands.
class BodyPause {
public:
    void Hold(const std::vector<engine::Ref<engine::Rigidbody>>& bodies);
    /// Gives each body that is still there the velocities it had. Nothing when none are held.
    void Release();
    bool Holding() const { return !m_held.empty(); }

private:
    struct Held {
        engine::Ref<engine::Rigidbody> body;
        engine::Vec3 velocity, spin;
    };
    std::vector<Held> m_held;
};

}  // namespace QEL
