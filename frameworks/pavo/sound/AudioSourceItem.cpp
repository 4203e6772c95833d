/*
 * Wraps one engine audio source so that a pool can set it up, play it and later give it to another
 * sound. Init sets how distance affects the source and should come before Play, which loads the
 * clip, loop flag and volume and then starts it through Replay. Replay also restarts the idle
 * clock that Update advances, from which a pool can tell how long the source has been silent.
 */
#include "frameworks/pavo/sound/AudioSourceItem.h"

#include <algorithm>

#include "frameworks/pavo/app/AppSounds.h"

namespace Pavo {
namespace {

using Key = engine::Curve::Key;

engine::Curve RolloffCurve(const DataSpatialSound& spatial) {
    std::vector<Key> keys{{spatial.minDistance, spatial.minDistanceVol},
                          {spatial.midDistance, spatial.midDistanceVol},
                          {spatial.maxDistance, spatial.maxDistanceVol}};
    // The settings need not come in order of distance, but the loop below needs each key to lie
    // further out than the one before.
    std::ranges::sort(keys, {}, &Key::time);
    // Two keys at one distance would make the loop divide by zero, so only one is kept: distances
    // 5, 5 and 50 leave keys at 5 and 50.
    keys.erase(std::ranges::unique(keys, {}, &Key::time).begin(), keys.end());

    for (std::size_t i = 1; i < keys.size(); ++i) {
        Key& nearer = keys[i - 1];
        Key& further = keys[i];
        nearer.outTangent = further.inTangent = std::tan((further.value - nearer.value) / (further.time - nearer.time));
    }
    return {keys};
}

}  // namespace

AudioSourceItem::AudioSourceItem(engine::SceneObject& parent)
    : m_source(parent.AddComponent<engine::AudioSource>([](auto& source) { source.playOnAwake = false; })) {}

void AudioSourceItem::Init(const std::optional<DataSpatialSound>& spatial) {
    // A reused source may still carry a pitch set through Source() for its previous sound.
    m_source->pitch = 1;
    m_source->spatialBlend = spatial ? 1 : 0;
    if (!spatial) return;
    m_source->rolloff = engine::AudioRolloff::Custom;
    m_source->customRolloff = RolloffCurve(*spatial);
    m_source->minDistance = spatial->minDistance;
    m_source->maxDistance = spatial->maxDistance;
    m_source->dopplerLevel = spatial->doppler;
}

void AudioSourceItem::Play(std::string_view soundId, bool loops, float volume) {
    Play(AppSounds::GetSoundData(soundId), AppSounds::GetAudioClip(soundId), loops, volume);
}

void AudioSourceItem::Play(int soundIndex, bool loops, float volume) {
    Play(AppSounds::GetSoundData(soundIndex), AppSounds::GetAudioClip(soundIndex), loops, volume);
}

// The volume is written as given, so callers must already have multiplied in the sound's own
// volume and any factor.
void AudioSourceItem::Play(std::shared_ptr<const DataSound> sound, engine::Ref<engine::AudioClip> clip, bool loops,
                           float volume) {
    data = std::move(sound);
    m_source->Stop();  // A paused sound would otherwise go on from where it stood.
    m_source->SetClip(std::move(clip));
    m_source->loop = loops;
    m_source->volume = volume;
    Replay();
}

void AudioSourceItem::Replay() {
    m_source->Play();
    m_idleTime = 0;
}

void AudioSourceItem::Update(float dt) {
    // A busy source keeps its count; only Replay sets it back to zero.
    if (!IsBusy()) m_idleTime += dt;
}

}  // namespace Pavo
