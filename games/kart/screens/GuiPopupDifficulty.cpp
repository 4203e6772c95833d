/*
 * Builds one text button for each row of a small table and turns a press into a race difficulty.
 * The press stores the difficulty and starts the close; OnFinishScreen then looks at the last
 * press again to choose between the racer screen and the parent. The buttons are held in a list of
 * this popup, which has to pass Update and Free on to them itself.
 */
#include "games/kart/screens/GuiPopupDifficulty.h"

#include <algorithm>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/SandboxManager.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/GuiTextButton.h"
#include "platform/ui/EventTrigger.h"

namespace Zipwick {
namespace {

using namespace Pavo;

struct Choice {
    const char* controlId;
    const char* textId;
    int difficulty;
};

constexpr Choice kChoices[] = {
    {"mcGuiBtnEasy", "STR_POPUP_DIFFICULTY_EASY", 0},
    {"mcGuiBtnNormal", "STR_POPUP_DIFFICULTY_NORMAL", 1},
    {"mcGuiBtnHard", "STR_POPUP_DIFFICULTY_HARD", 2},
};

// Gives null for a control outside the table, which both callers read as no difficulty chosen;
// "mcGuiBtnHard" gives the row with difficulty 2.
const Choice* ChoiceNamed(const std::string& control) {
    const auto* found = std::ranges::find_if(kChoices, [&](const Choice& c) { return control == c.controlId; });
    return found == std::end(kChoices) ? nullptr : found;
}

}  // namespace

void GuiPopupDifficulty::OnCreate() {
    // A tap on the background closes the popup without a press of its own.
    if (ExistsControl("mcGuiBg")) {
        if (const auto background = GetControl("mcGuiBg")->clip()) {
            background->AddTriggerListener(engine::PointerEventType::PointerDown,
                                           {this, [this](const engine::PointerEvent&) {
                                                if (TakeClosingTap("mcGuiBg")) OnResumeScreen();
                                            }});
        }
    }
    for (const Choice& choice : kChoices) {
        engine::Owned<GuiTextButton> button =
            MakeScreen<GuiTextButton>("mcGuiDifficulty", choice.textId, choice.controlId,
                                      GuiTextButton::BtnAction{this, &GuiPopupDifficulty::OnTextButton});
        // PlaceIn has to come before the move, which takes the button away from the local handle.
        button->PlaceIn(*this);
        textButtons.push_back(std::move(button));
    }
}

void GuiPopupDifficulty::Update(float dt) {
    MenuScreen::Update(dt);
    for (const engine::Owned<GuiTextButton>& button : textButtons) button->Update(dt);
}

void GuiPopupDifficulty::OnPress(const std::string& controlName) {
    if (const Choice* choice = ChoiceNamed(controlName)) {
        Global::Race().difficulty = choice->difficulty;
        // A sandbox is told as well when there is one; the shared race settings get the value
        // either way.
        if (const auto sandbox = SandboxManager::instance()) sandbox->Difficulty(choice->difficulty);
    }
    OnResumeScreen();
}

void GuiPopupDifficulty::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    if (ChoiceNamed(LastPressed())) {
        if (const auto router = GuiManager::instance()) router->GotoScreen(GuiManager::SC_SEL_CHAR);
    } else if (parentScreen) {
        parentScreen->DropPopup();
    }
}

void GuiPopupDifficulty::Free() {
    // The buttons go first, before the popup that they were placed in.
    for (engine::Owned<GuiTextButton>& button : textButtons) button->Free();
    textButtons.clear();
    MenuScreen::Free();
}

}  // namespace Zipwick
