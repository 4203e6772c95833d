/*
 * Gives a lesson step its life cycle: a countdown to ShowTooltip, one message and one pointer clip
 * at a time, and an end that may wait for the message. Derived steps call Finish when their event
 * arrives; it either dismisses the message, whose end callback leads to SetFinished, or finishes
 * at once. The owning tutorial polls IsFinished. The remaining helpers turn world, layout and menu
 * positions into positions on the canvas.
 */
#include "games/towerdefence/tutorials/TutorialStep.h"

#include "frameworks/pavo/app/SApplication.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/gui/GuiActionsMenu.h"
#include "games/towerdefence/gui/GuiGame.h"
#include "games/towerdefence/play/HudGame.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScreenSpace.h"

namespace Kz9Tower {

TutorialStep::TutorialStep(std::vector<SequenceData>& next, engine::Ref<Pavo::DisplayObject> canvas, int sequenceID)
    : m_canvas(std::move(canvas)), m_nextTutorialSteps(next), m_sequenceID(sequenceID) {}

// Also covers a step dropped before it finished, as Tutorial::Free does, so that its message and
// pointer go with it.
TutorialStep::~TutorialStep() { Free(); }

void TutorialStep::Update(float dt) {
    if (m_finished) return;
    // Counts down only while not negative. With the default of 1000 and updates of 16 ms, 62
    // updates leave 8, and the 63rd brings it to -8 and shows the hint.
    if (m_delayTooltip >= 0) {
        m_delayTooltip -= dt;
        if (m_delayTooltip <= 0) ShowTooltip();
    }
    if (m_tutorialClip) m_tutorialClip->Update(dt);
    if (m_tooltip) m_tooltip->Update(dt);
}

bool TutorialStep::Finish() {
    if (m_tooltip && !m_tooltip->Resumed()) {
        m_tooltip->Dismiss();
        return true;
    }
    // With no message, or one already resumed, there is nothing to wait for and the step is
    // finished within this call.
    SetFinished();
    return false;
}

void TutorialStep::SetFinished() {
    resetTooltip();
    resetTutorialClip();
    m_finished = true;
}

void TutorialStep::Free() {
    resetTooltip();
    resetTutorialClip();
}

void TutorialStep::resetTooltip() {
    if (m_tooltip) m_tooltip->Free();
    m_tooltip = nullptr;
}

void TutorialStep::resetTutorialClip() {
    if (m_tutorialClip) m_tutorialClip->Free();
    m_tutorialClip = nullptr;
}

void TutorialStep::Attach(Pavo::SScreen& message) {
    if (m_canvas && m_canvas->gameObject()) GuiGame::HangScreen(message, *m_canvas->gameObject());
}

void TutorialStep::SetTooltipText(std::string_view textId, bool protocol) {
    resetTooltip();
    // The reset comes first, so an empty id removes the current hint; SetDialogue tests first and
    // leaves the current message standing.
    if (textId.empty()) return;
    m_tooltip =
        Pavo::MakeScreen<GuiMessage>(protocol ? "mcGuiMessagesHint02" : "mcGuiMessagesHint", [this] { SetFinished(); });
    m_tooltip->SetTitleId(textId);
    Attach(*m_tooltip);
}

void TutorialStep::SetDialogue(const std::string& clipName, std::string_view textId) {
    if (textId.empty()) return;
    resetTooltip();
    m_tooltip = Pavo::MakeScreen<GuiMessage>(clipName, [this] { OnEndDialogue(); });
    m_tooltip->SetDescriptionId(textId);
    m_tooltip->SetInputEnabled(true);
    Attach(*m_tooltip);
}

void TutorialStep::SetTutorialClip(const std::string& clipName, float x, float y) {
    resetTutorialClip();
    if (clipName.empty()) return;
    // The pointer must not catch the tap that it points at.
    m_tutorialClip = Pavo::SApplication::GetAnimation(clipName, false);
    if (!m_tutorialClip || !m_tutorialClip->gameObject()) return;
    if (m_canvas && m_canvas->gameObject())
        m_tutorialClip->transform().SetParent(m_canvas->gameObject()->transform(), engine::Keep::Local);
    m_tutorialClip->transform().SetLocalPosition({x, y, 0});
}

engine::Vec3 TutorialStep::LayoutPoint(float x, float y) const {
    const engine::Ref<engine::SceneObject> layer = m_canvas ? m_canvas->gameObject() : nullptr;
    return (layer ? GuiGame::LayoutOriginIn(*layer) : engine::Vec3{}) + engine::Vec3{x, y, 0};
}

engine::Vec3 TutorialStep::CanvasPositionOf(engine::Vec3 worldPoint) const {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const engine::Ref<World> world = game ? game->world() : nullptr;
    const engine::Ref<CameraController> camera = world ? world->camera() : nullptr;
    const engine::Ref<HudGame> hud = HudGame::Instance();
    // Without a camera or HUD the result is the zero vector, not an error.
    if (!camera || !camera->Component() || !hud) return {};
    const engine::Vec3 screen = camera->Component()->WorldToScreenPoint(worldPoint);
    return hud->GetPositionInCanvas({screen.x, screen.y});
}

void TutorialStep::PointAtMenuButton(const std::string& clipName, int index) {
    const engine::Ref<HudGame> hud = HudGame::Instance();
    const engine::Ref<GuiActionsMenu> menu = hud ? hud->ContextMenu() : nullptr;
    const engine::Ref<engine::SceneObject> button = menu ? menu->GetButton(index) : nullptr;
    // When the button is missing, a pointer shown earlier stays where it is. Past this line the
    // HUD exists, since the button was reached through it.
    if (!button) return;
    // The menu stands on the HUD's canvas: the button's screen point, as its own canvas sees it.
    const engine::Vec2 screen =
        engine::ScreenSpace::FromWorld(button->transform().position(), engine::ScreenSpace::CameraOf(*button));
    const engine::Vec3 at = hud->GetPositionInCanvas(screen);
    SetTutorialClip(clipName, at.x, at.y);
}

}  // namespace Kz9Tower
