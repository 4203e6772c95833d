#pragma once

#include "frameworks/musicvideo/effects/ButtonParticle.h"
#include "frameworks/musicvideo/player/VideoPlayerController.h"
#include "platform/ui/PointerEvent.h"

namespace MusicVideo {

/// A particle template, and the song time at which it fits best.
class TouchEffect final : public engine::DataAsset {
public:
    static void Describe(engine::Type<TouchEffect>& type);

    /// The earliest in the list of those that lie nearest. Absent if the list is empty.
    static engine::Ref<TouchEffect> Nearest(const std::vector<engine::Ref<TouchEffect>>& effects, float songTime);

    float timecode = 0;
    engine::Ref<engine::SceneObject> effect;
};

/// Shows a burst under a finger: the one that was chosen last, or the one for the song time and the shown angle.
class PointerEffects : public engine::Component {
public:
    struct TouchEffects {
        static void Describe(engine::Type<TouchEffects>& type) { type.Field("tEffects", &TouchEffects::tEffects); }

        std::vector<engine::Ref<TouchEffect>> tEffects;
    };

    static void Describe(engine::Type<PointerEffects>& type);

    void ChangeParticle(engine::Ref<engine::SceneObject> particle) { buttonParticle->ChangeParticle(particle); }

    engine::Ref<ButtonParticle> buttonParticle;
    engine::Ref<VideoPlayerController> vpc;
    bool isTimeBased = false;
    std::vector<TouchEffects> touchEffects;  ///< One list for each angle position, or one for all.

protected:
    void PlayAt(engine::Vec2 screen);

private:
    engine::Ref<TouchEffect> EffectForNow() const;
};

/// A burst wherever a finger lands on its object.
class TouchEffectManager final : public PointerEffects, public engine::PointerDownHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override { PlayAt(event.position); }
};

/// Beside an event trigger: bursts along a drag.
class TrailEffectManager final : public PointerEffects {
public:
    static void Describe(engine::Type<TrailEffectManager>& type);

    void OnDragDelegate(const engine::PointerEvent& event) { PlayAt(event.position); }

private:
    void OnStart() override;
};

}  // namespace MusicVideo
