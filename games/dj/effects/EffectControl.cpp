/*
 * Switches one footer effect on and off and applies the finger's input to it. Initialize has to
 * supply the loop manager first; until then the mode and looper calls return early. SetEffectMode
 * and SetLoopMode set the manager's mode and then call Enable or Disable, which reroute the loops
 * for mixer effects, update the active effect and refresh the panel. EffectPanel then sends the
 * finger's moves, and SetInUse keeps this effect's flag and the manager's in step.
 */
#include "games/dj/effects/EffectControl.h"

#include <algorithm>

#include <cctype>

#include "games/dj/effects/EffectPanel.h"
#include "games/dj/flow/DjScenes.h"
#include "games/dj/music/LoopManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Toggle.h"

namespace Dj {
namespace {

// RouteThrough takes the first group of this name with at(0), so each mixer assigned to an effect
// must have one.
constexpr const char* kRootGroup = "Master";

bool Names(const std::string& parameter) { return !IsBlank(parameter); }

}  // namespace

void EffectControl::Describe(engine::Type<EffectControl>& type) {
    type.Field("m_name", &EffectControl::m_name)
        .Field("m_fxType", &EffectControl::m_fxType)
        .Field("m_baseMixer", &EffectControl::m_baseMixer)
        .Field("m_effectMixer", &EffectControl::m_effectMixer)
        .Field("m_paramXName", &EffectControl::m_paramXName)
        .Field("m_paramYName", &EffectControl::m_paramYName)
        .Field("m_effectMinX", &EffectControl::m_effectMinX)
        .Field("m_effectMinY", &EffectControl::m_effectMinY)
        .Field("m_effectMaxX", &EffectControl::m_effectMaxX)
        .Field("m_effectMaxY", &EffectControl::m_effectMaxY)
        .Field("m_locked", &EffectControl::m_locked)
        .Field("m_effectPanelBackground", &EffectControl::m_effectPanelBackground)
        .Field("m_footerBlockInput", &EffectControl::m_footerBlockInput)
        .Method("DisableEffectMode", &EffectControl::DisableEffectMode)
        .Method("StartEffect", &EffectControl::StartEffect)
        .Method("SetEffectMode", &EffectControl::SetEffectMode)
        .Method("SetLoopMode", &EffectControl::SetLoopMode)
        .Method("EndEffect", &EffectControl::EndEffect)
        .Method("ToggleEffectMode", &EffectControl::ToggleEffectMode)
        .Method("StartLooper", &EffectControl::StartLooper)
        .Method("EndLooper", &EffectControl::EndLooper);
}

// This form leaves the panel unset, which is why later code tests for it before use.
void EffectControl::Initialize(LoopManager& loopManager) { loops = loopManager; }

void EffectControl::Initialize(LoopManager& loopManager, const std::vector<UnlockItem>& allUnlocks,
                               EffectPanel& effectPanel) {
    loops = loopManager;
    panel = effectPanel;
    effectPanel.AddEffectPanelBG(m_name, m_effectPanelBackground);
    const bool unlocked = std::ranges::any_of(allUnlocks, [this](const UnlockItem& item) {
        return item.m_unlockType == UnlockType::FX && item.m_value == m_name;
    });
    // The lock is the active state of this object, so an effect without one counts as unlocked
    // whatever the items say.
    if (m_locked) m_locked->SetActive(!unlocked);
}

void EffectControl::ToggleEffectMode(bool on) {
    // A locked effect ignores the toggle both ways, off as well as on.
    if (IsLocked()) return;
    if (on) return SetEffectMode();
    SetLoopMode();
}

void EffectControl::SetEffectMode() {
    if (!loops) return;
    loops->SetMode(LoopManager::ControlMode::Effects);
    Enable();
}

void EffectControl::SetLoopMode() {
    if (!loops) return;
    // Clearing the flag here covers an effect switched off while the finger is still down, which
    // would otherwise leave the loop manager's effectInUse set.
    SetInUse(false);
    loops->SetMode(LoopManager::ControlMode::Loops);
    Disable();
}

void EffectControl::DisableEffectMode() {
    // With a toggle, its change is what turns the effect off, so a direct call as well would do
    // the work twice. The call below serves objects that have none.
    if (const engine::Ref<engine::Toggle> toggle = object().GetComponent<engine::Toggle>()) {
        toggle->SetIsOn(false);
        return;
    }
    ToggleEffectMode(false);
}

void EffectControl::Enable() {
    // Routing comes first because it sets activeMixer, which MarkerFractions reads further down to
    // place the marker.
    if (m_fxType == EffectType::MIXER_CONTROL) RouteThrough(m_effectMixer);
    if (panel) {
        if (m_fxType == EffectType::LOOPER) {
            // No finger has chosen a quadrant yet, so -1 goes in place of the one UpdateLooper
            // passes.
            panel->GetLooperUI().Show(-1);
        } else {
            panel->GetLooperUI().Hide();
        }
    }
    // The panel asks the loop manager for the active effect, so this must precede UpdatePanelBG or
    // the old background would stay.
    loops->SetActiveEffect(*this);
    if (panel) {
        panel->UpdatePanelBG();
        if (m_fxType == EffectType::MIXER_CONTROL) panel->PlaceMarkerAt(MarkerFractions());
    }
    if (m_footerBlockInput) m_footerBlockInput->SetActive(true);
}

void EffectControl::Disable() {
    if (m_fxType == EffectType::MIXER_CONTROL) RouteThrough(m_baseMixer);
    // Another effect may have become active in the meantime, and it must not be cleared by this
    // one's switching off.
    if (loops->ActiveEffect() == this) loops->SetActiveEffect({});
    if (panel) panel->UpdatePanelBG();
    if (m_footerBlockInput) m_footerBlockInput->SetActive(false);
}

engine::Vec2 EffectControl::MarkerFractions() const {
    const auto fraction = [this](const std::string& name, float low, float high) {
        // An empty range, such as the defaults 0.02 to 0.02, would divide by zero below.
        if (high == low) return 0.0f;
        // A value without a name reads as 0, and is then brought into the range like any other.
        const float read = activeMixer && Names(name) ? activeMixer->GetValue(name).value_or(0) : 0;
        // Ranges may run downwards, hence min and max. With low 10, high 2 and a value of 4, the
        // fraction is -6 / -8 = 0.75, and MoveEffect turns 0.75 back into 4.
        const float value = std::clamp(read, std::min(low, high), std::max(low, high));
        return (value - low) / (high - low);
    };
    return {fraction(m_paramXName, m_effectMinX, m_effectMaxX), fraction(m_paramYName, m_effectMinY, m_effectMaxY)};
}

void EffectControl::RouteThrough(engine::Ref<engine::AudioMixer> mixer) {
    activeMixer = mixer;
    const engine::AudioMixerGroup group = mixer ? mixer->FindGroups(kRootGroup).at(0) : engine::AudioMixerGroup{};
    for (const engine::Ref<engine::AudioSource>& source : loops->Sources())
        if (source) source->output = group;
}

void EffectControl::MoveEffect(float nx, float ny) {
    // EffectPanel calls this for every effect type. Looper and scratchpad effects are not routed
    // through a mixer, so for them the call ends here.
    if (!activeMixer) return;
    SetInUse(true);
    nx = std::clamp(nx, 0.0f, 1.0f);
    ny = std::clamp(ny, 0.0f, 1.0f);
    // A range of 200 to 1000 with nx at 0.25 sets 400.
    if (Names(m_paramXName)) activeMixer->SetValue(m_paramXName, m_effectMinX + nx * (m_effectMaxX - m_effectMinX));
    if (Names(m_paramYName)) activeMixer->SetValue(m_paramYName, m_effectMinY + ny * (m_effectMaxY - m_effectMinY));
}

void EffectControl::StartLooper() {
    if (!loops || m_fxType != EffectType::LOOPER) return;
    SetInUse(true);
    looper.Start(*loops);
}

void EffectControl::UpdateLooper(float fingerX, float screenWidth) {
    if (!loops || !inUse || m_fxType != EffectType::LOOPER) return;
    const int quadrant = Looper::QuadrantAt(fingerX, screenWidth);
    if (panel) panel->GetLooperUI().Show(quadrant);
    looper.Update(*loops, quadrant);
}

void EffectControl::EndLooper() {
    // The in-use test makes a second call harmless, but it also means that EndEffect must not come
    // first, or the looper would not be ended.
    if (!loops || m_fxType != EffectType::LOOPER || !inUse) return;
    looper.End(*loops);
    SetInUse(false);
}

void EffectControl::StartScratcher(engine::Vec2 screenPosition) {
    if (m_fxType != EffectType::SCRATCHPAD) return;
    SetInUse(true);
    scratch.Start(screenPosition);
}

void EffectControl::UpdateScratcher(engine::Vec2 screenPosition) {
    // The Scratcher belongs to the panel, so without a panel the stroke moves nothing.
    if (m_fxType == EffectType::SCRATCHPAD && panel) scratch.Update(screenPosition, panel->GetScratcher());
}

void EffectControl::SetInUse(bool value) {
    inUse = value;
    // The loop manager holds one flag for all effects, so the latest call decides it.
    if (loops) loops->effectInUse = value;
}

}  // namespace Dj
