#pragma once

#include "platform/animation/TimelinePlayer.h"
#include "platform/scene/Component.h"

namespace SigilIDCreator {

/// Acts out the routine: first an outline to stand in, then the ears, the progress bar and a timeline. The scene's
/// animation calls `HideOutline` and then `ShowVideo`.
class PerformanceSequence : public engine::Component {
public:
    static void Describe(engine::Type<PerformanceSequence>& type);

    /// Of the timeline itself, so it holds for every player of it.
    static void SetVoiceMuted(const engine::TimelinePlayer& player, bool muted);

    virtual void HideOutline();
    virtual void ShowVideo();

    engine::Ref<engine::SceneObject> voleEars, progressBar, personOutline;  ///< Each has a canvas group.
    engine::Ref<engine::TimelinePlayer> timelineDirector;

protected:
    void SetOverlayAlpha(float alpha);
};

/// Plays the routine again and again.
class RehearsalSequence final : public PerformanceSequence {
public:
    void ShowVideo() override;

private:
    void OnStart() override;
};

/// Plays it once, without the guiding voice.
class RecordSequence final : public PerformanceSequence {
public:
    static void Describe(engine::Type<RecordSequence>& type);

    void HideOutline() override;
    void MuteVOTrack() { SetVoiceMuted(*timelineDirector, true); }
    void SetupTimeline() { timelineDirector->wrap = engine::TimelinePlayer::Wrap::Hold; }

private:
    void OnStart() override;
};

}  // namespace SigilIDCreator
