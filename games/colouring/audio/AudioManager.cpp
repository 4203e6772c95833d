/*
 * Plays sounds by cue name on a fixed set of named channels. AudioConfig fetches a text table from
 * a bundle, and LoadCues turns its lines into audioCues, each with a clip, volume, channel and
 * loop flag. PlaySound looks a cue up, loads its clip and starts it on the cue's channel once the
 * clip arrives. Init has to run before cues can be found; it also applies the stored mute setting,
 * which MuteAudio keeps up to date and MuteButton switches.
 */
#include "games/colouring/audio/AudioManager.h"

#include <charconv>

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "games/colouring/app/MainManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"

namespace VelmoraColoring {

using namespace engine;
using OrvantContainer::AssetBundles::AssetBundleManagement;

namespace {

// MuteAudio writes this key, Init and SetMuting read it, and DeclareStoredRecords declares it.
// Renaming it would lose the player's stored choice.
constexpr std::string_view kMutedKey = "AudioMuted";
constexpr std::string_view kDataBundle = "qrtnx_data";
constexpr std::string_view kCueFile = "audioConfig.txt";

PerLaunch<Ref<AudioManager>> instance;

// Trims first, because from_chars doesn't skip leading spaces. It always reads a point as the
// decimal mark, whatever the locale. Text that doesn't begin with a number leaves the value at 0,
// which as a cue's volume means silence.
float ReadNumber(std::string_view text) {
    text = Strings::Trim(text);
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

void AudioConfig::Describe(Type<AudioConfig>& type) {
    type.Field("audioData", &AudioConfig::audioData).Method("LoadAudioData", &AudioConfig::LoadAudioData);
}

void AudioConfig::LoadAudioData() {
    Debug::Log("load audio");
    // Assets are named without their extension.
    AssetBundleManagement::LoadAsset<TextAsset>(std::string(kDataBundle), std::string(Files::StemOf(kCueFile)),
                                                {this, &AudioConfig::Arrived}, {this, &AudioConfig::Failed});
}

void AudioConfig::Arrived(Ref<TextAsset> text) {
    if (text) ParseData(text->text());
}

void AudioConfig::Failed(const std::string& name, const std::string& message) {
    Debug::Log("Error while loading " + engine::Strings::Excerpt(name) + ": " + message);
}

// An empty text also counts as loaded, so the wait in LoadCues ends, just with no cues.
void AudioConfig::ParseData(const std::string& text) {
    audioData = Strings::Split(text, '\n');
    dataLoaded = true;
}

// PlaySound is registered through a lambda that passes the cue alone, so a call by name leaves the
// bundle to the cue table.
void AudioManager::Describe(Type<AudioManager>& type) {
    type.Base<ComponentBase>()
        .Field("audioConfig", &AudioManager::audioConfig)
        .Field("source_MUSIC1", &AudioManager::source_MUSIC1)
        .Field("source_MUSIC2", &AudioManager::source_MUSIC2)
        .Field("source_SFX1", &AudioManager::source_SFX1)
        .Field("source_SFX2", &AudioManager::source_SFX2)
        .Field("source_SFX3", &AudioManager::source_SFX3)
        .Field("source_SFX4", &AudioManager::source_SFX4)
        .Field("source_SFX5", &AudioManager::source_SFX5)
        .Field("source_SFX6", &AudioManager::source_SFX6)
        .Field("source_VO1", &AudioManager::source_VO1)
        .Field("source_VO2", &AudioManager::source_VO2)
        .Field("source_VO3", &AudioManager::source_VO3)
        .Field("source_VO4", &AudioManager::source_VO4)
        .Field("allSources", &AudioManager::allSources)
        .Field("audioMuted", &AudioManager::audioMuted)
        .Method("PlaySound", [](AudioManager& self, const std::string& cue) { self.PlaySound(cue); })
        .Method("StopSound", &AudioManager::StopSound)
        .Method("StopMusic", &AudioManager::StopMusic)
        .Method("StopAllSounds", &AudioManager::StopAllSounds)
        .Method("PauseMusic", &AudioManager::PauseMusic)
        .Method("MuteAudio", &AudioManager::MuteAudio)
        .Method("SetMuting", &AudioManager::SetMuting);
}

Ref<AudioManager> AudioManager::Instance() { return *instance; }

// The manager created last is the one that Instance() returns.
void AudioManager::OnCreate() { *instance = this; }

void AudioManager::Init() {
    SceneObject* top = &object();
    while (const Ref<SceneObject> up = top->parent()) top = up.Get();
    Scenes::KeepAcrossLoads(*top);
    StartRoutine(LoadCues());
    sourceVolumes.clear();
    // The volumes are noted before MuteAudio runs, because its unmuted branch writes them back to
    // the sources. An absent source gets a 0, which keeps both lists in step by index.
    for (const Ref<AudioSource>& source : allSources) sourceVolumes.push_back(source ? source->volume : 0);
    audioMuted = StoredSettings::GetInt(kMutedKey) != 0;
    MuteAudio(audioMuted);
}

// Spreads over frames, so cues can't be played in the first moments after Init. Empty lines and
// lines that don't parse are skipped, and when two lines share a cue name the later one wins.
Routine AudioManager::LoadCues() {
    if (!audioConfig) co_return;
    audioConfig->LoadAudioData();
    while (!audioConfig->DataLoaded()) co_await NextFrame();
    for (const std::string& line : audioConfig->audioData) {
        if (line.empty()) continue;
        if (std::optional<AudioInfo> cue = ParseCue(line)) audioCues[cue->cueName] = std::move(*cue);
    }
}

// The line "tap,sounds/pop,0.5,SFX1,false" gives the cue "tap" with the clip "sounds/pop" at half
// volume on SFX1, played once. Fewer than five fields give no cue, and further ones are ignored.
// Cue and clip names are taken as written, while the other three fields are trimmed; anything but
// "true", in whatever case, means no loop.
std::optional<AudioInfo> AudioManager::ParseCue(const std::string& line) const {
    const std::vector<std::string> fields = Strings::Split(line, ',');
    if (fields.size() < 5) return std::nullopt;
    return AudioInfo{fields[0], fields[1], ReadNumber(fields[2]), Channel(Strings::Trim(fields[3])),
                     Strings::Lower(Strings::Trim(fields[4])) == "true"};
}

// Names must match exactly, capitals included. An unknown name gives null; the cue is still kept,
// but PlaySound then has no channel to start it on.
Ref<AudioSource> AudioManager::Channel(std::string_view name) const {
    const std::pair<std::string_view, const Ref<AudioSource>*> channels[] = {
        {"MUSIC1", &source_MUSIC1}, {"MUSIC2", &source_MUSIC2}, {"SFX1", &source_SFX1}, {"SFX2", &source_SFX2},
        {"SFX3", &source_SFX3},     {"SFX4", &source_SFX4},     {"SFX5", &source_SFX5}, {"SFX6", &source_SFX6},
        {"VO1", &source_VO1},       {"VO2", &source_VO2},       {"VO3", &source_VO3},   {"VO4", &source_VO4}};
    for (const auto& [channel, source] : channels) {
        if (channel == name) return *source;
    }
    return nullptr;
}

// The fixed channels, used for stopping sounds, whereas muting goes through allSources. Entries
// may be null, so callers check each one.
std::vector<Ref<AudioSource>> AudioManager::Channels() const {
    return {source_MUSIC1, source_MUSIC2, source_SFX1, source_SFX2, source_SFX3, source_SFX4,
            source_SFX5,   source_SFX6,   source_VO1,  source_VO2,  source_VO3,  source_VO4};
}

void AudioManager::WarnOfMissingCue(std::string_view soundName) {
    Debug::LogWarning("No such audio cue \"" + engine::Strings::Excerpt(soundName) + "\"");
}

void AudioManager::PlaySound(const std::string& soundName, const std::string& assetBundle) {
    Debug::Log("AudioManager PlaySound: " + engine::Strings::Excerpt(soundName));
    const auto found = audioCues.find(soundName);
    if (found == audioCues.end()) {
        WarnOfMissingCue(soundName);
        return;
    }
    // A copy, because the callback below uses the cue when the clip arrives, possibly long after
    // this call.
    const AudioInfo cue = found->second;
    // Silences the channel right away, so the old sound doesn't run on while the new clip loads.
    if (cue.source && cue.source->clip() && cue.source->IsPlaying()) cue.source->Stop();
    std::string bundle = assetBundle;
    std::string clip = cue.clipName;
    const std::vector<std::string> parts = Strings::Split(cue.clipName, '/');
    // A clip written as "sounds/pop" means clip "pop" in bundle "sounds". This applies only when
    // the caller names no bundle and there is exactly one slash; otherwise the clip name is used
    // whole.
    if (assetBundle.empty() && parts.size() == 2) {
        bundle = parts[0];
        clip = parts[1];
        Debug::Log(engine::Strings::Excerpt(clip) + " -- " + engine::Strings::Excerpt(bundle));
    }
    const auto arrived = [this, cue](const Ref<AudioClip>& sound) {
        if (!cue.source) return;
        // Mute is checked when the clip arrives, not when it was asked for, so a switch made
        // during loading still counts. A muted sound does start, at volume 0.
        cue.source->volume = audioMuted ? 0 : cue.volume;
        cue.source->SetClip(sound);
        cue.source->loop = cue.loop;
        cue.source->Play();
    };
    const auto failed = [](const std::string& name, const std::string& message) {
        Debug::Log("Error while loading " + engine::Strings::Excerpt(name) + ": " + message);
    };
    AssetBundleManagement::LoadAsset<AudioClip>(bundle, clip, {this, arrived}, {this, failed});
}

void AudioManager::StopSound(const std::string& soundName) {
    const auto found = audioCues.find(soundName);
    if (found == audioCues.end()) {
        WarnOfMissingCue(soundName);
        return;
    }
    // Goes by the clip a channel holds, not by the cue that started it, so another cue playing a
    // clip of that name is stopped too.
    for (const Ref<AudioSource>& source : Channels()) {
        if (source && source->clip() && source->clip()->name() == found->second.clipName) source->Stop();
    }
}

// Takes 1 or 2; other numbers do nothing.
void AudioManager::StopMusic(int channel) {
    const Ref<AudioSource> source = channel == 1 ? source_MUSIC1 : channel == 2 ? source_MUSIC2 : nullptr;
    if (source) source->Stop();
}

void AudioManager::StopAllSounds() {
    for (const Ref<AudioSource>& source : Channels()) {
        if (source) source->Stop();
    }
}

// Acts on both music channels; effects and voices play on.
void AudioManager::PauseMusic(bool isPaused) {
    for (const Ref<AudioSource>& source : {source_MUSIC1, source_MUSIC2}) {
        if (!source) continue;
        if (isPaused)
            source->Pause();
        else
            source->Resume();
    }
}

// Looks at MUSIC1 alone and compares the cue with the main manager's currentIPMusic, not with the
// clip that is playing. Without a main manager the answer is false.
bool AudioManager::isMusicPlaying(const std::string& soundName) const {
    const Ref<MainManager> main = MainManager::Instance();
    return source_MUSIC1 && source_MUSIC1->clip() && source_MUSIC1->IsPlaying() && main &&
           soundName == main->currentIPMusic;
}

bool AudioManager::isValidSound(const std::string& soundName) const {
    if (audioCues.contains(soundName)) return true;
    Debug::Log("AudioManager.audioCues does not contain \"" + engine::Strings::Excerpt(soundName) + "\"");
    return false;
}

// Muting notes each source's volume and sets it to 0, and unmuting writes the noted volumes back.
// Sources at 0.8 and 0.3 are noted as {0.8, 0.3}, fall silent, and later return to those values.
// The choice is stored on each call, so it outlasts the session.
void AudioManager::MuteAudio(bool isMuted) {
    audioMuted = isMuted;
    StoredSettings::SetInt(kMutedKey, isMuted ? 1 : 0);
    if (!isMuted) {
        // Bounded by both lists, as allSources may have changed in length since the volumes were
        // noted.
        for (std::size_t i = 0; i < allSources.size() && i < sourceVolumes.size(); ++i) {
            if (allSources[i]) allSources[i]->volume = sourceVolumes[i];
        }
        return;
    }
    sourceVolumes.clear();
    for (const Ref<AudioSource>& source : allSources) {
        sourceVolumes.push_back(source ? source->volume : 0);
        if (source) source->volume = 0;
    }
}

void AudioManager::DeclareStoredRecords() {
    StoredRecords::Declare({.kind = StoredRecord::Kind::Number, .name = std::string(kMutedKey)});
}

void AudioManager::SetMuting() { MuteAudio(StoredSettings::GetInt(kMutedKey) != 0); }

// The cue and scene are taken by value, so the routine holds its own copies through the wait. The
// scene is tested only afterwards, since it may have gone in the meantime.
Routine AudioManager::ProcessAudioCallback(float delay, AudioInfo info, Ref<SceneBase> sb) {
    co_await Seconds(delay);
    if (sb) sb->AudioCallbackReceived(info.cueName);
}

void MuteButton::Describe(Type<MuteButton>& type) {
    type.Field("muteOn", &MuteButton::muteOn)
        .Field("muted", &MuteButton::muted)
        .Method("MuteButtonPressed", &MuteButton::MuteButtonPressed);
}

// Takes over the manager's current state, so that a button in a newly opened scene shows the right
// picture. Without a manager it starts as not muted.
void MuteButton::OnStart() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    muted = audio && audio->audioMuted;
    if (muteOn) muteOn->SetActive(muted);
}

// Flips the button's own flag and passes the result on, so the picture changes even when there is
// no manager.
void MuteButton::MuteButtonPressed() {
    muted = !muted;
    if (muteOn) muteOn->SetActive(muted);
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->MuteAudio(muted);
}

}  // namespace VelmoraColoring
