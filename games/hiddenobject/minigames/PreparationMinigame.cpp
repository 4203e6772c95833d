/*
 * Lets the player pick objects from the scene into the HUD's cells, then judges the full set. A
 * pick arrives through objectSelected() and is taken up by the next UpdateMinigame, which fills a
 * cell and hides the object; at kMaxObjects the scene is closed to input. After a pause the cells
 * are tested. If all are found, the dish is shown and the session is told of the win; if not,
 * StartMinigame runs again for another try.
 */
#include "games/hiddenobject/minigames/PreparationMinigame.h"

#include <algorithm>

#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/display/NanoEffect.h"
#include "frameworks/pavo/gui/GuiControl.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/level/GameColor.h"
#include "games/hiddenobject/level/GameScene.h"
#include "games/hiddenobject/level/HiddenActor.h"
#include "games/hiddenobject/level/HiddenWorld.h"
#include "games/hiddenobject/minigames/GuiMiniGame.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

engine::PerLaunch<engine::Ref<HiddenActor>> selected;

constexpr float kSmallGlowX = -203;

// The pointers are borrowed from the panel, so each step fetches them anew instead of keeping
// them. No panel gives an empty list.
std::vector<GuiContentHud*> Cells(HudMinigame& hud) {
    std::vector<GuiContentHud*> cells;
    if (const auto panel = hud.panel())
        for (const auto& cell : panel->itemList()) cells.push_back(cell.Get());
    return cells;
}

engine::Color ColorOf(const HiddenActor& actor) {
    const auto slot = actor.slot();
    // White stands for no tint, whether the actor has no slot or its slot has no colour.
    if (!slot || slot->indexColor == GameColor::COLOR_NONE) return engine::Color::White;
    return GameColor::GetColor(slot->zone, slot->indexColor);
}

void ShowInScene(HiddenActor& actor, bool shown) {
    if (const auto clip = actor.clip()) clip->SetVisible(shown);
    actor.canInteract = shown;
}

}  // namespace

engine::Ref<HiddenActor>& PreparationMinigame::objectSelected() { return *selected; }

void PreparationMinigame::StartMinigame() {
    // MiniGame::Update calls this on every frame of the opening, so a game under way must not be
    // set up again. On the first pass nothing has been taken yet, and the loop below does nothing.
    if (m_inMinigame) return;
    const std::vector<GuiContentHud*> cells = Cells(*m_hudMinigame);
    for (GuiContentHud* cell : cells) cell->SetVisible(false);
    int freePlace = -1;
    int unmarked = 0;
    for (int i = 0; i < static_cast<int>(m_objectsTaken.size()); ++i) {
        GuiContentHud* cell = i < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(i)] : nullptr;
        HiddenActor& object = *m_objectsTaken[static_cast<std::size_t>(i)];
        if (!cell || !cell->isFound) {
            if (freePlace < 0) freePlace = i;
            ++unmarked;
            if (const auto screen = GuiMiniGame::Instance(); screen && object.layer()) {
                // The effect is made at zero and then moved to the layer's own coordinates, with y
                // negated.
                const engine::Ref<NanoEffect> glow = screen->CreateGameEffect("guiFxGlowMinigameBig", {0, 0, 0}, false);
                if (glow) glow->SetPosition(object.layer()->x(), -object.layer()->y());
            }
            ShowInScene(object, true);
            continue;
        }
        if (freePlace < 0) {
            cell->SetVisible(true);
            cell->OnCompleted();
            continue;
        }
        // A right object moves forward into the first free place.
        cell->isFound = false;
        GuiContentHud& place = *cells[static_cast<std::size_t>(freePlace)];
        place.ChangeObject(object.name(), ColorOf(object));
        std::swap(m_objectsTaken[static_cast<std::size_t>(freePlace)], m_objectsTaken[static_cast<std::size_t>(i)]);
        place.SetVisible(true);
        place.OnCompleted();
        freePlace = i;
    }
    m_objectsTaken.resize(m_objectsTaken.size() - static_cast<std::size_t>(unmarked));
    m_objectsFound = static_cast<int>(m_objectsTaken.size());
    AllowInteractions(true);
    // The hint is shown at each start, a retry included, and its key ends in the country's number,
    // as in "_HINT_2". Without the level or the effect the game starts all the same.
    if (const auto level = GuiGame::Instance()) {
        if (const auto hint = level->CreateGuiEffect("mcGuiIntroMinigame", *level->canvasOver(), 1)) {
            if (hint->ExistsControl("mcGuiText"))
                hint->SetControlText("mcGuiText",
                                     "STR_REP_MINIGAME_1_HINT_" + std::to_string(Global::Current().country));
        }
    }
    m_inMinigame = true;
}

void PreparationMinigame::UpdateMinigame(float) {
    if (objectSelected()) AddObject();
    // This comes before the test below because GenerateResult may set m_minigameOver at once, when
    // there is no effect to wait for; the win is then reported in the same frame. Clearing
    // m_inMinigame keeps it from being reported twice.
    if (m_inResultPause && engine::Time::HasReached(engine::Time::PreciseNow(), m_timer)) GenerateResult();
    if (m_inMinigame && m_minigameOver) {
        m_inMinigame = false;
        m_minigame->OnGameComplete();
    }
}

void PreparationMinigame::AddObject() {
    // Emptied before any test, so a pick is used once, and one that finds no free cell is dropped.
    const engine::Ref<HiddenActor> object = std::exchange(objectSelected(), {});
    const std::vector<GuiContentHud*> cells = Cells(*m_hudMinigame);
    if (!object || m_objectsFound >= static_cast<int>(cells.size())) return;
    // The count of objects taken is also the index of the next cell: with two taken, the third
    // goes to cells[2].
    GuiContentHud& cell = *cells[static_cast<std::size_t>(m_objectsFound)];
    cell.ChangeObject(object->name(), ColorOf(*object));
    cell.SetVisible(true);
    cell.isFound = false;
    if (m_hudMinigame->ExistsControl("mcGuiPanel")) {
        const auto slider = m_hudMinigame->panel() ? m_hudMinigame->panel()->slider() : nullptr;
        const float contentY = slider ? slider->y() : 0;
        // The cell's y is relative to the slider, so both offsets count: a cell at -100 and a
        // slider at 20 give 100 - 20 = 80.
        m_hudMinigame->CreateNanoEffect("guiFxGlowMinigameSmall", "mcGuiPanel", kSmallGlowX, -cell.y() - contentY,
                                        false);
    }
    ShowInScene(*object, false);
    m_objectsTaken.push_back(object);
    if (++m_objectsFound >= kMaxObjects) CheckObjects();
}

void PreparationMinigame::CheckObjects() {
    // Input is closed before the pause begins, and StartMinigame opens it again for a retry. The
    // world's info must be set by now, as it is read without a test.
    AllowInteractions(false);
    const NameList& right = m_world->info->minigameObjectList;
    for (GuiContentHud* cell : Cells(*m_hudMinigame))
        if (std::ranges::find(right, cell->nameObject) != right.end()) cell->OnCompleted();
    m_inResultPause = true;
    // The marks stay on view for kVerdictPause; UpdateMinigame calls GenerateResult once this
    // moment is reached.
    m_timer = engine::Time::PreciseNow() + kVerdictPause;
}

void PreparationMinigame::GenerateResult() {
    m_inResultPause = false;
    const std::vector<GuiContentHud*> cells = Cells(*m_hudMinigame);
    if (std::ranges::all_of(cells, [](const GuiContentHud* cell) { return cell->isFound; })) return EndMinigame();
    // StartMinigame returns at once while this flag is set, so a retry has to clear it first.
    m_inMinigame = false;
    StartMinigame();
}

void PreparationMinigame::EndMinigame() {
    // The game is won: the clock must not run out while the dish shows.
    m_hudMinigame->StopTimer();
    const engine::Ref<GuiGame> level = GuiGame::Instance();
    const engine::Ref<GuiEffect> effect =
        level ? level->CreateGuiEffect("mcGuiNewItem", *level->canvasOver(), 1) : nullptr;
    if (!effect) {
        // Without its picture the dish is skipped, not the win.
        m_minigameOver = true;
        return;
    }
    const std::optional<std::string>& result = m_world->info->minigameResultObject;
    // With no result object the effect still plays, without the dish's clip, and the win still
    // comes through the callback.
    if (result && effect->ExistsControl("mcGuiItem")) effect->GetControl("mcGuiItem")->SetClip(*result + "_hud");
    if (effect->ExistsControl("mcFx")) effect->CreateNanoEffect("guiFxGlowMinigameBig", "mcFx", 0, 0, false);
    effect->SetCallback({this, &PreparationMinigame::OnFinishFx});
}

void PreparationMinigame::OnFinishFx(GuiEffect&) {
    // Only the flag is set: the next UpdateMinigame passes the win on, so the session is not ended
    // from inside the effect's callback.
    m_minigameOver = true;
    m_hudMinigame->StopTimer();
}

void PreparationMinigame::AllowInteractions(bool allow) {
    // This covers every actor of the world, not just the objects on the list.
    for (const auto& actor : m_world->actorList()) actor->canInteract = allow;
}

}  // namespace TrvHidden
