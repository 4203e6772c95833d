#pragma once

#include <string>

#include "games/dj/effects/Looper.h"
#include "games/dj/effects/Scratcher.h"
#include "games/dj/progress/Progression.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace Dj {

class EffectPanel;
class LoopManager;

/// One effect button of the footer. A mixer effect routes every loop through its own mixer while it is on, and the
/// finger's place on the effect panel drives one or two of that mixer's values; the looper repeats a slice of the
/// audible loops while the finger is down.
class EffectControl final : public engine::Component {
public:
    enum class EffectType { MIXER_CONTROL, LOOPER, SCRATCHPAD };

    static void Describe(engine::Type<EffectControl>& type);

    void Initialize(LoopManager& loopManager);
    /// Locked unless an FX item of its name was unlocked; registers its background with the panel.
    void Initialize(LoopManager& loopManager, const std::vector<UnlockItem>& allUnlocks, EffectPanel& panel);
    /// Turns the button off, which turns the effect off.
    void DisableEffectMode();
    bool IsLocked() const { return m_locked && m_locked->activeSelf(); }
    /// The toggle's change: on puts the loop manager in effects mode with this effect active; off returns the loops
    /// to the base mixer and to loop taps.
    void ToggleEffectMode(bool on);
    /// The finger's place as fractions of the panel, from its bottom-left corner.
    void MoveEffect(float nx, float ny);
    void StartLooper();
    void UpdateLooper(float fingerX, float screenWidth);
    void EndLooper();
    void StartEffect() { SetInUse(true); }
    void EndEffect() { SetInUse(false); }
    /// As the toggle's on and off, without the toggle.
    void SetEffectMode();
    void SetLoopMode();
    void EndScratcher() {}
    /// A new stroke: the next scratch always sounds.
    void StartScratcher(engine::Vec2 screenPosition);
    void UpdateScratcher(engine::Vec2 screenPosition);

    bool EffectIsInUse() const { return inUse; }
    engine::Ref<engine::AudioMixer> ActiveMixer() const { return activeMixer; }

    std::string m_name;
    EffectType m_fxType = EffectType::MIXER_CONTROL;
    engine::Ref<engine::AudioMixer> m_baseMixer;  ///< Absent: the loops go straight to the listener.
    engine::Ref<engine::AudioMixer> m_effectMixer;
    std::string m_paramXName, m_paramYName;  ///< Blank drives nothing.
    float m_effectMinX = 0.02f, m_effectMaxX = 0.02f;
    float m_effectMinY = 10, m_effectMaxY = 10;
    engine::Ref<engine::SceneObject> m_locked;
    engine::Ref<engine::SceneObject> m_effectPanelBackground;
    engine::Ref<engine::SceneObject> m_footerBlockInput;  ///< Keeps the footer from taps while the effect is on.

private:
    void RouteThrough(engine::Ref<engine::AudioMixer> mixer);
    void SetInUse(bool value);
    void Enable();
    void Disable();
    /// Where the mixer's values stand, as fractions of the effect's ranges.
    engine::Vec2 MarkerFractions() const;

    engine::Ref<LoopManager> loops;
    engine::Ref<engine::AudioMixer> activeMixer;
    engine::Ref<EffectPanel> panel;
    Looper looper;
    ScratchStroke scratch;
    bool inUse = false;
};

}  // namespace Dj
