/*
 * Runs the free-mode set-up screen: the minigames, sorted by their order, become picture slots on
 * a scrolling ring, and the one at the front is the choice. A swipe starts the ring moving,
 * UpdateRing advances it, and its completion callback reads the front index back into
 * m_idSelected. The ring and listMinigames share one order, so an index from the ring is also an
 * index into the list. Confirming writes the choice into the shared Global state, from which the
 * game screen is later built.
 */
#include "games/party/gui/GuiFreeMode.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/core/GameData.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/ControlHolder.h"
#include "games/party/gui/GuiPopupTransition.h"
#include "games/party/gui/GuiSelectCharacter.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

std::string NameOf(int id) { return "STR_REP_METAMAP_LEVEL_" + std::to_string(id); }

}  // namespace

std::vector<int> GuiFreeMode::SortedMinigames() {
    // The local vector is a copy, so sorting it leaves the game data's own order alone.
    std::vector<DataMinigame> minigames = Settings::gameData().GetAvailableMinigamesData();
    std::ranges::stable_sort(minigames, {}, &DataMinigame::order);
    std::vector<int> ids;
    for (const DataMinigame& minigame : minigames) ids.push_back(minigame.id);
    return ids;
}

void GuiFreeMode::OnCreate() {
    SScreen::OnCreate();
    AddOrvantElement("bg_ui", AssetType::INIT);
    GlobalState& global = Global::Shared();
    global.resetChars = true;
    BuildCarousel();
    SApplication::PlaySound(SoundDemo::HANDLE_MUS_TITLECARD);
    global.avatar.fill(0);
    ListenToSwipes();
    m_tweenButtons.Start(*this, {"mcGuiBtnBack", "mcGuiBtnCheck"}, {.delay = 300});
    m_listSwitch.Build(*this);
    // The exchange reads the flag and clears it in one step, so that one request gives one
    // transition and later visits open without it.
    if (std::exchange(global.viewTransition, false))
        AddTransition<GuiPopupNormalTransition>(*this, Global::FADE_GLOW_OUTRO);
}

void GuiFreeMode::BuildCarousel() {
    m_minigameContainer = MakeScreen<SScreen>("mcGuiContentBase");
    PutInto(*this, "mcGuiContentSetup", *m_minigameContainer);
    std::vector<engine::Ref<DisplayObject>> items;
    for (const int id : SortedMinigames()) {
        engine::Owned<SlotMinigameContainter>& slot =
            listMinigames.emplace_back(MakeScreen<SlotMinigameContainter>(id));
        PutInto(*m_minigameContainer, "mcGuiContent", *slot);
        items.push_back(slot->canvas());
    }
    // Without minigames there is no ring: m_swipe stays null, which Scroll, UpdateRing and Free
    // all check, and m_idSelected keeps its initial 1.
    if (items.empty()) return;
    const auto n = static_cast<float>(items.size());
    // The ring widens faster than the number of slots. With 4 slots axisX is (100 + 2) * 2 = 204,
    // with 10 it is (100 + 5) * 5 = 525. The first slot's position serves as the centre.
    m_swipe =
        std::make_unique<Utils::RingScrollUI>(items, Utils::DtParamsRing{.cX = items.front()->x(),
                                                                         .cY = items.front()->y(),
                                                                         .axisX = (100 + 0.5f * n) * 0.5f * n,
                                                                         .axisY = 1,
                                                                         .power = 4,
                                                                         .maxItems = static_cast<int>(items.size()),
                                                                         .centerIdx = 0,
                                                                         .scrollTime = 400,
                                                                         .maxScale = 1.35f,
                                                                         .minScale = 0,
                                                                         .hideFar = false,
                                                                         .floating = false});
    m_swipe->OnCompleted = [this](Utils::RingScrollUI&) { OnCompletedDisplace(); };
    m_swipe->OnInit();
    // The ring is set up with index 0 at its centre, so the first slot's id is chosen to match
    // before anything has moved.
    Select(listMinigames.front()->idItem);
}

void GuiFreeMode::Select(int id) {
    m_idSelected = id;
    SetControlText("mcGuiTextSubTitle2", NameOf(id));
}

void GuiFreeMode::Scroll(bool left) {
    if (!m_swipe) return;
    // Raised before the ring starts, so that Scrolling() reports the movement from its first
    // moment; OnCompletedDisplace lowers it.
    displaceScroll = true;
    left ? m_swipe->OnStartScrollLeft() : m_swipe->OnStartScrollRight();
}

void GuiFreeMode::OnCompletedDisplace() {
    displaceScroll = false;
    // A negative index means no item and leaves the earlier choice in place. Otherwise the index
    // goes into listMinigames, which was filled in the same loop as the ring's items.
    const int front = m_swipe->OnSelectedItem();
    if (front >= 0) Select(listMinigames.at(static_cast<std::size_t>(front))->idItem);
}

// A press counts only when no swipe is being held and the screen is at rest, whatever control it
// lands on.
bool GuiFreeMode::TakesPress(const std::string& /*controlName*/) const { return !m_swipeTest.held() && IsAtRest(); }

void GuiFreeMode::OnCheck() {
    GlobalState& global = Global::Shared();
    global.viewTutorial = true;
    global.isPractice = false;
    global.gameMode = Global::GAMEMODE_MINIGAMES_MODE;
    global.minigameId = m_idSelected;
    // The id is stored even when the game data has no entry for it; only the analytics event
    // depends on the lookup.
    if (const DataMinigame* minigame = Settings::gameData().GetMinigameData(m_idSelected))
        Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_MINIGAME, minigame->analyticsId);
    SendPlayers();
    // Character selection starts over from player 1 with cleared avatars, so that nothing picked
    // earlier carries into this match.
    GuiSelectCharacter::currPlayer() = 1;
    global.avatar.fill(0);
}

void GuiFreeMode::UpdateRing(float dt) {
    if (m_swipe) m_swipe->Update(dt);
}

// Teardown runs from the user to the used: the ring was built on the slots' canvases, the slots
// sit inside the container, and the container sits in this screen. The base is freed last.
void GuiFreeMode::Free() {
    if (m_swipe) m_swipe->Free();
    m_swipe = nullptr;
    for (engine::Owned<SlotMinigameContainter>& slot : listMinigames) slot->Free();
    listMinigames.clear();
    if (m_minigameContainer) m_minigameContainer->Free();
    m_minigameContainer = nullptr;
    SetupScreen::Free();
}

}  // namespace QEL::Gui
