/*
 * Serves the entry screen's buttons and labels. A press on the continue button stores the level in
 * Match3Manager, then passes to a SceneTransition, which turns its scene name into a path and
 * gives it to the loading screen. The level label reads the save by itself.
 */
#include "games/match3/entry/EntryButtons.h"

#include "frameworks/appshell/flow/VarnelFlow.h"
#include "games/match3/entry/Match3Manager.h"
#include "games/match3/entry/VarnelSave.h"
#include "games/match3/game/LevelFiles.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Text.h"

namespace Match3 {

void LoadSceneThroughLoadingScreen(const std::string& path) {
    Quillstep::LoadingScreenManager::Instance(Quillstep::App::Of(Quillstep::VarnelSaveData::kApp)).LoadScene(path);
}

bool ActiveSceneIs(std::string_view name) { return engine::Scenes::Active().name() == name; }

void SceneTransition::Describe(engine::Type<SceneTransition>& type) {
    type.Field("scene", &SceneTransition::scene)
        .Field("duration", &SceneTransition::duration)
        .Field("color", &SceneTransition::color)
        .Method("PerformTransition", &SceneTransition::PerformTransition);
}

void SceneTransition::PerformTransition() { LoadSceneThroughLoadingScreen(ScenePathOf(scene)); }

void ContinueMatch3::Describe(engine::Type<ContinueMatch3>& type) {
    type.Field("m_transition", &ContinueMatch3::m_transition)
        .Method("OnPlayButtonPressed", &ContinueMatch3::OnPlayButtonPressed);
}

// The level is stored before the scene change begins. With no transition set, it is still stored
// but no scene loads.
void ContinueMatch3::OnPlayButtonPressed() {
    Match3Manager::instance().lastSelectedLevel = LevelToPlay();
    if (m_transition) m_transition->PerformTransition();
}

// The text is set once, at creation, so a later change of the save's level does not reach it from
// here.
void UpdatePlayButtonLevel::OnCreate() {
    if (const engine::Ref<engine::Text> label = GetComponent<engine::Text>())
        label->text = std::to_string(VarnelSave().Match3Level());
}

}  // namespace Match3
