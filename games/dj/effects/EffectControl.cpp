#include "games/dj/effects/EffectControl.h"

#include <algorithm>

#include <cctype>
#include "games/dj/music/LoopManager.h"

namespace Dj {
namespace {

constexpr const char* kRootGroup = "Master";

bool Names(const std::string& parameter) {
    return std::ranges::any_of(parameter, [](unsigned char c) { return !std::isspace(c); });
}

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
        .Method("ToggleEffectMode", &EffectControl::ToggleEffectMode)
        .Method("StartLooper", &EffectControl::StartLooper)
        .Method("EndLooper", &EffectControl::EndLooper);
}

void EffectControl::Initialize(LoopManager& loopManager) { loops = loopManager; }

void EffectControl::ToggleEffectMode(bool on) {
    if (!loops) return;
    if (on) {
        loops->SetMode(LoopManager::ControlMode::Effects);
        if (m_fxType == EffectType::MIXER_CONTROL) RouteThrough(m_effectMixer);
        return;
    }
    SetInUse(false);
    if (m_fxType == EffectType::MIXER_CONTROL) RouteThrough(m_baseMixer);
    loops->SetMode(LoopManager::ControlMode::Loops);
}

void EffectControl::RouteThrough(engine::Ref<engine::AudioMixer> mixer) {
    activeMixer = mixer;
    const engine::AudioMixerGroup group = mixer ? mixer->FindGroups(kRootGroup).at(0) : engine::AudioMixerGroup{};
    for (const engine::Ref<engine::AudioSource>& source : loops->Sources())
        if (source) source->output = group;
}

void EffectControl::MoveEffect(float nx, float ny) {
    if (!activeMixer) return;
    SetInUse(true);
    nx = std::clamp(nx, 0.0f, 1.0f);
    ny = std::clamp(ny, 0.0f, 1.0f);
    if (Names(m_paramXName)) activeMixer->SetValue(m_paramXName, m_effectMinX + nx * (m_effectMaxX - m_effectMinX));
    if (Names(m_paramYName)) activeMixer->SetValue(m_paramYName, m_effectMinY + ny * (m_effectMaxY - m_effectMinY));
}

void EffectControl::StartLooper() {
    if (!loops || m_fxType != EffectType::LOOPER) return;
    SetInUse(true);
    looper.Start(*loops);
}

void EffectControl::UpdateLooper(float fingerX, float screenWidth) {
    if (loops && inUse && m_fxType == EffectType::LOOPER)
        looper.Update(*loops, Looper::QuadrantAt(fingerX, screenWidth));
}

void EffectControl::EndLooper() {
    if (!loops || m_fxType != EffectType::LOOPER || !inUse) return;
    looper.End(*loops);
    SetInUse(false);
}

void EffectControl::SetInUse(bool value) {
    inUse = value;
    if (loops) loops->effectInUse = value;
}

}  // namespace Dj
