#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Dj {

class LoopManager;

/// The HUD's bar: four beat icons that pulse in turn, and a bar that fills over each bar of the song.
class BeatTracker final : public engine::Component {
public:
    static constexpr float kPulseSeconds = 0.1f;
    static constexpr float kPulseGrowth = 1.2f;

    static void Describe(engine::Type<BeatTracker>& type);

    /// The beat of the bar that a bar position lights, 0 to 3.
    static int BeatOf(double barProgress);

    engine::Ref<engine::SceneObject> m_beat0, m_beat1, m_beat2, m_beat3;
    engine::Ref<engine::Image> m_barProgress;
    engine::Ref<LoopManager> m_loopManager;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    engine::Routine Pulse(int beat);

    int m_previousBeat = -1;
    engine::Vec2 m_sizeDeltaStart, m_sizeDeltaEnd;
};

/// Fires its actions on every beat of the loop manager's first source, counted from the start of its clip, for scenery
/// that moves with the music.
class BeatAction final : public engine::Component {
public:
    static void Describe(engine::Type<BeatAction>& type);

    engine::Ref<LoopManager> m_loopManager;
    int m_bpm = 120;
    engine::Event<> m_actions;

private:
    void OnUpdate() override;

    int m_beat = -1;
};

/// One row of level bars that follow the values that `AudioOut` picks from the mix.
class AudioPins final : public engine::Component {
public:
    static void Describe(engine::Type<AudioPins>& type);

    engine::Ref<engine::SceneObject> m_pinTemplate;  ///< The first bar; the others are copies of it.
    float m_pinSpacing = 0.2f;
    float PinScale = 64;  ///< Height of a bar for a sample value of 1.
    engine::Color m_pinColorStart{1, 1, 1, 1};
    engine::Color m_pinColorEnd{0, 0, 1, 1};

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<engine::Ref<engine::SceneObject>> m_pins;
};

}  // namespace Dj
