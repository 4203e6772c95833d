#include "games/hiddenobject/screens/GuiChecklist.h"

#include <cmath>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/tween/Interpolate.h"
#include "frameworks/pavo/util/Common.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/data/Achievements.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/SaveManager.h"
#include "games/hiddenobject/data/Sounds.h"
#include "games/hiddenobject/screens/GuiManager.h"
#include "platform/core/Strings.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/PointerEvent.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

constexpr int kSymbol = 52;
constexpr float kRowYs[] = {-120, 50};
constexpr float kFirstColumnX = -260;
constexpr float kHiddenRise = 165;
constexpr float kHiddenFall = 150;
constexpr int kRiseMs = 700;
constexpr int kFallMs = 400;
constexpr float kLineHandleOffset = 100;

int& Symbol52() { return DataManager::progress().hiddenTobbins.at(kSymbol); }

engine::Ref<SAnimation> ClipOf(const SScreen& screen, std::string_view control) {
    return screen.ExistsControl(control) ? screen.GetControl(control)->clip() : nullptr;
}

/// The "color" of a config object that may be tinted, or nothing.
std::optional<engine::Color> ConfigColor(std::string_view name) {
    for (const engine::Json& entry : SApplication::GetJSONData("config")["objects"].items()) {
        if (entry["name"].StringOr("") != name || !entry["usecolor"].BoolOr(false)) continue;
        const engine::Json& rgb = entry["color"];
        return engine::Color{rgb[0].FloatOr(255) / 255, rgb[1].FloatOr(255) / 255, rgb[2].FloatOr(255) / 255, 1};
    }
    return std::nullopt;
}

}  // namespace

// An object of the grid.

GuiContentItems::GuiContentItems(std::string clipId, int count)
    : SScreen("mcGuiContentItems"), m_nameItem(std::move(clipId)), m_count(count) {}

void GuiContentItems::OnCreate() {
    SScreen::OnCreate();
    if (ExistsControl("mcTextCount")) SetControlTextReplace("mcTextCount", "STR_REP_CHECKLIST_COUNT", "99", m_count);
    if (!ExistsControl("mcGuiItem")) return;
    GetControl("mcGuiItem")->SetClip(m_nameItem);
    const engine::Ref<SAnimation> clip = GetControl("mcGuiItem")->clip();
    if (!clip) return;
    if (m_count == 0) return clip->SetTint(0, 0, 0);
    const std::optional<engine::Color> color = ConfigColor(m_nameItem.substr(0, m_nameItem.find('_')));
    if (!color) return;
    if (const auto layer = clip->GetLayer("oc")) layer->SetTint(color->r, color->g, color->b);
}

// A character.

GuiContentCharacters::GuiContentCharacters(int frame, int count)
    : SScreen("GuiContentCharacters"), m_frame(frame), m_count(count) {}

void GuiContentCharacters::OnCreate() {
    SScreen::OnCreate();
    if (ExistsControl("mcTextCount")) SetControlTextReplace("mcTextCount", "STR_REP_CHECKLIST_COUNT", "99", m_count);
    if (!ExistsControl("mcGuiCharacter")) return;
    const engine::Ref<GuiControl> picture = GetControl("mcGuiCharacter");
    if (m_count == 0) return picture->SetClip("gui_characters_off");
    picture->SetClip("gui_characters_country_" + std::to_string(Global::Current().country));
    if (picture->clip()) picture->clip()->GotoAndStop(m_frame);
}

// The counter of stars.

GuiContentHidden::GuiContentHidden(int count) : SScreen("mcGuiContentHidden"), count(count) {}

void GuiContentHidden::OnCreate() {
    SScreen::OnCreate();
    m_posInit = y();
    OnUpdateCountHidden(count);
    ShowPanel(false);
}

void GuiContentHidden::ShowPanel(bool shown) {
    SetControlVisible("mcGuiBase", shown);
    SetControlVisible("mcGuiTxtCount", shown);
}

void GuiContentHidden::OnUpdateCountHidden(int value) {
    if (ExistsControl("mcGuiTxtCount"))
        SetControlTextReplaceGroup("mcGuiTxtCount", "STR_REP_HIDDEN_TOBBIN_COUNTER", {"#", "%"},
                                   {value, Global::TOTAL_HIDDENS});
}

void GuiContentHidden::OnAppearHidden() {
    m_tween = engine::MakeOwned<Interpolate>();
    m_tween->SetValues(kRiseMs, 0, {{"y", m_posInit}}, {{"y", m_posInit + kHiddenRise}}, TweenEasing::ElasticOut);
    m_tween->OnUpdate = {this, &GuiContentHidden::OnMove};
    m_tween->Start();
    ShowPanel(true);
}

void GuiContentHidden::OnDisappearHidden() {
    if (m_tween) m_tween->Free();
    m_tween = engine::MakeOwned<Interpolate>();
    m_tween->SetValues(kFallMs, 0, {{"y", m_posInit + kHiddenFall}}, {{"y", m_posInit}}, TweenEasing::BackIn);
    m_tween->OnUpdate = {this, &GuiContentHidden::OnMove};
    m_tween->OnCompleted = {this, &GuiContentHidden::OnGone};
    m_tween->Start();
}

void GuiContentHidden::OnMove(Interpolate& tween) { SetY(tween.values.at("y")); }
void GuiContentHidden::OnGone(Interpolate&) { ShowPanel(false); }

void GuiContentHidden::OnCompletedData() {
    OnUpdateCountHidden(DataManager::NumHiddenTobbinsFounds());
    m_isActive = true;
}

void GuiContentHidden::Update(float dt) {
    if (m_tween) m_tween->Update(dt);
    if (m_isActive && (m_time += dt) >= kStayMs) {
        m_isActive = false;
        m_time = 0;
        OnDisappearHidden();
    }
    SScreen::Update(dt);
}

void GuiContentHidden::Free() {
    if (m_tween) m_tween->Free();
    m_tween = nullptr;
    SScreen::Free();
}

// A page.

GuiContentChecklist::GuiContentChecklist(int idList, GuiChecklist& owner, int country)
    : TravelScreen("mcGuiContentChecklist_" + std::to_string(idList)),
      m_check(owner),
      m_country(country),
      m_idList(idList) {}

GuiContentChecklist::~GuiContentChecklist() = default;

int GuiContentChecklist::Columns(int journalLength) {
    return static_cast<int>(std::ceil((journalLength - DataManager::MAIN_CHARACTERS_INDEX) * 0.5));
}

float GuiContentChecklist::ScrollMin(int columns) {
    return -((static_cast<float>(columns) - kItemsViewScroll) * kItemSize) / kMaskScaleX;
}

void GuiContentChecklist::OnCreate() {
    SScreen::OnCreate();
    if (m_idList == 1) {
        BuildObjects();
    } else {
        BuildCharacters();
    }
    if (const auto papers = ClipOf(*this, "mcGuiPapers")) {
        m_tobbin = papers->GetLayer("tobbin");
        OnValidationHiddenTobbin();
    }
}

void GuiContentChecklist::BuildObjects() {
    const Journal* names = DataManager::GetJournalNames(m_country);
    const std::vector<int>* counts = DataManager::GetJournalIndexes(m_country);
    if (!names || !counts) return;
    const int columns = Columns(static_cast<int>(names->size()));
    m_limitScrollMinX = ScrollMin(columns);
    const engine::Ref<SAnimation> grid = ClipOf(*this, "mcGuiScroll");
    int entry = 0;
    for (int column = 0; column < columns; ++column) {
        for (const float rowY : kRowYs) {
            const auto at = static_cast<std::size_t>(DataManager::MAIN_CHARACTERS_INDEX + entry);
            if (at >= counts->size()) continue;
            engine::Owned<GuiContentItems> cell =
                MakeScreen<GuiContentItems>(names->at(at).name + "_hud", counts->at(at));
            if (grid) cell->SetParent(grid->gameObject());
            cell->SetPosition(kItemSize * static_cast<float>(column) + kFirstColumnX, rowY);
            m_itemsList.push_back(std::move(cell));
            ++entry;
        }
    }
    if (grid && SApplication::ExistsAnimation("gui_mask_items")) {
        m_mask = SApplication::GetAnimation("gui_mask_items");
        GetControl("mcGuiScroll")->canvas()->AddChild(*m_mask);
        grid->SetMaskDisplay(*m_mask, true);
    }
    BindPointer("mcCollisionScroll", &GuiContentChecklist::OnPressBG, true);
    BindPointer("mcButtonScroll", &GuiContentChecklist::OnPressScroll, true);
    if (const auto line = ClipOf(*this, "mcGuiLine")) {
        line->SetInteractive(true);
        line->onPointerClick.Add(
            this, [this](SAnimation&, const engine::PointerEvent& event) { OnPressLine(PointerX(event.position)); });
    }
}

void GuiContentChecklist::BindPointer(std::string_view control, void (GuiContentChecklist::*press)(float),
                                      bool withRelease) {
    const engine::Ref<SAnimation> clip = ClipOf(*this, control);
    if (!clip) return;
    clip->SetInteractive(true);
    clip->onPointerPress.Add(this, [this, press](SAnimation&, const engine::PointerEvent& event) {
        (this->*press)(PointerX(event.position));
    });
    if (withRelease)
        clip->onPointerRelease.Add(this, [this](SAnimation&, const engine::PointerEvent&) { OnRelease(); });
}

void GuiContentChecklist::BuildCharacters() {
    const std::vector<int>* counts = DataManager::GetJournalIndexes(m_country);
    if (!counts) return;
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        engine::Owned<GuiContentCharacters> cell =
            MakeScreen<GuiContentCharacters>(i + 1, counts->at(static_cast<std::size_t>(i)));
        const std::string place = "mcGuiCharacter_" + std::to_string(i + 1);
        cell->SetParent(ExistsControl(place) ? GetControl(place)->gameObject() : gameObject());
        m_characterList.push_back(std::move(cell));
    }
}

float GuiContentChecklist::PointerX(engine::Vec2 screen) const {
    const auto router = GuiManager::instance();
    if (!router) return screen.x;
    const float x = router->FixPointerPosition(screen.x, screen.y).x;
    // Held upright, the popup may stand the page elsewhere and grown: the finger is measured as if the page stood at
    // its own place and size, where the scroll's numbers hold, so that the handle keeps under it.
    const engine::Ref<GuiControl> holder =
        m_check && m_check->ExistsControl("mcGuiContent") ? m_check->GetControl("mcGuiContent") : nullptr;
    const engine::Ref<engine::SceneObject> frame = holder ? holder->gameObject() : nullptr;
    if (!frame) return x;
    const auto canvasX = [&](engine::Vec3 local) {
        const engine::Vec3 shown = router->CanvasToScreenPosition(local, *frame);
        return router->FixPointerPosition(shown.x, shown.y).x;
    };
    const float origin = canvasX({}), growth = canvasX({1, 0, 0}) - origin;
    if (growth <= 0) return x;
    return origin - holder->layoutOffset.x + (x - origin) / growth;
}

float GuiContentChecklist::contentX() const {
    const auto clip = ClipOf(*this, "mcGuiScroll");
    return clip ? clip->x() / kMaskScaleX : 0;
}

float GuiContentChecklist::handleX() const {
    const auto clip = ClipOf(*this, "mcButtonScroll");
    return clip ? clip->x() : 0;
}

void GuiContentChecklist::SetContentX(float x) {
    if (const auto clip = ClipOf(*this, "mcGuiScroll")) clip->SetX(x * kMaskScaleX);
}

void GuiContentChecklist::SetHandleX(float x) {
    if (const auto clip = ClipOf(*this, "mcButtonScroll")) clip->SetX(x);
}

void GuiContentChecklist::OnPressScroll(float pointerX) {
    m_dragButton = true;
    m_drag = false;
    m_initButtonDragX = handleX();
    m_initScrollDragX = contentX();
    m_lastMoveX = pointerX;
}

void GuiContentChecklist::OnPressBG(float pointerX) {
    OnPressScroll(pointerX);
    m_dragButton = false;
    m_drag = true;
}

void GuiContentChecklist::OnRelease() { m_drag = m_dragButton = false; }

void GuiContentChecklist::OnPressLine(float pointerX) {
    const float b = std::clamp(pointerX - LINE_LIMIT_X, 0.f, kLimitButtonMaxX);
    SetHandleX(b - kLineHandleOffset);
    SetContentX(b * m_limitScrollMinX / kLimitButtonMaxX);
    m_lastMoveX = pointerX;
    OnRelease();
}

void GuiContentChecklist::OnMouseMove(engine::Vec2 position) {
    const float pointerX = PointerX(position);
    if (m_dragButton) {
        const float a = std::clamp(pointerX - m_lastMoveX + m_initButtonDragX, 0.f, kLimitButtonMaxX);
        SetHandleX(a);
        SetContentX(a * m_limitScrollMinX / kLimitButtonMaxX);
    } else if (m_drag) {
        float a = m_initScrollDragX + (pointerX - m_lastMoveX) * SPEED_DISPLACE;
        a = a >= m_limitScrollMaxX ? m_limitScrollMaxX : std::max(a, m_limitScrollMinX);
        SetContentX(a);
        if (m_limitScrollMinX != 0) SetHandleX(a * kLimitButtonMaxX / m_limitScrollMinX);
    } else {
        m_lastMoveX = pointerX;
    }
}

void GuiContentChecklist::OnValidationHiddenTobbin() {
    if (m_tobbin) m_tobbin->SetVisible(Symbol52() != 0);
}

void GuiContentChecklist::OnPress(const std::string& controlName) {
    if (controlName == "mcGuiButtonNext" && m_check) m_check->waitToCreate = m_idList == 1 ? 2 : 1;
}

void GuiContentChecklist::Free() {
    for (auto& cell : m_itemsList) cell->Free();
    m_itemsList.clear();
    for (auto& cell : m_characterList) cell->Free();
    m_characterList.clear();
    if (m_mask) m_mask->Free();
    m_mask = nullptr;
    m_check = {};
    SScreen::Free();
}

// The popup.

void GuiChecklist::OnCreate() {
    TravelScreen::OnCreate();
    SetOutlines({{"mcGuiTxtTitle", {4, 4}}, {"mcGuiTxtTitleS", {3, 3}}});
    OnCreateContent(1);
    if (const auto background = ClipOf(*this, "mcGuiBg")) {
        background->SetInteractive(true);
        background->onPointerClick.Add(
            this, [this](SAnimation&, const engine::PointerEvent& event) { OnPressBackground(event); });
    }
    SetTextReplaceTitle("mcGuiTxtTitle", "STR_REP_CHECKLIST_COUNTRY", "#");
    SetTextReplaceTitle("mcGuiTxtTitleS", "STR_REP_CHECKLIST_COUNTRY", "#");
    m_hidden = MakeScreen<GuiContentHidden>(DataManager::NumHiddenTobbinsFounds());
    m_hidden->SetParent(ExistsControl("mcGuiContentQH") ? GetControl("mcGuiContentQH")->gameObject() : gameObject());
    OnValidationHiddenObject();
}

void GuiChecklist::SetTextReplaceTitle(std::string_view control, std::string_view textId, std::string_view token) {
    if (!ExistsControl(control)) return;
    const std::string country = SApplication::GetText("STR_REP_METAMAP_LOCATION_" + std::to_string(m_country));
    SetControlText(control, "STR_EMPTY", engine::Strings::Replace(SApplication::GetText(textId), token, country));
}

void GuiChecklist::OnCreateContent(int idList) {
    OnDestroyContent();
    m_content = MakeScreen<GuiContentChecklist>(idList, *this, m_country);
    m_content->SetParent(ExistsControl("mcGuiContent") ? GetControl("mcGuiContent")->gameObject() : gameObject());
}

void GuiChecklist::OnDestroyContent() {
    if (m_content) m_content->Free();
    m_content = nullptr;
}

void GuiChecklist::OnValidationHiddenObject() {
    SetControlVisible("uiqh_52", Symbol52() == 0);
    if (m_content) m_content->OnValidationHiddenTobbin();
}

void GuiChecklist::OnPress(const std::string& controlName) {
    if (controlName != "uiqh_52" || Symbol52() != 0) return;
    Symbol52() = 1;
    SaveManager::SaveNow();
    OnCreateFxHidden();
    OnValidationHiddenObject();
}

void GuiChecklist::OnCreateFxHidden() {
    CreateNanoEffect("guiFxGetQH2", "mcFxClick", 0, 0, false);
    if (ExistsControl("mcFxClick") && ExistsControl("mcFxPanel")) {
        const auto from = GetControl("mcFxClick")->canvas(), to = GetControl("mcFxPanel")->canvas();
        AddTrailFx({from->x(), -from->y(), 0}, {to->x(), -to->y(), 0});
    }
    if (m_hidden) m_hidden->OnAppearHidden();
    Achievements::Count(Achievements::TYPE_FIRST_HIDDEN);
    if (DataManager::NumHiddenTobbinsFounds() == Global::TOTAL_HIDDENS)
        Achievements::Count(Achievements::TYPE_TOTAL_HIDDEN);
    if (parentScreen) parentScreen->OnUpdateCount();
}

void GuiChecklist::OnUpdateCount() {
    CreateNanoEffect("guiFxGetQH2", "mcFxPanel", 0, 0, false);
    if (m_hidden) m_hidden->OnCompletedData();
    TravelScreen::OnUpdateCount();
}

void GuiChecklist::OnPressBackground(const engine::PointerEvent&) { CloseByTap("mcGuiBtnClose"); }

void GuiChecklist::OnMouseMove(engine::Vec2 position) {
    TravelScreen::OnMouseMove(position);
    if (m_content) m_content->OnMouseMove(position);
}

void GuiChecklist::OnStopScreen() {
    m_activeHidden = true;
    TravelScreen::OnStopScreen();
}

void GuiChecklist::OnFinishScreen() {
    TravelScreen::OnFinishScreen();
    if (m_lastControlClicked == "mcGuiBtnClose" && parentScreen) parentScreen->DropPopup();
}

void GuiChecklist::Update(float dt) {
    if (m_content) m_content->Update(dt);
    if (m_hidden) m_hidden->Update(dt);
    if (waitToCreate != 0) OnCreateContent(std::exchange(waitToCreate, 0));
    TravelScreen::Update(dt);
}

void GuiChecklist::Free() {
    if (m_hidden) m_hidden->Free();
    m_hidden = nullptr;
    OnDestroyContent();
    TravelScreen::Free();
}

}  // namespace TrvHidden
