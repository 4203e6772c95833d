#pragma once

#include <span>

#include "platform/particles/ParticleSimulation.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

/// Whether a call also reaches the systems on the active objects below.
enum class WithChildren { No, Yes };

/// Emits, moves and shows small pictures that face the camera. What it emits is set by the fields of
/// ParticleSettings (`duration`, `loop`, `emissionEnabled`, `startColor`...), which may change at any time.
/// It runs on the engine's clock, seen or not. Being disabled stops and clears it.
/// Cameras draw it, unless it lies at or below a UiParticles, which makes it part of a canvas.
///
///     sparks->Play();
///     co_await WaitUntil([&] { return !sparks->IsAlive(); });
class ParticleSystem final : public Renderer, public ParticleSettings {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Resumes a paused system, starts one that has stopped emitting from the beginning, and leaves any other alone.
    void Play(WithChildren children = WithChildren::Yes);
    /// Ends the emission; the particles live out their lives.
    void Stop(WithChildren children = WithChildren::Yes);
    void Pause(WithChildren children = WithChildren::Yes);
    /// Removes the living particles; the emission goes on.
    void Clear(WithChildren children = WithChildren::Yes);
    /// That many at once, besides the system's own emission.
    void Emit(int count);

    /// From Play until its own last particle has died, except while paused.
    bool IsPlaying() const;
    /// Whether it still gives birth: a stopped system may play on while its last particles die.
    bool IsEmitting() const;
    /// Whether it emits, or has living particles.
    bool IsAlive(WithChildren children = WithChildren::Yes) const;
    /// Seconds into the present run of its duration: back to 0 as a looping system starts again, and negative during
    /// the start delay.
    float time() const { return simulation.runTime(); }

    /// The living ones, to read or change. Good until the next call or frame. A lifetime of 0 kills one.
    std::span<Particle> particles() { return simulation.particles; }
    /// How many live now, of this system alone.
    int particleCount() const { return static_cast<int>(simulation.particles.size()); }

    Bounds localBounds() const override;
    bool IsSeenBy(const Camera& camera) const override;
    void Draw(Painter& painter) override;
    /// Paints the particles in the xy plane of `facing`. The brush's texture is replaced if there is a sprite.
    void Paint(Painter& painter, Quat facing, Brush brush) const;

    Ref<Sprite> sprite;  ///< May be absent: the material's texture is used, or else plain squares.
    bool playOnEnable = true;
    bool unscaledTime = false;
    int seed = 0;  ///< 0 gives each system its own; the same on every run.

private:
    friend class ParticleService;
    friend class UiParticles;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ForEach(WithChildren children, FunctionRef<void(ParticleSystem&)> visit);
    void Advance();
    ParticleSimulation::Pose pose() const;

    ParticleSimulation simulation{*this};
    bool isPaused = false;
};

}  // namespace engine
