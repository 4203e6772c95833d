/*
 * Runs the choice menu from the moment a hotspot opens it until a choice is confirmed.
 * ShowChoicesForHotspot remembers the hotspot and fills the buttons; each pick is previewed on
 * that hotspot, and confirming hands over the last pick and closes the menu. Both click handlers
 * need a selected hotspot and only log without one.
 */
#include "games/match3/hotspots/HotspotHud.h"

#include "container/Debug.h"
#include "games/match3/entry/VarnelSave.h"
#include "games/match3/hotspots/Hotspots.h"
#include "games/match3/hud/Hud.h"
#include "games/match3/hud/SceneUi.h"

namespace Match3 {

void HotspotHud::Describe(engine::Type<HotspotHud>& type) {
    type.Field("m_choiceMenu", &HotspotHud::m_choiceMenu)
        .Field("m_menuChoices", &HotspotHud::m_menuChoices)
        .Field("m_menuChoiceImages", &HotspotHud::m_menuChoiceImages)
        .Field("m_confirmButton", &HotspotHud::m_confirmButton)
        .Field("m_objectsToHide", &HotspotHud::m_objectsToHide)
        .Method("OnClickSelection", &HotspotHud::OnClickSelection)
        .Method("OnClickConfirm", &HotspotHud::OnClickConfirm)
        .Method("ToggleMenuVisible", &HotspotHud::ToggleMenuVisible);
}

void HotspotHud::ShowChoicesForHotspot(HotspotController& hotspot) {
    m_selectedHotspot = &hotspot;
    if (hotspot.GetChoices().empty()) {
        // Selecting 1 first matters: it overwrites a pick left in m_selection by an earlier
        // hotspot before the confirm reads it.
        OnClickSelection(1);
        OnClickConfirm();
        return;
    }
    // Hiding every button first clears those of the last hotspot: with two pictures, the third
    // button stays hidden.
    for (const engine::Ref<engine::SceneObject>& option : m_menuChoices) SetShown(option, false);
    std::vector<engine::Ref<engine::Sprite>> pictures = hotspot.GetChoicePreviews();
    if (pictures.empty()) {
        for (const engine::Ref<engine::Image>& choice : hotspot.GetChoices())
            pictures.push_back(choice ? choice->sprite : nullptr);
    }
    for (std::size_t option = 0; option < pictures.size() && option < m_menuChoices.size(); ++option) {
        SetShown(m_menuChoices[option], true);
        if (option < m_menuChoiceImages.size() && m_menuChoiceImages[option])
            m_menuChoiceImages[option]->sprite = pictures[option];
    }
    ToggleMenuVisible(true);
}

void HotspotHud::OnClickSelection(int choice) {
    if (!m_selectedHotspot) {
        Debug::Log(kNoHotspot);
        return;
    }
    m_selectedHotspot->DisplayChoice(choice);
    m_selection = choice;
}

void HotspotHud::OnClickConfirm() {
    if (!m_selectedHotspot) {
        Debug::Log(kNoHotspot);
        return;
    }
    m_selectedHotspot->ConfirmChoice(m_selection);
    ToggleMenuVisible(false);
}

void HotspotHud::ToggleMenuVisible(bool visible) {
    // The HUD buttons and the menu are opposites: showing one hides the other.
    if (const engine::Ref<Hud> hud = SceneUi::Hud()) hud->ToggleButtonsVisible(!visible);
    SetShown(m_choiceMenu, visible);
    for (const engine::Ref<engine::SceneObject>& hidden : m_objectsToHide) SetShown(hidden, !visible);
}

}  // namespace Match3
