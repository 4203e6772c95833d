/*
 * Shows one mode at a time and sends the player on to the screen that fits the choice. The arrows
 * and the swipes go through Step to OnSelectPage, which swaps the logo, arrows, text and glow, and
 * writes the mode to the shared state and the page to the per-launch value that the next opening
 * starts from. Leaving has two stages: a button or a tap on the logo starts it, and OnFinishScreen
 * then picks the target by the name in m_lastControlClicked.
 */
#include "games/party/gui/GuiSelectMode.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/Achievements.h"
#include "games/party/core/Global.h"
#include "games/party/core/SaveManager.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/HitArea.h"
#include "games/party/gui/UiStage.h"
#include "platform/core/PerLaunch.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

struct Page {
    const char* logo;
    int currentPage;
    int modeSelected;
    const char* next;
    std::string_view analytics;
};

// By mode 1 to 3; the free page is shown second, though its page number is the last.
const std::array<Page, 3> kPages{{
    {"gui_screens_selectmode_party", GuiSelectMode::PAGE_PARTY_MODE, Global::GAMEMODE_PARTY_MODE,
     GuiManager::SC_PARTYRUSH_MODE, Global::ANALYTICS_MODE_PARTY},
    {"gui_screens_selectmode_minigames", GuiSelectMode::PAGE_FREE_MODE, Global::GAMEMODE_MINIGAMES_MODE,
     GuiManager::SC_FREE_MODE, Global::ANALYTICS_MODE_FREE},
    {"gui_screens_selectmode_free", GuiSelectMode::PAGE_RUSH_MODE, Global::GAMEMODE_RUSH_MODE,
     GuiManager::SC_PARTYRUSH_MODE, Global::ANALYTICS_MODE_RUSH},
}};

constexpr int kTrophiesScanned = 10;

/// What a tap on the mode's logo closes the screen as.
constexpr char kChosen[] = "mcGuiBtnSelected";

// Modes count from 1 and the table from 0, so mode 2 reads kPages[1]. A mode outside 1 to 3 makes
// at() throw instead of reading past the table.
const Page& PageOf(int mode) { return kPages.at(static_cast<std::size_t>(mode - 1)); }

engine::PerLaunch<int> s_currentPage;

}  // namespace

int& GuiSelectMode::currentPage() { return *s_currentPage; }

void GuiSelectMode::OnCreate() {
    SScreen::OnCreate();
    AddOrvantElement("bg_ui", AssetType::INIT);
    // A page kept from an earlier visit overrides this below. A kept party page needs no
    // OnSelectPage, since the logo, the hidden left arrow and m_mode = 1 already describe it.
    Global::Shared().modeSelected = Global::GAMEMODE_PARTY_MODE;
    if (ExistsControl("mcGuiLogo")) GetControl("mcGuiLogo")->SetClip(PageOf(1).logo);
    RecreateGlow();
    m_swipeTest.Listen(*this, "mcGuiCollisionSwipe", [this](const Stroke& stroke) { OnStroke(stroke, false); });
    m_swipeTest.Listen(*this, "mcGuiCollisionMode", [this](const Stroke& stroke) { OnStroke(stroke, true); });
    SetControlVisible("mcGuiBtnScrollLeft", false);
    showAchievAlert = HasNewTrophy();
    SetControlVisible("mcGuiAchievementAlert", false);
    m_tweenButtons.Start(*this, {"mcGuiBtnBack", "mcGuiBtnAchievement"}, {.delay = 300},
                         [this] { SetControlVisible("mcGuiAchievementAlert", showAchievAlert); });
    if (currentPage() == PAGE_RUSH_MODE) OnSelectPage(3, false);
    if (currentPage() == PAGE_FREE_MODE) OnSelectPage(2, false);
}

// New means earned, but with its bit still clear in the register of seen trophies. With 0 and 3
// earned and only bit 0 set, index 3 answers true. The trophies screen sets these bits when it
// reads its list, which is what takes the mark away.
bool GuiSelectMode::HasNewTrophy() const {
    const Achievements* trophies = Achievements::instance();
    const SaveManager* save = SaveManager::instance();
    if (!trophies || !save) return false;
    const int seen = save->GetRegister(SaveManager::REG_NEW_TROPHIES);
    for (int index = 0; index < kTrophiesScanned; ++index) {
        if (trophies->IsEarned(index) && !Common::GetBit(seen, index)) return true;
    }
    return false;
}

// The glow hangs on the "Bg" layer of the logo's clip, or on the control's own object when there
// is no such layer. It therefore has to be remade after each SetClip; made before, it would be
// attached to the outgoing logo.
void GuiSelectMode::RecreateGlow() {
    if (m_fxMode) engine::Destroy(*m_fxMode);
    m_fxMode = nullptr;
    if (!ExistsControl("mcGuiLogo")) return;
    const engine::Ref<SAnimation> logo = GetControl("mcGuiLogo")->clip();
    const engine::Ref<DisplayObject> layer = logo ? logo->GetLayer("Bg") : nullptr;
    engine::SceneObject& parent = layer ? *layer->gameObject() : *GetControl("mcGuiLogo")->gameObject();
    m_fxMode = UiStage::PlayEffect(AssetType::GAME_COMMON, "guiFxAchieveGlow", parent, {0, 0, 150});
}

void GuiSelectMode::OnSelectPage(int mode, bool applySound) {
    m_mode = m_oldMode = mode;
    if (applySound) SApplication::PlaySound(SoundDemo::HANDLE_SND_INTERFACE_MODE);
    if (mode < 1 || mode > MAX_MODE) return;
    if (ExistsControl("mcGuiLogo")) {
        GetControl("mcGuiLogo")->SetClip(PageOf(mode).logo);
        if (const engine::Ref<SAnimation> logo = GetControl("mcGuiLogo")->clip()) logo->GotoAndPlay(1);
    }
    RecreateGlow();
    SetControlVisible("mcGuiBtnScrollLeft", mode != 1);
    SetControlVisible("mcGuiBtnScrollRight", mode != MAX_MODE);
    SetControlText("mcGuiTextDesc", "STR_REP_SELECTMODE_DESC_" + std::to_string(mode));
    // Kept by page number, not by mode: mode 2 stores 2 and mode 3 stores 1, which is why OnCreate
    // turns them back into modes one by one.
    currentPage() = PageOf(mode).currentPage;
    Global::Shared().modeSelected = PageOf(mode).modeSelected;
}

// At either end the clamp gives back the page already shown, as 3 + 1 becomes 3, and nothing
// happens: no sound and no restarted logo.
void GuiSelectMode::Step(int by) {
    const int page = std::clamp(m_mode + by, 1, MAX_MODE);
    if (page != m_oldMode) OnSelectPage(page, true);
}

void GuiSelectMode::OnStroke(const Stroke& stroke, bool onLogo) {
    if (stroke.IsSwipe()) {
        Step(stroke.kind == Stroke::SwipeRight ? -1 : 1);
        return;
    }
    // The logo, tapped, chooses its mode as a button would.
    if (onLogo && CloseByTap(kChosen)) m_tweenButtons.Free();
}

std::optional<int> GuiSelectMode::PressSound(const std::string& name) const {
    if (name == "mcGuiBtnBack" || name == "mcGuiBtnAchievement" || name == kChosen)
        return SoundDemo::HANDLE_SND_INTERFACE_BUTTON;
    if (name == "mcGuiBtnScrollLeft" || name == "mcGuiBtnScrollRight") return SoundDemo::HANDLE_SND_INTERFACE_MODE;
    return std::nullopt;
}

void GuiSelectMode::OnPress(const std::string& name) {
    if (name == "mcGuiBtnBack" || name == "mcGuiBtnAchievement") {
        m_tweenButtons.Free();
        OnResumeScreen();
    } else if (name == "mcGuiBtnScrollLeft" || name == "mcGuiBtnScrollRight") {
        Step(name == "mcGuiBtnScrollLeft" ? -1 : 1);
    }
}

void GuiSelectMode::OnFinishScreen() {
    SScreen::OnFinishScreen();
    SScreenManager& router = *SApplication::guiManager();
    if (m_lastControlClicked == "mcGuiBtnBack") {
        router.GotoScreen(GuiManager::SC_MAIN_MENU);
    } else if (m_lastControlClicked == "mcGuiBtnAchievement") {
        router.GotoScreen(GuiManager::SC_TROPHIES);
    } else if (m_lastControlClicked == kChosen) {
        // Sent only once a mode is chosen, so paging through the modes reports nothing.
        Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_MODE, PageOf(m_mode).analytics);
        router.GotoScreen(PageOf(m_mode).next);
    }
}

void GuiSelectMode::Update(float dt) {
    SScreen::Update(dt);
    m_tweenButtons.Update(dt);
}

void GuiSelectMode::Free() {
    if (m_fxMode) engine::Destroy(*m_fxMode);
    m_tweenButtons.Free();
    SScreen::Free();
}

}  // namespace QEL::Gui
