#pragma once

#include <gmock/gmock.h>

#include "games/recorder/Register.h"
#include "games/recorder/flow/GameManager.h"
#include "games/recorder/record/RecordController.h"
#include "games/recorder/sound/Cues.h"
#include "games/recorder/sound/SoundManager.h"
#include "platform/core/Application.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"
#include "testing/rig/Rig.h"

namespace SigilIDCreator {

/// The sample on a simulated phone, with the steps that many tests take.
struct Studio : testing::Test {
    static constexpr int kRate = 48'000;

    explicit Studio(rig::RigOptions options = {}) : rig(Register, options) {}

    /// From the landing screen, on a visit that is not the first, until the record screen's buttons show.
    void OpenRecordScreen(bool withClapper) {
        engine::StoredSettings::SetInt(Prefs::kFirstRehearsal, 1);
        if (!withClapper) engine::StoredSettings::SetString(Prefs::kClapperToggle, "false");
        rig.Launch("recorder");
        rig.Tap("Play");
        rig.Tap("CloseAlert");
        rig.RunFor(2.5f);
    }

    /// Without the clapper, up to the end of the countdown.
    void CountDownToRecording() {
        rig.Tap("Skip");
        rig.Tap("RecordButton");
        rig.RunUntil([&] { return state() == RecordState::Recording; });
    }

    /// Claps a third of a second apart, and waits until their group has closed.
    void Clap(int times, float loudness = 0.9f) {
        for (int i = 0; i < times; ++i) {
            phone.Clap(loudness);
            rig.RunFor(0.33f);
        }
        rig.RunFor(0.6f);
    }

    RecordState state() { return rig.Find<RecordController>().GetCurrentState(); }
    bool IsRecording() { return rig.Find<ScreenRecorderController>().IsRecording(); }

    /// The voice cue that sounds now; -1 for none.
    static int Speaking() {
        const SoundManager& sounds = *SoundManager::instance();
        if (!sounds.voSource->IsPlaying()) return -1;
        return static_cast<int>(std::ranges::find(sounds.voAudioClips, sounds.voSource->clip()) -
                                sounds.voAudioClips.begin());
    }

    static std::vector<std::string> TemporaryFiles() {
        return engine::Files::FilesIn(engine::Application::Settings().temporaryFolder);
    }

    rig::Rig rig;
    engine::SimulatedDevices& phone = engine::Use<engine::SimulatedDevices>();
};

}  // namespace SigilIDCreator
