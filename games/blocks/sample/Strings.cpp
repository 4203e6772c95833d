/*
 * Registers the sample's texts under the ids by which the game asks for them. Two tables hold the
 * ids without their common prefix, and AddStrings() puts the prefix back as it walks them. Plain
 * texts give one string each, while speeches give one for each side of the dialog. The marks "#",
 * "#1", "#2" and "N" are stored as they stand; nothing here replaces them.
 */
#include "games/blocks/sample/BlocksSample.h"

namespace samples::blocks {
namespace {

using Entry = std::pair<std::string, const char*>;

/// Each id follows "STR_REP_".
const Entry kTexts[] = {
    {"SCORE_NUMBER", "#"},
    {"LEVEL_NUMBER", "#"},
    {"LINES_NUMBER", "#1/#2"},
    {"POWERUP_01_NUMBER", "#"},
    {"ENERGY_NUMBER", "#"},
    {"MESSAGE_LEVEL_UP", "Level #!"},
    {"HAZARD_COUNT", "#"},
    {"TUTORIAL_MOBILE_TITLE_01", "Move"},
    {"TUTORIAL_MOBILE_01", "Swipe sideways to move"},
    {"TUTORIAL_MOBILE_TITLE_02", "Hurry"},
    {"TUTORIAL_MOBILE_02", "Swipe down to hurry"},
    {"TUTORIAL_MOBILE_TITLE_03", "Turn"},
    {"TUTORIAL_MOBILE_03", "Tap to turn"},
    {"TUTORIAL_MOBILE_TITLE_04", "Drop"},
    {"TUTORIAL_MOBILE_04", "Touch under the board to drop"},
    {"TEXT_ADVICE_TITLE_1", "Watch out!"},
    {"TEXT_ADVICE_TITLE_2", "Stomp"},
    {"TEXT_ADVICE_TITLE_3", "Bomb"},
    {"TEXT_ADVICE_TITLE_4", "Lock"},
    {"TEXT_ADVICE_01", "Build four rows high first."},
    {"TEXT_ADVICE_02", "There is nobody to lock up."},
    {"TEXT_ADVICE_03", "The lock holds every rascal for three turns."},
    {"TEXT_ADVICE_06", "A stomp removes the four bottom rows."},
    {"TEXT_ADVICE_08", "The crab pushes up extra rows. Clear its row first!"},
    {"TEXT_ADVICE_09", "The octopus hides the board. Clear its row first!"},
    {"TEXT_ADVICE_10", "The ghost makes your piece blink. Clear its row first!"},
    {"TEXT_ADVICE_11", "This rascal swaps left and right. Clear its row first!"},
    {"TEXT_ADVICE_12", "Press the bomb, then tap the block to blow up."},
    {"TEXT_ADVICE_13", "One bomb at a time."},
    {"TEXT_ADVICE_14", "Not just now."},
    {"TEXT_ADVICE_15", "There is no block to blow up."},
    {"SCORE_HEADER_00", "Nice try!"},
    {"SCORE_HEADER_01", "Well done!"},
    {"SCORE_HEADER_02", "Great!"},
    {"SCORE_HEADER_03", "Amazing!"},
    {"SCORE_TITLE_NUMBER", "#"},
    {"SCORE_LAST_LEVEL_NUMBER", "Level: #"},
    {"SCORE_LINES_CLEARED_NUMBER", "Rows: #"},
    {"SCORE_HAZARDS_CLEARED_NUMBER", "Rascals: #"},
    {"POPUP_SCORE_NEWRECORD", "New record!"},
};

/// Both sides say the same.
const Entry kSpeeches[] = {
    {"INTRO", "Let's stack!"},         {"HARVICK", "Stomp, stomp!"},  {"FUSSBERT", "Hold it right there!"},
    {"VEXIRA", "I can't see!"},        {"CRUM", "More rows? Oh no!"}, {"LINE", "A full row!"},
    {"MLINE", "So many rows!"},        {"LEVEL", "Faster now!"},      {"LOSE", "It's getting high!"},
    {"INVISIBLE", "Where did it go?"}, {"MQUOLS", "Left is right!"},  {"BOMB", "Here comes a bomb!"},
};

}  // namespace

// A new text needs just a row in the right table. These three ids are written out in full because
// they lack the "STR_REP_" prefix that the first loop adds.
void AddStrings(Pavo::sample::ScreenSet& screens) {
    screens.String("STR_LOADING_PERCENT", "N %")
        .String("STR_POPUP_RESET_TITLE", "Start again?")
        .String("STR_POPUP_QUIT_TITLE", "Leave the game?");
    // The id is a std::string, so the prefix joins on with a plain +: SCORE_NUMBER is stored as
    // STR_REP_SCORE_NUMBER.
    for (const auto& [id, text] : kTexts) screens.String("STR_REP_" + id, text);
    for (const auto& [id, text] : kSpeeches) {
        // INTRO gives STR_REP_CHARACTER_DIALOG_INTRO_A and STR_REP_CHARACTER_DIALOG_INTRO_B with
        // the same text, so twelve speeches make 24 strings. To let the sides differ, the table
        // would need a text for each.
        for (const char* side : {"_A", "_B"}) screens.String("STR_REP_CHARACTER_DIALOG_" + id + side, text);
    }
}

}  // namespace samples::blocks
