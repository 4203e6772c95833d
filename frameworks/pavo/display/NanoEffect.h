#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class ParticleSystem;
}

namespace Pavo {

/// One playing particle effect of the `EffectData` table. Positions are the parent transform's own, so y is up.
///
/// An effect that cannot be made is reported, and is dead from the start. Every call is safe after `Free`.
class NanoEffect final : public engine::Object {
public:
    using EndCallback = engine::Callback<>;

    NanoEffect(engine::Ref<engine::SceneObject> parent, std::string nameEffect, float x, float y);

    const std::string& GetName() const { return name; }
    engine::Ref<engine::SceneObject> gameObject() const { return canvas; }  ///< May be absent.

    float GetX() const { return position.x; }
    float GetY() const { return position.y; }
    void SetPosition(float x, float y);
    float GetScale() const { return scale; }
    void SetScale(float value);  ///< A negative one is ignored.
    void SetFlipX(bool value);
    void SetFlipY(bool value);
    float GetRotation() const;
    void SetRotation(float degrees);
    bool IsVisible() const { return canvas && canvas->activeSelf(); }
    void SetVisible(bool visible);

    void Play();
    /// Ends the emission, also that of the systems below. The particles live out their lives.
    void Stop();
    /// Turns off the emission of the top system alone.
    void StopEmitt();
    bool IsPlaying() const;

    /// False once the particles have died out, once `SetDeath` or `Free` was called, or if it could not be made.
    bool IsAlive() const { return isAlive; }
    /// Asks the owner to free the effect; `onEndEmitter` is not called.
    void SetDeath() { isAlive = false; }
    /// Notices that the particles have died out, unless the effect is hidden.
    void Update(float dt);
    void Free();

    EndCallback onEndEmitter;

private:
    void ScaleAxis(float engine::Vec3::* axis, bool isFlipped);

    std::string name;
    engine::Ref<engine::SceneObject> canvas;
    engine::Ref<engine::ParticleSystem> particles;
    engine::Vec2 position;
    float scale = 1;
    bool flipX = false;
    bool flipY = false;
    bool isAlive = false;
    bool detachesWhenFreed;
};

}  // namespace Pavo
