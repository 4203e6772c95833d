#include "games/party/gui/GuiFreeMode.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/core/GameData.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupTimeShare.h"
#include "games/party/gui/GuiPopupTransition.h"
#include "games/party/gui/GuiSelectCharacter.h"
#include "games/party/gui/HitArea.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

std::string NameOf(int id) { return "STR_REP_METAMAP_LEVEL_" + std::to_string(id); }

engine::SceneObject& Holder(SScreen& screen, std::string_view control) {
    const engine::Ref<GuiControl> holder = screen.GetControl(control);
    return holder->clip() ? *holder->clip()->gameObject() : *holder->gameObject();
}

}  // namespace

std::vector<int> GuiFreeMode::SortedMinigames() {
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
    ListenToHitArea(
        *this, "mcGuiCollisionScroll",
        [this](engine::Vec2 at) {
            if (displaceScroll || m_state != ST_MAINFRAME) return;
            m_initPositionX = at.x;
            m_readyDisplace = true;
        },
        [this](engine::Vec2 at) {
            if (!std::exchange(m_readyDisplace, false)) return;
            const float dx = at.x - m_initPositionX;
            if (std::abs(dx) <= kSwipeDistance) return;
            SApplication::PlaySound(SoundDemo::HANDLE_SND_INTERFACE_BUTTON);
            Scroll(dx > 0);
        });
    m_tweenButtons.Start(*this, {"mcGuiBtnBack", "mcGuiBtnCheck"}, {.delay = 300});
    for (int id = 1; id <= 2; ++id) {
        engine::Owned<GuiPartySwitchPlayer>& toggle = m_listSwitch.emplace_back(
            MakeScreen<GuiPartySwitchPlayer>([this](int other) { return Switch(other); }, id, id == global.numHumans));
        const std::string holder = "mcGuiContSwitch" + std::to_string(id);
        if (ExistsControl(holder)) toggle->SetParent(&Holder(*this, holder));
    }
    if (std::exchange(global.viewTransition, false))
        AddTransition<GuiPopupNormalTransition>(*this, Global::FADE_GLOW_OUTRO);
}

engine::Ref<GuiPartySwitchPlayer> GuiFreeMode::Switch(int id) const {
    for (const engine::Owned<GuiPartySwitchPlayer>& toggle : m_listSwitch) {
        if (toggle->idSwitch == id) return toggle.ref();
    }
    return nullptr;
}

void GuiFreeMode::BuildCarousel() {
    m_minigameContainer = MakeScreen<SScreen>("mcGuiContentBase");
    if (ExistsControl("mcGuiContentSetup")) m_minigameContainer->SetParent(&Holder(*this, "mcGuiContentSetup"));
    std::vector<engine::Ref<DisplayObject>> items;
    for (const int id : SortedMinigames()) {
        engine::Owned<SlotMinigameContainter>& slot =
            listMinigames.emplace_back(MakeScreen<SlotMinigameContainter>(id));
        if (m_minigameContainer->ExistsControl("mcGuiContent"))
            slot->SetParent(&Holder(*m_minigameContainer, "mcGuiContent"));
        items.push_back(slot->canvas());
    }
    if (items.empty()) return;
    const auto n = static_cast<float>(items.size());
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
    Select(listMinigames.front()->idItem);
}

void GuiFreeMode::Select(int id) {
    m_idSelected = id;
    SetControlText("mcGuiTextSubTitle2", NameOf(id));
}

void GuiFreeMode::Scroll(bool left) {
    if (!m_swipe) return;
    displaceScroll = true;
    left ? m_swipe->OnStartScrollLeft() : m_swipe->OnStartScrollRight();
}

void GuiFreeMode::OnCompletedDisplace() {
    displaceScroll = false;
    const int front = m_swipe->OnSelectedItem();
    if (front >= 0) Select(listMinigames.at(static_cast<std::size_t>(front))->idItem);
}

void GuiFreeMode::OnUIPress(GuiControl& control, EventData eventData) {
    if (m_state != ST_MAINFRAME || m_popup || m_readyDisplace) return;
    SApplication::PlaySound(SoundDemo::HANDLE_SND_INTERFACE_BUTTON);
    SScreen::OnUIPress(control, eventData);
    const std::string& name = control.name();
    if (name == "mcGuiBtnScrollLeft" || name == "mcGuiBtnScrollRight") {
        Scroll(name == "mcGuiBtnScrollLeft");
    } else if (name == "mcGuiBtnBack" || name == "mcGuiBtnCheck") {
        for (const engine::Owned<GuiPartySwitchPlayer>& toggle : m_listSwitch) toggle->FreeTween();
        m_tweenButtons.Free();
        OnResumeScreen();
    }
}

void GuiFreeMode::OnFinishScreen() {
    SScreen::OnFinishScreen();
    SScreenManager& router = *SApplication::guiManager();
    if (m_lastControlClicked == "mcGuiBtnBack") {
        router.GotoScreen(GuiManager::SC_SELECT_MODE);
        return;
    }
    if (m_lastControlClicked != "mcGuiBtnCheck") return;
    GlobalState& global = Global::Shared();
    global.viewTutorial = true;
    global.isPractice = false;
    global.gameMode = Global::GAMEMODE_MINIGAMES_MODE;
    global.minigameId = m_idSelected;
    if (const DataMinigame* minigame = Settings::gameData().GetMinigameData(m_idSelected))
        Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_MINIGAME, minigame->analyticsId);
    Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_MODE,
                             global.numHumans == 1 ? Global::ANALYTICS_MODE_1PLAYER : Global::ANALYTICS_MODE_2PLAYER);
    GuiSelectCharacter::currPlayer() = 1;
    global.avatar.fill(0);
    if (global.numHumans > 1) {
        GuiPopupTimeShare::Open(*this);
        return;
    }
    GuiSelectCharacter::viewPanelTurn() = false;
    router.GotoScreen(GuiManager::SC_SELECT_CHAR);
}

void GuiFreeMode::Update(float dt) {
    SScreen::Update(dt);
    if (m_swipe) m_swipe->Update(dt);
    m_tweenButtons.Update(dt);
    for (const engine::Owned<GuiPartySwitchPlayer>& toggle : m_listSwitch) toggle->Update(dt);
}

void GuiFreeMode::Free() {
    if (m_swipe) m_swipe->Free();
    m_swipe = nullptr;
    for (engine::Owned<GuiPartySwitchPlayer>& toggle : m_listSwitch) toggle->Free();
    m_listSwitch.clear();
    for (engine::Owned<SlotMinigameContainter>& slot : listMinigames) slot->Free();
    listMinigames.clear();
    if (m_minigameContainer) m_minigameContainer->Free();
    m_minigameContainer = nullptr;
    m_tweenButtons.Free();
    SScreen::Free();
}

}  // namespace QEL::Gui
