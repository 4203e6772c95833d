/*
 * Builds one page for each unlocked entry, puts the pages on a carousel and opens it at the entry
 * that was tapped. The page builders do two jobs: they return the pages and turn m_initIndex from
 * an id into a position among them, so they must run once, before the carousel's index is set.
 * Each page fills itself from its id when it is created. Index changes come back through
 * OnIndexChange, which shows or hides the scroll arrows.
 */
#include "games/towerdefence/gui/GuiPopupHelpDetail.h"

#include <algorithm>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContainer.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/data/DemoData.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/gui/GuiPopupHelp.h"
#include "platform/core/Screen.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

constexpr float kItemDistanceShare = 0.75f;  ///< Of the carousel's width, between two pages.
constexpr const char* kFlierHidden[] = {
    "mcGuiIconSummary01", "mcGuiIconSummary02", "mcGuiIconSummary03", "mcGuiIconSummary04", "mcGuiIconSummary05",
    "mcGuiTxtSummary01",  "mcGuiTxtSummary02",  "mcGuiTxtSummary03",  "mcGuiTxtSummary04",  "mcGuiTxtSummary05"};

/// At least two digits, filled with "0".
std::string TwoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

// Throws for an id without an entry. It also serves as the sort key in EnemyPages, so the pages
// follow these numbers and not the ids.
int DisplayNumber(int enemyId) { return GUID_ENEMY_MAP.at(static_cast<std::size_t>(enemyId)); }

// Does nothing when the page has no such clip, so a layout may leave one out.
void Stop(Pavo::SScreen& page, std::string_view clip, int frame) {
    if (const auto control = page.GetControl<Pavo::GuiClip>(clip)) control->GotoAndStop(frame);
}

}  // namespace

void GuiItemHelpEnemy::OnCreate() {
    const int number = DisplayNumber(enemyId);
    Stop(*this, "mcGuiTowerImg", number);
    SetControlText("mcGuiTxtTitle", "STR_HELP_ENEMY_TITLE" + TwoDigits(number));
    SetControlText("mcGuiTxtDescription", "STR_HELP_ENEMY_DESCRIPTION" + TwoDigits(number));
    const DemoData* tables = Settings::data();
    // The first three summaries are frames of a clip, while the last two are texts. Without a row
    // for the enemy they keep what the layout gave them.
    if (const DataEnemyInfo* info = tables ? tables->GetEnemyInfo(enemyId) : nullptr) {
        Stop(*this, "mcGuiIconSummary01", info->idHealth);
        Stop(*this, "mcGuiIconSummary02", info->idSize);
        Stop(*this, "mcGuiIconSummary03", info->idSpeed);
        // The resistance and the weakness share one family of texts.
        SetControlText("mcGuiIconSummary04", "STR_HELP_ENEMY_SUMMARY04_" + std::to_string(info->idResist));
        SetControlText("mcGuiIconSummary05", "STR_HELP_ENEMY_SUMMARY04_" + std::to_string(info->idWeak));
    }
    const DataEnemy* enemy = tables ? tables->GetDataEnemy(enemyId) : nullptr;
    const bool flies = enemy && enemy->path == DataEnemy::EnemyPath::FLYING;
    // Hides the icons and their labels together. An enemy without a data row counts as one that
    // does not fly, so its ratings stay visible.
    for (const char* control : kFlierHidden) SetControlVisible(control, !flies);
}

void GuiItemHelpTower::OnCreate() {
    // Tower help ids start at 0, but frames and text numbers start at 1: id 0 shows frame 1 and
    // "STR_HELP_TOWER_TITLE01", id 12 shows frame 13 and "STR_HELP_TOWER_TITLE13".
    Stop(*this, "mcGuiTowerImg", towerId + 1);
    SetControlText("mcGuiTxtTitle", "STR_HELP_TOWER_TITLE" + TwoDigits(towerId + 1));
    SetControlText("mcGuiTxtDescription", "STR_HELP_TOWER_DESCRIPTION" + TwoDigits(towerId + 1));
    const DemoData* tables = Settings::data();
    if (const DataTowerInfo* info = tables ? tables->GetTowerInfo(towerId) : nullptr) {
        Stop(*this, "mcGuiIconSummary01", info->idRange);
        Stop(*this, "mcGuiIconSummary02", info->idFrequency);
        Stop(*this, "mcGuiIconSummary03", info->idDamage);
    }
}

std::vector<engine::Owned<Pavo::SScreen>> GuiPopupHelpDetail::EnemyPages() {
    const engine::Ref<SaveManager> save = SaveManager::instance();
    std::vector<int> met = save ? save->GetUnlockedEnemies() : std::vector<int>{};
    // Sorting comes before the search, since the position found must be the page's position. If
    // the sorted list is 0, 1, 2, 4 and enemy 4 was tapped, m_initIndex becomes 3. An id that is
    // not in the list opens the first page.
    std::ranges::stable_sort(met, {}, DisplayNumber);
    const auto tapped = std::ranges::find(met, m_initIndex);
    m_initIndex = tapped == met.end() ? 0 : static_cast<int>(tapped - met.begin());
    std::vector<engine::Owned<Pavo::SScreen>> pages;
    for (const int id : met) pages.push_back(Pavo::MakeScreen<GuiItemHelpEnemy>(id));
    return pages;
}

std::vector<engine::Owned<Pavo::SScreen>> GuiPopupHelpDetail::TowerPages() {
    const engine::Ref<SaveManager> save = SaveManager::instance();
    const std::vector<int> unlocked = save ? save->GetUnlockedTowers() : std::vector<int>{};
    std::vector<engine::Owned<Pavo::SScreen>> pages;
    int initIndex = 0;
    for (const int id : kTowerOrder) {
        // Taken before the page is added, when the count of pages equals the index the new page
        // will get. With 0, 2 and 3 unlocked and 12 tapped, tower 1 is skipped, three pages
        // precede the fusion, and the index is 3.
        if (id == m_initIndex) initIndex = static_cast<int>(pages.size());
        if (GuiItemTowerList::IsUnlocked(id, unlocked)) pages.push_back(Pavo::MakeScreen<GuiItemHelpTower>(id));
    }
    m_initIndex = initIndex;
    return pages;
}

void GuiPopupHelpDetail::OnCreate() {
    if (ExistsControl("mcGuiBg")) SetControlInteractive("mcGuiBg", true);
    std::vector<engine::Owned<Pavo::SScreen>> pages = isEnemy ? EnemyPages() : TowerPages();
    // Divides the screen's size by the canvas's scale to get the view in canvas units. A screen
    // 1920 wide at scale 2 gives a view of 960 and a page distance of 720. Without a canvas the
    // scale is 1.
    const float scale = Pavo::SApplication::canvas() ? Pavo::SApplication::canvas()->transform().worldScale().x : 1;
    const engine::Vec2 view = engine::Screen::Size() / scale;
    engine::Owned<ContentSlider> slider = Pavo::MakeScreen<ContentSlider>(view, std::move(pages));
    slider->itemDistance = static_cast<int>(view.x * kItemDistanceShare);
    // The order matters from here: OnIndexChange counts pages through m_slider, so it is set
    // first, and the handler is added before SetIndex so that it can hear of the opening index.
    // The move into the panel comes last because it empties the local owner.
    m_slider = slider.ref();
    slider->OnChangeIndex.Add(this, &GuiPopupHelpDetail::OnIndexChange);
    slider->SetIndex(m_initIndex);
    if (const engine::Ref<Pavo::GuiContainer> panel = GetControl<Pavo::GuiContainer>("mcGuiHelpPanel"))
        panel->SetGuiContent(std::move(slider));
}

// Each arrow shows only while there is a page on its side. With five pages, index 0 hides the left
// one and index 4 the right one; one page or none hides both.
void GuiPopupHelpDetail::OnIndexChange(int index) {
    if (ExistsControl("mcGuiBtnScrollL")) SetControlVisible("mcGuiBtnScrollL", index > 0);
    if (ExistsControl("mcGuiBtnScrollR")) SetControlVisible("mcGuiBtnScrollR", index < Pages() - 1);
}

void GuiPopupHelpDetail::Update(float dt) {
    // The panel steps its carousel too, so that it moves at twice the frame's time.
    SScreen::Update(dt);
    if (m_slider) m_slider->Update(dt);
}

void GuiPopupHelpDetail::OnPress(const std::string& name) {
    if (name == "mcGuiBtnScrollL" && m_slider) m_slider->NextItem(-1);
    if (name == "mcGuiBtnScrollR" && m_slider) m_slider->NextItem(1);
    if (name == "mcGuiBtnClose") OnResumeScreen();
}

void GuiPopupHelpDetail::OnFinishScreen() {
    SScreen::OnFinishScreen();
    if (m_lastControlClicked == "mcGuiBtnClose" && parentScreen) parentScreen->DropPopup();
}

}  // namespace Kz9Tower
