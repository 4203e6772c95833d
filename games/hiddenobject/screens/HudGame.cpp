/*
 * Builds and drives the HUD of a level or mini-game: a strip of cells for the things to find, the
 * panel that holds it with the star counter, and the pause button. HudGame takes the names from
 * the world and passes finds on; the panel owns the cells and their slider. The opening is a chain
 * of callbacks: the panel slides in, the cells pop in one after another, and the last one starts
 * the tutorial, or the intro message and the cooldowns. On leaving, the last cell to shrink and
 * the panel's slide back each report to the outro.
 */
#include "games/hiddenobject/screens/HudGame.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/tween/Interpolate.h"
#include "frameworks/pavo/util/Common.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/Settings.h"
#include "games/hiddenobject/data/Sounds.h"
#include "games/hiddenobject/level/GameCamera.h"
#include "games/hiddenobject/level/GameColor.h"
#include "games/hiddenobject/level/GameScene.h"
#include "games/hiddenobject/level/GameSound.h"
#include "games/hiddenobject/level/GameTutorial.h"
#include "games/hiddenobject/level/HiddenGame.h"
#include "games/hiddenobject/level/HiddenWorld.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "games/hiddenobject/screens/GuiPopupPause.h"
#include "games/hiddenobject/screens/GuiTooltips.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

constexpr int kAppearMs = 350;
constexpr int kDisappearMs = 300;
constexpr int kCellDelayMs = 300;
constexpr int kSlideMs = 800;
constexpr float kGaugeScale = 1.2f;
constexpr float kSparkleEvery = 1800;
constexpr float kTooltipShiftX = -120;
constexpr const char* kCounter = "STR_REP_HIDDEN_TOBBIN_COUNTER";
constexpr const char* kArrowAbove = "mcGuiMoreAbove";
constexpr const char* kArrowBelow = "mcGuiMoreBelow";

// Gives null for a control that the clip does not hold, so a caller needs just one test.
engine::Ref<GuiControl> Control(const SScreen& screen, std::string_view name) {
    return screen.ExistsControl(name) ? screen.GetControl(name) : nullptr;
}

}  // namespace

// A cell of the strip.

GuiContentHud::GuiContentHud(std::string clipId, std::string item, bool found, HudGame& hud, HiddenGame& game,
                             int delay, bool last, int index)
    : TravelScreen(std::move(clipId)),
      nameObject(std::move(item)),
      isFound(found),
      m_delay(delay),
      m_index(index),
      m_last(last),
      m_hud(hud),
      m_game(game) {}

void GuiContentHud::OnCreate() {
    SScreen::OnCreate();
    m_check = Control(*this, "mcGuiCheck");
    if (m_check) m_check->SetVisible(isFound);
    m_character = Control(*this, "mcCharacter");
    if (m_character) {
        m_character->SetClip(nameObject + "_hud");
        // The picture stays invisible until OnAppear grows it, so cells can be built before the
        // panel has slid in.
        m_character->SetScale(0);
    }
    // In this mini-game the picture is tinted black until the thing is found; OnCompleted brings
    // the colours back.
    if (m_game->isMiniGame && m_game->miniGameType == 3) {
        if (m_character && m_character->clip()) m_character->clip()->SetTint(0, 0, 0);
    } else {
        ApplyColorItem();
    }
    // Shown inside the circle's clip, but kept by the cell, which updates and frees it itself.
    m_clipCooldown = SApplication::GetAnimation(kGaugeClip);
    if (const auto circle = Control(*this, "mcContentCircle"); circle && circle->clip())
        circle->clip()->AddChild(*m_clipCooldown);
    if (const auto fill = m_clipCooldown->GetLayer("circleFill")) {
        m_circleImage = fill->gameObject()->GetComponent<engine::Image>();
        if (m_circleImage) {
            // With a radial fill, fillAmount is the share of the circle covered, clockwise from
            // the top: 0.25 covers the first quarter.
            m_circleImage->imageType = engine::ImageType::FilledRadially;
            m_circleImage->fillClockwise = true;
            m_circleImage->fillOrigin = engine::FillOrigin::Top;
        }
    }
    SetGaugeFill(0);
    m_clipCooldown->GotoAndStop(1);
    m_clipCooldown->SetScale(kGaugeScale);
    // Mini-games have no hint cooldown. The gauge is still made, so the methods that use it need
    // no special case.
    if (m_game->isMiniGame) m_clipCooldown->SetVisible(false);
}

void GuiContentHud::SetGaugeFill(float amount) {
    if (m_circleImage) m_circleImage->fillAmount = amount;
}

float GuiContentHud::fillAmount() const { return m_circleImage ? m_circleImage->fillAmount : 0; }

void GuiContentHud::ApplyColorItem() {
    const engine::Ref<HiddenWorld> world = m_game->world();
    if (!world || !world->info) return;
    const std::shared_ptr<Slot> slot = world->info->FindSlotSelected(nameObject);
    // Without a slot, a colour or a loaded picture, the picture keeps the colours it has.
    if (!slot || slot->indexColor == GameColor::COLOR_NONE || !m_character || !m_character->clip()) return;
    if (const auto layer = m_character->clip()->GetLayer("oc")) {
        const engine::Color color = GameColor::GetColor(slot->zone, slot->indexColor);
        layer->SetTint(color.r, color.g, color.b);
    }
}

void GuiContentHud::InitCoolDown() {
    if (m_game->isMiniGame) return;
    m_isReady = false;
    // One copy counts down in Update, while the other stays as the divisor for the gauge.
    m_timeCooldown = m_timeElapseCooldown = Settings::values().timeForHint;
    m_clipCooldown->GotoAndStop(1);
    SetGaugeFill(0);
}

// Starts the scale tween for either direction, in place of one that is still running. The cell's
// delay staggers the strip: index 3 starts 900 ms after index 0.
void GuiContentHud::StartTween(float from, float to, int duration, bool appearing) {
    if (m_tween) m_tween->Free();
    m_tween = engine::MakeOwned<Interpolate>();
    m_tween->SetValues(duration, static_cast<float>(m_delay), {{"scale", from}}, {{"scale", to}},
                       appearing ? TweenEasing::BackOut : TweenEasing::BackIn);
    m_tween->OnUpdate = {this, &GuiContentHud::OnUpdateScale};
    if (appearing) m_tween->OnStart = {this, &GuiContentHud::OnStartAppear};
    // The last cell has the longest delay, so its end is the end of the whole strip. It alone
    // reports, which makes the next stage start once.
    if (m_last) {
        m_tween->OnCompleted = appearing ? Interpolate::Callback{this, &GuiContentHud::OnCompletedAppear}
                                         : Interpolate::Callback{this, &GuiContentHud::OnCompletedDisappear};
    }
    m_tween->Start();
}

void GuiContentHud::OnAppear() { StartTween(0, 1, kAppearMs, true); }
void GuiContentHud::OnDisappear() { StartTween(1, 0, kDisappearMs, false); }

void GuiContentHud::OnUpdateScale(Interpolate& tween) {
    const float scale = tween.values.at("scale");
    if (m_character) m_character->SetScale(scale);
    if (m_check) m_check->SetScale(scale);
}

void GuiContentHud::OnStartAppear(Interpolate&) {
    // As a cell begins to grow, the strip scrolls to have the next one in view in time. The last
    // has no next.
    if (!m_last && m_hud->panel()) m_hud->panel()->ShowElementOnSlider(m_index + 1);
}

void GuiContentHud::OnCompletedAppear(Interpolate&) {
    // With a tutorial, the intro message and the cooldowns are not started here; the gauges are
    // just shown full.
    if (const auto tutorial = m_game->tutorials()) {
        tutorial->Init();
        if (m_hud->panel()) m_hud->panel()->ForceShowCooldownToTutorial();
        return;
    }
    if (const auto intro = m_game->intro()) intro->StartMessage();
    if (m_hud->panel()) m_hud->panel()->OnRestoreCooldownItems();
}

// Changes the look only. m_isReady is not set here but in OnPress, when the tutorial waits for the
// tap.
void GuiContentHud::ForceShowCooldownToTutorial() {
    m_clipCooldown->SetScale(kGaugeScale);
    m_clipCooldown->GotoAndPlay(18, true);
    SetGaugeFill(1);
}

void GuiContentHud::OnCompletedDisappear(Interpolate&) {
    if (const auto outro = m_game->outro().As<GameOutro>()) outro->OnDissapearPanel();
}

void GuiContentHud::OnCompleted() {
    isFound = true;
    m_clipCooldown->SetVisible(false);
    if (m_check) m_check->SetVisible(true);
    if (m_game->isMiniGame && m_game->miniGameType == 3) {
        // White is the neutral tint and lifts the black one; it has to come before ApplyColorItem,
        // which then tints the "oc" layer.
        if (m_character && m_character->clip()) m_character->clip()->SetTint(1, 1, 1);
        ApplyColorItem();
    }
}

void GuiContentHud::ChangeObject(const std::string& item, engine::Color color) {
    nameObject = item;
    if (m_check) m_check->SetVisible(false);
    if (m_clipCooldown) m_clipCooldown->SetVisible(false);
    if (!m_character) return;
    m_character->SetClip(item + "_hud");
    // White stands for no recolouring, so the picture is left as drawn.
    if (color == engine::Color::White || !m_character->clip()) return;
    if (const auto layer = m_character->clip()->GetLayer("oc")) layer->SetTint(color.r, color.g, color.b);
}

void GuiContentHud::OnCreateToolTips() {
    if (m_game->isMiniGame) return;
    // The panel asks the strip's bubbles to shrink, while this cell's own is freed outright to
    // make room for the new one.
    if (const auto panel = m_hud->panel()) panel->OnDestroyToolTips();
    OnRemoveToolTips();
    const engine::Ref<HiddenWorld> world = m_game->world();
    toolTips = MakeScreen<GuiTooltips>(nameObject, world && world->info ? &*world->info : nullptr);
    toolTips->SetX(toolTips->x() + kTooltipShiftX);
    toolTips->OnAppear();
    toolTips->SetParent(gameObject());
    // The HUD is the final parent; with the two calls swapped, the bubble would end up under the
    // cell.
    toolTips->SetParent(m_hud->gameObject(), true);
}

void GuiContentHud::OnRemoveToolTips() {
    if (toolTips) toolTips->Free();
    toolTips = nullptr;
}

// Refuses a press in a mini-game, while this cell's bubble is up, while the strip is moving, and
// before the tutorial reaches its tap step. The last test relies on the tutorial's states being
// numbered in order.
bool GuiContentHud::TakesPress(const std::string&) const {
    if (m_game->isMiniGame || toolTips) return false;
    const auto panel = m_hud->panel();
    if (panel && panel->slider() && panel->slider()->IsBusy()) return false;
    const auto tutorial = m_game->tutorials();
    return !tutorial || tutorial->state() >= GameTutorial::ST_TAP_ITEM;
}

void GuiContentHud::OnPress(const std::string& controlName) {
    // The tutorial's tap must work without a finished cooldown, so the cell is made ready before
    // the test below.
    if (const auto tutorial = m_game->tutorials(); tutorial && tutorial->state() == GameTutorial::ST_TAP_ITEM) {
        m_isReady = true;
        tutorial->OnEndTapItems();
    }
    if (controlName != "mcGuiButton") return;
    // A cell that is still charging, or whose thing is found, answers with a voice line and leaves
    // the camera alone.
    if (!m_isReady || isFound) {
        if (const auto sound = m_game->sound()) sound->OnPlayVOHint();
        return;
    }
    const engine::Ref<HiddenWorld> world = m_game->world();
    const std::shared_ptr<Slot> slot = world && world->info ? world->info->FindSlotSelected(nameObject) : nullptr;
    if (!slot || !slot->display) return;
    if (const auto screen = GuiGame::Instance(); screen && screen->camera())
        screen->camera()->GoToItemPosition(slot->display->x(), slot->display->y());
    // One hint restarts the cooldown of the whole strip. A press that found no slot on display has
    // returned above and costs nothing.
    if (m_hud->panel()) m_hud->panel()->OnRestoreCooldownItems();
}

void GuiContentHud::Update(float dt) {
    // The bubble only marks itself as done; it is freed here, outside its own tween's callback.
    if (toolTips && toolTips->isAwaitingDelete)
        OnRemoveToolTips();
    else if (toolTips)
        toolTips->Update(dt);
    if (m_tween) m_tween->Update(dt);
    if (m_timeElapseCooldown > 0) {
        m_timeElapseCooldown -= dt;
        // With a cooldown of 10000 ms and 2500 left, the gauge stands at 1 - 0.25 = 0.75. The
        // divisor is above 0, because InitCoolDown gives both times the same value.
        SetGaugeFill(1 - m_timeElapseCooldown / m_timeCooldown);
        // Runs once for each cooldown: with the remaining time at 0 or below, the outer test stays
        // false until InitCoolDown sets it again.
        if (m_timeElapseCooldown <= 0) {
            m_clipCooldown->SetScale(kGaugeScale);
            m_clipCooldown->GotoAndPlay(1, true);
            m_isReady = true;
        }
    }
    if (m_clipCooldown) m_clipCooldown->Update(dt);
    SScreen::Update(dt);
}

void GuiContentHud::Free() {
    OnRemoveToolTips();
    if (m_tween) m_tween->Free();
    m_tween = nullptr;
    if (m_clipCooldown) m_clipCooldown->Free();
    m_clipCooldown = nullptr;
    m_game = {};
    SScreen::Free();
}

// The panel.

GuiContentPanel::GuiContentPanel(std::string clipId, HudGame& hud, HiddenGame& game)
    : TravelScreen(std::move(clipId)), m_hud(hud), m_game(game) {}

void GuiContentPanel::OnCreate() {
    SScreen::OnCreate();
    // The place the panel slides from and back to, read before a slide moves it.
    m_initX = x();
    countHidden = DataManager::NumHiddenFoundsInCountry(Global::Current().country);
    // A mini-game leaves the counter texts alone.
    if (m_game->isMiniGame) return;
    OnLoadCount(countHidden);
    ShowCounterTexts();
}

void GuiContentPanel::ShowCounterTexts() {
    // The two texts swap by alpha, so that just one shows: the running count, or the completed one
    // at MAX_HIDDEN.
    const bool all = countHidden == MAX_HIDDEN;
    if (const auto text = Control(*this, "mcGuiTextHidden")) text->SetAlpha(all ? 0 : 1);
    if (const auto text = Control(*this, "mcGuiTextHiddenCompleted")) text->SetAlpha(all ? 1 : 0);
}

void GuiContentPanel::OnLoadCount(int count) {
    for (const char* name : {"mcGuiTextHidden", "mcGuiTextHiddenCompleted"})
        if (ExistsControl(name)) SetControlTextReplaceGroup(name, kCounter, {"#", "%"}, {count, MAX_HIDDEN});
}

void GuiContentPanel::OnUpdateHiddenCount() {
    // Counts on from the number read in OnCreate and does not ask the save again, so a new star
    // must be reported here exactly once.
    OnLoadCount(++countHidden);
    SApplication::PlaySound(Sounds::HANDLE_SND_GLOBAL_QH_COUNTER);
    ShowCounterTexts();
    if (countHidden == MAX_HIDDEN) {
        // Lets Update repeat the sparkle every kSparkleEvery milliseconds.
        m_activeFX = true;
        CreateNanoEffect("guiFxGlow", "mcGuiContentFxQH", 0, 0, false);
    }
    CreateNanoEffect("guiFxGetQH", "mcGuiContentFx", 0, 0, false);
}

void GuiContentPanel::OnCreateItems(int firstIndex, int countShown, const engine::OrderedMap<std::string, bool>& found,
                                    bool forceAppear) {
    OnDestroyItems();
    int index = 0;
    for (const auto& [name, isFound] : found) {
        // The index gives both the delay and the last flag: with firstIndex 0 and 5 shown, index 4
        // waits 1200 ms and is the one that reports the end.
        engine::Owned<GuiContentHud> cell =
            MakeScreen<GuiContentHud>("mcGuiContentCharacter", name, isFound, *m_hud, *m_game, kCellDelayMs * index,
                                      firstIndex + countShown == index + 1, index);
        m_items.push_back(std::move(cell));
        ++index;
    }
    // Comes after the loop, because the slider is given the complete list of cells.
    CreateSlider();
    if (forceAppear) OnActiveTweenAppearsObjects();
}

void GuiContentPanel::CreateSlider() {
    if (m_slider) m_slider->Free();
    std::vector<engine::Ref<SScreen>> cells;
    // The slider gets references; m_items stays the owner.
    for (const auto& cell : m_items) cells.push_back(cell.ref());
    const bool mini = m_game->isMiniGame;
    m_slider =
        MakeScreen<GuiContentSlider>(1000.f, mini ? 590.f : 418.f, cells, GuiContentSlider::Mode::LateralLimited);
    m_slider->gameObject()->rect().SetPivot({0.5f, 1});
    m_slider->displayOffset = 45;
    m_slider->neighborDisplayLimit = 4;
    m_slider->neighborScaleDelta = 0;
    m_slider->itemDistance = mini ? kMiniGameItemDistance : kItemDistance;
    m_slider->itemShownMax = kItemShownMax;
    m_slider->SetBlockedByUI(false);
    m_slider->SetIndex(0);
    m_slider->AddUIAllower(*gameObject());
    // The strip is a control as a whole, so a finger that slides it, between its cells too, leaves the street alone.
    gameObject()->GetOrAddComponent<engine::Control>();
    m_slider->OnStartSlide.Add(this, &GuiContentPanel::OnStartSlide);
    m_slider->OnEndSlide.Add(this, &GuiContentPanel::OnEndSlide);
    const engine::Ref<GuiControl> strip = Control(*this, "mcGuiSlider");
    // Without an "mcGuiSlider" control the strip hangs from the panel itself.
    m_slider->SetParent(strip ? strip->gameObject() : gameObject());
}

void GuiContentPanel::OnStartSlide() { OnDestroyToolTips(); }

void GuiContentPanel::OnDestroyToolTips() {
    for (const auto& cell : m_items)
        if (cell && cell->toolTips && cell->toolTips->activeDelete) cell->toolTips->OnDisappear();
}

void GuiContentPanel::OnEndSlide() {
    if (m_game && !m_game->isMiniGame) {
        if (const auto tutorial = m_game->tutorials()) tutorial->OnEndScrollItemsBar();
    }
}

// Scrolls no further than needed to bring a cell into view, and not at all for one already there.
// If 4 cells fit and the top is 0, index 6 snaps to 6 + 1 - 4 = 3, which shows 3 to 6; an index
// above the top becomes the top.
void GuiContentPanel::ShowElementOnSlider(int index) {
    if (!m_slider) return;
    const int top = m_slider->GetIndex();
    if (index >= top && index < top + kItemShownMax) return;
    m_slider->SnapTo(index >= top + kItemShownMax ? index + 1 - kItemShownMax : index);
}

void GuiContentPanel::OnDestroyItems() {
    // The slider refers to the cells, so it goes before them.
    if (m_slider) m_slider->Free();
    m_slider = nullptr;
    for (engine::Owned<GuiContentHud>& cell : m_items)
        if (cell) cell->Free();
    m_items.clear();
}

void GuiContentPanel::OnActiveTweenAppearsObjects() {
    for (const auto& cell : m_items) cell->OnAppear();
}

void GuiContentPanel::OnActiveTweenDisappearsObjects() {
    for (const auto& cell : m_items) cell->OnDisappear();
}

void GuiContentPanel::ForceShowCooldownToTutorial() {
    for (const auto& cell : m_items) cell->ForceShowCooldownToTutorial();
}

void GuiContentPanel::OnRestoreCooldownItems() {
    for (const auto& cell : m_items) cell->InitCoolDown();
}

void GuiContentPanel::OnAnimationPanel(bool show) {
    if (m_tweenPanel) m_tweenPanel->Free();
    // Kept for OnCompletedSlide, which is not told which way the slide went.
    m_showing = show;
    m_tweenPanel = engine::MakeOwned<Interpolate>();
    // Shown, the panel stands SIZE_PANEL to the left of where it was created; the pause button
    // moves the opposite way.
    const float in = m_initX - SIZE_PANEL;
    m_tweenPanel->SetValues(kSlideMs, 0, {{"x", show ? m_initX : in}}, {{"x", show ? in : m_initX}},
                            TweenEasing::ElasticOut);
    m_tweenPanel->OnUpdate = {this, &GuiContentPanel::OnUpdateSlide};
    m_tweenPanel->OnCompleted = {this, &GuiContentPanel::OnCompletedSlide};
    m_tweenPanel->Start();
}

void GuiContentPanel::OnUpdateSlide(Interpolate& tween) { SetX(tween.values.at("x")); }

void GuiContentPanel::OnCompletedSlide(Interpolate&) {
    // After the slide out, the outro goes on to its finish message; the cells pop in only after a
    // slide in.
    if (!m_showing) {
        if (const auto outro = m_game->outro().As<GameOutro>()) outro->OnCreateFinishMessage();
        return;
    }
    OnActiveTweenAppearsObjects();
    // When all the country's stars were found earlier, the sparkle starts as soon as the panel is
    // in.
    if (!m_game->isMiniGame && countHidden == MAX_HIDDEN) {
        m_activeFX = true;
        CreateNanoEffect("FxSparks2", "mcGuiContentFx", 0, 0, false);
    }
}

void GuiContentPanel::Update(float dt) {
    if (m_tweenPanel) m_tweenPanel->Update(dt);
    for (const auto& cell : m_items)
        if (cell) cell->Update(dt);
    if (m_slider) m_slider->Update(dt);
    // After the slider's update, so the arrows match where the strip stands in this frame.
    ShowArrowsToCellsOutOfView();
    if (m_activeFX && (m_timeFX += dt) >= kSparkleEvery) {
        m_timeFX = 0;
        CreateNanoEffect("FxSparks2", "mcGuiContentFx", 0, 0, false);
    }
    SScreen::Update(dt);
}

void GuiContentPanel::ShowArrowsToCellsOutOfView() {
    if (!m_slider) return;
    // How far the strip stands scrolled from its first cell, and how far it can go: at rest both are whole cells.
    constexpr float kHalfPixel = 0.5f;
    const auto distance = static_cast<float>(m_slider->itemDistance);
    // At index 2, a distance of 100 and an offset of 30, the strip stands at 200 - 30 = 170.
    const float scrolled = distance * static_cast<float>(m_slider->GetIndex()) - m_slider->xOffset();
    // With 7 cells, 4 of them in view and a distance of 100, the end is 300. When all cells fit it
    // is 0, and the arrow below stays hidden.
    const float end = distance * static_cast<float>(std::max(static_cast<int>(m_items.size()) - kItemShownMax, 0));
    if (const auto arrow = Control(*this, kArrowAbove)) arrow->SetVisible(scrolled > kHalfPixel);
    if (const auto arrow = Control(*this, kArrowBelow)) arrow->SetVisible(scrolled < end - kHalfPixel);
}

void GuiContentPanel::Free() {
    OnDestroyItems();
    if (m_tweenPanel) m_tweenPanel->Free();
    m_tweenPanel = nullptr;
    SScreen::Free();
}

// The HUD.

HudGame::HudGame(std::string clipId, HiddenGame& game) : TravelScreen(std::move(clipId)), game(game) {}
HudGame::~HudGame() = default;

void HudGame::OnCreate() {
    SScreen::OnCreate();
    OnLoadHud();
    if (!game->isMiniGame) {
        for (int i = 1; i <= 4; ++i) {
            SetControlVisible("mcTextMinigame_" + std::to_string(i), false);
            SetControlVisible("mcGuiBtnMinigame_" + std::to_string(i), false);
        }
    }
    m_panelPause = MakeScreen<GuiContentPause>(*game);
    const engine::Ref<GuiControl> place = Control(*this, "mcGuiPause");
    m_panelPause->SetParent(place ? place->gameObject() : gameObject());
    // The button hangs from "mcGuiPause" when the clip has it, so hiding that control hides the
    // button during the tutorial.
    if (DataManager::progress().showTutorial) ShowButtonPause(false);
}

void HudGame::OnPress(const std::string& controlName) {
    constexpr std::string_view kMiniGameButton = "mcGuiBtnMinigame_";
    if (!std::string_view(controlName).starts_with(kMiniGameButton)) return;
    // The type is the number after the prefix: "mcGuiBtnMinigame_3" gives 3. It is stored first,
    // because OnCreateMiniGame is not passed it.
    Global::Current().miniGameType = Common::ParseInt(std::string_view(controlName).substr(kMiniGameButton.size()));
    if (const auto screen = GuiGame::Instance()) screen->OnCreateMiniGame(nullptr);
}

void HudGame::OnLoadHud() {
    // Must come first: the panel builds its cells from the names collected here.
    OnChargeData();
    OnCreatePanel();
}

void HudGame::OnChargeData() {
    const engine::Ref<HiddenWorld> world = game->world();
    m_dataObjects.clear();
    if (world) {
        // A name listed twice gives one entry, which is why the counts below are taken from the
        // map and not from the world's list.
        for (const std::string& name : world->testActorsSelecteds) m_dataObjects[name] = false;
    }
    maxViewCharacters = maxOject = static_cast<int>(m_dataObjects.size());
}

void HudGame::OnCreatePanel() {
    m_panel = MakeScreen<GuiContentPanel>("mcGuiContentPanel", *this, *game);
    const engine::Ref<GuiControl> place = Control(*this, "mcGuiPanel");
    m_panel->SetParent(place ? place->gameObject() : gameObject());
    // The cells are made without popping in; that waits for the end of the panel's slide.
    OnCreateContentItems(false);
}

void HudGame::OnCreateContentItems(bool forceAppear) {
    m_panel->OnCreateItems(indexCharacter, maxViewCharacters, m_dataObjects, forceAppear);
}

void HudGame::ShowButtonPause(bool show) { SetControlVisible("mcGuiPause", show); }

void HudGame::OnAnimationPanels(bool show) {
    if (m_panel) m_panel->OnAnimationPanel(show);
    if (m_panelPause) m_panelPause->OnAnimationPause(show);
}

void HudGame::OnDisappearItems() {
    if (m_panel) m_panel->OnActiveTweenDisappearsObjects();
}

bool HudGame::IsVisibleItem(std::string_view name) const {
    if (!m_panel) return false;
    return std::ranges::any_of(m_panel->itemList(), [&](const auto& cell) { return cell->nameObject == name; });
}

void HudGame::OnCatchObjects(const std::string& name) {
    const auto& cells = m_panel->itemList();
    const auto cell = std::ranges::find_if(cells, [&](const auto& c) { return c->nameObject == name; });
    // A thing that is not on the strip is ignored. Returning here also keeps the next line from
    // adding its name to the map.
    if (cell == cells.end()) return;
    m_dataObjects[name] = true;
    (*cell)->OnCompleted();
    if (const auto picture = Control(**cell, "mcCharacter")) {
        (*cell)->CreateNanoEffectIn(picture->gameObject(), "guiFxHintGlow", 0, 0, false);
    }
    // Counted from the cells and not kept as a running number, so OnCompleted has to come first.
    const int found = static_cast<int>(std::ranges::count_if(cells, [](const auto& c) { return c->isFound; }));
    m_panel->ShowElementOnSlider(static_cast<int>(cell - cells.begin()));
    if (found != maxViewCharacters) return;
    // Uses the round before it is raised: 8 found in round 1 give 8. With maxRoundGame at 1, the
    // first full strip takes round to 2 and ends the game.
    indexCharacter = found * round;
    if (++round > maxRoundGame) game->OnGameComplete();
}

engine::Ref<GuiControl> HudGame::ControlHidden() const { return Control(*this, "mcGuiPanel"); }

void HudGame::OnUpdateHiddenCount() {
    if (m_panel) m_panel->OnUpdateHiddenCount();
}

void HudGame::OnCheatNextLevel() {
    if (!m_panel) return;
    // The names are copied first, because a catch can complete the game and the loop must not
    // depend on the cells after that.
    std::vector<std::string> names;
    for (const auto& cell : m_panel->itemList()) names.push_back(cell->nameObject);
    for (const std::string& name : names) {
        OnCatchObjects(name);
        // The journal gets the part before the first underscore: "lamp_02" registers "lamp". A
        // name without one is registered whole.
        if (game) DataManager::RegisterInJornal(game->country, name.substr(0, name.find('_')));
    }
}

void HudGame::OnShowHud(bool visible) { m_canvas->SetVisible(visible); }

void HudGame::Update(float dt) {
    if (m_panelPause) m_panelPause->Update(dt);
    if (m_panel) m_panel->Update(dt);
    SScreen::Update(dt);
}

void HudGame::Free() {
    if (m_panelPause) m_panelPause->Free();
    m_panelPause = nullptr;
    if (m_panel) m_panel->Free();
    m_panel = nullptr;
    m_dataObjects.clear();
    SScreen::Free();
    game = {};
}

}  // namespace TrvHidden
