/*
 * Keeps the on-screen buttons, counters and banners in step with the save and with the scene they
 * stand in. OnStart fills both counters from VarnelSave; later the two currency methods write the
 * save first and then print the total read back from it, so the labels hold no count of their own.
 * The other methods switch scene objects on and off. ToggleAllVisible and ToggleHudVisible end
 * with the coin counter rule, which therefore has the last word on the coins.
 */
#include "games/match3/hud/Hud.h"

#include "games/match3/content/ContentTables.h"
#include "games/match3/entry/VarnelSave.h"
#include "platform/ui/Text.h"

namespace Match3 {
namespace {

constexpr const char* kBoardScene = "GameScene";

void SetCount(const engine::Ref<engine::SceneObject>& counter, int count) {
    if (!counter) return;
    // Include lets the lookup reach a label inside a hidden counter, so the coin count stays
    // current even off the board, where the rule hides that counter.
    if (const auto label = counter->GetComponentInChildren<engine::Text>(engine::Inactive::Include))
        label->text = std::to_string(count);
}

bool LocationComplete() { return VarnelSave().IsLocationComplete(VarnelSave().Location); }

}  // namespace

void Hud::Describe(engine::Type<Hud>& type) {
    type.Field("m_backButton", &Hud::m_backButton)
        .Field("m_match3Button", &Hud::m_match3Button)
        .Field("m_taskListButton", &Hud::m_taskListButton)
        .Field("m_coinsCounter", &Hud::m_coinsCounter)
        .Field("m_spellsCounter", &Hud::m_spellsCounter)
        .Field("m_hotspotTutorial", &Hud::m_hotspotTutorial)
        .Field("m_newIcon", &Hud::m_newIcon)
        .Field("m_questComplete", &Hud::m_questComplete)
        .Method("UpdatePrimaryCurrency", &Hud::UpdatePrimaryCurrency)
        .Method("UpdateSecondaryCurrency", &Hud::UpdateSecondaryCurrency)
        .Method("UpdateTaskNotification", &Hud::UpdateTaskNotification)
        .Method("HideHotspotTutorial", &Hud::HideHotspotTutorial);
}

void Hud::OnStart() {
    ApplyCoinCounterRule();  // Again: while the scene loads, the scene that is leaving may still be the active one.
    SetCount(m_coinsCounter, VarnelSave().Coins());
    SetCount(m_spellsCounter, VarnelSave().Spells());
    if (LocationComplete()) ShowButton(m_taskListButton, false);
}

void Hud::ApplyCoinCounterRule() { SetShown(m_coinsCounter, ActiveSceneIs(kBoardScene)); }

void Hud::ShowButton(const engine::Ref<engine::Button>& button, bool visible) {
    if (button) button->object().SetActive(visible);
}

void Hud::ToggleItemVisible(HudUi item, bool visible) {
    switch (item) {
        case HudUi::BTN_BACK: ShowButton(m_backButton, visible); return;
        case HudUi::BTN_MATCH3: ShowButton(m_match3Button, visible); return;
        case HudUi::BTN_TASKLIST: ShowButton(m_taskListButton, visible); return;
        case HudUi::COUNTER_PRIMARY: SetShown(m_coinsCounter, visible); return;
        case HudUi::COUNTER_SECONDARY: SetShown(m_spellsCounter, visible); return;
        case HudUi::TUTORIAL_HOTSPOT: SetShown(m_hotspotTutorial, visible); return;
        case HudUi::QUEST_COMPLETE: SetShown(m_questComplete, visible); return;
    }
}

void Hud::ToggleButtonsEnabled(bool enabled) {
    for (const engine::Ref<engine::Button>& button : {m_backButton, m_match3Button, m_taskListButton}) {
        if (button) button->SetInteractable(enabled);
    }
}

void Hud::ToggleButtonsVisible(bool visible) {
    ShowButton(m_match3Button, visible);
    ShowButton(m_taskListButton, visible);
}

void Hud::ToggleAllVisible(bool visible) {
    // The loop relies on the enumerators having consecutive values, with BTN_BACK first and
    // QUEST_COMPLETE last; an item added after QUEST_COMPLETE would be left out.
    for (int item = static_cast<int>(HudUi::BTN_BACK); item <= static_cast<int>(HudUi::QUEST_COMPLETE); ++item)
        ToggleItemVisible(static_cast<HudUi>(item), visible);
    // With true the loop has just shown the coins in whatever scene this is, so the rule must run
    // after it to hide them again off the board.
    ApplyCoinCounterRule();
}

void Hud::ToggleHudVisible(bool visible) {
    ShowButton(m_match3Button, visible);
    ShowButton(m_taskListButton, visible && !LocationComplete());
    ShowButton(m_backButton, visible);
    SetShown(m_coinsCounter, visible);
    SetShown(m_spellsCounter, visible);
    ApplyCoinCounterRule();
}

// Primary means the spells here, while COUNTER_PRIMARY in HudUi means the coins. A spend passes a
// negative amount: with 3 spells, -1 leaves 2 in the save and the label reads 2.
void Hud::UpdatePrimaryCurrency(int amount) {
    VarnelSave().AddSpells(amount);
    SetCount(m_spellsCounter, VarnelSave().Spells());
}

void Hud::UpdateSecondaryCurrency(int amount) {
    VarnelSave().AddCoins(amount);
    SetCount(m_coinsCounter, VarnelSave().Coins());
}

void Hud::UpdateTaskNotification() {
    SetShown(m_newIcon, !VarnelSave().GetNewHotspotsForLocation(VarnelSave().Location).empty());
}

// The tap hint and the panning hint share one banner, so a later hint replaces the text of an
// earlier one.
void Hud::ShowHint(const char* id) {
    if (!m_hotspotTutorial) return;
    if (const auto label = m_hotspotTutorial->GetComponentInChildren<engine::Text>(engine::Inactive::Include))
        label->text = Content().uiStrings.getUiString(id);
    m_hotspotTutorial->SetActive(true);
}

void Hud::ShowHotspotTutorial() {
    if (VarnelSave().IsTutorialComplete(HOTSPOT_TAP_TUTORIAL)) return;
    // The flag is written before the banner appears, so a later call with the same save stops at
    // the check above.
    VarnelSave().SetTutorialComplete(HOTSPOT_TAP_TUTORIAL);
    ShowHint(HOTSPOT_TAP_TUTORIAL);
}

void Hud::ShowPanningTutorial() { ShowHint(HOTSPOT_PANNING_TUTORIAL); }

void Hud::HideHotspotTutorial() { SetShown(m_hotspotTutorial, false); }

}  // namespace Match3
