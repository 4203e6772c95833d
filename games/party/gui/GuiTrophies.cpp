/*
 * Shows the trophies as a strip that scrolls under a mask, with a panel for the picked one, and
 * reveals newly earned ones in turn; a small launcher for minigames and a board follows at the
 * end. GuiTrophies reads the earned and seen flags into a list, the strip builds an item for each
 * entry, and a tapped item refreshes the panel. Presses go from an item or the hit area to the
 * strip, which reports its position back so that the arrows keep up. Throughout, isLocked being
 * true means that the trophy is drawn in full, and false that it is greyed.
 */
#include "games/party/gui/GuiTrophies.h"

#include <algorithm>
#include <cstdio>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/gui/GuiOnOffSwitch.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/core/Achievements.h"
#include "games/party/core/GameData.h"
#include "games/party/core/Global.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/SaveManager.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/ControlHolder.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/HitArea.h"
#include "games/party/gui/UiStage.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerEvent.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

constexpr std::array<int, 4> kDefaultCharacters{7, 5, 12, 1};
constexpr int kLauncherBoard = 8;

constexpr int kStripWidth = 900;  ///< What the mask shows: one page of five.
constexpr float kFirstItemX = -360;
constexpr int kGreyedFrames = 10;  ///< The panel's picture: the full ones, then the greyed ones.
// In milliseconds. kRevealWait is longer than kPageScrollMs, 800 against 700, so a page turned for
// a new trophy has come to rest before its effect plays; any shorter than the scroll, and the
// effect would start on a moving strip.
constexpr float kFirstWait = 1000, kRevealWait = 800, kNextOnPage = 500, kNextOnOtherPage = 1000;
constexpr int kPageScrollMs = 700;
constexpr int kPopMs = 600;

/// Every slot that no one has chosen gets the launcher's character.
void DefaultCharacters() {
    // A slot at 0 is one without a choice, and choices already made are kept: 3, 0, 0, 0 becomes
    // 3, 5, 12, 1. More slots than the table has entries would make at() throw.
    auto& avatar = Global::Shared().avatar;
    for (std::size_t slot = 0; slot < avatar.size(); ++slot) {
        if (avatar[slot] == 0) avatar[slot] = kDefaultCharacters.at(slot);
    }
}

/// "mcGuiTrophy07" for trophy 7, with "_off" while it is not shown in full.
std::string SkinOf(int id, bool full) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", id);
    return std::string("mcGuiTrophy") + digits + (full ? "" : "_off");
}

}  // namespace

// --- GuiContentItemTrophy ---

GuiContentItemTrophy::GuiContentItemTrophy(GuiTrophies& guiParent, GuiContentScrollTrophy& strip, bool locked,
                                           int index)
    : SScreen("mcGuiContentTrophy"), idTrophy(index), isLocked(locked), m_guiTrophy(guiParent), m_strip(strip) {}

void GuiContentItemTrophy::OnCreate() {
    SScreen::OnCreate();
    ShowSkin();
    ListenToHitArea(
        *this, "mcGuiCollision", [this](engine::Vec2 at) { OnPress(at); }, [this](engine::Vec2 at) { OnRelease(at); });
    if (!ExistsControl("mcGuiCollision")) return;
    // OnRelease has to know whether the pointer is still on this item, as a press that has slid
    // off it must not count as a tap.
    if (const engine::Ref<SAnimation> collision = GetControl("mcGuiCollision")->clip()) {
        collision->onPointerOver.Add(*this, [this](SAnimation&, const engine::PointerEvent&) { m_isOver = true; });
        collision->onPointerOut.Add(*this, [this](SAnimation&, const engine::PointerEvent&) { m_isOver = false; });
    }
}

void GuiContentItemTrophy::ShowSkin() {
    if (ExistsControl("mcGuiSkin")) GetControl("mcGuiSkin")->SetClip(SkinOf(idTrophy, isLocked));
}

// A press on an item also starts a drag of the strip, because only the release tells a tap from a
// drag.
void GuiContentItemTrophy::OnPress(engine::Vec2 at) {
    m_initPressX = at.x;
    if (m_strip) m_strip->OnActiveScroll(at.x);
}

void GuiContentItemTrophy::OnRelease(engine::Vec2 at) {
    // The drag ends before any test, or a release that is no tap would leave the strip following
    // the pointer. Pressed at x 240 and released at 240, the item is picked; released at 241, it
    // is not. The height is not compared.
    if (m_strip) m_strip->OnEndScroll();
    // Only a release exactly where the press was is a tap: anything else was a drag.
    if (!m_isOver || at.x != m_initPressX || !m_guiTrophy) return;
    m_guiTrophy->RefreshInfo(idTrophy, isLocked);
    // While an earlier pop is still returning, the panel has been refreshed all the same, but
    // neither the sound nor the pop starts again.
    if (m_tween.returning()) return;
    SApplication::PlaySound(SoundDemo::HANDLE_SND_INTERFACE_BUTTON);
    m_guiTrophy->OnAnimationTrophy();
    OnAnimationScale(true);
}

void GuiContentItemTrophy::OnAnimationScale(bool press) {
    if (!press || !ExistsControl("mcGuiSkin")) return;
    if (const engine::Ref<DisplayObject> skin = GetControl("mcGuiSkin")->canvas()) m_tween.Start(*skin);
}

// Turns a greyed trophy into a full one. The flag changes first because ShowSkin chooses the
// picture by it, and an effect still running is destroyed before m_goFx is given the new one,
// which would otherwise lose track of it.
void GuiContentItemTrophy::OnActiveFx() {
    isLocked = true;
    ShowSkin();
    if (m_guiTrophy) m_guiTrophy->RefreshInfo(idTrophy, true);
    UiStage::DestroyModel(m_goFx);
    if (ExistsControl("mcGuiContentFx"))
        m_goFx = UiStage::PlayEffect(AssetType::GAME_COMMON, "guiFxUnlockAchieve",
                                     *GetControl("mcGuiContentFx")->gameObject(), {});
    m_activeFx = true;
    m_timeFx = kFxMs;
}

void GuiContentItemTrophy::Update(float dt) {
    SScreen::Update(dt);
    m_tween.Update(dt);
    // The time is taken off only while an effect is active, since && skips the subtraction
    // otherwise. The effect goes about kFxMs after it began.
    if (m_activeFx && (m_timeFx -= dt) <= 0) {
        m_activeFx = false;
        m_timeFx = kFxMs;
        UiStage::DestroyModel(m_goFx);
    }
}

void GuiContentItemTrophy::Free() {
    m_tween.Free();
    UiStage::DestroyModel(m_goFx);
    SScreen::Free();
}

// --- GuiContentScrollTrophy ---

GuiContentScrollTrophy::GuiContentScrollTrophy(GuiTrophies& guiParent)
    : SScreen("mcGuiContentBase"), m_parentGui(guiParent) {}

// The lower limit for the content's x: the mask's width less the strip's, in the unscaled units of
// ContentX. It is 0 when the strip just fills the mask, and each further trophy moves it down by
// SIZE_TROPHY / MASK_SCALE_X, with the fraction of the result dropped.
int GuiContentScrollTrophy::LimitOfStrip(int trophies) {
    return static_cast<int>(static_cast<float>(kStripWidth - SIZE_TROPHY * trophies) / MASK_SCALE_X);
}

void GuiContentScrollTrophy::OnCreate() {
    SScreen::OnCreate();
    OnChargeData();
}

void GuiContentScrollTrophy::OnChargeData() {
    if (!m_parentGui) return;
    const std::vector<TrophyData>& data = m_parentGui->trophies();
    m_maxTrophys = static_cast<int>(data.size());
    PutInto(*m_parentGui, "mcGuiContentAchievements", *this);
    m_canvasContent = ExistsControl("mcGuiContent") ? GetControl("mcGuiContent")->clip() : nullptr;
    if (!data.empty()) m_parentGui->RefreshInfo(1, data.front().isLocked);
    OnCreateItems(data);
}

void GuiContentScrollTrophy::OnCreateItems(const std::vector<TrophyData>& data) {
    // Earlier items go first, so that charging the data again does not double them.
    OnDestroyItems();
    m_limitScrollMinX = LimitOfStrip(m_maxTrophys);
    for (std::size_t i = 0; i < data.size() && m_canvasContent && m_parentGui; ++i) {
        engine::Owned<GuiContentItemTrophy>& item = itemList.emplace_back(
            MakeScreen<GuiContentItemTrophy>(*m_parentGui, *this, data[i].isLocked, data[i].idTrophy));
        item->SetParent(m_canvasContent->gameObject());
        // Placed by position in the list, not by trophy id, so a trophy left out for this version
        // leaves no gap. The first lies at -360 and each next one SIZE_TROPHY further right.
        item->SetPosition(static_cast<float>(SIZE_TROPHY) * static_cast<float>(i) + kFirstItemX, 0);
    }
    if (!m_canvasContent || !SApplication::ExistsAnimation("gui_trophy_mask")) return;
    m_mask = SApplication::GetAnimation("gui_trophy_mask");
    // The control is known to exist here, since m_canvasContent was taken from it.
    GetControl("mcGuiContent")->canvas()->AddChild(*m_mask);
    m_canvasContent->SetMaskDisplay(*m_mask, true);
}

void GuiContentScrollTrophy::OnDestroyItems() {
    // Free ends each item's tween and effect, so it comes before the list lets the items go.
    for (engine::Owned<GuiContentItemTrophy>& item : itemList) item->Free();
    itemList.clear();
}

// Ids can run ahead of positions when a version leaves trophies out, hence the search. An id
// without an item does nothing.
void GuiContentScrollTrophy::OnActiveTrophy(int id) {
    for (const engine::Owned<GuiContentItemTrophy>& item : itemList) {
        if (item->idTrophy == id) {
            item->OnActiveFx();
            return;
        }
    }
}

// Sets the two anchors of a drag: the pointer's x and the content's x at the press. OnMouseMove
// leaves both as they are while the drag lasts.
void GuiContentScrollTrophy::OnActiveScroll(float posX) {
    m_drag = true;
    m_lastMoveX = posX;
    m_initScrollDragX = ContentX();
}

void GuiContentScrollTrophy::OnMouseMove(engine::Vec2 position) {
    SScreen::OnMouseMove(position);
    if (!m_drag) {
        m_lastMoveX = position.x;
        return;
    }
    // Measured from the press and not from the move before, so rounding does not build up. Pressed
    // at 500 with the content at 0 and moved to 460, the content goes to -40 times SPEED_DISPLACE,
    // held within the limits.
    const float x = std::clamp(m_initScrollDragX + (position.x - m_lastMoveX) * SPEED_DISPLACE,
                               static_cast<float>(m_limitScrollMinX), static_cast<float>(m_limitScrollMaxX));
    SetContentX(x);
    if (m_parentGui) m_parentGui->OnCheckButtonScroll(x);
}

// The limits and drags work in unscaled units, while the clip's own x carries m_maskScaleX.
// SetContentX multiplies by what is divided out here, and the two must stay matched or the strip
// would jump when a drag begins.
float GuiContentScrollTrophy::ContentX() const { return m_canvasContent ? m_canvasContent->x() / m_maskScaleX : 0; }

void GuiContentScrollTrophy::SetContentX(float x) {
    if (m_canvasContent) m_canvasContent->SetX(x * m_maskScaleX);
}

void GuiContentScrollTrophy::Update(float dt) {
    SScreen::Update(dt);
    for (const engine::Owned<GuiContentItemTrophy>& item : itemList) item->Update(dt);
}

void GuiContentScrollTrophy::Free() {
    OnDestroyItems();
    if (m_mask) m_mask->Free();
    m_mask = nullptr;
    SScreen::Free();
}

// --- GuiTrophies ---

void GuiTrophies::OnCreate() {
    SScreen::OnCreate();
    AddOrvantElement("bg_ui", AssetType::INIT);
    UiStage::Attach(true);
    if (ExistsControl("mcGuiContFx"))
        m_goFx = UiStage::PlayEffectInPlace(AssetType::GAME_COMMON, "guiFxAchieveGlow",
                                            *GetControl("mcGuiContFx")->gameObject());
    m_unlockState = ST_UNLOCK_NONE;
    m_unlockTimer = kFirstWait;
    // The first id that counts as the second page: with 6, trophies 1 to 5 belong to the first
    // page, and with 8, trophies 1 to 7.
    m_idAnchorTrophy = VersionManager::VERSION() == VersionManager::FIRST_LAUNCH ? 8 : 6;
    // Has to come before the strip is made, because the strip builds its items from this list.
    ReadTrophies();
    m_srollTrophy = MakeScreen<GuiContentScrollTrophy>(*this);
    if (!m_newAchievements.empty()) {
        // ReadTrophies has only changed the register; saving it now keeps the same trophies from
        // being revealed again after a restart.
        if (SaveManager* save = SaveManager::instance()) save->Save(false);
        m_unlockState = ST_UNLOCK_WAITING;
    }
    SetControlVisible("mcGuiBtnScrollLeft", false);
    ListenToHitArea(
        *this, "mcGuiCollisionScroll",
        [this](engine::Vec2 at) {
            if (m_srollTrophy) m_srollTrophy->OnActiveScroll(at.x);
        },
        [this](engine::Vec2) {
            if (m_srollTrophy) m_srollTrophy->OnEndScroll();
        });
    m_tweenButtons.Start(*this, {"mcGuiBtnBack"}, {.delay = 300});
}

// The bit is the place in the list and the id is one more: the entry at 3 has bit 3 and id 4. An
// earned trophy already seen is shown in full. One earned but unseen gets its seen bit at once and
// joins m_newAchievements, while its record stays greyed until UpdateUnlock reveals it.
void GuiTrophies::ReadTrophies() {
    const Achievements* earned = Achievements::instance();
    SaveManager* save = SaveManager::instance();
    const std::vector<DataAchievements>& list = Settings::gameData().achievements();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A skipped entry still counts in i, so ids and save bits do not shift between versions.
        if (!VersionManager::ValidateVersion(list[i].version)) continue;
        TrophyData record{.idTrophy = static_cast<int>(i) + 1};
        const int bit = static_cast<int>(i);
        if (earned && earned->IsEarned(bit) && save) {
            // Read afresh for each trophy, so that the bit set for one new trophy is still there
            // when the next one is written.
            const int seen = save->GetRegister(SaveManager::REG_NEW_TROPHIES);
            if (Common::GetBit(seen, bit)) {
                record.isLocked = true;
            } else {
                save->SetRegister(SaveManager::REG_NEW_TROPHIES, Common::SetBit(seen, bit, true));
                m_newAchievements.push_back(record);
            }
        }
        dataTrophy.push_back(record);
    }
}

void GuiTrophies::RefreshInfo(int index, bool locked) {
    // Trophy 3 is frame 3 in full and frame 13 greyed. This holds for up to kGreyedFrames
    // trophies; the full frame of an eleventh would be the greyed one of the first.
    SetControlFrame("mcGuiAchievement", locked ? index : index + kGreyedFrames);
    for (const char* name : {"mcGuiTextSubTitle2", "mcGuiTextSubTitle2_s"})
        SetControlText(name, "STR_REP_ACHIEVEMENTS_NAME_" + std::to_string(index));
    const DataAchievements* trophy = nullptr;
    const std::vector<DataAchievements>& list = Settings::gameData().achievements();
    if (index >= 1 && static_cast<std::size_t>(index) <= list.size())
        trophy = &list[static_cast<std::size_t>(index - 1)];
    SetControlTextReplace("mcGuiTextSubTitle3", "STR_REP_ACHIEVEMENTS_INFO_" + std::to_string(index), "#",
                          trophy ? trophy->value : 0);
    if (!ExistsControl("mcGuiContFx")) return;
    GetControl("mcGuiContFx")->canvas()->SetVisible(false);
    // Particles left from the trophy shown before are cleared, and the glow is played anew only
    // for a trophy in full.
    if (m_goFx) {
        for (const engine::Ref<engine::ParticleSystem>& particles :
             m_goFx->GetComponentsInChildren<engine::ParticleSystem>())
            particles->Clear();
    }
    if (!locked) return;
    GetControl("mcGuiContFx")->canvas()->SetVisible(true);
    UiStage::Replay(m_goFx.Get());
}

void GuiTrophies::OnAnimationTrophy() {
    m_tweenTrophy.Start(*this, {"mcGuiAchievement"}, {.from = 0.1f, .to = 1, .ms = kPopMs});
}

// With move true the strip goes to its upper limit, the first page, and with false to its lower
// one, the second. Until the tween ends, m_displaceTween keeps TakesPress from accepting a button.
void GuiTrophies::OnAnimationScroll(bool move) {
    if (!m_srollTrophy) return;
    GuiContentScrollTrophy& strip = *m_srollTrophy;
    m_displaceTween = true;
    const auto to = static_cast<float>(move ? strip.m_limitScrollMaxX : strip.m_limitScrollMinX);
    // BackOut runs a little past its end and returns, so x is not clamped here as it is in a drag.
    // The callback holds a ref to the strip and tests it at each step, in case the strip has gone.
    m_tweenPanel.Start(
        strip.ContentX(), to, kPageScrollMs, TweenEasing::BackOut,
        [content = m_srollTrophy.ref()](float x) {
            if (content) content->SetContentX(x);
        },
        [this] { m_displaceTween = false; });
    // Given the target and not the moving position, so the arrows fit the new page as soon as the
    // strip sets off.
    OnCheckButtonScroll(to);
    strip.currentPage = move ? 1 : 2;
}

// Comparing floats exactly works because a drag's clamp and a page turn's target both yield the
// very limit converted here. A position just short of a limit shows both arrows.
void GuiTrophies::OnCheckButtonScroll(float posX) {
    if (!m_srollTrophy) return;
    SetControlVisible("mcGuiBtnScrollLeft", posX != static_cast<float>(m_srollTrophy->m_limitScrollMaxX));
    SetControlVisible("mcGuiBtnScrollRight", posX != static_cast<float>(m_srollTrophy->m_limitScrollMinX));
}

bool GuiTrophies::OnOtherPage(int id) const {
    const int page = m_srollTrophy ? m_srollTrophy->currentPage : 1;
    return (id >= m_idAnchorTrophy && page == 1) || (id < m_idAnchorTrophy && page == 2);
}

// Each new trophy passes through waiting and then the effect. The first is taken after 1000 ms,
// its page is turned to if needed, and 800 ms later it is revealed, at about 1800 ms. A second on
// the same page waits 500 and then 800, showing at about 3100; on the other page it waits 1000 and
// shows at about 3600.
void GuiTrophies::UpdateUnlock(float dt) {
    if (m_unlockState == ST_UNLOCK_NONE || (m_unlockTimer -= dt) > 0) return;
    if (m_unlockState == ST_UNLOCK_WAITING) {
        m_unlockState = ST_UNLOCK_FX;
        m_unlockTimer = kRevealWait;
        // The queue is not empty in this state: both OnCreate and the end of this method enter it
        // only with a trophy left to reveal.
        m_newAchiev = m_newAchievements.front().idTrophy;
        m_newAchievements.erase(m_newAchievements.begin());
        if (OnOtherPage(m_newAchiev)) OnAnimationScroll(m_newAchiev < m_idAnchorTrophy);
        return;
    }
    if (m_srollTrophy) m_srollTrophy->OnActiveTrophy(m_newAchiev);
    if (m_newAchievements.empty()) {
        m_unlockState = ST_UNLOCK_NONE;
        return;
    }
    m_unlockState = ST_UNLOCK_WAITING;
    m_unlockTimer = OnOtherPage(m_newAchievements.front().idTrophy) ? kNextOnOtherPage : kNextOnPage;
}

// Buttons wait for the page turn and for the whole queue of reveals, so a press cannot start a
// second scroll over a running one or close the screen halfway through the reveals.
bool GuiTrophies::TakesPress(const std::string& /*controlName*/) const {
    return !m_displaceTween && m_unlockState == ST_UNLOCK_NONE && IsAtRest();
}

void GuiTrophies::OnPress(const std::string& name) {
    if (name == "mcGuiBtnScrollRight") {
        OnAnimationScroll(false);
    } else if (name == "mcGuiBtnScrollLeft") {
        OnAnimationScroll(true);
    } else if (name == "mcGuiBtnBack") {
        AllDestroyTweens();
        OnResumeScreen();
    }
}

void GuiTrophies::AllDestroyTweens() { m_tweenButtons.Free(); }

void GuiTrophies::OnMouseMove(engine::Vec2 position) {
    SScreen::OnMouseMove(position);
    if (m_srollTrophy) m_srollTrophy->OnMouseMove(position);
}

void GuiTrophies::FollowFinger() {
    // The game's fingers are not the mouse, so a drag also follows the first finger.
    if (!m_srollTrophy || !m_srollTrophy->drag() || engine::Input::TouchCount() == 0) return;
    // Only the first finger counts, and only in a frame in which it moved; one held still leaves
    // the strip where it is.
    const engine::Touch& finger = engine::Input::GetTouch(0);
    if (finger.phase == engine::TouchPhase::Moved) m_srollTrophy->OnMouseMove(finger.position);
}

// The finger is followed first, so the strip has its new place before anything is stepped. The
// reveals come last, so an effect started there begins its countdown with the next frame.
void GuiTrophies::Update(float dt) {
    FollowFinger();
    SScreen::Update(dt);
    m_tweenButtons.Update(dt);
    if (m_srollTrophy) m_srollTrophy->Update(dt);
    m_tweenPanel.Update(dt);
    m_tweenTrophy.Update(dt);
    UpdateUnlock(dt);
}

void GuiTrophies::OnFinishScreen() {
    SScreen::OnFinishScreen();
    if (m_lastControlClicked == "mcGuiBtnBack") SApplication::guiManager()->GotoScreen(GuiManager::SC_SELECT_MODE);
}

// Pairs with the Attach in OnCreate. The page tween is freed before the strip because its steps
// move the strip's content.
void GuiTrophies::Free() {
    UiStage::Detach();
    if (Global::Shared().uiLight) Global::Shared().uiLight->SetActive(false);
    UiStage::DestroyModel(m_goFx);
    m_tweenButtons.Free();
    m_tweenPanel.Free();
    m_tweenTrophy.Free();
    if (m_srollTrophy) m_srollTrophy->Free();
    m_srollTrophy = nullptr;
    SScreen::Free();
}

void GuiMetamap::OnCreate() {
    SScreen::OnCreate();
    Global::Shared().resetChars = true;
    if (ExistsControl("mcGuiHumans" + std::to_string(Global::Shared().numHumans))) {
        if (const auto chosen = GetControl<GuiOnOffSwitch>("mcGuiHumans" + std::to_string(Global::Shared().numHumans)))
            chosen->SetState(false);
    }
}

// The chosen switch is the one whose state is false: for 2 humans, switch 1 gets true and switch 2
// false. OnCreate marks the stored choice in the same way.
void GuiMetamap::SetHumans(int humans) {
    Global::Shared().numHumans = humans;
    for (int id = 1; id <= 2; ++id) {
        const std::string name = "mcGuiHumans" + std::to_string(id);
        if (ExistsControl(name)) {
            if (const auto toggle = GetControl<GuiOnOffSwitch>(name)) toggle->SetState(id != humans);
        }
    }
}

void GuiMetamap::OnPress(const std::string& name) {
    if (name == "mcGuiHumans1" || name == "mcGuiHumans2") {
        // Only the names ending in 1 or 2 get here, so the last character less '0' is the number
        // of humans.
        SetHumans(name.back() - '0');
    } else if (name.starts_with("mcGuiBtnLevel") || name == "mcGuiBtnBoard_6" || name == "mcGuiBtnMainmenu") {
        OnResumeScreen();
    }
}

void GuiMetamap::OnFinishScreen() {
    SScreen::OnFinishScreen();
    const std::string& last = m_lastControlClicked;
    GlobalState& global = Global::Shared();
    SScreenManager& router = *SApplication::guiManager();
    // The prefix has 13 characters, so a length of 15 leaves two for the number: mcGuiBtnLevel07
    // gives "07", read as 7. Those two have to begin with a digit, or stoi throws.
    if (last.starts_with("mcGuiBtnLevel") && last.size() == 15) {
        global.minigameId = std::stoi(last.substr(13));
        global.modeSelected = Global::GAMEMODE_MINIGAMES_MODE;
        // No character screen comes between this one and the game, so slots still at 0 are filled
        // before play starts; the board below needs the same.
        DefaultCharacters();
        GuiManager::PlayMinigame();
    } else if (last == "mcGuiBtnBoard_6") {
        global.gameMode = Global::GAMEMODE_PARTY_MODE;
        global.boardSelected = kLauncherBoard;
        global.modeSelected = Global::GAMEMODE_PARTY_MODE;
        DefaultCharacters();
        GuiManager::PlayPartyBoard();
    } else if (last == "mcGuiBtnMainmenu") {
        router.GotoScreen(GuiManager::SC_MAIN_MENU);
    }
}

}  // namespace QEL::Gui
