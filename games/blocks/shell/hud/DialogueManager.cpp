/*
 * Turns game events into speech bubbles. `OnEvent` looks up the event's text prefix and side, and
 * `CreateDialogue` builds the clip in the container. `OnDialogueEnd` is the clip's own action, and
 * it also runs before each new bubble and in `Free`, so no two bubbles are held at once.
 */
#include "games/blocks/shell/hud/DialogueManager.h"

#include <array>
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContent.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "frameworks/pavo/util/Common.h"

namespace Plinkett {
namespace {

using namespace Pavo;

// `Chosen` leaves the side to the caller or, without a wish from there, to chance.
enum class Side { Left, Right, Chosen };
using enum Side;

struct Speech {
    const char* prefix;
    Side side;
};

/// By `GameEvent`.
constexpr std::array<Speech, 12> kSpeeches{{
    {"STR_REP_CHARACTER_DIALOG_INTRO_", Chosen},
    {"STR_REP_CHARACTER_DIALOG_HARVICK_", Left},
    {"STR_REP_CHARACTER_DIALOG_FUSSBERT_", Right},
    {"STR_REP_CHARACTER_DIALOG_VEXIRA_", Left},
    {"STR_REP_CHARACTER_DIALOG_CRUM_", Right},
    {"STR_REP_CHARACTER_DIALOG_LINE_", Chosen},
    {"STR_REP_CHARACTER_DIALOG_MLINE_", Chosen},
    {"STR_REP_CHARACTER_DIALOG_LEVEL_", Chosen},
    {"STR_REP_CHARACTER_DIALOG_LOSE_", Chosen},
    {"STR_REP_CHARACTER_DIALOG_INVISIBLE_", Left},
    {"STR_REP_CHARACTER_DIALOG_MQUOLS_", Left},
    {"STR_REP_CHARACTER_DIALOG_BOMB_", Left},
}};

}  // namespace

DialogueManager::DialogueManager(engine::Ref<GuiContent> container) : m_container(container) { BecomeInstance(); }

void DialogueManager::OnEvent(GameEvent gameEvent, std::optional<bool> forceLeft) {
    const Speech& speech = kSpeeches.at(gameEvent);
    bool left = speech.side == Left;
    if (speech.side == Chosen) left = forceLeft ? *forceLeft : Common::Random() > 0.5f;
    // The left speaker's texts end in A and the right one's in B. `LINE` forced to the left gives
    // "STR_REP_CHARACTER_DIALOG_LINE_A", while `CRUMWELL` gets B whatever the caller asks for.
    CreateDialogue(speech.prefix + std::string(left ? "A" : "B"), left);
}

void DialogueManager::CreateDialogue(const std::string& textId, bool left) {
    OnDialogueEnd();
    // Without a container the old bubble still goes, but no new one is made.
    if (!m_container) return;
    m_dialogue =
        MakeScreen<GuiEffect>("mcGuiHudDialog", GuiEffect::ControlAction{this, &DialogueManager::OnDialogueEnd});
    if (const auto base = m_dialogue->GetControl<GuiClip>("mcGuiBase")) base->GotoAndStop(left ? 1 : 2);
    for (const auto& text : m_dialogue->GetControls<GuiText>("mcGuiTxtDialog")) text->SetText(textId);
    m_container->SetParentOf(m_dialogue->gameObject());
    m_dialogue->SetPosition(SApplication::halftWidth(), -SApplication::halfHeight());
}

void DialogueManager::OnDialogueEnd() {
    // Moved to a local first, so `m_dialogue` is already empty while `Free` runs and a nested call
    // finds nothing to free.
    if (const engine::Owned<GuiEffect> dialogue = std::move(m_dialogue)) dialogue->Free();
}

void DialogueManager::Update(float dt) {
    if (m_dialogue) m_dialogue->Update(dt);
}

void DialogueManager::Free() {
    OnDialogueEnd();
    ClearInstance();
}

}  // namespace Plinkett
