/*
 * Plays a tool's own sound and particles while it is over a target, and puts the audio source back
 * afterwards. OnCreate saves the source's clip and loop flag and builds the delay helper, so it
 * must run before any hover call. Leaving a target only schedules ResetEffects through that
 * helper, and coming back in time cancels it; a drop resets directly.
 */
#include "games/playset/stations/ToolObject.h"

#include "games/playset/movement/TransformMovable.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/particles/ParticleSystem.h"

namespace Playset {

void ToolObject::Describe(engine::Type<ToolObject>& type) {
    type.Base<FerritObject>()
        .Field("UniquePageSprite", &ToolObject::UniquePageSprite)
        .Field("m_uniqueParticleSystemOnHover", &ToolObject::m_uniqueParticleSystemOnHover)
        .Field("m_uniqueParticleSystemLingering", &ToolObject::m_uniqueParticleSystemLingering)
        .Field("m_uniqueClip", &ToolObject::m_uniqueClip)
        .Field("m_uniqueFinishClip", &ToolObject::m_uniqueFinishClip)
        .Field("m_uniqueClipLoops", &ToolObject::m_uniqueClipLoops)
        .Field("m_hoverBufferDistance", &ToolObject::m_hoverBufferDistance)
        .Field("m_hoverBufferTime", &ToolObject::m_hoverBufferTime);
}

void ToolObject::OnCreate() {
    FerritObject::OnCreate();
    // Decides both whether drops are listened to and whether OnHoverEnter may use the hover
    // particles without a null check.
    m_playParticleInternal = static_cast<bool>(m_uniqueParticleSystemOnHover);
    if (m_playParticleInternal) {
        if (const engine::Ref<TransformMovable> movable = MovableScript().As<TransformMovable>())
            movable->m_droppedEvent.Add(*this, [this] { OnDroppedReaction(); });
    }
    m_audioSource = GetComponent<engine::AudioSource>();
    if (m_audioSource) {
        // Kept so that ResetEffects can give the source back its own clip and loop flag after the
        // unique clip has borrowed it.
        m_originalLoopFlag = m_audioSource->loop;
        m_originalClip = m_audioSource->clip();
    } else {
        engine::Log::Warning("No Audio Source on {} will not play unique sfx",
                             engine::Strings::Excerpt(object().name()));
    }
    m_delayHelper.emplace(*this, m_hoverBufferTime, m_hoverBufferDistance);
}

void ToolObject::AddKinds(ObjectKinds& kinds) const { kinds.With(Kind::Tool); }

void ToolObject::OnHoverEnter(FerritObject& /*target*/) {
    // Back over something before the effects stopped: they simply go on.
    const bool resumed = m_delayHelper->CheckAndInterrupt();
    // On a resumed hover the clip is not restarted, so moving off and back within the buffer gives
    // one unbroken sound. The hover particles are still started again if they have run out.
    if (!resumed && m_audioSource && m_uniqueClip) {
        m_audioSource->loop = m_uniqueClipLoops;
        m_audioSource->SetClip(m_uniqueClip);
        m_audioSource->Play();
    }
    if (!m_playParticleInternal) return;
    if (!m_uniqueParticleSystemOnHover->IsPlaying()) m_uniqueParticleSystemOnHover->Play();
    if (!resumed && m_uniqueParticleSystemLingering) m_uniqueParticleSystemLingering->Play();
}

void ToolObject::OnHoverExit(FerritObject& target) {
    m_delayHelper->CheckAndStartDelay(target.transform(), [this] { ResetEffects(); });
}

// Leaves the hover particles alone; OnDroppedReaction stops those. Without a unique clip the
// source was never changed, so it is not touched and no finish clip plays.
void ToolObject::ResetEffects() {
    if (m_uniqueParticleSystemLingering) m_uniqueParticleSystemLingering->Stop();
    if (!m_audioSource || !m_uniqueClip) return;
    m_audioSource->loop = m_originalLoopFlag;
    m_audioSource->SetClip(m_originalClip);
    m_audioSource->Stop();
    // Comes after Stop, so that stopping the borrowed clip does not fall on the finish sound.
    if (m_uniqueFinishClip) m_audioSource->PlayOneShot(m_uniqueFinishClip);
}

void ToolObject::OnDroppedReaction() {
    ResetEffects();
    if (m_uniqueParticleSystemOnHover) m_uniqueParticleSystemOnHover->Stop();
}

}  // namespace Playset
