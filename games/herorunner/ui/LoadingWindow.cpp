#include "games/herorunner/ui/LoadingWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "frameworks/common/TextLabels.h"
#include "frameworks/vyk/audio/AudioManager.h"

namespace Kestro {
namespace {

constexpr float kSilent = -80, kFull = 0;

/// The volume of the objects, ambiance and voice mixers.
void SetPlayVolume(float decibels) {
    if (!VYK::AudioManager::Exists()) return;
    const engine::Ref<VYK::AudioManager> audio = VYK::AudioManager::Instance();
    for (const engine::Ref<engine::AudioMixer>& mixer :
         {audio->m_ObjectsMixer, audio->m_AmbianceMixer, audio->m_VoiceMixer}) {
        if (mixer) mixer->SetValue("Volume", decibels);
    }
}

}  // namespace

void LoadingWindow::Describe(engine::Type<LoadingWindow>& type) {
    type.Base<VYK::BaseWindow>()
        .Field("progressBar", &LoadingWindow::progressBar)
        .Field("progressText", &LoadingWindow::progressText)
        .Method("SetProgress", &LoadingWindow::SetProgress);
}

void LoadingWindow::OnStart() { SetPlayVolume(kSilent); }

void LoadingWindow::SetProgress(float progress) {
    // The bar's last frame of filling can overshoot its time; a child is never shown more than a whole.
    progress = std::clamp(progress, 0.f, 1.f);
    if (progressBar) progressBar->fillAmount = progress;
    Common::SetText(progressText, fmt::format("{:.0f}%", progress * 100));
}

void LoadingWindow::WindowClosed() {
    BaseWindow::WindowClosed();
    SetPlayVolume(kFull);
}

}  // namespace Kestro
