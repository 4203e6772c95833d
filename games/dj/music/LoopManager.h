#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "games/dj/music/AudioLoop.h"
#include "games/dj/progress/Progression.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace Dj {

class EffectControl;
class LoopButton;

/// The musical clock of the game scene. Every loop of the song is a source that starts on one sample of the audio
/// clock and then runs all the time, silent until the child taps it in; a tapped loop becomes audible at the next
/// bar start. The beat is read from the sample position of the song's click track. A song change is scheduled on the
/// audio clock at a coming bar start, where the old sources end and the new ones begin on the same sample.
///
///     manager.Setup(song);
///     manager.PlayLoopInSet(drums);  // heard from the next bar
class LoopManager final : public engine::Component {
public:
    enum class ControlMode { Loops, Effects, None };

    static constexpr double DSP_BUFFER_TIME = 0.25;  ///< Seconds: a scheduled start closer than this is skipped.
    static constexpr float SONG_LERP_TIME = 0.25f;   ///< Seconds of the panels' slide at a song change.
    static constexpr float kPanelSlideDistance = 700;
    static constexpr float LoopColorMultiple_Inactive = 0.7f;
    static constexpr float LoopColorMultiple_Active = 1.3f;
    static constexpr float LoopColorMultiple_Cued = 0.3f;

    struct Loop {
        AudioLoop data;
        engine::Ref<engine::AudioSource> source;
        bool locked = false;             ///< Its button takes no taps.
        engine::Ref<LoopButton> button;  ///< Absent when the scene has no button template.
    };
    /// The loops of one type: at most one is audible and at most one waits for the next bar.
    struct LoopTypeSet {
        AudioLoopType type;
        std::vector<int> loops;  ///< Positions in `Loops()`.
        std::optional<int> current, next;
    };
    using LoopHandler = std::function<void(AudioLoopType, int loopIndex)>;
    using SongHandler = std::function<void(const SongData&)>;

    static void Describe(engine::Type<LoopManager>& type);

    /// Builds the song's sources; they start together once every clip is there. A loop that is not unlocked by
    /// default needs a loop or sample item of its name.
    void Setup(const SongData& song, std::vector<UnlockItem> unlocked = {});
    void SetLoopHandlers(LoopHandler started, LoopHandler stopped, LoopHandler oneShotStarted);

    /// A tap on a loop button: a one-shot plays at once, the audible loop goes silent at once, any other is queued
    /// for the next bar start in place of what its type had queued.
    void PlayLoopInSet(int loopIndex);
    void PlayLoopAtIndex(int loopIndex);

    /// The audio-clock time of the next bar start that a scheduled start can still reach.
    double GetDSPTimeForSongChange() const;
    /// False, and nothing changes, for the song that plays or while another change is pending.
    bool ScheduleNewSong(const SongData& song, double changeTime, SongHandler changed = {});
    bool SongChangePending() const { return pending.has_value(); }

    /// Holds the music; before it has started, it is then scheduled paused.
    void PauseLoops();
    void ResumeLoops();
    /// The effect panel shows only in effects mode.
    void SetMode(ControlMode mode);
    ControlMode Mode() const { return mode; }
    /// At the results: loop taps and effects end for good.
    void Stop();
    void SetActiveEffect(engine::Ref<EffectControl> effect) { activeEffect = std::move(effect); }
    engine::Ref<EffectControl> ActiveEffect() const { return activeEffect; }
    /// In a replay the buttons are out of sight and the replay's own panel shows.
    void SetPlayback(bool playback);

    /// Sets each loop's volume, by list position, from a recorded sample.
    void ApplyRecordingSample(const std::vector<float>& volumes);
    std::vector<float> Volumes() const;

    bool ReadyForPlayback() const;
    std::vector<AudioLoopType> GetActiveLoopTypesList() const;
    const std::vector<Loop>& Loops() const { return loops; }
    const std::vector<LoopTypeSet>& LoopSets() const { return sets; }
    std::vector<engine::Ref<engine::AudioSource>> Sources() const;
    engine::AudioSource& ClickTrack() const { return *clickTracks[current]; }
    const SongData& Song() const { return song; }

    int SampleTime() const { return sampleTime; }
    double BarProgress() const;
    int SongFrequency() const;
    double SamplesPerBeat() const;
    double Bpm() const { return bpm; }
    float SessionTime() const { return sessionTime; }

    bool effectInUse = false;   ///< A finger works the active effect; set by the effect controls.
    bool neverRewinds = false;  ///< In story levels the click track's wrap does not move the song position back.
    double defaultBpm = 120;

    engine::Ref<engine::SceneObject> m_loopButtonPrefab;            ///< An inactive button carrying a `LoopButton`.
    engine::Ref<engine::SceneObject> m_loopParent1, m_loopParent2;  ///< They take turns at song changes.
    /// Holds a coming song's panel out of sight while its layout measures it; may be absent.
    engine::Ref<engine::Transform> m_loopOffscreenParent;
    /// Stands in the panels' layout for the panel of the song that plays while the panels slide, and grows or
    /// shrinks to the coming panel's height, so that what follows the panels in the layout moves smoothly.
    engine::Ref<engine::LayoutElement> m_loopPanelSpacer;
    engine::Ref<engine::Transform> m_effectPanel;  ///< Drawn over the sliding panels.
    engine::Ref<engine::Text> m_beatCounterText;
    engine::Ref<engine::SceneObject> m_effectParent;
    engine::Ref<engine::SceneObject> m_lineRenderer;  ///< The effects' trail, hidden whenever they are off.
    engine::Ref<engine::SceneObject> m_playbackParent;

private:
    struct PendingSong {
        SongData song;
        double time = 0;
        double bpm = 0;
        std::vector<Loop> loops;
        SongHandler changed;
    };

    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Loop> BuildLoops(const std::vector<AudioLoop>& audioLoops, engine::Ref<engine::SceneObject> panel);
    engine::Ref<engine::SceneObject> Panel(int which) const { return which == 0 ? m_loopParent1 : m_loopParent2; }
    void ShowButtons(float deltaSeconds);
    /// The coming song's panel slides in from the left as the old one leaves to the right, ending on the change.
    engine::Routine SlidePanels(double changeTime);
    /// Lets the spacer hold the playing panel's place, then has the coming panel laid out for one frame to learn its
    /// height.
    engine::Routine MeasureComingPanel(engine::Ref<engine::RectTransform> leaving,
                                       engine::Ref<engine::RectTransform> coming);
    void SetupLoopSetsAndSources();
    void PlayWhenReady();
    void ReadSampleTime();
    void StartQueuedLoops();
    void ChangeOver();
    int Other() const { return 1 - current; }

    SongData song;
    std::vector<UnlockItem> unlockedItems;
    std::vector<Loop> loops;
    std::vector<LoopTypeSet> sets;
    std::array<engine::Ref<engine::AudioSource>, 2> clickTracks;
    int current = 0;
    std::optional<PendingSong> pending;
    LoopHandler loopStarted, loopStopped, oneShotStarted;
    ControlMode mode = ControlMode::Loops;
    double bpm = 120;
    int sampleTime = 0;
    int previousBeat = -1;
    float sessionTime = 0;
    bool started = false;
    bool held = false;
    float beatTimer = 0;
    float m_pendingLoopPanelHeight = 0;
    engine::Ref<EffectControl> activeEffect;
};

}  // namespace Dj
