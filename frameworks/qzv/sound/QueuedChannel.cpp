/*
 * Plays clips one at a time from a queue. Append builds a clip and parks it in the queue; Update
 * moves the front one into the playing slot once that is free, starts it and then calls its
 * onStart. Stop only disposes the current clip, and the slot is cleared by the next Update.
 */
#include "frameworks/qzv/sound/QueuedChannel.h"

#include "frameworks/qzv/sound/SoundManager.h"

namespace QZV {

std::shared_ptr<SoundClip> QueuedChannel::Append(engine::Ref<engine::AudioClip> audioClip,
                                                 engine::Ref<engine::SceneObject> source, SoundClip::Settings settings,
                                                 engine::Callback<> onStart) {
    auto clip = std::make_shared<SoundClip>(SoundManager::SourceOrDefault(source), audioClip, settings, this);
    waiting.push_back({clip, std::move(onStart)});
    return clip;
}

void QueuedChannel::Stop() {
    if (playing) playing->Dispose();
}

void QueuedChannel::StopAll() {
    Stop();
    for (const Entry& entry : waiting) entry.clip->Dispose();
    waiting.clear();
}

void QueuedChannel::Update() {
    if (playing) {
        playing->Update();
        if (!playing->IsDisposed()) return;
        playing = nullptr;
        // Called before the queue is tested again, so a clip that the override appends starts in
        // this same update.
        if (waiting.empty()) OnRunDry();
    }
    if (waiting.empty()) return;

    // Taken off the queue before onStart runs, so that the callback may append clips or call
    // StopAll without disturbing this entry.
    const Entry next = std::move(waiting.front());
    waiting.pop_front();
    playing = next.clip;
    playing->Play();
    next.onStart();
}

void QueuedChannel::OnVolumeChanged() {
    for (const Entry& entry : waiting) entry.clip->UpdateVolume();
    if (playing) playing->UpdateVolume();
}

}  // namespace QZV
