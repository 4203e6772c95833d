#pragma once

#include <optional>

#include "games/playset/movement/HoverDelayHelper.h"
#include "games/playset/objects/FerritObject.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace Playset {

/// A tool, such as a doctor's instrument. Held over a pet toy or a character it plays its sound and particles; once
/// it has left, and is far enough away for long enough, they stop. Dropping it stops them at once.
class ToolObject final : public FerritObject, public IHoverCallBacks {
public:
    static void Describe(engine::Type<ToolObject>& type);

    void OnHoverEnter(FerritObject& target) override;
    void OnHoverStay(FerritObject&) override {}
    void OnHoverExit(FerritObject& target) override;
    engine::Transform& GetTransform() const override { return transform(); }
    bool HasHoverTime(float& time) const override {
        time = 0;
        return false;
    }
    bool HasPlayedStayEvent() const override { return true; }
    void SetHasPlayedStayEvent(bool) override {}
    float GetInternalTimer() const override { return 0; }

    engine::Ref<engine::Sprite> UniquePageSprite;  ///< What the medical table's board shows for it.
    engine::Ref<engine::ParticleSystem> m_uniqueParticleSystemOnHover;
    engine::Ref<engine::ParticleSystem> m_uniqueParticleSystemLingering;  ///< Plays on until the effects reset.
    engine::Ref<engine::AudioClip> m_uniqueClip;
    engine::Ref<engine::AudioClip> m_uniqueFinishClip;
    bool m_uniqueClipLoops = false;
    float m_hoverBufferDistance = 0;  ///< World units.
    float m_hoverBufferTime = 0;      ///< Seconds.

private:
    void OnCreate() override;
    void AddKinds(ObjectKinds& kinds) const override;
    void ResetEffects();
    void OnDroppedReaction();

    bool m_playParticleInternal = false;
    std::optional<HoverDelayHelper> m_delayHelper;
    engine::Ref<engine::AudioSource> m_audioSource;
    bool m_originalLoopFlag = false;
    engine::Ref<engine::AudioClip> m_originalClip;
};

}  // namespace Playset
