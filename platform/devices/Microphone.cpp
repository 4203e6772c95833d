#include "platform/devices/Microphone.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/core/Application.h"
#include "platform/core/math/Math.h"
#include "platform/devices/sdl/SdlMicrophone.h"
#include "platform/devices/simulated/SimulatedDevices.h"

namespace engine {

namespace {

constexpr int kLongestClipSeconds = 3600;

class Capture final : public Service {
public:
    struct Recording {
        Ref<AudioClip> clip;
        bool loops = false;
        int position = 0;
        int remainder = 0;  ///< Of the conversion between the two sample rates.
    };

    Capture() { Use<SimulatedDevices>(); }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Devices) return;
        const bool isWanted = recording.clip || !heard.IsEmpty();
        if (!isWanted || !Use<SimulatedDevices>().hasMicrophone || !Permissions::IsGranted(Permission::Microphone)) {
            return real.reset();
        }
        const std::vector<float> samples = Listen();
        if (recording.clip) Record(samples);
        if (!samples.empty()) heard.Raise(samples);
    }

    void CleanUp() override {
        recording = {};
        heard.Clear();
        real.reset();
    }

    void Count(Census& census) const override { census["microphones"] += recording.clip || !heard.IsEmpty(); }

    Recording recording;
    Event<std::span<const float>> heard;

private:
    /// Simulated sounds are mixed into a real microphone's, so the clap key works on every machine.
    std::vector<float> Listen() {
        const std::span<const float> simulated = Use<SimulatedDevices>().heard();
        if (!real && Application::Settings().usesRealDevices) real.emplace(Audio::OutputSampleRate());
        if (!real || !real->IsOpen()) return {simulated.begin(), simulated.end()};

        std::vector<float> samples = real->Take();
        std::ranges::transform(samples, simulated, samples.begin(), std::plus());
        return samples;
    }

    void Record(std::span<const float> samples) {
        AudioClip& clip = *recording.clip;
        const int rate = Audio::OutputSampleRate();
        std::vector<float> converted;
        for (const float sample : samples) {
            for (recording.remainder += clip.frequency(); recording.remainder >= rate; recording.remainder -= rate) {
                converted.push_back(sample);
            }
        }
        const int room = recording.loops ? clip.samples() : clip.samples() - recording.position;
        const int count = std::min(room, static_cast<int>(converted.size()));
        clip.SetData(std::span(converted).first(static_cast<std::size_t>(count)), recording.position);
        recording.position = (recording.position + count) % clip.samples();
        if (!recording.loops && count == room) recording = {};
    }

    std::optional<SdlMicrophone> real;
};

}  // namespace

std::vector<std::string> Microphone::Devices() {
    if (!Use<SimulatedDevices>().hasMicrophone) return {};
    return {"Default microphone"};
}

Ref<AudioClip> Microphone::Start(bool loop, int seconds, int frequency) {
    if (Devices().empty()) return nullptr;
    const int samples = Math::ToInt(static_cast<double>(std::clamp(seconds, 1, kLongestClipSeconds)) * frequency);
    const Ref<AudioClip> clip = AudioClip::Create("Microphone", samples, 1, frequency);
    Use<Capture>().recording = {.clip = clip, .loops = loop};
    return clip;
}

void Microphone::End() { Use<Capture>().recording = {}; }

bool Microphone::IsRecording() { return static_cast<bool>(Use<Capture>().recording.clip); }

int Microphone::Position() { return IsRecording() ? Use<Capture>().recording.position : 0; }

Event<std::span<const float>>& Microphone::Heard() { return Use<Capture>().heard; }

}  // namespace engine
