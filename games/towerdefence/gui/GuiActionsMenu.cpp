/*
 * Shows the buttons around a tower or an empty platform and passes the player's choice to the HUD.
 * The buttons are made once, hidden, and live as long as the menu; `ShowMenu` refreshes their
 * states, lists the ones that fit the menu type, picks a layout from the screen position and lends
 * them to its slots. Selecting a button shows a preview through `OnButtonStateChange`, and the
 * click that carries it out comes through `OnClickControl`. The tutorial, if there is one, can
 * lock buttons or refuse clicks, and hears of several of these steps.
 */
#include "games/towerdefence/gui/GuiActionsMenu.h"

#include <algorithm>

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/buildings/ModManager.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/play/HudGame.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/tutorials/Tutorial.h"
#include "platform/core/Screen.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

// What `OnCreate` needs to make one button. The handlers tell buttons apart by `name`, and `key`
// is what the tutorial is asked about. `label` is null where the text depends on the add-on or
// stays hidden.
struct ButtonRow {
    const char* name;
    const char* clip;
    const char* label;
    Tutorial::TowerButton key;
};

// Row i becomes `m_buttons[i]`, so the order has to agree with the `IDX_BTN_` constants.
// `UpdateBuildButton` also goes from a button's position back to its row here to find the key.
constexpr std::array<ButtonRow, 9> kButtons = {{
    {GuiActionsMenu::ID_BOMB, "gui_hud_tower_bomb", "STR_HUD_TOWER_LABEL_04", Tutorial::TowerButton::BUILD_CANNON},
    {GuiActionsMenu::ID_LASER, "gui_hud_tower_laser", "STR_HUD_TOWER_LABEL_05", Tutorial::TowerButton::BUILD_LASER},
    {GuiActionsMenu::ID_BULLET, "gui_hud_tower_bullet", "STR_HUD_TOWER_LABEL_03", Tutorial::TowerButton::BUILD_BULLET},
    {GuiActionsMenu::ID_SELL, "gui_hud_tower_sell", "STR_HUD_TOWER_LABEL_01", Tutorial::TowerButton::SELL},
    {GuiActionsMenu::ID_UPGRADE, "gui_hud_tower_upgrade", "STR_HUD_TOWER_LABEL_02", Tutorial::TowerButton::UPGRADE},
    {GuiActionsMenu::ID_MOD1, "gui_hud_tower_upgrade", nullptr, Tutorial::TowerButton::MOD_1},
    {GuiActionsMenu::ID_MOD2, "gui_hud_tower_upgrade", nullptr, Tutorial::TowerButton::MOD_2},
    {GuiActionsMenu::ID_MOVE_TOWER, "gui_hud_tower_switch", nullptr, Tutorial::TowerButton::MOVE},
    {GuiActionsMenu::ID_FLIP_TOWER, "gui_hud_tower_swap", nullptr, Tutorial::TowerButton::FLIP},
}};

/// The buttons that act on one tap: they spend nothing.
bool OneTap(std::string_view name) {
    return name == GuiActionsMenu::ID_MOVE_TOWER || name == GuiActionsMenu::ID_FLIP_TOWER;
}

/// The label of each add-on kind, by kind less one: "STR_HUD_TOWER_LABEL_" and these two digits.
constexpr std::array<int, 6> kModLabels = {7, 6, 10, 11, 9, 8};

// `GetLayout` picks an `_A` layout for three entries or more and a `_B` layout for fewer. The
// second member is the pattern by which `OnCreate` finds the layout's slots.
const std::array<std::pair<GuiActionsMenu::Layout, const char*>, 12> kLayoutNames = {{
    {GuiActionsMenu::Layout::UP_A, "mcGuiTowerUpC"},
    {GuiActionsMenu::Layout::UP_B, "mcGuiTowerUpB"},
    {GuiActionsMenu::Layout::DOWN_A, "mcGuiTowerDownC"},
    {GuiActionsMenu::Layout::DOWN_B, "mcGuiTowerDownB"},
    {GuiActionsMenu::Layout::RIGHT_A, "mcGuiTowerRightC"},
    {GuiActionsMenu::Layout::RIGHT_B, "mcGuiTowerRightB"},
    {GuiActionsMenu::Layout::LEFT_A, "mcGuiTowerLeftC"},
    {GuiActionsMenu::Layout::LEFT_B, "mcGuiTowerLeftB"},
    {GuiActionsMenu::Layout::ULEFT_A, "mcGuiTowerLUpperC"},
    {GuiActionsMenu::Layout::ULEFT_B, "mcGuiTowerLUpperB"},
    {GuiActionsMenu::Layout::URIGHT_A, "mcGuiTowerRUpperC"},
    {GuiActionsMenu::Layout::URIGHT_B, "mcGuiTowerRUpperB"},
}};

// Height of the bottom band before the canvas scale: at a scale of 2 it reaches up to 670.
constexpr float kLowBand = 335;
constexpr float kLeftShare = 0.23f;
constexpr float kRightShare = 0.77f;
// Enough for the longest list: an add-on, the sale, the other add-on, then a move or a flip.
constexpr int kMostSlots = 4;
constexpr float kGrey = 0.4f;

engine::Ref<Tutorial> LevelTutorial() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game ? game->tutorial() : nullptr;
}

// Without a game or a tutorial nothing is held back.
bool TutorialAllows(Tutorial::TowerButton key) {
    const engine::Ref<Tutorial> tutorial = LevelTutorial();
    return !tutorial || tutorial->TowerButtonIsEnabled(key);
}

}  // namespace

void GuiActionsMenu::OnCreate() {
    if (gameObject()) gameObject()->SetActive(false);
    for (const auto& [layout, pattern] : kLayoutNames) {
        std::vector<engine::Ref<Pavo::GuiContainer>> slots = GetControls<Pavo::GuiContainer>(pattern);
        // `ShowButtons` puts entry i into slot i, so the slots need a fixed order; sorting by name
        // gives one that does not depend on the order of the search.
        std::sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a->name() < b->name(); });
        m_layouts[layout] = std::move(slots);
    }
    // The callbacks below capture this reference and test it before they call into the menu.
    const engine::Ref<GuiActionsMenu> self = *this;
    for (const ButtonRow& row : kButtons) {
        engine::Owned<GuiHudButton> button = Pavo::MakeScreen<GuiHudButton>(
            "mcGuiTowerButton", row.name, row.clip, 0,
            [self](Pavo::GuiControl& control) {
                if (self) self->OnClickControl(control);
            },
            !OneTap(row.name));
        if (row.label) button->SetLabel(row.label);
        if (OneTap(row.name)) button->ShowLabel(false);
        button->onStateChange.push_back([self](GuiHudButton::ControlState state, GuiHudButton& which) {
            if (self) self->OnButtonStateChange(state, which);
        });
        // Hidden until `ShowButtons` gives it a slot.
        if (button->gameObject()) button->gameObject()->SetActive(false);
        m_buttons.push_back(std::move(button));
    }
}

void GuiActionsMenu::Update(float dt) {
    SScreen::Update(dt);
    // The menu drives its buttons itself, those without a slot included.
    for (const engine::Owned<GuiHudButton>& button : m_buttons)
        if (button) button->Update(dt);
}

void GuiActionsMenu::Free() {
    for (engine::Owned<GuiHudButton>& button : m_buttons)
        if (button) button->Free();
    // With the list empty, `GetButton` gives null for any index from here on.
    m_buttons.clear();
    SScreen::Free();
}

bool GuiActionsMenu::Enabled() const { return gameObject() && gameObject()->IsActive(); }

void GuiActionsMenu::SetEnabled(bool enabled) {
    if (gameObject()) gameObject()->SetActive(enabled);
    // Hiding the menu also takes away the HUD's tower preview, which belongs to a selection that
    // can no longer be confirmed.
    if (enabled) return;
    if (const engine::Ref<HudGame> hud = HudGame::Instance()) hud->HideTowerPreview();
}

engine::Ref<engine::SceneObject> GuiActionsMenu::GetButton(int index) const {
    if (index < 0 || index >= static_cast<int>(m_buttons.size())) return nullptr;
    const engine::Ref<Pavo::GuiControl> control = m_buttons[static_cast<std::size_t>(index)]->MainControl();
    return control ? control->gameObject() : nullptr;
}

// Chooses the side on which the menu opens, away from the screen edge that is near. With a scale
// of 1 and a width of 1000, the point (100, 200) is low (below 335) and left (below 230), so three
// entries give `URIGHT_A` and two give `URIGHT_B`. The point (500, 600) is neither low nor near a
// side, and two entries there give `DOWN_B`.
GuiActionsMenu::Layout GuiActionsMenu::GetLayout(engine::Vec2 at, int entries, float scale, float width) {
    const bool low = at.y < kLowBand * scale;
    const bool left = at.x < kLeftShare * width;
    const bool right = at.x > kRightShare * width;
    const bool many = entries > 2;
    const auto pick = [many](Layout a, Layout b) { return many ? a : b; };
    if (low) {
        if (left) return pick(Layout::URIGHT_A, Layout::URIGHT_B);
        if (right) return pick(Layout::ULEFT_A, Layout::ULEFT_B);
        return pick(Layout::UP_A, Layout::UP_B);
    }
    if (left) return pick(Layout::RIGHT_A, Layout::RIGHT_B);
    if (right) return pick(Layout::LEFT_A, Layout::LEFT_B);
    return pick(Layout::DOWN_A, Layout::DOWN_B);
}

void GuiActionsMenu::ShowMenu(MenuType type, BaseTower* tower, TowerPoint* towerPoint, engine::Vec2 screenPosition) {
    if (gameObject()) gameObject()->SetActive(true);
    currType = type;
    UpdateButtons(tower);
    // A selection left from the last time the menu was open is dropped, and its preview with it.
    ResetSelections(nullptr);
    if (const engine::Ref<HudGame> hud = HudGame::Instance())
        if (gameObject()) gameObject()->transform().SetLocalPosition(hud->GetPositionInCanvas(screenPosition));
    std::vector<int> entries;
    if (type == MenuType::BUILD)
        entries = {IDX_BTN_CANNON, IDX_BTN_LASER, IDX_BTN_BULLET};
    else if (type == MenuType::MODIFY && tower && !tower->Upgrades().empty())
        entries = {IDX_BTN_SELL, IDX_BTN_UPGRADE};
    else if (type == MenuType::MODIFY) {
        // Add-ons stand either side of the sale.
        if (tower && tower->CanUpgradeMod(0)) entries.push_back(IDX_BTN_MOD1);
        // The list closes up when an add-on is not on offer: with both, the sale is second of
        // three; with the second add-on alone, the sale comes first.
        entries.push_back(IDX_BTN_SELL);
        if (tower && tower->CanUpgradeMod(1)) entries.push_back(IDX_BTN_MOD2);
    }
    // A platform that moves offers its move as well, and one that turns over its turn.
    const engine::Ref<TowerPoint> held = tower ? tower->GetTowerPoint() : nullptr;
    // The tower's own platform goes before the one passed in, which serves when there is no tower.
    // If both are absent, the casts below give null and no platform button is added.
    TowerPoint* where = held ? held.Get() : towerPoint;
    auto* mobile = dynamic_cast<MobileTowerPoint*>(where);
    // The -1 entries leave their slots empty, which puts the button into the second slot. They
    // still count as entries, so this menu gets an `_A` layout.
    if (type == MenuType::MOVE) entries = {-1, IDX_BTN_MOVE_TOWER, -1};
    if (mobile) {
        // The picture shows where the platform would go: one that is down gets the "up" clip.
        m_buttons.at(IDX_BTN_MOVE_TOWER)
            ->SetClipName(mobile->MobileState() == MobileTowerPoint::State::DOWN ? "gui_hud_tower_up_switch"
                                                                                 : "gui_hud_tower_down_switch");
        // A `MOVE` menu has this button in its list already; a second entry would take it out of
        // its first slot.
        if (type != MenuType::MOVE) entries.push_back(IDX_BTN_MOVE_TOWER);
    } else if (dynamic_cast<RotatingTowerPoint*>(where)) {
        entries.push_back(IDX_BTN_FLIP_TOWER);
    }
    // The band in `GetLayout` is given in canvas units and the position in screen units; the
    // canvas scale brings them together.
    const float scale = Pavo::SApplication::canvas() ? Pavo::SApplication::canvas()->transform().worldScale().x : 1;
    ShowButtons(entries, GetLayout(screenPosition, static_cast<int>(entries.size()), scale, engine::Screen::Size().x));
}

void GuiActionsMenu::ShowButtons(const std::vector<int>& entries, Layout layout) {
    // The menu owns its buttons: a slot only lends one a place, so each sits in at most one slot.
    for (const engine::Owned<GuiHudButton>& button : m_buttons)
        if (button && button->gameObject()) button->gameObject()->SetActive(false);
    const std::vector<engine::Ref<Pavo::GuiContainer>>& slots = m_layouts[layout];
    // Entries beyond the fourth, or beyond the layout's slots, are not shown.
    for (std::size_t i = 0; i < entries.size() && i < kMostSlots && i < slots.size(); ++i) {
        // A sale that the lesson does not offer leaves its slot empty.
        if (entries[i] < 0 || !slots[i] || (entries[i] == IDX_BTN_SELL && !TutorialAllows(Tutorial::TowerButton::SELL)))
            continue;
        const engine::Owned<GuiHudButton>& button = m_buttons.at(static_cast<std::size_t>(entries[i]));
        button->SetParent(slots[i]->canvas() ? slots[i]->canvas()->gameObject() : nullptr);
        button->SetPosition(Pavo::SApplication::halftWidth(), -Pavo::SApplication::halfHeight());
        if (button->gameObject()) button->gameObject()->SetActive(true);
    }
    m_lastLayout = layout;
}

// Sets a build button, or the upgrade button with the id of the tower it leads to. A tower on
// offer shows its cost even when it is too dear: at a cost of 100, an energy of 80 disables the
// button and exactly 100 enables it.
void GuiActionsMenu::UpdateBuildButton(int towerId, GuiHudButton& button) {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const DemoData* tables = Settings::data();
    const DataTower* row = tables ? tables->GetTowerData(towerId) : nullptr;
    // `button` must be one of `m_buttons`. Any other would give the position past the last one, 9,
    // and `at` would throw.
    const auto found =
        std::find_if(m_buttons.begin(), m_buttons.end(), [&](const auto& b) { return b.ref().Get() == &button; });
    const Tutorial::TowerButton key = kButtons.at(static_cast<std::size_t>(found - m_buttons.begin())).key;
    if (game && row && game->IsTowerAvailable(towerId) && TutorialAllows(key)) {
        button.ShowLabel(true);
        button.SetCost(row->energyCost);
        button.SetEnabledState(game->Energy() >= row->energyCost);
        return;
    }
    // Missing tables, no running game, a tower that the level does not offer and a refusal by the
    // tutorial all end here, as a locked button without a cost.
    button.ShowLabel(false);
    button.SetState(GuiHudButton::ControlState::LOCKED);
    button.SetCost(0);
}

// Without a tower just the three build buttons are refreshed; with one, the sale, the first
// upgrade and the add-ons that can still be raised. Which of them are seen is settled later by
// `ShowButtons`.
void GuiActionsMenu::UpdateButtons(BaseTower* tower) {
    if (!tower) {
        UpdateBuildButton(TOWER_BULLET, *m_buttons.at(IDX_BTN_BULLET));
        UpdateBuildButton(TOWER_BOMB, *m_buttons.at(IDX_BTN_CANNON));
        UpdateBuildButton(TOWER_LASER, *m_buttons.at(IDX_BTN_LASER));
        return;
    }
    GuiHudButton& sell = *m_buttons.at(IDX_BTN_SELL);
    const bool canSell = TutorialAllows(Tutorial::TowerButton::SELL);
    if (sell.gameObject()) sell.gameObject()->SetActive(canSell);
    // Just a disabled or locked sale is enabled again. A selected one keeps its state, so a
    // refresh does not undo the player's first tap.
    if (canSell &&
        (sell.State() == GuiHudButton::ControlState::DISABLED || sell.State() == GuiHudButton::ControlState::LOCKED))
        sell.SetState(GuiHudButton::ControlState::ENABLED);
    sell.ShowLabel(true);
    if (!tower->Upgrades().empty()) UpdateBuildButton(tower->Upgrades().front(), *m_buttons.at(IDX_BTN_UPGRADE));
    const std::shared_ptr<ModManager>& mods = tower->Mods();
    for (const auto& [slot, index, key] : {std::tuple{0, IDX_BTN_MOD1, Tutorial::TowerButton::MOD_1},
                                           std::tuple{1, IDX_BTN_MOD2, Tutorial::TowerButton::MOD_2}}) {
        // A slot that cannot be raised leaves its button as it was; `ShowMenu` does not list it
        // either.
        const DataMod* next = tower->CanUpgradeMod(slot) ? tower->GetModData(slot) : nullptr;
        if (next) UpdateModButton(*next, mods ? mods->GetModLevel(slot) : -1, *m_buttons.at(index), key);
    }
}

// `next` is the add-on that the button would buy and `level` the slot's present level, -1 without
// a `ModManager`. The label goes by kind: `modId` 3 reads `kModLabels[2]`, which is 10, for
// "STR_HUD_TOWER_LABEL_10", and `modId` 2 gives 6, padded to "06".
void GuiActionsMenu::UpdateModButton(const DataMod& next, int level, GuiHudButton& button, Tutorial::TowerButton key) {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    button.SetClipName("gui_hud_tower_mod" + std::to_string(next.modId));
    // Keeps the index into `kModLabels` within 0 to 5; a kind outside 1 to 6 is shown as locked.
    const bool known = next.modId >= 1 && next.modId <= static_cast<int>(kModLabels.size());
    if (game && known && game->IsModAvailable(next.modId) && TutorialAllows(key)) {
        button.SetLabel(fmt::format("STR_HUD_TOWER_LABEL_{:02}", kModLabels[static_cast<std::size_t>(next.modId - 1)]));
        button.ShowLabel(true);
        button.SetCost(next.energyCost);
        button.SetEnabledState(game->Energy() >= next.energyCost);
        button.SetModLevel(level);
        return;
    }
    button.ShowLabel(false);
    button.SetState(GuiHudButton::ControlState::LOCKED);
    button.SetCost(0);
}

// Leaves at most `except` selected; null clears every selection. Tints go back to full for all the
// buttons, `except` included, so a caller that wants the others grey has to set that afterwards.
void GuiActionsMenu::ResetSelections(const GuiHudButton* except) {
    if (const engine::Ref<HudGame> hud = HudGame::Instance()) hud->HideTowerPreview();
    for (const engine::Owned<GuiHudButton>& button : m_buttons) {
        button->SetTint(1, 1, 1, 1);
        if (button.ref().Get() != except && button->State() == GuiHudButton::ControlState::SELECTED)
            button->SetState(GuiHudButton::ControlState::ENABLED);
    }
}

void GuiActionsMenu::OnButtonStateChange(GuiHudButton::ControlState state, GuiHudButton& button) {
    // A button that `ResetSelections` puts back to `ENABLED` may report that change too; it ends
    // here and does not start another round.
    if (state != GuiHudButton::ControlState::SELECTED) return;
    // Has to come before the previews below, since it hides whatever preview is showing.
    ResetSelections(&button);
    for (const engine::Owned<GuiHudButton>& other : m_buttons)
        if (other.ref().Get() != &button) other->SetTint(kGrey, kGrey, kGrey, 1);
    button.SetTint(1, 1, 1, 1);
    const engine::Ref<HudGame> hud = HudGame::Instance();
    const engine::Ref<Tutorial> tutorial = LevelTutorial();
    const std::string& name = button.Name();
    // Move and flip have no branch here, as they act on one tap and have nothing to preview.
    if (name == ID_BOMB || name == ID_LASER || name == ID_BULLET) {
        if (hud) hud->ShowTowerPreview(name == ID_BOMB ? TOWER_BOMB : name == ID_LASER ? TOWER_LASER : TOWER_BULLET);
        if (tutorial) tutorial->OnTowerBuildSelected();
    } else if (name == ID_UPGRADE) {
        if (hud) hud->ShowUpgradePreview();
        if (tutorial) tutorial->OnTowerUpgradeSelected();
    } else if (name == ID_MOD1 || name == ID_MOD2) {
        if (hud) hud->ShowModPreview(name == ID_MOD1 ? 0 : 1);
    } else if (name == ID_SELL) {
        if (hud) hud->ShowSellPreview();
    }
}

void GuiActionsMenu::OnClickControl(Pavo::GuiControl& control) {
    const engine::Ref<Tutorial> tutorial = LevelTutorial();
    // The tutorial's refusal comes first, so a refused click neither reaches the HUD nor advances
    // the lesson.
    if (tutorial && !tutorial->CanClickActionsMenu()) return;
    const engine::Ref<HudGame> hud = HudGame::Instance();
    // Without a HUD nothing is carried out, and the tutorial is not told of a step that did not
    // happen.
    if (!hud) return;
    const std::string name = control.name();
    if (name == ID_BOMB || name == ID_LASER || name == ID_BULLET) {
        hud->OnPressTowerButton(name == ID_BOMB ? TOWER_BOMB : name == ID_LASER ? TOWER_LASER : TOWER_BULLET);
        // The tutorial hears of the step after the HUD has handled it, here and in the branches
        // below.
        if (tutorial) tutorial->OnTowerBuildConfirmed();
    } else if (name == ID_UPGRADE) {
        hud->OnPressUpgradeTower();
        if (tutorial) tutorial->OnTowerUpgradeConfirmed();
    } else if (name == ID_MOD1 || name == ID_MOD2) {
        hud->OnPressUpgradeMod(name == ID_MOD1 ? 0 : 1);
    } else if (name == ID_SELL) {
        hud->OnPressSellTower();
    } else if (name == ID_MOVE_TOWER) {
        hud->OnPressMoveTower();
        if (tutorial) tutorial->OnTowerMove();
        // Move and flip close the menu here; the other branches leave that to the HUD's handlers.
        SetEnabled(false);
    } else if (name == ID_FLIP_TOWER) {
        hud->OnPressRotateTower();
        if (tutorial) tutorial->OnTowerRotate();
        SetEnabled(false);
    }
}

}  // namespace Kz9Tower
