#include "games/match3/entry/EntryButtons.h"

#include "frameworks/appshell/flow/VarnelFlow.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "games/match3/entry/Match3Manager.h"
#include "platform/ui/Text.h"

namespace Match3 {
namespace {

Quillstep::VarnelSaveData& Save() { return Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData(); }

}  // namespace

void SceneTransition::Describe(engine::Type<SceneTransition>& type) {
    type.Field("scene", &SceneTransition::scene)
        .Field("duration", &SceneTransition::duration)
        .Field("color", &SceneTransition::color)
        .Method("PerformTransition", &SceneTransition::PerformTransition);
}

void SceneTransition::PerformTransition() {
    Quillstep::LoadingScreenManager::Instance(Quillstep::App::Of("Varnel")).LoadScene(ScenePathOf(scene));
}

void ContinueMatch3::Describe(engine::Type<ContinueMatch3>& type) {
    type.Field("m_transition", &ContinueMatch3::m_transition)
        .Method("OnPlayButtonPressed", &ContinueMatch3::OnPlayButtonPressed);
}

void ContinueMatch3::OnPlayButtonPressed() {
    Match3Manager::instance().lastSelectedLevel = Save().Match3Level();
    if (m_transition) m_transition->PerformTransition();
}

void UpdatePlayButtonLevel::OnCreate() {
    if (const engine::Ref<engine::Text> label = GetComponent<engine::Text>()) label->text = std::to_string(Save().Match3Level());
}

}  // namespace Match3
