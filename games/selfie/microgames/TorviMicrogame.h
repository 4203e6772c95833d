/*
 * Declares a four-column rhythm game, the beat maps that it plays and the panel that picks its
 * song. A map is a data asset whose beats hold both the authored timing and the state of the
 * current run. The panel stores its choice through a static setter, and the game reads it when it
 * is activated, so neither needs a reference to the other.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "games/selfie/microgames/Microgames.h"
#include "games/selfie/scene/SharedObjectInventory.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Asset.h"

namespace engine {
// Names are enough here, because the members only hold references; the source file includes the
// full types.
class Animator;
class AudioSource;
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace Selfie {

/// One beat of a song's map.
struct Beat {
    static void Describe(engine::Type<Beat>& type);
    // A coin is collected by moving the head, and taps pass over it.
    bool hypeCoin = false;
    // Seconds that the coin has been visible, counted from 0 when it appears.
    float hypeTime = 0;
    int sampleTime = 0;  ///< In the music, in samples.
    // Values outside the range are clamped where they are used, so 7 acts as 3.
    int position = 0;    ///< The column, 0 to 3.
    // True from the spawn until the beat is hit, missed or cleared at the end.
    bool spawned = false;
    // Empty before the spawn, after removal, or if no marker could be made.
    engine::Ref<engine::RectTransform> beatMarker;
};

struct SongData {
    static void Describe(engine::Type<SongData>& type);
    std::vector<Beat> beats;
};

/// A song's beat map.
class TempolistLoader final : public engine::DataAsset {
public:
    static void Describe(engine::Type<TempolistLoader>& type);
    SongData songData;
};

/// A microgame's interface objects by number.
class UIGameobjectRefs final : public engine::Component {
public:
    static void Describe(engine::Type<UIGameobjectRefs>& type);
    // The position in the list is the meaning, so inserting an object shifts all that follow it.
    std::vector<engine::Ref<engine::SceneObject>> gameObjects;
};

/// Tap the columns as the beats reach their buttons, and sway the head to the side for a hype coin; it lasts as long
/// as the chosen song.
class TorviMicrogame final : public engine::Component, public IMinigame {
public:
    static void Describe(engine::Type<TorviMicrogame>& type);
    static void SetSongIndex(int songIndex);
    static int SongIndex();

    const engine::Ref<engine::SceneObject>& miniGameUI() const override { return m_minigameUI; }
    void SetMiniGameUIInstance(MinigameUIHandler& handler) override { m_minigameUIInstance = handler; }
    const engine::Ref<engine::Sprite>& logo() const override { return m_logo; }
    const std::string& titleText() const override { return m_titleText; }
    const std::string& subText() const override { return m_subText; }
    bool active() const override { return m_active; }
    // Sets the flag only; the music and the buttons are the work of Activate and EndGame.
    void SetActive(bool active) override { m_active = active; }
    bool hasTutorial() const override { return true; }
    // The song panel is shown before the tutorial.
    bool hasPreTutorialUI() const override { return true; }
    void Init() override;
    void Activate() override;
    void EndGame() override;
    int GetScore() const override { return score; }
    void ShowScore();
    // The column is the button's index in m_buttonList.
    void OnButtonClick(int column);

    engine::Ref<TempolistLoader> m_song1Data;
    engine::Ref<TempolistLoader> m_song2Data;
    engine::Ref<engine::Sprite> m_logo;
    std::string m_titleText;
    std::string m_subText;
    // Seconds that a visible coin waits before it counts as missed.
    float m_hypeCoinTime = 2;
    float m_headTiltThreshold = 1;
    // Both windows are shares of m_beatDelay to either side of the beat: 0.3 of 44100 is 13230
    // samples. A longer delay therefore makes the taps easier as well as the markers slower.
    float m_beatWindowGood = 0.3f;
    float m_beatWindowPerfect = 0.1f;
    float m_beatDelay = 44100;  ///< Samples that a marker takes to reach its button.
    engine::Ref<engine::SceneObject> m_HypeParticle;
    engine::Ref<engine::SceneObject> m_perfectScoreParticle;
    engine::Ref<engine::AudioSource> m_music1;
    engine::Ref<engine::AudioSource> m_music2;
    // Plays its own clip for a perfect tap, and the hype sound as a one-shot.
    engine::Ref<engine::AudioSource> m_sFX_Source;
    engine::Ref<engine::AudioClip> m_hypeSFX;
    engine::Ref<engine::SceneObject> m_beatMarker;
    engine::Ref<engine::SceneObject> m_hypeCoin;
    engine::Ref<engine::SceneObject> m_minigameUI;

private:
    static constexpr std::size_t kColumns = 4;
    // How far along the way from start to catcher a coin is placed.
    static constexpr float kCoinShare = 0.6f;
    static constexpr float kParticleSeconds = 5;

    void OnUpdate() override;
    void Frame();
    void PulseBars();
    void SpawnDue(int playing);
    void MoveMarkers(int playing);
    float Progress(const Beat& beat, int playing) const;
    void Remove(Beat& beat);
    void Trigger(const char* name);
    void HypeCollectFeedback(Beat& beat);
    void HypeMissFeedback(Beat& beat);
    void AddScore(int points);
    std::vector<Beat>& Map();

    engine::Ref<MinigameUIHandler> m_minigameUIInstance;
    engine::Ref<UIScorePanel> m_scorePanel;
    engine::Ref<engine::SceneObject> m_tooCloseText;
    int score = 0;
    bool m_active = false;
    std::vector<engine::Ref<engine::Button>> m_buttonList;
    // The next beat to spawn; equal to the size of the map once all have been.
    std::size_t beatIndex = 0;
    std::array<engine::Ref<engine::SceneObject>, kColumns> m_catcher{};
    std::array<engine::Ref<engine::SceneObject>, kColumns> m_beatStart{};
    std::vector<std::size_t> spawnedBeats;  ///< Indexes into the map, in spawn order.
    engine::Ref<engine::Animator> m_uiAnimator;
    engine::Ref<engine::Image> m_leftFillBar;
    engine::Ref<engine::Image> m_rightFillBar;
    std::vector<float> m_audioSpecturm;
    engine::Ref<engine::Transform> m_trackedObject;
    // Set together with m_musicAudioSource by Activate, and kept after the end.
    engine::Ref<TempolistLoader> m_currentMusicData;
    engine::Ref<engine::AudioSource> m_musicAudioSource;
};

/// The song choice that comes before the rhythm game's tutorial.
class TorviSongPanel final : public engine::Component {
public:
    static void Describe(engine::Type<TorviSongPanel>& type);
    void SelectSong1() { SelectSong(0); }
    void SelectSong2() { SelectSong(1); }
    void SelectSong(int songIndex);
    engine::Ref<MinigameUIHandler> m_minigameUI;
};

}  // namespace Selfie
