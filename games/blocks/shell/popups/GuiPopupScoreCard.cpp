/*
 * Fills the card with the results of a finished game and leads on from it. OnCreate compares the
 * game with the saved data for the title, the new-record line and the stars, and OnClosed goes by
 * the last button pressed.
 */
#include "games/blocks/shell/popups/GuiPopupScoreCard.h"

#include "games/blocks/engine/view/Stage.h"
#include "games/blocks/shell/screens/GuiGame.h"
#include "games/blocks/shell/screens/GuiManager.h"

namespace Plinkett {
namespace {

struct Praise {
    const char* header;
    const char* effect = nullptr;
};

// The first match wins, so the order counts. Level 2 gets header 00, or header 03 with an effect
// if there is a new record; level 5 gets 01, level 9 gets 02 and level 12 gets 03. From level 3 up
// a record makes no difference.
Praise PraiseFor(int level, bool isNewRecord) {
    if (level <= 2 && !isNewRecord) return {"STR_REP_SCORE_HEADER_00"};
    if (level <= 2 || level >= 12) return {"STR_REP_SCORE_HEADER_03", "aniFxEndScreen2"};
    if (level <= 6) return {"STR_REP_SCORE_HEADER_01"};
    return {"STR_REP_SCORE_HEADER_02", "aniFxEndScreen"};
}

}  // namespace

GuiPopupScoreCard::GuiPopupScoreCard(const BlockBoard::GameBase& game) : Popup("mcGuiPopupScoreCard"), m_game(game) {}

void GuiPopupScoreCard::OnCreate() {
    const BlockBoard::BoardStatics& stats = m_game->stats();
    const SaveObject& saved = SaveManager::instance()->data();
    const bool isNewRecord = m_game->IsHighScoreNew(saved);

    const Praise praise = PraiseFor(stats.level, isNewRecord);
    SetControlText("mcGuiTxtTitle", praise.header);
    // Null for headers 00 and 01, which play nothing.
    if (praise.effect) BlockBoard::SceneFx(praise.effect).Play();

    SetControlTextReplace("mcGuiTxtScoreNumber", "STR_REP_SCORE_TITLE_NUMBER", "#", static_cast<int>(stats.score));
    SetControlTextReplace("mcGuiTxtLevelsNumber", "STR_REP_SCORE_LAST_LEVEL_NUMBER", "#", stats.level);
    SetControlTextReplace("mcGuiTxtLinesNumber", "STR_REP_SCORE_LINES_CLEARED_NUMBER", "#", stats.lines);
    SetControlTextReplace("mcGuiTxtHazardsNumber", "STR_REP_SCORE_HAZARDS_CLEARED_NUMBER", "#", stats.hazards);
    SetControlText("mcGuiTxtNewRecord", isNewRecord ? "STR_REP_POPUP_SCORE_NEWRECORD" : "STR_EMPTY");
    SetControlVisible("mcGuiStarLastLevel", m_game->IsMaxLevelNew(saved));
    SetControlVisible("mcGuiStarLinesCleared", m_game->IsMaxLinesNew(saved));
    SetControlVisible("mcGuiStarHazardsCleared", m_game->IsMaxHazardsNew(saved));
}

// Popup has had its parent drop the card by now, and GuiGame::DropPopup ends the pause, so a new
// game does not start paused.
void GuiPopupScoreCard::OnClosed() {
    if (m_lastControlClicked == "mcGuiBtnHome") GuiGame::instance()->RemoveGame(GuiManager::SC_MAIN_MENU);
    if (m_lastControlClicked == "mcGuiBtnNext") GuiGame::instance()->ResetGame();
}

}  // namespace Plinkett
