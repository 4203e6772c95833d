#pragma once

#include <string>

#include "platform/animation/Timeline.h"
#include "platform/scene/Transform.h"

namespace Kestro {

/// A clip of a cutscene's custom track that plays one of the game's sounds while the timeline is in it: at the
/// track's object, as a plain sound, or as a voice line through the voice channel. The clip's end stops it.
class AudioManagerBehaviour final : public engine::TimelineBehaviour {
public:
    static constexpr std::string_view MISSING_AUDIO_TITLE = " - Missing Audio ID - ";

    static void Describe(engine::Type<AudioManagerBehaviour>& type);

    /// What the authoring view shows for the clip.
    std::string Title() const;

    std::string m_AudioID;  ///< A name of the audio table.
    /// Where the sound plays: an object bound to the cutscene under this name, or else at this path below the
    /// cutscene's object. Empty, or naming nothing, plays it without a place.
    std::string m_AudioParent;
    bool m_OverrideVolume = false;
    float m_Volume = 1;  ///< Read again every frame while the clip runs.
    bool m_isNormalSfx = false;
    int m_VoPriority = -1;

private:
    void OnClipPlay(engine::TimelinePlayer& player, engine::SceneObject& target) override;
    void OnClipFrame(engine::TimelinePlayer& player, engine::SceneObject& target, float clipTime) override;
    void OnClipPause(engine::TimelinePlayer& player, engine::SceneObject& target) override;
    void ApplyVolume() const;
    engine::Ref<engine::Transform> ParentIn(const engine::TimelinePlayer& player) const;

    bool m_Init = false;
};

}  // namespace Kestro
