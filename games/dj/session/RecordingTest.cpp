/*
 * Records one microphone take and keeps it for playback. Record opens the microphone and puts its
 * clip in m_recorder together with a callback. StopRecord works out how much was heard and closes
 * the microphone, then has the recorder copy that much into a new clip, which the callback stores
 * in m_audioClip for Playback.
 */
#include "games/dj/session/RecordingTest.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/devices/Microphone.h"
#include "platform/devices/Permissions.h"
#include "platform/scene/SceneObject.h"

namespace Dj {

RecordingTest::ClipRecorder::ClipRecorder(engine::Ref<engine::AudioClip> clip, Completed then)
    : recording(std::move(clip)), completed(std::move(then)) {}

void RecordingTest::ClipRecorder::Finish(int heard) {
    engine::Ref<engine::AudioClip> take;
    if (recording && heard > 0) {
        // Caps the copy at the clip's own length; two seconds heard give 88,200 samples out of
        // 2,646,000.
        std::vector<float> samples(static_cast<std::size_t>(std::min(heard, recording->samples())));
        recording->GetData(samples, 0);
        take = engine::AudioClip::Create("Take", static_cast<int>(samples.size()), 1, recording->frequency());
        take->SetData(samples, 0);
    }
    // Runs even with an empty take, so stopping before anything was heard also drops the previous
    // take.
    if (completed) completed(take);
}

void RecordingTest::Describe(engine::Type<RecordingTest>& type) {
    type.Method("Record", &RecordingTest::Record)
        .Method("StopRecord", &RecordingTest::StopRecord)
        .Method("Playback", &RecordingTest::Playback)
        .Method("SaveToFile", &RecordingTest::SaveToFile)
        .Method("LoadFromFile", &RecordingTest::LoadFromFile);
}

void RecordingTest::OnCreate() {
    m_playbackSrc = object().GetComponent<engine::AudioSource>();
    const std::vector<std::string> devices = engine::Microphone::Devices();
    if (!devices.empty()) audioDevice = devices.front();
}

void RecordingTest::OnDestroy() {
    if (m_recorder) StopRecord();
}

void RecordingTest::Record() {
    if (audioDevice.empty()) {
        engine::Log::Warning("There is no microphone to record with");
        return;
    }
    if (!engine::Permissions::IsGranted(engine::Permission::Microphone))
        engine::Permissions::Request({engine::Permission::Microphone});
    // Finishes a running take first, since emplacing over m_recorder would discard it without its
    // callback.
    StopRecord();
    const engine::Ref<engine::AudioClip> recording = engine::Microphone::Start(false, kLongestTakeSeconds, kFrequency);
    if (!recording) return;
    m_recorder.emplace(recording, [this](engine::Ref<engine::AudioClip> take) { m_audioClip = std::move(take); });
}

void RecordingTest::StopRecord() {
    // A take that filled its clip has ended by itself, and the microphone no longer counts its place.
    const int heard =
        engine::Microphone::IsRecording() ? engine::Microphone::Position() : kLongestTakeSeconds * kFrequency;
    // Must follow the reading of the position: a stopped microphone counts as a full take.
    engine::Microphone::End();
    if (!m_recorder) return;
    // Empties m_recorder before the callback runs, so each take finishes once.
    std::optional<ClipRecorder> finishing = std::exchange(m_recorder, std::nullopt);
    finishing->Finish(heard);
}

void RecordingTest::Playback() {
    if (m_playbackSrc && m_audioClip) m_playbackSrc->PlayOneShot(m_audioClip);
}

}  // namespace Dj
