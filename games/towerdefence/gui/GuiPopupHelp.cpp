/*
 * Builds a two-tab book whose pages turn a pressed button into an id and hand it to the book,
 * which opens the detail popup over itself. The tab container is made while the clip's controls
 * are built, and OnCreate then moves the two pages into it. Tab numbers tie everything together:
 * the order in which pages are added must match the order of the button and label arrays. What is
 * unlocked is read from the save once, when a page is created, to enable or disable its buttons.
 */
#include "games/towerdefence/gui/GuiPopupHelp.h"

#include <algorithm>
#include <regex>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/util/Common.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/gui/GuiPopupHelpDetail.h"

namespace Kz9Tower {
namespace {

constexpr const char* kTabKind = "tabContent";
constexpr const char* kTabOn = "mcGuiTextButton";
constexpr const char* kTabOff = "mcGuiTextButtonOff";

/// The tower help behind each family's five buttons; the fifth is the family's fusion.
struct TowerFamily {
    const char* button;
    std::array<int, 5> ids;
};
// Position carries meaning here: the third and fourth ids are the parts that IsUnlocked asks for
// before it opens the fifth. For the bomb family, 13 needs both 6 and 7.
constexpr std::array<TowerFamily, 3> kFamilies = {{{"mcGuiBtnTBullet", {0, 1, 2, 3, 12}},
                                                   {"mcGuiBtnTBomb", {4, 5, 6, 7, 13}},
                                                   {"mcGuiBtnTLaser", {8, 9, 10, 11, 14}}}};

// Without a save manager the list is empty, which leaves the page's enemy buttons disabled.
std::vector<int> UnlockedEnemies() {
    const engine::Ref<SaveManager> save = SaveManager::instance();
    return save ? save->GetUnlockedEnemies() : std::vector<int>{};
}

std::vector<int> UnlockedTowers() {
    const engine::Ref<SaveManager> save = SaveManager::instance();
    return save ? save->GetUnlockedTowers() : std::vector<int>{};
}

// The vertical offset is negative because the page is moved down by half the height, from a y axis
// that points up.
void PlaceAtTheCentre(Pavo::SScreen& page) {
    page.SetPosition(Pavo::SApplication::halftWidth(), -Pavo::SApplication::halfHeight());
}

}  // namespace

GuiItemEnemyList::GuiItemEnemyList(GuiPopupHelp& book) : MenuScreen("mcGuiHudHelpEnemy"), m_book(book) {}

void GuiItemEnemyList::OnCreate() {
    m_buttons = GetControls<Pavo::GuiControl>(R"(mcGuiBtnEnemy\d)", true);
    const std::vector<int> met = UnlockedEnemies();
    // A button's place in m_buttons selects its enemy, so the button at index 3 stands for enemy
    // 4. The second bound keeps surplus buttons from reading past the end of enemyOrder; they are
    // left as they were.
    for (std::size_t k = 0; k < m_buttons.size() && k < enemyOrder.size(); ++k)
        m_buttons[k]->SetEnabled(std::ranges::find(met, enemyOrder[k]) != met.end());
}

// The name is turned back into an index through the same list that OnCreate used, so enabling and
// opening agree on the enemy. Controls outside that list are ignored.
void GuiItemEnemyList::OnPress(const std::string& name) {
    const auto found = std::ranges::find_if(m_buttons, [&](const auto& button) { return button->name() == name; });
    if (found == m_buttons.end() || !m_book) return;
    const auto k = static_cast<std::size_t>(found - m_buttons.begin());
    if (k < enemyOrder.size()) m_book->OpenDetail(true, enemyOrder[k]);
}

GuiItemTowerList::GuiItemTowerList(GuiPopupHelp& book) : MenuScreen("mcGuiHudHelpTowers"), m_book(book) {}

// The name must be a family's prefix plus exactly one character, which is read as a digit from 1
// to 5. "mcGuiBtnTBomb3" gives slot 2 and so id 6; "mcGuiBtnTBomb0" gives slot -1 and
// "mcGuiBtnTBomb12" is too long, so both end at -1.
int GuiItemTowerList::TowerInfoOf(std::string_view button) {
    for (const TowerFamily& family : kFamilies) {
        const std::string_view prefix = family.button;
        if (!button.starts_with(prefix) || button.size() != prefix.size() + 1) continue;
        const int slot = button.back() - '1';
        if (slot >= 0 && slot < static_cast<int>(family.ids.size())) return family.ids[static_cast<std::size_t>(slot)];
    }
    return -1;
}

bool GuiItemTowerList::IsUnlocked(int towerInfoId, const std::vector<int>& unlocked) {
    const auto has = [&](int id) { return std::ranges::find(unlocked, id) != unlocked.end(); };
    // A fusion is decided by its parts alone: its own id in the unlocked list makes no difference.
    // The detail popup uses this same test, so a button that is enabled here has a page there.
    for (const TowerFamily& family : kFamilies)
        if (towerInfoId == family.ids[4]) return has(family.ids[2]) && has(family.ids[3]);
    return has(towerInfoId);
}

void GuiItemTowerList::OnCreate() {
    const std::vector<int> unlocked = UnlockedTowers();
    for (const TowerFamily& family : kFamilies)
        for (int slot = 1; slot <= static_cast<int>(family.ids.size()); ++slot) {
            const std::string name = family.button + std::to_string(slot);
            if (const engine::Ref<Pavo::GuiControl> button = GetControl(name))
                button->SetEnabled(IsUnlocked(TowerInfoOf(name), unlocked));
        }
}

void GuiItemTowerList::OnPress(const std::string& name) {
    const int id = TowerInfoOf(name);
    if (id >= 0 && m_book) m_book->OpenDetail(false, id);
}

engine::Owned<Pavo::GuiControl> GuiPopupHelp::CreateCustomControlContainer(const std::string& name,
                                                                           const engine::Json& data,
                                                                           Pavo::DisplayObject& container, float,
                                                                           float) {
    // Null is returned for any other type of container. The reference is kept before ownership
    // passes to the caller, because OnCreate and SelectTab reach the container through it.
    if (Pavo::Common::GetOptionalString(data, "type") != kTabKind) return nullptr;
    engine::Owned<Pavo::GuiTabContainer> tabs = engine::MakeOwned<Pavo::GuiTabContainer>(container, name);
    m_tabsContainer = tabs.ref();
    return tabs;
}

void GuiPopupHelp::OnCreate() {
    if (ExistsControl("mcGuiBg")) SetControlInteractive("mcGuiBg", true);
    std::vector<engine::Owned<Pavo::SScreen>> pages;
    pages.push_back(Pavo::MakeScreen<GuiItemEnemyList>(*this));
    pages.push_back(Pavo::MakeScreen<GuiItemTowerList>(*this));
    for (engine::Owned<Pavo::SScreen>& page : pages) {
        PlaceAtTheCentre(*page);
        // The reference has to be taken before the move below, which empties the owning pointer.
        m_tabContent.push_back(page.ref());
        if (m_tabsContainer) m_tabsContainer->AddTab(std::move(page));
    }
    // Comes after the pages are added, so that the container has a first tab to switch to.
    SelectTab(0);
}

// Updates labels and buttons for both tabs on each call, so no earlier selection has to be
// remembered. With index 1, the towers get the "on" label and clip, and the enemies the "off"
// ones.
void GuiPopupHelp::SelectTab(int index) {
    if (m_tabsContainer) m_tabsContainer->SwitchTab(index);
    for (int tab = 0; tab < static_cast<int>(m_tabBtns.size()); ++tab) {
        const auto i = static_cast<std::size_t>(tab);
        if (ExistsControl(m_tabTxtOn[i])) SetControlVisible(m_tabTxtOn[i], tab == index);
        if (ExistsControl(m_tabTxtOff[i])) SetControlVisible(m_tabTxtOff[i], tab != index);
        if (const engine::Ref<Pavo::GuiControl> button = GetControl(m_tabBtns[i]))
            button->SetClip(tab == index ? kTabOn : kTabOff);
    }
}

void GuiPopupHelp::OpenDetail(bool isEnemy, int id) { AddPopup(Pavo::MakeScreen<GuiPopupHelpDetail>(isEnemy, id)); }

void GuiPopupHelp::OnPress(const std::string& name) {
    if (name == m_tabBtns[0]) SelectTab(0);
    if (name == m_tabBtns[1]) SelectTab(1);
    if (name == "mcGuiBtnBack") OnResumeScreen();
}

void GuiPopupHelp::OnFinishScreen() {
    SScreen::OnFinishScreen();
    // Dropping frees the book: nothing of it is used after.
    if (m_lastControlClicked == "mcGuiBtnBack" && parentScreen) parentScreen->DropPopup();
}

}  // namespace Kz9Tower
