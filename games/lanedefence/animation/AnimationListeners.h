#pragma once

#include <string>

namespace Wobbletons {

/// Whatever an attack clip strikes for, on the clip's attack frame.
class IAttacker {
public:
    virtual ~IAttacker() = default;
    /// The clip frame of the strike: 0 strikes as the clip is left, below 0 never.
    virtual int FrameAttack() const = 0;
    virtual void Attack() = 0;
};

/// Whatever waits for a clip to end.
class IAnimationEndListener {
public:
    virtual ~IAnimationEndListener() = default;
    virtual void AnimationEnd(const std::string& animationClipName) = 0;
};

/// Something that a hit can hurt: an enemy, a power-up.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void Damage(int damage) = 0;
    /// Whether a hit now would hurt it; a tap passes through what it would not.
    virtual bool CanBeHurt() const { return true; }
};

}  // namespace Wobbletons
