/*
 * Runs the trophy room: the screen builds a cell for each trophy, keeps one selected and handles
 * the hidden star. Whether a trophy is earned, by saved progress against the config, decides its
 * picture, name, voice and motion. A cell rocks its picture with a tween that is started again the
 * other way when it completes, and passes a press up to the screen. Finding the star is saved at
 * once and sends off a trail, at whose arrival OnUpdateCount refreshes the counter.
 */
#include "games/hiddenobject/screens/GuiTrophy.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/tween/Interpolate.h"
#include "frameworks/pavo/util/Common.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/data/Achievements.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/SaveManager.h"
#include "games/hiddenobject/data/Sounds.h"
#include "games/hiddenobject/screens/GuiManager.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

constexpr float kSparkleEvery = 3000;
constexpr const char* kNames[] = {"mcGuiTextName", "mcGuiTextName_st1", "mcGuiTextName_s"};

int StoredProgress(int trophy) {
    // Trophies count from 1 and the stored values from 0: trophy 12 reads element 11.
    return DataManager::progress().achievementData.at(static_cast<std::size_t>(trophy - 1));
}

// A reference into the saved progress, so that OnPress can mark the star as found by assigning to
// it. 0 means not found yet.
int& Symbol49() { return DataManager::progress().hiddenTobbins.at(GuiTrophy::kSymbol); }

}  // namespace

// A trophy.

GuiContentTrophy::GuiContentTrophy(int idTrophy, GuiTrophy& screen)
    : TravelScreen("mcGuiContentTrophy"), idTrophy(idTrophy), m_guiTrophy(screen) {}

GuiContentTrophy::~GuiContentTrophy() = default;

void GuiContentTrophy::OnCreate() {
    SScreen::OnCreate();
    m_tween = engine::MakeOwned<Interpolate>();
    m_tween->OnUpdate = {this, &GuiContentTrophy::OnUpdateTween};
    m_tween->OnCompleted = {this, &GuiContentTrophy::OnCompletedTween};
    const bool earned = GuiTrophy::OnCheckAchievement(idTrophy);
    idFX = earned ? idTrophy : kLockedRow;
    // The random part keeps cells that share a row, as all locked ones do, from rocking in step.
    // Trophy 1, when earned, with a draw of 4 gets 3500 + 200 = 3700 ms.
    m_oldDuration = m_duration = kParams.at(static_cast<std::size_t>(idFX - 1))[2] + 50 * Common::RandomInt(2, 9);
    if (ExistsControl("mcTextId")) SetControlTextReplace("mcTextId", "STR_REP_HIDDEN_TOBBIN_COUNTER", "#/%", idTrophy);
    // Has to follow the line that sets m_oldDuration, because it copies that value back into
    // m_duration.
    OnUnselect();
    m_state = ST_MAINFRAME;
    // Row() compares this name with the locked one to choose the angles, so the two literals must
    // stay the same.
    m_nameAchievement = earned ? "mcGuiTrophy_" + std::to_string(idTrophy) : "mcGuiTrophy_13";
    if (ExistsControl("mcGuiTrophy")) {
        const engine::Ref<GuiControl> picture = GetControl("mcGuiTrophy");
        picture->SetClip(m_nameAchievement);
        if (picture->clip()) m_image = picture->clip()->GetLayer("image");
        if (m_image) m_oldRotate = m_image->rotation();
    }
    OnDataMovement(true);
}

void GuiContentTrophy::SetDuration(int duration) {
    m_duration = duration;
    // A running swing changes speed at once; otherwise the new time is used when OnDataMovement
    // starts the next swing.
    if (m_tween && !m_tween->hasComplete) m_tween->ChangeDuration(static_cast<float>(duration));
}

void GuiContentTrophy::OnSelect() {
    m_pressTrophy = true;
    // A sparkle is made right away below, so the clock for the repeats starts from zero.
    m_timeFX = 0;
    SetDuration(DURATION_PRESS);
    OnShowFx(idFX, true);
    OnCreateSelectFX();
}

void GuiContentTrophy::OnUnselect() {
    m_pressTrophy = false;
    m_timeFX = 0;
    SetDuration(m_oldDuration);
    OnShowFx(0, false);
}

void GuiContentTrophy::OnShowFx(int layer, bool show) {
    for (int i = 1; i <= GuiTrophy::kTrophies; ++i) SetControlVisible("mcGuiFx_" + std::to_string(i), false);
    if (show) SetControlVisible("mcGuiFx_" + std::to_string(layer), true);
}

void GuiContentTrophy::OnCreateSelectFX() {
    CreateNanoEffect("guiFxSparks2", "mcGuiFx_" + std::to_string(idFX), 0, 0, false);
}

void GuiContentTrophy::OnDataMovement(bool forward) {
    m_yoyo = forward;
    // A swing in progress is left to finish. OnCompletedTween calls this once it has ended, and
    // the same tween is then used again.
    if (!m_tween->hasComplete) return;
    const auto& row = kParams.at(static_cast<std::size_t>(Row() - 1));
    // The first swing starts from the picture's own angle, so the picture does not jump. Trophy 2,
    // earned and drawn at 3 degrees, goes 3 to 10, then 10 to -10, then -10 to 10.
    const auto near = static_cast<float>(m_initDisplace ? Common::Trunc(m_oldRotate) : row[0]);
    const auto far = static_cast<float>(row[1]);
    m_tween->SetValues(m_duration, 0, {{"rotate", forward ? near : far}}, {{"rotate", forward ? far : near}},
                       TweenEasing::LinearNone);
    m_tween->Start();
}

void GuiContentTrophy::OnUpdateTween(Interpolate& tween) {
    if (m_image) m_image->SetRotation(tween.values.at("rotate"));
}

void GuiContentTrophy::OnCompletedTween(Interpolate&) {
    m_initDisplace = false;
    OnDataMovement(!m_yoyo);
}

void GuiContentTrophy::OnPress(const std::string& name) {
    // Goes through the screen, because selecting this cell means unselecting the others.
    if (name == "mcBtnAction" && m_guiTrophy) m_guiTrophy->OnSelectTrophy(idTrophy, true);
}

void GuiContentTrophy::Update(float dt) {
    if (m_tween) m_tween->Update(dt);
    if (m_pressTrophy && (m_timeFX += dt) >= kSparkleEvery) {
        m_timeFX = 0;
        OnCreateSelectFX();
    }
    SScreen::Update(dt);
}

void GuiContentTrophy::Free() {
    if (m_tween) m_tween->Free();
    m_tween = nullptr;
    SScreen::Free();
}

// The room.

void GuiTrophy::OnCreate() {
    TravelScreen::OnCreate();
    SetOutlines({{"mcGuiTxtTitle", {4, 3}},
                 {"mcGuiTxtTitle_st1", {4, 3}},
                 {"mcGuiTxtTitle_st2", {3, 3}},
                 {"mcGuiTxtTitle_s", {1, 1}},
                 {"mcGuiTextName", {4, 3}},
                 {"mcGuiTextName_st1", {3, 3}},
                 {"mcGuiTextName_s", {2, 2}}});
    LoadData();
}

void GuiTrophy::LoadData() {
    for (int trophy = 1; trophy <= kTrophies; ++trophy) {
        engine::Owned<GuiContentTrophy> cell = MakeScreen<GuiContentTrophy>(trophy, *this);
        const std::string place = "mcGuiTrophy_" + std::to_string(trophy);
        // Without its placeholder the cell hangs from the screen itself.
        cell->SetParent(ExistsControl(place) ? GetControl(place)->gameObject() : gameObject());
        m_trophyList.push_back(std::move(cell));
    }
    // Needs the finished list of cells. The room opens on trophy 1, without the voice.
    OnSelectTrophy(1, false);
    OnUpdateCountHidden();
    OnValidationHiddenObject();
}

bool GuiTrophy::OnCheckAchievement(int trophy) {
    for (const engine::Json& entry : SApplication::GetJSONData("config")["achievements"].items()) {
        if (Common::GetInt(entry, "idData") != trophy) continue;
        // Progress has to equal the objective: with an objective of 5, a stored 5 is earned and a
        // stored 4 is not.
        return Common::GetInt(entry, "objective") == StoredProgress(trophy);
    }
    return false;
}

void GuiTrophy::OnSelectTrophy(int trophy, bool playVoice) {
    for (const auto& cell : m_trophyList) cell->OnUnselect();
    const auto chosen = std::ranges::find(m_trophyList, trophy, &GuiContentTrophy::idTrophy);
    // A number that no cell has falls back to the first cell.
    if (!m_trophyList.empty()) (chosen != m_trophyList.end() ? **chosen : *m_trophyList.front()).OnSelect();
    const bool earned = OnCheckAchievement(trophy);
    SetControlFrame("mcPicture", earned ? trophy : GuiContentTrophy::kLockedRow);
    const std::string number = std::to_string(trophy);
    // An unearned trophy hides its name behind the locked text, while the info text below is shown
    // for it as well.
    const std::string name = !earned || trophy == GuiContentTrophy::kLockedRow ? "STR_REP_ACHIEVEMENT_LOCKED"
                                                                               : "STR_REP_ACHIEVEMENT_NAME_" + number;
    for (const char* control : kNames)
        if (ExistsControl(control)) SetControlText(control, name);
    if (ExistsControl("mcGuiTextInfo")) SetControlText("mcGuiTextInfo", "STR_REP_ACHIEVEMENT_INFO_" + number);
    if (earned && trophy != GuiContentTrophy::kLockedRow && playVoice) OnPressTrophyVO(trophy);
}

void GuiTrophy::OnPressTrophyVO(int trophy) {
    // Relies on the voice handles being consecutive and in trophy order: trophy 3 plays the first
    // handle plus 2.
    SApplication::PlaySound(Sounds::HANDLE_SND_VO_ACHIEVEMENT1 + trophy - 1);
}

void GuiTrophy::OnUpdateCountHidden() {
    if (ExistsControl("mcGuiTxtCount"))
        SetControlTextReplaceGroup("mcGuiTxtCount", "STR_REP_HIDDEN_TOBBIN_COUNTER", {"#", "%"},
                                   {DataManager::NumHiddenTobbinsFounds(), Global::TOTAL_HIDDENS});
}

void GuiTrophy::OnValidationHiddenObject() {
    // The plain star and its glow exclude each other; OnPress accepts just the plain one.
    SetControlVisible("uiqh_49", Symbol49() == 0);
    SetControlVisible("uiqh_49Glow", Symbol49() != 0);
}

void GuiTrophy::OnPress(const std::string& controlName) {
    if (controlName == "mcGuiBtnBack") return OnResumeScreen();
    if (controlName != "uiqh_49" || Symbol49() != 0) return;
    // Set before SaveNow so that the save contains it, and before OnValidationHiddenObject, which
    // reads it.
    Symbol49() = 1;
    SaveManager::SaveNow();
    OnCreateFxHidden();
    OnValidationHiddenObject();
}

void GuiTrophy::OnCreateFxHidden() {
    CreateNanoEffect("guiFxGetQH2", "mcFxClick", 0, 0, false);
    if (ExistsControl("mcFxClick") && ExistsControl("mcFxPanel")) {
        // Trail points have y up, so the sign is turned: a control at (100, 250) gives (100,
        // -250).
        const auto from = GetControl("mcFxClick")->canvas(), to = GetControl("mcFxPanel")->canvas();
        AddTrailFx({from->x(), -from->y(), 0}, {to->x(), -to->y(), 0});
    }
    Achievements::Count(Achievements::TYPE_FIRST_HIDDEN);
    if (DataManager::NumHiddenTobbinsFounds() == Global::TOTAL_HIDDENS)
        Achievements::Count(Achievements::TYPE_TOTAL_HIDDEN);
}

// Runs when the trail arrives, so the shown number changes as the star reaches the panel.
void GuiTrophy::OnUpdateCount() {
    CreateNanoEffect("guiFxGetQH2", "mcFxPanel", 0, 0, false);
    OnUpdateCountHidden();
}

void GuiTrophy::OnFinishScreen() {
    TravelScreen::OnFinishScreen();
    if (m_lastControlClicked == "mcGuiBtnBack" && parentScreen) parentScreen->DropPopup();
}

void GuiTrophy::Update(float dt) {
    for (const auto& cell : m_trophyList) cell->Update(dt);
    TravelScreen::Update(dt);
}

void GuiTrophy::Free() {
    for (auto& cell : m_trophyList) cell->Free();
    m_trophyList.clear();
    TravelScreen::Free();
}

}  // namespace TrvHidden
