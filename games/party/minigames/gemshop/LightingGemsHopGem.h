#pragma once

#include "platform/scene/Component.h"

namespace QEL::GemsHop {

class LightingGemsHopMinigame;

/// A gem spinning on a platform. The player that lands on it takes it, and it jumps to a platform near its start
/// spot; two gems that touch both jump.
class LightingGemsHopGem final : public engine::Component {
public:
    static void Describe(engine::Type<LightingGemsHopGem>& type);

    void Initialize(LightingGemsHopMinigame& minigame, int id);
    int GetId() const { return m_gemId; }
    void SetPlatformPosition(int platformX, int platformZ) {
        x = platformX;
        z = platformZ;
    }
    /// A frame of `seconds`: the spin, which also runs before and after play.
    void OnUpdated(float seconds);

    int x = 0, z = 0;   ///< Its platform.
    float speed = 100;  ///< Degrees a second.

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<LightingGemsHopMinigame> m_minigame;
    int m_gemId = 0;
    float m_angle = 0;
};

}  // namespace QEL::GemsHop
