/*
 * Fills a fixed set of grid elements with the story levels and starts the one that is clicked.
 * OnStart gathers the elements among the children and pairs them with the levels by position,
 * giving each a callback into the grid. A click runs from the button through
 * LevelSelectGridElement::OnClick to LevelSelectGrid::OnSelectLevel, which fills GameManager and
 * then loads the cutscene or the game scene.
 */
#include "games/dj/menus/LevelSelectGrid.h"

#include <algorithm>
#include <cctype>

#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "games/dj/flow/DjScenes.h"
#include "games/dj/flow/GameManager.h"
#include "games/dj/flow/TunzelAnalytics.h"
#include "platform/scene/SceneObject.h"

namespace Dj {
namespace {

using SaveGame = Quillstep::SaveGame<Quillstep::DronkleSaveData>;

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void LevelSelectGridElement::Describe(engine::Type<LevelSelectGridElement>& type) {
    type.Field("m_star1", &LevelSelectGridElement::m_star1)
        .Field("m_star2", &LevelSelectGridElement::m_star2)
        .Field("m_star3", &LevelSelectGridElement::m_star3)
        .Field("m_levelNew", &LevelSelectGridElement::m_levelNew)
        .Field("m_button", &LevelSelectGridElement::m_button)
        .Method("OnClick", &LevelSelectGridElement::OnClick);
}

void LevelSelectGridElement::Setup(const LevelData& chosen, const LevelProgression& progression,
                                   std::function<void(LevelSelectGridElement&)> selected) {
    level = chosen;
    m_buttonAction = std::move(selected);
    // No saved result counts as 0 stars, which hides all three.
    const int stars = SavedStars()(level.m_name).value_or(0);
    SetShown(m_star1, stars >= 1);
    SetShown(m_star2, stars >= 2);
    SetShown(m_star3, stars >= 3);
    locked = !Progression::IsLevelUnlocked(progression, level, SavedStars());
    if (m_button) m_button->SetInteractable(!locked);
    // A locked level shows no new badge, even if its flag is set.
    SetShown(m_levelNew, !locked && SaveGame::SaveData().GetNewFlag(level.m_name));
    if (m_button) {
        // Removed before it is added, so that a repeated Setup does not leave OnClick registered
        // twice and start the level twice per click.
        m_button->onClick.Remove(this, &LevelSelectGridElement::OnClick);
        m_button->onClick.Add(this, &LevelSelectGridElement::OnClick);
    }
}

void LevelSelectGridElement::OnClick() {
    // Empty until Setup has run, so an element without a level does nothing when clicked.
    if (m_buttonAction) m_buttonAction(*this);
}

void LevelSelectGrid::Describe(engine::Type<LevelSelectGrid>& type) {
    type.Field("m_levelProgression", &LevelSelectGrid::m_levelProgression)
        .Field("m_audio", &LevelSelectGrid::m_audio)
        .Field("m_clickSFX", &LevelSelectGrid::m_clickSFX)
        .Field("m_gameScene", &LevelSelectGrid::m_gameScene)
        .Field("m_cutsceneScene", &LevelSelectGrid::m_cutsceneScene);
}

void LevelSelectGrid::OnStart() {
    if (!m_levelProgression) return;
    const engine::Ref<LevelSelectGrid> self = *this;
    m_gridElements.clear();
    for (const engine::Ref<LevelSelectGridElement>& element :
         object().GetComponentsInChildren<LevelSelectGridElement>()) {
        if (element) m_gridElements.push_back(element);
    }
    const auto& levels = m_levelProgression->m_levels;
    // Stops at the shorter list: with 12 elements and 10 levels, the last two are never set up and
    // stay locked; surplus levels get no element.
    for (std::size_t i = 0; i < m_gridElements.size() && i < levels.size(); ++i) {
        m_gridElements[i]->Setup(levels[i], *m_levelProgression, [self](LevelSelectGridElement& element) {
            // The Ref is tested at the click, since the callback is kept by the element and not by
            // the grid.
            if (self) self->OnSelectLevel(element);
        });
    }
}

void LevelSelectGrid::OnSelectLevel(LevelSelectGridElement& element) {
    // Checked here as well as on the button, because this method is public and can be called
    // without a click.
    if (element.IsLocked() || !m_levelProgression) return;
    if (m_audio && m_clickSFX) m_audio->PlayOneShot(m_clickSFX);
    const LevelData level = element.Level();
    // GameManager must hold the level before either scene loads, as the scene name alone does not
    // say which level was chosen.
    GameManager::SetLevelData(level);
    GameManager::SetLevelStage(level.m_stage);
    GameManager::SetGameMode(GameplayTypeEnum::Story);
    TunzelAnalytics::SelectLevel(m_levelProgression->GetLevelIndex(level));
    // All levels with a cutscene share one scene; a blank cutscene name goes straight to the game.
    LoadDjScene(IsBlank(level.m_cutsceneName) ? m_gameScene : m_cutsceneScene);
}

}  // namespace Dj
