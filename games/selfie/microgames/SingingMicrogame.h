#pragma once

#include <string>
#include <vector>

#include "games/selfie/microgames/Microgames.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace Selfie {

/// Sing along: the song's markers scroll past in step with the music, and a mouth that opens as a note begins is a
/// point; the vocals sound while the mouth is open and fade while it is shut.
class SingingMicrogame final : public MinigameOf<SingingMicrogame, FaceController> {
public:
    /// One line of the song, in seconds of the music. A pause has no marker and scores nothing.
    struct Note {
        static void Describe(engine::Type<Note>& type);
        std::string lyrics;
        float timestart = 0;
        float timeend = 0;
        bool isPause = false;
    };
    /// A mouth is judged from this long before its note begins.
    static constexpr float kEarlySeconds = 0.25f;

    static void Describe(engine::Type<SingingMicrogame>& type);

    void Init() override;
    void Activate() override {}
    void EndGame() override {}
    int GetScore() const override;

    /// One frame of the song at `musicSeconds`, judged as the game does; public for the rules' tests.
    void Sing(bool mouthOpen, float musicSeconds, float deltaSeconds);
    int currentNote() const { return m_currentNote; }

    engine::Ref<engine::Sprite> m_logo;
    std::string m_titleText;
    std::string m_subText;
    engine::Ref<engine::AudioSource> m_vocalsAudioSource;
    engine::Ref<engine::AudioSource> m_musicAudioSource;
    bool recordMode = false;  ///< Takes the notes' times from the mouth instead of judging them.
    bool m_hasTutorial = false;
    engine::Ref<engine::SceneObject> m_minigameUI;
    std::vector<Note> m_notes;
    engine::Ref<engine::SceneObject> m_notePrefab;
    float m_noteCaroselSize = 100;  ///< Carousel units a second of music.
    float m_songSilenceSpeed = 4;

private:
    friend MinigameOf;
    void OnCreate() override;
    void OnDestroy() override;
    void updateFromFaceData(const FaceData& face) override;
    void Record(bool mouthOpen, float musicSeconds);
    void ScrollCarousel(float musicSeconds);
    void ShowLyrics();
    void SetVocals(float volume);
    void PlayTracks();

    engine::Ref<MinigameUIHandler> m_minigameUIInstance;
    bool m_active = false;
    engine::Ref<engine::SceneObject> m_noteCarosel;
    float m_score = 0;
    int m_currentNote = 0;
    bool m_mouthReady = false;
    engine::Ref<engine::Animator> BouncingTobbin;
    engine::Ref<engine::Text> LyricText;
    bool canMakeNewNote = true;
    int currentRecordingNote = 0;
    bool m_canScore = true;
};

}  // namespace Selfie
