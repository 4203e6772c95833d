/*
 * Fills a card from a single enemy id, which leads to two kinds of data: a display number that
 * names the picture and texts, and table rows that give the ratings and the path. OnCreate runs
 * UpdateInfo once, and a later call with another id rewrites the same controls. Closing takes two
 * steps: the click handler asks the screen to resume, and OnFinishScreen then drops the popup from
 * its parent.
 */
#include "games/towerdefence/gui/GuiPopupEnemyInfo.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/data/DemoData.h"
#include "games/towerdefence/data/Settings.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

/// The three values and their labels, which a flier does not show.
constexpr const char* kValueControls[] = {"mcGuiTxtHardness",  "mcGuiTxtSpeed",  "mcGuiTxtDefense",
                                          "mcGuiTxtHardnessD", "mcGuiTxtSpeedD", "mcGuiTxtDefenseD"};

/// At least two digits, filled with "0".
std::string TwoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

void GuiPopupEnemyInfo::OnCreate() {
    if (ExistsControl("mcGuiBackground")) SetControlInteractive("mcGuiBackground", true);
    Pavo::SApplication::PlaySound(SND_NEW_ENEMY_POP_UP, 1);
    UpdateInfo(idEnemy);
}

void GuiPopupEnemyInfo::UpdateInfo(int enemyId) {
    // The lookup throws for an id that has no entry, a negative one included, since the cast makes
    // it huge. The two padded names and the plain one differ: number 7 gives
    // "gui_hud_tut_enemy_07" and "STR_TUT_ENEMY_DESCRIPTION_07", but "STR_TUT_TITLE_ENEMY7".
    const int number = GUID_ENEMY_MAP.at(static_cast<std::size_t>(enemyId));
    if (const auto picture = GetControl<Pavo::GuiClip>("mcGuiEnemyImg"))
        picture->SetClip("gui_hud_tut_enemy_" + TwoDigits(number));
    if (const auto title = GetControl<Pavo::GuiText>("mcGuiTxtName"))
        title->SetText("STR_TUT_TITLE_ENEMY" + std::to_string(number));
    if (const auto description = GetControl<Pavo::GuiText>("mcGuiTxtDescription"))
        description->SetText("STR_TUT_ENEMY_DESCRIPTION_" + TwoDigits(number));

    const DemoData* tables = Settings::data();
    const DataEnemyInfo* info = tables ? tables->GetEnemyInfo(enemyId) : nullptr;
    const DataEnemy* enemy = tables ? tables->GetDataEnemy(enemyId) : nullptr;
    if (info) {
        if (const auto hardness = GetControl<Pavo::GuiClip>("mcGuiTxtHardness")) hardness->GotoAndStop(info->idHealth);
        if (const auto speed = GetControl<Pavo::GuiClip>("mcGuiTxtSpeed")) speed->GotoAndStop(info->idSpeed);
        // Not every kind has a weakness to tell: a missing text leaves the value empty, and is no fault.
        SetControlTextRaw(
            "mcGuiTxtDefense",
            Pavo::SApplication::FindText("STR_TUT_ENEMY_RESIST_VALUE_" + std::to_string(info->idWeak)).value_or(""));
    }
    // Without tables or a row the enemy counts as walking, so the controls stay visible.
    // Visibility is set both ways, so that a card refilled after a flier shows its values again.
    const bool flies = enemy && enemy->path == DataEnemy::EnemyPath::FLYING;
    for (const char* control : kValueControls) SetControlVisible(control, !flies);
}

void GuiPopupEnemyInfo::OnClickControl(Pavo::GuiControl& control) {
    SScreen::OnClickControl(control);
    Pavo::SApplication::PlaySound(SND_CLICK, 1);
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->SetPaused(false);
    if (control.name() == "mcGuiBtnClose") OnResumeScreen();
}

void GuiPopupEnemyInfo::OnFinishScreen() {
    SScreen::OnFinishScreen();
    // Dropping frees this card: nothing of it is used after.
    if (m_lastControlClicked == "mcGuiBtnClose" && parentScreen) parentScreen->DropPopup();
}

}  // namespace Kz9Tower
