/*
 * Drives three displays of the music, each refreshed by polling in its update. The bar display
 * takes its position from the loop manager's song clock, while the scenery trigger works out its
 * own beat from the first loop source and its own tempo, so the two can count differently. The
 * level bars ask the scene's AudioOut for its picked values. Both beat counters remember the last
 * beat and act only when it changes.
 */
#include "games/dj/music/BeatTracker.h"

#include <algorithm>
#include <cmath>

#include "games/dj/flow/GameManager.h"
#include "games/dj/music/AudioOut.h"
#include "games/dj/music/LoopManager.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace Dj {

void BeatTracker::Describe(engine::Type<BeatTracker>& type) {
    type.Field("m_beat0", &BeatTracker::m_beat0)
        .Field("m_beat1", &BeatTracker::m_beat1)
        .Field("m_beat2", &BeatTracker::m_beat2)
        .Field("m_beat3", &BeatTracker::m_beat3)
        .Field("m_barProgress", &BeatTracker::m_barProgress)
        .Field("m_loopManager", &BeatTracker::m_loopManager);
}

// The fraction is cut off and the rest clamped, so 2.7 gives 2 and the result can index the four
// icons directly.
int BeatTracker::BeatOf(double barProgress) { return std::clamp(static_cast<int>(std::floor(barProgress)), 0, 3); }

void BeatTracker::OnCreate() {
    if (!m_beat0) return;
    // The first icon's size serves as the resting size of all four: Pulse returns each icon to
    // this size, not to its own.
    if (const engine::Ref<engine::RectTransform> box = m_beat0->GetComponent<engine::RectTransform>()) {
        m_sizeDeltaStart = box->sizeDelta();
        m_sizeDeltaEnd = m_sizeDeltaStart * kPulseGrowth;
    }
}

void BeatTracker::OnStart() {
    if (GameManager::GameMode() == GameplayTypeEnum::Playback) object().SetActive(false);
}

void BeatTracker::OnUpdate() {
    if (!m_loopManager) return;
    const double progress = m_loopManager->BarProgress();
    const int beat = BeatOf(progress);
    // The remembered beat starts at -1, so the first update pulses too.
    if (beat != m_previousBeat) {
        StartRoutine(Pulse(beat));
        m_previousBeat = beat;
    }
    // A bar is four beats, so a quarter of the progress fills the image: beat 3 gives 0.75.
    if (m_barProgress) m_barProgress->fillAmount = static_cast<float>(progress * 0.25);
}

engine::Routine BeatTracker::Pulse(int beat) {
    const engine::Ref<engine::SceneObject> icons[] = {m_beat0, m_beat1, m_beat2, m_beat3};
    const engine::Ref<engine::SceneObject> icon = icons[beat];
    if (!icon) co_return;
    const engine::Ref<engine::RectTransform> box = icon->GetComponent<engine::RectTransform>();
    if (!box) co_return;
    engine::Tween::Resize(*box, m_sizeDeltaEnd, kPulseSeconds);
    co_await engine::Seconds(kPulseSeconds);
    // The icon may have gone during the wait, so the reference is tested again before shrinking.
    if (box) engine::Tween::Resize(*box, m_sizeDeltaStart, kPulseSeconds);
}

void BeatAction::Describe(engine::Type<BeatAction>& type) {
    type.Field("m_loopManager", &BeatAction::m_loopManager)
        .Field("m_bpm", &BeatAction::m_bpm)
        .Field("m_actions", &BeatAction::m_actions);
}

void BeatAction::OnUpdate() {
    if (!m_loopManager || m_loopManager->Sources().empty()) return;
    const engine::Ref<engine::AudioSource> source = m_loopManager->Sources().front();
    if (!source || !source->clip() || source->clip()->frequency() <= 0) return;
    const double seconds = static_cast<double>(source->timeSamples()) / source->clip()->frequency();
    // Counts through the whole clip, not the bar: 1.3 s at 120 bpm is 2.6, so beat 2. When a clip
    // of several beats wraps, the count falls back to 0, which also differs and raises the
    // actions.
    const int beat = static_cast<int>(std::floor(seconds / 60 * m_bpm));
    if (beat == m_beat) return;
    m_actions.Raise();
    m_beat = beat;
}

void AudioPins::Describe(engine::Type<AudioPins>& type) {
    type.Field("m_pinTemplate", &AudioPins::m_pinTemplate)
        .Field("m_pinSpacing", &AudioPins::m_pinSpacing)
        .Field("PinScale", &AudioPins::PinScale)
        .Field("m_pinColorStart", &AudioPins::m_pinColorStart)
        .Field("m_pinColorEnd", &AudioPins::m_pinColorEnd);
}

void AudioPins::OnStart() {
    const engine::Ref<AudioOut> out = AudioOut::Instance();
    if (!out || !m_pinTemplate) return;
    const int count = out->SampleCount();
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& pin =
            i == 0 ? *m_pinTemplate : engine::Clone(*m_pinTemplate, *m_pinTemplate->transform().parent());
        // Ten bars at a spacing of 0.2 stand from -1.0 to 0.8.
        const float x = -static_cast<float>(count) * 0.5f * m_pinSpacing + static_cast<float>(i) * m_pinSpacing;
        if (const engine::Ref<engine::RectTransform> box = pin.GetComponent<engine::RectTransform>())
            box->SetAnchoredPosition({x, box->anchoredPosition().y});
        m_pins.push_back(pin);
    }
}

void AudioPins::OnUpdate() {
    const engine::Ref<AudioOut> out = AudioOut::Instance();
    if (!out) return;
    const std::vector<float> values = out->Samples();
    // The bars were counted once at the start and the values are fetched anew, so the shorter list
    // ends the loop.
    for (std::size_t i = 0; i < m_pins.size() && i < values.size(); ++i) {
        if (!m_pins[i]) continue;
        const float v = values[i];
        if (const engine::Ref<engine::RectTransform> box = m_pins[i]->GetComponent<engine::RectTransform>())
            box->SetAnchoredPosition({box->anchoredPosition().x, PinScale * v});
        // The end colour is reached in full at 0.25 on either side of zero: a value of -0.1 gives
        // a share of 0.4, though it moves the bar below zero.
        const float share = std::min(std::abs(v) * 4, 1.0f);
        const engine::Color& a = m_pinColorStart;
        const engine::Color& b = m_pinColorEnd;
        if (const engine::Ref<engine::Image> image = m_pins[i]->GetComponent<engine::Image>())
            image->color = {a.r + (b.r - a.r) * share, a.g + (b.g - a.g) * share, a.b + (b.b - a.b) * share,
                            a.a + (b.a - a.a) * share};
    }
}

}  // namespace Dj
