#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace Wobbletons {

/// Covers a part of the map until enough levels are won, or the cheat is on. The overlay goes only where it has a
/// renderer to take away.
class RegionLockSpriteOverlayEffect final : public engine::Component {
public:
    static void Describe(engine::Type<RegionLockSpriteOverlayEffect>& type);

    int _requiredProgress = 1;
    engine::Ref<engine::SpriteRenderer> _renderer;

private:
    void OnStart() override;
};

/// The same lock as a particle effect.
class RegionLockParticleEffect final : public engine::Component {
public:
    static void Describe(engine::Type<RegionLockParticleEffect>& type);

    int _requiredProgress = 1;

private:
    void OnStart() override;
};

/// "Level " and the session level's number, two digits at least, on every text below it.
class UILevelLabel final : public engine::Component {
public:
    static void Describe(engine::Type<UILevelLabel>& type);

    static std::string TextOf(int levelNumber);

private:
    void OnStart() override;
};

}  // namespace Wobbletons
