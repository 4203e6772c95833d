#pragma once

#include <array>
#include <optional>
#include <vector>

#include "frameworks/appshell/util/ShuffleBag.h"
#include "games/selfie/brand/AnalyticBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/math/Vec.h"
#include "platform/flow/Blackboard.h"
#include "platform/flow/GraphTask.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioSource;
class TimelinePlayer;
class Toggle;
}  // namespace engine

namespace Selfie {

/// Plays the song of the brand being played, before its first frame; the first song for a brand it has none for.
class SelectBGM final : public engine::Component {
public:
    static void Describe(engine::Type<SelectBGM>& type);

    engine::Ref<engine::AudioSource> m_audioSource;
    std::vector<engine::Ref<engine::AudioClip>> m_songs;  ///< By brand value.

private:
    void OnStart() override;
};

/// A toggle that mutes every sound, and keeps its state in the save. Showing it applies the saved state.
class SetAudioMutedOnToggle final : public engine::Component {
public:
    static void Describe(engine::Type<SetAudioMutedOnToggle>& type);

    engine::Ref<engine::Toggle> m_toggle;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnToggleChanged(bool muted);
};

/// Says one of the brand's voice quips each time its object shows. A brand without quips stays silent.
class PlayRandomVOQuip final : public engine::Component {
public:
    static void Describe(engine::Type<PlayRandomVOQuip>& type);

    using Quips = std::vector<engine::Ref<engine::AudioClip>>;
    /// The brands whose quips `m_quips` holds, in its order. The brand of value 9 and the shared brand have none.
    static constexpr std::array<int, 26> kQuipBrands = {2,  3,  4,  6,  1,  0,  5,  7,  8,  10, 11, 12, 13,
                                                        14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};

    /// The quips of the brands in the order of `kQuipBrands`; `nullptr` for a brand outside it.
    const Quips* QuipsOf(int brand) const;

    engine::Ref<engine::AudioSource> m_audioSource;
    std::vector<Quips> m_quips;

private:
    void OnEnable() override;
};

/// Plays one of its timelines, chosen at random, from its start.
class PlayRandomPrompt final : public engine::ActionTask {
public:
    static void Describe(engine::Type<PlayRandomPrompt>& type);

    engine::GraphValue<engine::ObjectList> prompts;  ///< Timelines.
    engine::GraphValue<engine::Ref<engine::TimelinePlayer>> playableDirector;

private:
    void OnExecute() override;
};

/// Now and then, as `likelihood` says, plays the next of a shuffled set of dress-up sounds at a point in the scene.
/// The set is shuffled once, when the graph first reaches the task; the task then keeps it.
class PlayRandomDressUpAudio final : public engine::ActionTask {
public:
    static void Describe(engine::Type<PlayRandomDressUpAudio>& type);

    bool KeepsStateBetweenRuns() const override { return true; }

    engine::GraphValue<engine::ObjectList> audioClips;
    engine::GraphValue<engine::Vec3> position;
    engine::GraphValue<float> volume{.constant = 1};
    engine::GraphValue<float> likelihood;  ///< From 0 to 1.

private:
    void OnExecute() override;

    std::optional<Quillstep::ShuffleBag<engine::Ref<engine::AudioClip>>> m_audioClips;
};

}  // namespace Selfie
