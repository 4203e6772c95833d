/*
 * Alternates a count of fallen rows with waits for input. Game::MoveTetromino reports the piece's
 * row to OnMoveTetromino, and when the count runs out BeginNextStep shows a prompt and sets
 * isWaitingInput, which the game reads to hold the piece at its row. FilterCommand judges a
 * command before the game acts on it; the awaited one goes through EndWait, which clears the
 * prompt and lets the count go on. An accepted drop in the last step makes the lesson DONE and
 * writes that to the save.
 */
#include "games/blocks/engine/input/TutorialManager.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/blocks/engine/view/Stage.h"
#include "games/blocks/shell/hud/HudGame.h"
#include "games/blocks/shell/screens/GuiGame.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"

namespace BlockBoard {
namespace {

using namespace engine;
using Plinkett::GuiGame;
using Plinkett::HudGame;
using Step = TutorialManager::Step;

constexpr int kRowsBetweenSteps = 3;
constexpr int kRowsBeforeDrop = 12;
constexpr float kInputDelay = 1000;

constexpr Vec3 kBoardMiddle{0.125f, 0.5f, BOARD_Z};
// In the HUD's units: the hint from the board's middle, and the others from the hint.
constexpr Vec3 kHintOffset{0, -50, 0};
// Added to m_clipPos, which already holds kHintOffset, so the text stands at -50 + 100 = 50 from
// the board's middle.
constexpr Vec3 kTextOffset{0, 100, 0};
constexpr Vec3 kDropTextOffset{0, 50, 0};
constexpr Vec3 kSwipeDownOffset{0, -125, 0};

struct Prompt {
    const char* text;
    const char* hint;
};

/// From `MOVE_SIDES` to `DROP`.
constexpr Prompt kTouchPrompts[] = {
    {"STR_REP_TUTORIAL_MOBILE_01", "gui_hud_tutorial_swipe_left"},
    {"STR_REP_TUTORIAL_MOBILE_03", "gui_hud_tutorial_tap"},
    {"STR_REP_TUTORIAL_MOBILE_02", "gui_hud_tutorial_swipe_down"},
    {"STR_REP_TUTORIAL_MOBILE_04", "gui_hud_tutorial_tap_hold"},
};
// Must keep the order of the touch prompts: both tables are indexed by the step before it
// advances, so INIT picks entry 0, the prompt for MOVE_SIDES.
constexpr Prompt kKeyPrompts[] = {
    {"STR_REP_TUTORIAL_PC_01", "gui_hud_tutorial_key_right"},
    {"STR_REP_TUTORIAL_PC_03", "gui_hud_tutorial_key_up"},
    {"STR_REP_TUTORIAL_PC_02", "gui_hud_tutorial_key_down"},
    {"STR_REP_TUTORIAL_PC_04", "gui_hud_tutorial_key_spacebar"},
};

Step StepThatTeaches(GameBase::Event command) {
    switch (command) {
        case GameBase::MOVE_LEFT:
        case GameBase::MOVE_RIGHT: return Step::MOVE_SIDES;
        case GameBase::ROTATE_CW: return Step::ROTATE;
        case GameBase::MOVE_DOWN: return Step::MOVE_DOWN;
        case GameBase::DROP: return Step::DROP;
        // DONE ranks above the other steps, so the filter refuses a command that the lesson does
        // not teach until the lesson is over.
        default: return Step::DONE;
    }
}

}  // namespace

TutorialManager::TutorialManager(Vec2 dropZoneCenter) : m_downCounter(kRowsBetweenSteps) {
    HudGame& hud = *HudGame::instance();
    m_clipPosDropMobile = hud.GetPositionInCanvas(dropZoneCenter);
    m_clipPos = hud.GetPositionInCanvas(Camera::Main()->WorldToScreenPoint(kBoardMiddle).xy()) + kHintOffset;
    hud.SetControlInteractive("mcGuiBlackBg", false);
}

bool TutorialManager::FilterCommand(GameBase::Event command) {
    if (m_delayInputTimer > 0) return false;
    if (isDone()) return true;

    const Step taught = StepThatTeaches(command);
    if (taught == m_step && (isWaitingInput || m_step == Step::DROP)) {
        EndWait();
        return true;
    }
    // Between waits, what has been taught passes: after ROTATE a sideways move does (1 <= 2), but
    // MOVE_DOWN does not (3 > 2). In INIT nothing passes.
    return !isWaitingInput && taught <= m_step;
}

void TutorialManager::EndWait() {
    if (m_step == Step::DROP) {
        m_step = Step::DONE;
        Plinkett::SaveManager& save = *Plinkett::SaveManager::instance();
        save.data().isTutorialDone = true;
        save.Save();
        HudGame::instance()->SetControlInteractive("mcGuiBlackBg", true);
    }
    PutAway();
}

// Leaves m_step alone, so the inputs taught so far stay allowed. Clearing isWaitingInput is what
// lets the piece fall again.
void TutorialManager::PutAway() {
    isWaitingInput = false;
    Free();
    HudGame::instance()->SetTutoText("STR_EMPTY");
    GuiGame::instance()->ShowBottomShine(false);
}

void TutorialManager::OnMoveTetromino(int previousRow, int newRow) {
    // Sideways moves arrive with equal rows and do not count. The test against DROP also keeps
    // BeginNextStep within the four prompts.
    if (previousRow != newRow && m_step < Step::DROP && --m_downCounter == 0) BeginNextStep();
}

void TutorialManager::BeginNextStep() {
    const bool isMobile = Application::IsMobile();
    const Prompt& prompt = (isMobile ? kTouchPrompts : kKeyPrompts)[static_cast<int>(m_step)];
    m_step = static_cast<Step>(static_cast<int>(m_step) + 1);
    m_delayInputTimer = kInputDelay;
    isWaitingInput = true;
    // The count is not restarted for a new piece, so these rows may be spread over several.
    m_downCounter = m_step == Step::MOVE_DOWN ? kRowsBeforeDrop : kRowsBetweenSteps;

    HudGame& hud = *HudGame::instance();
    hud.SetTutoText(prompt.text);
    Vec3 hintAt = m_clipPos;
    // Placed once for the first three prompts; only the touch version of DROP moves it again.
    if (m_step == Step::MOVE_SIDES) hud.SetControlPosition("mcGuiTxtTutorial", m_clipPos + kTextOffset, true);
    if (m_step == Step::MOVE_DOWN && isMobile) hintAt += kSwipeDownOffset;
    if (m_step == Step::DROP && isMobile) {
        GuiGame::instance()->ShowBottomShine(true);
        hud.SetControlPosition("mcGuiTxtTutorial", m_clipPos + kDropTextOffset, true);
        hintAt = m_clipPosDropMobile;
    }
    ShowHint(prompt.hint, hintAt);
}

void TutorialManager::ShowHint(const std::string& clipName, Vec3 at) {
    m_clip = Pavo::SApplication::GetAnimation(clipName, false);
    GuiGame::instance()->canvasHud()->AddChild(*m_clip);
    m_clip->SetPosition(at.x, at.y);
    m_clip->GotoAndPlay(1);
}

void TutorialManager::Update(float dt) {
    if (m_clip) m_clip->Update(dt);
    m_delayInputTimer = std::max(m_delayInputTimer - dt, 0.f);
}

void TutorialManager::Free() {
    // Relies on a moved-from Owned being empty: Update tests m_clip, and Free may run again from
    // PutAway or Game::DropTutorial.
    if (const Owned<Pavo::SAnimation> clip = std::move(m_clip)) clip->Free();
}

}  // namespace BlockBoard
