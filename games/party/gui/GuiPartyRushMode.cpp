/*
 * Lets the players choose, before a party or a rush, whether turns or gems decide it and how many.
 * The carousel takes two lists of four values from the scene, shows one of them on a ring of four
 * slots, and writes the value of the front slot to the shared `Global` state when a turn ends or
 * the mode changes. The screen owns the carousel, passes scrolls and frame ticks on to it, and
 * writes the win condition itself. Carousel mode and win condition have to agree, so a change of
 * mode goes through the screen's `OnChangeMode`, which sets both.
 */
#include "games/party/gui/GuiPartyRushMode.h"

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/core/Global.h"
#include "games/party/gui/ControlHolder.h"
#include "games/party/gui/GuiSelectCharacter.h"
#include "games/party/screens/GuiSetupParams.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

// Both lists are indexed by ring slot, counted from 0. With these defaults slot 2 stands for 4
// turns or for 12 gems, depending on the mode.
struct Options {
    std::array<int, 4> turns{2, 3, 4, 5};
    std::array<int, 4> gems{10, 11, 12, 13};
};

/// The scene's set-up values; the component's own defaults where the scene has none.
Options SceneOptions() {
    const engine::Ref<engine::SceneObject> holder = engine::SceneObject::Find("SetUpParams");
    const engine::Ref<GuiSetupParams> params = holder ? holder->GetComponent<GuiSetupParams>() : nullptr;
    if (!params) return {};
    return {{params->turnsOpt1, params->turnsOpt2, params->turnsOpt3, params->turnsOpt4},
            {params->gemsOpt1, params->gemsOpt2, params->gemsOpt3, params->gemsOpt4}};
}

}  // namespace

void GuiItemSlot::SetValue(int value) {
    // `ApplyFront` reads this field back, so the number on the slot and the number that gets
    // chosen come from the same call.
    idvalue = value;
    SetControlTextReplace("mcGuiTextValue", "STR_REP_SCREENS_ENDLEVEL_GEMS_04", "#", value);
}

ContainterCarousel::ContainterCarousel(GuiPartyRushMode& owner)
    : SScreen("mcGuiContentBase"), m_freeModeScreen(owner) {}

void ContainterCarousel::OnCreate() {
    SScreen::OnCreate();
    const Options options = SceneOptions();
    m_valuesTurn = options.turns;
    m_valuesGems = options.gems;
    m_valuesSlot = m_valuesTurn;
    GlobalState& global = Global::Shared();
    // Both choices start at slot 0 of their list, so the game has a valid number of turns and of
    // gems even if nobody scrolls or changes the mode.
    global.turnsSelected = m_valuesTurn.front();
    global.gemsSelected = m_valuesGems.front();
    std::vector<engine::Ref<DisplayObject>> items;
    for (int slot = 1; slot <= m_maxSlot; ++slot) {
        // Slot ids count from 1 while the value lists count from 0: the item with id 1 gets the
        // value at index 0.
        engine::Owned<GuiItemSlot>& item = listItemSlot.emplace_back(
            MakeScreen<GuiItemSlot>(slot, m_valuesSlot.at(static_cast<std::size_t>(slot - 1))));
        PutInto(*this, "mcGuiContent", *item);
        items.push_back(item->canvas());
    }
    // The ring is placed by the first item's coordinates, so the items have to be in their
    // container before this point.
    Utils::DtParamsRing ring{.cX = items.front()->x(),
                             .cY = items.front()->y(),
                             .axisX = 110,
                             .axisY = 1,
                             .power = 1,
                             .maxItems = m_maxSlot,
                             .centerIdx = 0,
                             .scrollTime = 400,
                             .maxScale = 1,
                             .minScale = 0.6f,
                             .hideFar = true,
                             .floating = false};
    m_carousel = std::make_unique<Utils::RingScrollUI>(items, ring);
    // The callback keeps a plain `this`. The carousel owns the ring and drops it in `Free`, so the
    // ring does not outlive what the callback points to.
    m_carousel->OnCompleted = [this](Utils::RingScrollUI&) { OnCompletedDisplace(); };
    m_carousel->OnInit();
}

// Without a ring the answer is slot 0, which matches the values that `OnCreate` writes first.
int ContainterCarousel::FrontSlot() const { return m_carousel ? m_carousel->TargetItem() : 0; }

void ContainterCarousel::ScrollLeft() {
    // Raised before the ring starts to move and lowered in `OnCompletedDisplace`; the screen
    // reports it through `Scrolling`.
    displaceScroll = true;
    m_carousel->OnStartScrollLeft();
}

void ContainterCarousel::ScrollRight() {
    displaceScroll = true;
    m_carousel->OnStartScrollRight();
}

void ContainterCarousel::OnCompletedDisplace() {
    displaceScroll = false;
    const int front = m_carousel->OnSelectedItem();
    // A negative index means that no slot is selected; the previous choice then stays in `Global`.
    if (front >= 0) ApplyFront(front);
}

void ContainterCarousel::ApplyFront(int slot) {
    // Only the current mode's number is written, so the other one survives a change of mode. In
    // mode 1 with the default lists, slot 2 sets `turnsSelected` to 4 and leaves `gemsSelected`
    // alone.
    const int value = listItemSlot.at(static_cast<std::size_t>(slot))->idvalue;
    (m_mode == 1 ? Global::Shared().turnsSelected : Global::Shared().gemsSelected) = value;
}

void ContainterCarousel::OnChangeMode(int newMode) {
    m_mode = newMode;
    m_valuesSlot = m_mode == 1 ? m_valuesTurn : m_valuesGems;
    // The slots need their new values before `ApplyFront` reads one. With slot 2 in front, going
    // from turns to gems by the default lists turns its 4 into 12, and 12 becomes `gemsSelected`.
    for (std::size_t slot = 0; slot < listItemSlot.size(); ++slot) listItemSlot[slot]->SetValue(m_valuesSlot.at(slot));
    // While the ring turns nothing stands at the front: the slot it is turning to is the one that counts.
    ApplyFront(FrontSlot());
}

void ContainterCarousel::Update(float dt) {
    SScreen::Update(dt);
    if (m_carousel) m_carousel->Update(dt);
    for (const engine::Owned<GuiItemSlot>& item : listItemSlot) item->Update(dt);
}

void ContainterCarousel::Free() {
    // The ring was built on the canvases of the items, so it goes before they do.
    if (m_carousel) m_carousel->Free();
    m_carousel = nullptr;
    for (engine::Owned<GuiItemSlot>& item : listItemSlot) item->Free();
    listItemSlot.clear();
    m_freeModeScreen = nullptr;
    SScreen::Free();
}

void GuiPartyRushMode::OnCreate() {
    SScreen::OnCreate();
    AddOrvantElement("bg_ui", AssetType::INIT);
    m_contentCarousel = MakeScreen<ContainterCarousel>(*this);
    PutInto(*this, "mcGuiContentSetup", *m_contentCarousel);
    GlobalState& global = Global::Shared();
    // Agrees with the carousel's initial mode 1, so creation does not have to call `OnChangeMode`.
    global.conditionSelected = Global::WIN_COND_TURNS;
    global.resetChars = true;
    SetControlText("mcGuiTextTitle", global.modeSelected == Global::GAMEMODE_RUSH_MODE ? "STR_REP_SETUP_FM_TITLE"
                                                                                       : "STR_REP_SETUP_PM_TITLE");
    GuiSelectCharacter::currPlayer() = 1;
    global.avatar.fill(0);
    ListenToSwipes();
    m_listSwitch.Build(*this);
    m_tweenButtons.Start(*this, {"mcGuiBtnBack", "mcGuiBtnCheck"}, {.delay = 300});
}

engine::Ref<GuiPartySwitchPlayer> GuiPartyRushMode::Switch(int id) const { return m_listSwitch.Find(id); }

// Needs the carousel that `OnCreate` makes; unlike `UpdateRing` and `Free`, it does not check for
// null.
void GuiPartyRushMode::Scroll(bool left) { left ? m_contentCarousel->ScrollLeft() : m_contentCarousel->ScrollRight(); }

void GuiPartyRushMode::OnChangeMode(int newMode) {
    m_contentCarousel->OnChangeMode(newMode);
    SetControlText("mcGuiTextSubTitle2", newMode == 1 ? "STR_REP_ROUNDS_TITLE" : "STR_REP_GEMS_TITLE");
    const std::string other = newMode == 1 ? "mcGuiCondition2" : "mcGuiCondition1";
    // The condition not in use becomes selectable and the chosen one is disabled, which leaves
    // just the switch to the other on offer.
    if (ExistsControl(other)) GetControl(other)->SetEnabled(true);
    const std::string chosen = newMode == 1 ? "mcGuiCondition1" : "mcGuiCondition2";
    if (ExistsControl(chosen)) GetControl(chosen)->SetEnabled(false);
    Global::Shared().conditionSelected = newMode == 1 ? Global::WIN_COND_TURNS : Global::WIN_COND_GEMS;
}

void GuiPartyRushMode::OnPress(const std::string& name) {
    SetupScreen::OnPress(name);
    // The mode is the last digit of the control's name: "mcGuiCondition2" gives '2' - '0' = 2,
    // gems.
    if (name == "mcGuiCondition1" || name == "mcGuiCondition2") OnChangeMode(name.back() - '0');
}

void GuiPartyRushMode::OnCheck() {
    const GlobalState& global = Global::Shared();
    SendPlayers();
    if (global.modeSelected == Global::GAMEMODE_PARTY_MODE)
        Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_ROUNDS, std::to_string(global.turnsSelected));
}

void GuiPartyRushMode::UpdateRing(float dt) {
    if (m_contentCarousel) m_contentCarousel->Update(dt);
}

void GuiPartyRushMode::Free() {
    SetupScreen::Free();
    if (m_contentCarousel) m_contentCarousel->Free();
    m_contentCarousel = nullptr;
}

}  // namespace QEL::Gui
