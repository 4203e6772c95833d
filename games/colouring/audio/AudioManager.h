#pragma once

#include <map>
#include <string>
#include <vector>

#include "games/colouring/app/SceneBase.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Routine.h"

namespace engine {
class AudioClip;
class TextAsset;
}  // namespace engine

namespace VelmoraColoring {

/// One line of the cue table.
struct AudioInfo {
    std::string cueName;
    std::string clipName;  ///< "bundle/asset", or a bare asset name.
    float volume = 1;
    engine::Ref<engine::AudioSource> source;  ///< Absent: the cue never sounds.
    bool loop = false;
};

/// Reads "audioConfig.txt" from the data bundle: one cue a line, "cue,clip,volume,channel,loop".
class AudioConfig final : public engine::Component {
public:
    static void Describe(engine::Type<AudioConfig>& type);

    void LoadAudioData();
    void ParseData(const std::string& text);
    bool DataLoaded() const { return dataLoaded; }

    std::vector<std::string> audioData;
    bool dataLoaded = false;

private:
    void Arrived(engine::Ref<engine::TextAsset> text);
    void Failed(const std::string& name, const std::string& message);
};

/// Plays every sound of the colouring book by cue name, on twelve fixed channels, and keeps the stored mute flag.
class AudioManager final : public ComponentBase {
public:
    static void Describe(engine::Type<AudioManager>& type);

    /// The last one made; absent before.
    static engine::Ref<AudioManager> Instance();
    /// Declares the mute switch to the checks.
    static void DeclareStoredRecords();

    void Init() override;
    /// An empty `assetBundle` takes the bundle from the clip field.
    void PlaySound(const std::string& soundName, const std::string& assetBundle = "");
    void StopSound(const std::string& soundName);
    void StopMusic(int channel);
    void StopAllSounds();
    void PauseMusic(bool isPaused);
    bool isMusicPlaying(const std::string& soundName) const;
    bool isValidSound(const std::string& soundName) const;
    const AudioInfo& GetAudioInfo(const std::string& soundName) const { return audioCues.at(soundName); }
    void MuteAudio(bool isMuted);
    bool GetAudioMuted() const { return audioMuted; }
    void SetMuting();
    engine::Routine ProcessAudioCallback(float delay, AudioInfo info, engine::Ref<SceneBase> sb);

    /// A cue line as the table reads it; absent when it has fewer than five fields.
    std::optional<AudioInfo> ParseCue(const std::string& line) const;

    engine::Ref<AudioConfig> audioConfig;
    engine::Ref<engine::AudioSource> source_MUSIC1, source_MUSIC2;
    engine::Ref<engine::AudioSource> source_SFX1, source_SFX2, source_SFX3, source_SFX4, source_SFX5, source_SFX6;
    engine::Ref<engine::AudioSource> source_VO1, source_VO2, source_VO3, source_VO4;
    std::vector<engine::Ref<engine::AudioSource>> allSources;
    std::vector<float> sourceVolumes;
    bool audioMuted = false;
    std::map<std::string, AudioInfo> audioCues;

private:
    void OnCreate() override;
    engine::Routine LoadCues();
    engine::Ref<engine::AudioSource> Channel(std::string_view name) const;
    std::vector<engine::Ref<engine::AudioSource>> Channels() const;
    static void WarnOfMissingCue(std::string_view soundName);
};

/// The mute control of the scenes.
class MuteButton final : public engine::Component {
public:
    static void Describe(engine::Type<MuteButton>& type);
    void MuteButtonPressed();

    engine::Ref<engine::SceneObject> muteOn;
    bool muted = false;

private:
    void OnStart() override;
};

}  // namespace VelmoraColoring
