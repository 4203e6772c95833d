/*
 * Builds and runs the paged grid in which a player picks or buys a character. The grid makes a dot
 * for each page and a slot for each record that fits, then steps and frees them itself. A slot
 * turns a press and release into a swipe, a choice or a look at the price, and reports it to the
 * selection screen, swipes going through the grid. The grid does not turn its own pages: dots and
 * swipes only ask the screen, which can move the strip through SetContentX and light a dot through
 * OnSelectIconPage.
 */
#include "games/party/gui/ContainterPlayerScroll.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/core/GameData.h"
#include "games/party/core/SaveManager.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/ControlHolder.h"
#include "games/party/gui/GuiSelectCharacter.h"
#include "games/party/gui/HitArea.h"
#include "games/party/gui/UiStage.h"
#include "games/party/utils/RingScrollUI.h"
#include "platform/ui/PointerEvent.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

constexpr float kPageWidth = 2 * ContainterPlayerScroll::SIZE_SLOT;
constexpr float kDotPitch = 50, kDotHalfPitch = 25, kDotsLowered = 100;
/// A release nearer than this to its press, in screen pixels, is a tap on a slot; between this and a swipe, nothing.
constexpr float kSlotTapDistance = 30;
constexpr int kShakeStrength = 6, kShakeLegs = 4;  ///< A bought slot shakes five moves of 6 units.

}  // namespace

// With 6 slots to a page and 3 rows, index 7 is the second slot of page 1: column 1, row 0. Its x
// is -85 + 340 + 170 = 425 and its y is 0 - 85 * 2 = -170. The rows are centred on y 0, and the
// two columns of page 0 stand at -85 and 85.
SlotPlace PlaceOfSlot(int index, int slotsPerPage, int rows) {
    const int within = index % slotsPerPage;
    const int column = within % 2, row = within / 2;
    const int page = index / slotsPerPage;
    return {page,
            -0.5f * ContainterPlayerScroll::SIZE_SLOT + kPageWidth * static_cast<float>(page) +
                ContainterPlayerScroll::SIZE_SLOT * static_cast<float>(column),
            ContainterPlayerScroll::SIZE_SLOT * static_cast<float>(row) -
                0.5f * ContainterPlayerScroll::SIZE_SLOT * static_cast<float>(rows - 1)};
}

// The limits are in ContentX units, so the strip's length is divided by the mask scale. Three
// pages give -680 / 2.656, cut to -256, and so the limits 0, -128 and -256. SetContentX(-128) then
// moves the clip by about -340, one page width.
std::vector<float> PageLimits(int pages) {
    const auto last = static_cast<int>(static_cast<float>((2 * pages - 2) * -ContainterPlayerScroll::SIZE_SLOT) /
                                       ContainterPlayerScroll::MASK_SCALE_X);
    std::vector<float> limits;
    // A single page stays at 0, which also keeps the division by pages - 1 away from zero.
    for (int page = 0; page < pages; ++page)
        limits.push_back(pages > 1 ? static_cast<float>(page * (last / (pages - 1))) : 0);
    return limits;
}

// --- ContentSlotPlayer ---

ContentSlotPlayer::ContentSlotPlayer(GuiSelectCharacter& screen, ContainterPlayerScroll& grid,
                                     const CharacterData& data)
    : SScreen("mcGuiContentSlotPlayer"),
      idPlayer(data.idPlayer),
      price(data.price),
      isLocked(data.isLocked),
      typeSlot(data.currentPlayer),
      m_data(data),
      m_guiCharacter(screen),
      m_grid(grid) {}

void ContentSlotPlayer::OnCreate() {
    SScreen::OnCreate();
    SetControlFrame("mcGuiCharacter", idPlayer);
    SetControlFrame("mcGuiBasePlayer", typeSlot);
    // idSelected counts from 0 but marker frames and typeSlot count from 1. With idSelected 0 and
    // player 2 choosing, the marker shows frame 1 and fill is true; with player 1 choosing, the
    // same record is that player's own and fill is false.
    isSelected = m_data.idSelected != -1;
    SetControlVisible("mcGuiPlayerSelection", isSelected);
    SetControlFrame("mcGuiPlayerSelection", isSelected ? m_data.idSelected + 1 : typeSlot);
    fill = isSelected && m_data.idSelected + 1 != typeSlot;
    ShowLock();
    ListenToHitArea(
        *this, "mcGuiCollision", [this](engine::Vec2 at) { OnPress(at); }, [this](engine::Vec2 at) { OnRelease(at); });
    if (const engine::Ref<SAnimation> collision =
            ExistsControl("mcGuiCollision") ? GetControl("mcGuiCollision")->clip() : engine::Ref<SAnimation>()) {
        // OnRelease reads m_isOver, so a press that is dragged off the slot before its release
        // picks nothing.
        collision->onPointerOver.Add(*this, [this](SAnimation&, const engine::PointerEvent&) { m_isOver = true; });
        collision->onPointerOut.Add(*this, [this](SAnimation&, const engine::PointerEvent&) { m_isOver = false; });
    }
}

void ContentSlotPlayer::ShowLock() {
    if (!ExistsControl("mcGuiCharacter")) return;
    const engine::Ref<SAnimation> portrait = GetControl("mcGuiCharacter")->clip();
    if (!portrait) return;
    // At most one of the two layers shows: "lockp2" when player 2 chooses, "lock" otherwise, and
    // neither once the character is unlocked.
    for (const char* name : {"lock", "lockp2"}) {
        if (const engine::Ref<DisplayObject> layer = portrait->GetLayer(name)) {
            layer->SetVisible(isLocked && std::string_view(name) == (typeSlot == 2 ? "lockp2" : "lock"));
        }
    }
}

void ContentSlotPlayer::OnPress(engine::Vec2 at) {
    if (!m_guiCharacter || !m_guiCharacter->pressing()) m_swipeTest.Press(at);
}

void ContentSlotPlayer::OnRelease(engine::Vec2 at) {
    // The stroke is ended before the early returns, so a release that is then ignored still goes
    // through the swipe test.
    const Stroke stroke = m_swipeTest.Release(at);
    if (!m_guiCharacter || m_guiCharacter->pressing()) return;
    // A swipe counts on a slot that is selected or held by the other player too, as it is handled
    // before those tests.
    if (stroke.IsSwipe()) {
        if (m_grid) m_grid->OnSwipe(stroke.kind == Stroke::SwipeRight);
        return;
    }
    // A slot already selected ignores taps. That covers one held by the other player, since
    // OnCreate marks it selected and the grid's OnSelectCharacter passes it over.
    if (stroke.kind != Stroke::Tap || isSelected || std::abs(stroke.across) >= kSlotTapDistance || !m_isOver) return;
    if (isLocked) {
        OnReadyBuy();
    } else {
        OnSelectCharacter(idPlayer);
    }
    // The choice above has been made by now; a press during the way back up only goes without its
    // sound and a new dip.
    if (m_tween.returning() || !m_canvas) return;
    SApplication::PlaySound(SoundDemo::HANDLE_SND_INTERFACE_BUTTON);
    m_tween.Start(*m_canvas);
}

void ContentSlotPlayer::OnSelection(bool value) {
    isSelected = value;
    SetControlVisible("mcGuiPlayerSelection", value);
}

void ContentSlotPlayer::OnReadyBuy() {
    // The slot marks only itself here; markers on other slots are left to the grid's
    // OnSelectCharacter.
    OnSelection(true);
    if (m_guiCharacter) m_guiCharacter->OnActiveBuy(idPlayer, price);
}

void ContentSlotPlayer::OnSelectCharacter(int id) {
    if (m_guiCharacter) m_guiCharacter->OnSelectCharacter(id);
}

void ContentSlotPlayer::StartPurchaseShake() {
    // m_shake stays set after the shake has ended, so another purchase shake can start only once
    // OnDestroyShake has run.
    if (m_shake || !m_canvas) return;
    m_shake = std::make_unique<Utils::Shake>(*m_canvas, kShakeStrength, kShakeLegs);
    m_shake->OnCompleted = [this](Utils::Shake&) { OnEndShake(); };
    m_shake->ActiveShake();
}

void ContentSlotPlayer::OnEndShake() {
    // A glow still showing from an earlier shake is removed before m_goFx is given the new one.
    UiStage::DestroyModel(m_goFx);
    if (ExistsControl("mcGuiContentFx"))
        m_goFx = UiStage::PlayEffect(AssetType::GAME_COMMON, "guiFxGlowSmall",
                                     *GetControl("mcGuiContentFx")->gameObject(), {});
    m_timeFx = kGlowMs;
    if (m_guiCharacter) m_guiCharacter->OnFinishShake();
}

void ContentSlotPlayer::OnDestroyShake() {
    if (m_shake) m_shake->Free();
    m_shake.reset();
}

// The slot's own state changes first, because ShowLock reads isLocked to hide the lock. Without a
// SaveManager the character is unlocked in this slot alone and nothing is stored.
void ContentSlotPlayer::OnUnlockCharacter() {
    isLocked = false;
    price = 0;
    ShowLock();
    SApplication::PlaySound(SoundDemo::HANDLE_SND_INTERFACE_PLAYER);
    if (SaveManager* save = SaveManager::instance()) {
        save->SetCharacterUnlocked(idPlayer);
        save->Save(false);
    }
}

void ContentSlotPlayer::Update(float dt) {
    SScreen::Update(dt);
    m_tween.Update(dt);
    if (m_shake) m_shake->Update(dt);
    // Counts the glow's 1000 ms down. At 16 ms a step, 8 ms are left after 62 steps and the 63rd
    // removes the effect; the timer then rests at 0, which skips this branch.
    if (m_timeFx > 0 && (m_timeFx -= dt) <= 0) {
        m_timeFx = 0;
        UiStage::DestroyModel(m_goFx);
    }
}

void ContentSlotPlayer::Free() {
    // The shake and the dip both move this slot's canvas, so they are stopped before the base
    // class frees the screen.
    OnDestroyShake();
    m_tween.Free();
    UiStage::DestroyModel(m_goFx);
    SScreen::Free();
}

// --- IconPageCharacter ---

IconPageCharacter::IconPageCharacter(ContainterPlayerScroll& grid, int page)
    : SScreen("mcGuiContentIconPage"), idPage(page), m_guiParent(grid) {}

void IconPageCharacter::OnCreate() {
    SScreen::OnCreate();
    // Dots start unlit; the grid lights the first one when it has made them all.
    OnChangeState(false);
    ListenToHitArea(*this, "mcGuiCollision", [this](engine::Vec2) { OnSelectPage(); });
}

void IconPageCharacter::OnChangeState(bool on) {
    SetControlVisible("mcGuiDotOn", on);
    SetControlVisible("mcGuiDotOff", !on);
}

void IconPageCharacter::OnSelectPage() {
    if (m_guiParent) m_guiParent->OnPressIconPage(idPage);
}

// --- ContainterPlayerScroll ---

ContainterPlayerScroll::ContainterPlayerScroll(GuiSelectCharacter& screen, std::vector<CharacterData> records, int rows,
                                               int slotsPerPage, int pages)
    : SScreen("mcGuiContentBase"),
      maxPage(pages),
      m_maxSlots(slotsPerPage),
      m_viewSlots(rows),
      m_guiParent(screen),
      m_dataCharacters(std::move(records)) {}

void ContainterPlayerScroll::OnCreate() {
    SScreen::OnCreate();
    OnChargeData();
    if (m_guiParent) PutInto(*m_guiParent, "mcGuiContentScroll", *this);
}

void ContainterPlayerScroll::OnChargeData() {
    m_canvasContent = ExistsControl("mcGuiContent") ? GetControl("mcGuiContent")->clip() : nullptr;
    const float dotsY = VersionManager::VERSION() >= VersionManager::SECOND_LAUNCH ? kDotsLowered : 0;
    for (int page = 1; page <= maxPage; ++page) {
        engine::Owned<IconPageCharacter>& dot = m_listIcons.emplace_back(MakeScreen<IconPageCharacter>(*this, page));
        if (m_guiParent) PutInto(*m_guiParent, "mcGuiContentIcon", *dot);
        // Centres the row of dots on x 0: three pages put them at -50, 0 and 50.
        dot->SetPosition(kDotPitch * static_cast<float>(page - 1) - kDotHalfPitch * static_cast<float>(maxPage - 1),
                         dotsY);
    }
    OnSelectIconPage(1);
    // Needs at least one page, as the last limit is read at once.
    listLimits = PageLimits(maxPage);
    m_limitScrollMinX = static_cast<int>(listLimits.back());
    // Three pages of 6 slots show at most 18 records; with 20, the last two get no slot.
    const auto shown = std::min(m_dataCharacters.size(), static_cast<std::size_t>(maxPage * m_maxSlots));
    for (std::size_t i = 0; i < shown && m_guiParent && m_canvasContent; ++i) {
        const SlotPlace place = PlaceOfSlot(static_cast<int>(i), m_maxSlots, m_viewSlots);
        engine::Owned<ContentSlotPlayer>& slot =
            listSlots.emplace_back(MakeScreen<ContentSlotPlayer>(*m_guiParent, *this, m_dataCharacters[i]));
        slot->SetParent(m_canvasContent->gameObject());
        slot->SetPosition(place.x, place.y);
        // Named by its place in the grid, as the screen's layout names its other controls.
        slot->gameObject()->SetName("mcGuiSlot" + std::to_string(i + 1));
    }
    // The mask is optional: without its animation the slots are still there, unmasked.
    if (!m_canvasContent || !SApplication::ExistsAnimation("gui_select_player_mask")) return;
    m_mask = SApplication::GetAnimation("gui_select_player_mask");
    GetControl("mcGuiContent")->canvas()->AddChild(*m_mask);
    m_canvasContent->SetMaskDisplay(*m_mask, true);
}

// The inverse of SetContentX, so a value set is the value read back, up to rounding. Without the
// content clip it is 0.
float ContainterPlayerScroll::ContentX() const { return m_canvasContent ? m_canvasContent->x() / m_maskScaleX : 0; }

void ContainterPlayerScroll::SetContentX(float x) {
    if (m_canvasContent) m_canvasContent->SetX(x * m_maskScaleX);
}

void ContainterPlayerScroll::OnSelectCharacter(int id) {
    for (const engine::Owned<ContentSlotPlayer>& slot : listSlots) {
        // Slots held by the other player are passed over, so that player's marker stays; the
        // marker leaves all the others but the chosen one.
        if (!slot->fill) slot->OnSelection(slot->idPlayer == id);
    }
}

engine::Ref<ContentSlotPlayer> ContainterPlayerScroll::OnSlotplayer(int id) const {
    for (const engine::Owned<ContentSlotPlayer>& slot : listSlots) {
        if (slot->idPlayer == id) return slot.ref();
    }
    return nullptr;
}

// A character that has no slot is left as it is: the unlocking and the saving are both done by the
// slot.
void ContainterPlayerScroll::OnUnlockCharacter(int id) {
    if (const engine::Ref<ContentSlotPlayer> slot = OnSlotplayer(id)) slot->OnUnlockCharacter();
}

void ContainterPlayerScroll::OnSelectIconPage(int page) {
    for (const engine::Owned<IconPageCharacter>& dot : m_listIcons) dot->OnChangeState(dot->idPage == page);
}

void ContainterPlayerScroll::OnPressIconPage(int page) {
    SApplication::PlaySound(SoundDemo::HANDLE_SND_INTERFACE_BUTTON);
    if (m_guiParent) m_guiParent->OnSelectIconPage(page);
}

void ContainterPlayerScroll::OnSwipe(bool towardsStart) {
    if (m_guiParent) m_guiParent->OnDisplaceScroll(towardsStart);
}

void ContainterPlayerScroll::Update(float dt) {
    // The size is read again at each step, so the loop ends properly if an update shortens the
    // list; a slot's update can reach the screen when its shake ends.
    for (std::size_t i = 0; i < listSlots.size(); ++i) listSlots[i]->Update(dt);
    for (std::size_t i = 0; i < m_listIcons.size(); ++i) m_listIcons[i]->Update(dt);
    SScreen::Update(dt);
}

void ContainterPlayerScroll::Free() {
    // Dots and slots refer back to this grid and sit in other screens' controls or its content, so
    // they are freed before the grid itself.
    for (engine::Owned<IconPageCharacter>& dot : m_listIcons) dot->Free();
    m_listIcons.clear();
    for (engine::Owned<ContentSlotPlayer>& slot : listSlots) slot->Free();
    listSlots.clear();
    if (m_mask) m_mask->Free();
    m_mask = nullptr;
    SScreen::Free();
}

}  // namespace QEL::Gui
