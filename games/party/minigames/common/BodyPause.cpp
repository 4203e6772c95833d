/*
 * Stores the velocities of bodies and zeroes them, then writes them back on release.
 */
#include "games/party/minigames/common/BodyPause.h"

namespace QEL {

void BodyPause::Hold(const std::vector<engine::Ref<engine::Rigidbody>>& bodies) {
    // Without this, a second hold would also record the zeroed velocities, and Release would write
    // those back last.
    Release();
    for (const engine::Ref<engine::Rigidbody>& body : bodies) {
        if (!body) continue;
        m_held.push_back({body, body->velocity(), body->angularVelocity()});
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

void BodyPause::Release() {
    for (const Held& held : m_held) {
        if (!held.body) continue;
        held.body->SetVelocity(held.velocity);
        held.body->SetAngularVelocity(held.spin);
    }
    m_held.clear();
}

}  // namespace QEL
