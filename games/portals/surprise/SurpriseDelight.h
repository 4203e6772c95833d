#pragma once

#include <string>
#include <vector>

#include "games/portals/content/WorldData.h"
#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Portals {

class SurpriseDelight;
class WendleController;

using SurpriseDelightInteractEvent = engine::Event<SurpriseDelight&>;

/// A surprise of a world: aimed at, it plays its particles, animations, timeline and sounds, lets Wendle speak, may
/// hide an object, and reacts again after a rest when it is replayable.
class SurpriseDelight final : public engine::Component {
public:
    static void Describe(engine::Type<SurpriseDelight>& type);

    void ActivateSurpriseDelight();
    void PlayAnimationKeyedAudio();
    void PlayAnimationKeyedAudioString(const std::string& targetClip);
    void PlayAnimationKeyedAnimation();
    void PlayTimelineDirector();
    void OnMainAnimationFinishedPlay() { OnMainAnimationFinishedPlaying.Raise(); }

    bool wasActivated = false;
    engine::Ref<SurpriseDelightData> surpriseDelightData;
    SurpriseDelightInteractEvent OnActivateComplete;
    engine::Ref<engine::SceneObject> objectToHideOnFinish;
    engine::Ref<engine::SceneObject> particleSystemGO;
    std::vector<engine::Ref<engine::Animator>> sdAnimators;
    std::string animationKeyedAudioClip;
    engine::Event<> OnInteractionComplete;
    engine::Event<> OnMainAnimationFinishedPlaying;
    std::string delayedAudio;
    float audioDelay = 0;
    std::vector<std::string> audioClips;
    std::string voClip;  ///< Where it is set, Wendle's line follows it rather than the list of lines.
    float startLoopingRandomClipDelay = 0;
    float endLoopingRandomClipDelay = 0;
    float nextRandMin = 0;
    float nextRandMax = 0;
    bool isReplayable = false;
    float replayableDelay = 0;
    float voDelay = 0;
    std::vector<std::string> voAudioClips;
    std::string animationKeyedAnimation;
    std::string targetSceneObjectWithAnimator;
    std::string targetTimelineDirector;

private:
    void OnCreate() override;
    void SayLine();
    void QueueRandomClip(float delay);
    engine::Routine ActivatedCoolDown();
    engine::Routine PlayVOWithDelay(float delay, std::string audio);
    engine::Routine PlayAudioWithDelay(float delay, std::string audio);
    engine::Routine PlayRandomAudioClipForever(float delay);
    engine::Routine StopRandomAudioClipForever(float delay);

    engine::Ref<engine::Animator> animationKeyedAnimator;
    std::vector<engine::RoutineHandle> audioLoopCorountines;
    engine::Ref<WendleController> wendleController;
};

/// Makes the surprises of the world being played and adds the world's own reaction to each: the event the host hears,
/// a sound, and a hidden item.
class SurpriseDelightController final : public engine::Component {
public:
    static void Describe(engine::Type<SurpriseDelightController>& type);

    void InitializeSurpriseDelightController();
    void OnActivateComplete(SurpriseDelight& surpriseDelight);

    engine::Ref<SurpriseDelight> currentSurpriseDelight;  ///< The surprise under the reticle.
    engine::Ref<WendleController> wendleController;

private:
    /// The guide's answer to a surprise of `world`.
    void Answer(const WendleData& answer, engine::SceneObject& world);

    std::vector<engine::Ref<SurpriseDelightData>> surpriseDelightLst;
};

}  // namespace Portals
