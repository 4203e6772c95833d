/*
 * Turns a tap on the scene into a firework that costs one spell, while filtering out taps meant
 * for something else. OnUpdate notes when a dialogue or the task list was last up and where the
 * press that closed the dialogue fell. OnPointerDown uses those notes to mark presses that belong
 * elsewhere, and OnPointerClick drops the marked ones, drags, and taps that fail the same test on
 * release. What remains goes to OnSceneTap, which checks the spells.
 */
#include "games/match3/location/FireworksManager.h"

#include <algorithm>
#include <utility>

#include "games/match3/dialogues/DialoguePopupController.h"
#include "games/match3/entry/VarnelSave.h"
#include "games/match3/hud/Hud.h"
#include "games/match3/hud/SceneUi.h"
#include "games/match3/tasks/TaskListController.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace Match3 {

void FireworksManager::Describe(engine::Type<FireworksManager>& type) {
    type.Field("m_fireworks", &FireworksManager::m_fireworks)
        .Field("m_sfx", &FireworksManager::m_sfx)
        .Field("m_camera", &FireworksManager::m_camera)
        .Method("OnSceneTap", static_cast<void (FireworksManager::*)()>(&FireworksManager::OnSceneTap));
}

// Starting as busy keeps the scene from answering taps for the first QUIET_SECONDS.
void FireworksManager::OnStart() { m_lastBusy = engine::Time::Now(); }

void FireworksManager::OnUpdate() {
    const engine::Ref<DialoguePopupController> dialogue = DialoguePopupController::Instance();
    const engine::Ref<TaskListController> list = SceneUi::TaskList();
    const bool dialogueOpen = dialogue && dialogue->IsOpen();
    // Pointer events come before the frame's updates: the press that closed the dialogue was this frame's.
    if (std::exchange(m_dialogueOpen, dialogueOpen) && !dialogueOpen) m_lastNext = engine::Input::MousePosition();
    // Renewed on each update while the dialogue is open, so AFTER_DIALOGUE_SECONDS counts from its
    // closing and not from its opening.
    if (dialogueOpen) m_lastNextTap = engine::Time::Now();
    if (list && list->IsOnScreen()) m_lastBusy = engine::Time::Now();
}

bool FireworksManager::AnswersSomethingElse(engine::Vec2 screen) const {
    // A prompt that this press dismisses still shows here, before the frame's update hides it.
    const engine::Ref<SceneUi> ui = SceneUi::Instance();
    const engine::Ref<DialoguePopupController> dialogue = DialoguePopupController::Instance();
    if ((ui && ui->ShowsPrompt()) || (dialogue && dialogue->IsOpen())) return true;
    const float now = engine::Time::Now();
    return now - m_lastBusy < QUIET_SECONDS || (now - m_lastNextTap < AFTER_DIALOGUE_SECONDS && IsAtNextsPlace(screen));
}

bool FireworksManager::IsAtNextsPlace(engine::Vec2 screen) const {
    // The reach scales with the shorter side: on a 1080 by 1920 screen it is NEXTS_REACH times
    // 1080 pixels.
    return engine::Distance(screen, m_lastNext) <
           NEXTS_REACH * std::min(engine::Screen::Width(), engine::Screen::Height());
}

void FireworksManager::OnPointerDown(const engine::PointerEvent& event) {
    // A press that never became a click leaves its id behind, and a new press with the same id
    // must not inherit that mark.
    std::erase(m_answers, event.pointerId);
    if (!AnswersSomethingElse(event.position)) return;
    // The mark is needed because the prompt or dialogue that this press dismisses may be gone by
    // the time the click arrives.
    m_answers.push_back(event.pointerId);
    // A child still tapping through lines keeps their rhythm past the last one: each such tap is Next's too.
    if (IsAtNextsPlace(event.position)) m_lastNextTap = engine::Time::Now();
}

void FireworksManager::OnPointerClick(const engine::PointerEvent& event) {
    // The erase stands outside the condition below so that the mark is removed even when the click
    // is a drag.
    const bool answered = std::erase(m_answers, event.pointerId) > 0;
    if (event.dragging || answered || AnswersSomethingElse(event.position)) return;
    OnSceneTap(event.position);
}

// A call without a position skips the press filtering above; only the spell count can still stop
// the firework.
void FireworksManager::OnSceneTap() { OnSceneTap(engine::Input::MousePosition()); }

void FireworksManager::OnSceneTap(engine::Vec2 screen) {
    if (VarnelSave().Spells() < 1) {
        if (const engine::Ref<TaskListController> list = SceneUi::TaskList()) list->ShowCurrencyPopup();
        return;
    }
    const engine::Vec3 point{screen.x, screen.y, 0};
    PlayFirework(m_camera ? m_camera->ScreenToWorldPoint(point) : point);
}

void FireworksManager::PlayFirework(engine::Vec3 position) {
    if (!m_fireworks.empty()) {
        if (const engine::Ref<engine::ParticleSystem> firework = engine::Random::Pick(m_fireworks)) {
            engine::Transform& place = firework->transform();
            // Only x and y follow the tap; the effect keeps its own z and so its depth in the
            // scene.
            place.SetPosition({position.x, position.y, place.position().z});
            firework->Play();
        }
    }
    if (!m_sfx.empty()) {
        if (const engine::Ref<engine::AudioSource> sound = engine::Random::Pick(m_sfx)) sound->Play();
    }
    // Spending through the HUD changes the save and the label together: the last spell goes from 1
    // to 0, and the next tap asks for the currency popup instead.
    if (const engine::Ref<Hud> hud = SceneUi::Hud()) hud->UpdatePrimaryCurrency(-1);
}

}  // namespace Match3
