/*
 * Runs the travel map as a chain of tweens that Update advances. Travel shrinks the current
 * picture and titles, OnCompletedAnimation then starts the globe's turn, and
 * OnCompletedAnimationWorld switches the country and lets the new picture grow. Between the first
 * and second step m_currentLocation may lie outside the ring, and the global country stays the old
 * one until the turn ends. Play and the arrows are ignored until then. A press that leaves the map
 * closes the screen first, and OnFinishScreen picks the destination from the last control clicked.
 */
#include "games/hiddenobject/screens/GuiMetamap.h"

#include <algorithm>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "frameworks/pavo/tween/Interpolate.h"
#include "frameworks/pavo/util/Common.h"
#include "games/hiddenobject/BundleNames.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/data/Achievements.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/SaveManager.h"
#include "games/hiddenobject/data/Sounds.h"
#include "games/hiddenobject/screens/GuiChecklist.h"
#include "games/hiddenobject/screens/GuiManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/GraphicEffect.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

constexpr int kMaxLocation = GuiMetamap::kLocations - 1;
constexpr float kGlobeScale = 350;
constexpr float kFullTurn = 360;
constexpr int kStageOutMs = 900;
constexpr int kStageInMs = 1000;
constexpr int kTurnMs = 1000;
constexpr int kProgressMs = 500;
// The symbol numbers serve both as indices into hiddenTobbins and as the suffix of the control
// names, such as uiqh_50.
constexpr int kSymbolClouds = 50;
constexpr int kSymbolMexico = 51;
constexpr const char* kPlay = "mcGuiBtnPlay";
constexpr const char* kCounter = "STR_REP_HIDDEN_TOBBIN_COUNTER";
constexpr const char* kTitles[] = {"mcGuiTxtTitle", "mcGuiTxtTitle_st1", "mcGuiTxtTitle_st2", "mcGuiTxtTitle_s"};

// Takes a wrapped location, as at() throws outside 0 to 3. Location and country are different
// numbers: location 0 is country 2 and location 3 is country 1.
int CountryAt(int location) { return GuiMetamap::kStages.at(static_cast<std::size_t>(location)); }
int AngleAt(int location) { return GuiMetamap::kCoordinates.at(static_cast<std::size_t>(location)); }
int LevelOf(int country) { return DataManager::progress().levelProgress.at(static_cast<std::size_t>(country)); }
bool IsFound(int symbol) { return DataManager::progress().hiddenTobbins.at(static_cast<std::size_t>(symbol)) != 0; }

/// Whether the content holds the country's level: a game can ship with fewer countries than the ring has places.
bool HasLevel(int country) {
    const engine::Ref<SLoaderManager> loader = SApplication::loaderManager();
    return loader && loader->settings().Has(GuiManager::GameplayGroup(country));
}

// The completed callback may be null, for a tween whose end needs no follow-up.
engine::Owned<Interpolate> Tween(GuiMetamap& owner, void (GuiMetamap::*update)(Interpolate&),
                                 void (GuiMetamap::*completed)(Interpolate&)) {
    engine::Owned<Interpolate> tween = engine::MakeOwned<Interpolate>();
    tween->OnUpdate = {&owner, update};
    if (completed) tween->OnCompleted = {&owner, completed};
    return tween;
}

}  // namespace

// Handles a single step past either end, -1 to 3 and 4 to 0. It is no modulo: 5 also gives 0.
int GuiMetamap::Wrap(int location) {
    if (location < 0) return kMaxLocation;
    if (location > kMaxLocation) return 0;
    return location;
}

// The whole turns are for show; the difference of the two coordinates does the travelling. From
// location 0 to 1 at 300 degrees: 300 + 720 + (5 - 300) = 725, which is 5 degrees. Back again from
// 5: 5 - 1080 + 295 = -780, which is 300 degrees. This holds only if the globe starts at the
// coordinate of fromLocation, give or take full turns.
float GuiMetamap::TurnEnd(float angle, bool backwards, int fromLocation, int toLocation) {
    const float spin = backwards ? -3 * kFullTurn : 2 * kFullTurn;
    return angle + spin + static_cast<float>(AngleAt(toLocation) - AngleAt(fromLocation));
}

float GuiMetamap::globeAngle() const { return world ? world->rotateY() : 0; }

void GuiMetamap::OnCreate() {
    TravelScreen::OnCreate();
    Global::Values& global = Global::Current();
    m_currentLocation = global.currentLocation;

    // Despite the name, 1 means open. The first location needs no earlier win.
    m_levelLocked[0] = 1;
    for (int location = 1; location < kLocations; ++location) {
        // Location 1, for example, opens when country 2 has progress above 1 and the content has
        // the group of country 3.
        const bool open = LevelOf(CountryAt(location - 1)) > 1 && HasLevel(CountryAt(location));
        m_levelLocked.at(static_cast<std::size_t>(location)) = open ? 1 : 0;
    }

    // A location that the content lacks is never open, so a stored one falls back to the first.
    if (!isLocationOpen(Wrap(m_currentLocation))) m_currentLocation = 0;
    const int here = Wrap(m_currentLocation);
    // The last location has no next one to announce, even though the ring leads on to the first.
    if (m_currentLocation != kMaxLocation && LevelOf(CountryAt(here)) > 1 && isLocationOpen(here + 1)) {
        // Indexed by location, whereas levelProgress is indexed by country.
        int& announced = DataManager::progress().unlockedLevel.at(static_cast<std::size_t>(here + 1));
        m_activeAnimationNext = announced == 0;
        if (m_activeAnimationNext) {
            // Stored before the message is shown, so leaving the map early doesn't bring the
            // announcement back next time.
            announced = 1;
            SaveManager::SaveNow();
        }
    }

    SApplication::PlaySound(Sounds::HANDLE_MUS_MAIN_MENU);
    CreateGlobe();
    m_oldLocation = m_currentLocation;
    // Must come before OnInitialize, whose country counter reads the global country.
    global.country = CountryAt(here);
    OnInitialize();
    if (global.useTransition) {
        // The request is good for one opening, so it is cleared as it is used.
        global.useTransition = false;
        CreateGuiTransition(Global::NORMAL_TRANSITION_OUT, *m_canvas, nullptr, "mcGuiNormalTransition");
    }
    m_oldProgress = DataManager::GetCompletePercent(global.country);
    SetControlFrame("mcPanel", m_oldProgress);
    // Counts the open locations, so 4 means the whole ring is open.
    m_maxLocked = static_cast<int>(std::ranges::count(m_levelLocked, 1));
    // The arrows stay hidden while an announcement is pending, because the map is about to travel
    // on its own.
    OnVisibleControls(!m_activeAnimationNext);
    if (ExistsControl("mcContentClouds")) {
        SetControlFrame("mcContentClouds", 1);
        if (const auto clouds = GetControl("mcContentClouds")->clip()) m_cloudTobbin = clouds->GetLayer("tobbin");
        // Needed a second time: OnInitialize already ran it, but m_cloudTobbin was still null then
        // and the symbol in the clouds was passed over.
        OnValidationHiddenObject();
    }
}

void GuiMetamap::CreateGlobe() {
    if (!ExistsControl("mcContentWorld")) return;
    const engine::Ref<engine::SceneObject> prefab =
        AssetManager::Load<engine::SceneObject>(TrvHidden::BundleNames::AB_INIT_ASSETS, "prefab_metamap");
    // Without the prefab the map still works, just with no globe to turn.
    if (prefab) {
        world = engine::MakeOwned<DisplayObject3D>(engine::Clone(*prefab));
        world->SetScale(kGlobeScale);
        if (const auto clip = GetControl("mcContentWorld")->clip()) clip->AddChild(*world);
        // Starts the globe at the location's own coordinate, which TurnEnd relies on for later
        // turns.
        world->SetRotateY(static_cast<float>(AngleAt(Wrap(m_currentLocation))));
    }
    for (const auto& [name, z] : {std::pair{"mcContentWorld", 400.f}, {"mcGuiWorldShadow", 550.f}, {"mcGuiBg", 500.f}})
        if (ExistsControl(name)) GetControl(name)->canvas()->SetZ(z);
    if (const auto router = GuiManager::instance(); router && router->camera()) router->camera()->orthographic = true;
}

void GuiMetamap::OnInitialize() {
    // Wrapped first, because OnChangeNameLocation below looks the country up by this index.
    m_currentLocation = Wrap(m_currentLocation);
    SetOutlines({{"mcGuiTxtTitle", {4, 3}},
                 {"mcGuiTxtStage", {4, 3}},
                 {"mcGuiTxtTitle_st1", {4, 3}},
                 {"mcGuiTxtStage_st1", {4, 3}},
                 {"mcGuiTxtTitle_st2", {3, 3}},
                 {"mcGuiTxtTitle_s", {1, 1}},
                 {"mcGuiTxtStage_s", {1, 1}}});
    OnUpdateCountHidden();
    OnUpdateCountCountry();
    m_animationWorld = Tween(*this, &GuiMetamap::OnUpdateWorld, &GuiMetamap::OnCompletedAnimationWorld);
    m_animationStage = Tween(*this, &GuiMetamap::OnUpdateStage, &GuiMetamap::OnCompletedAnimation);
    m_progress = Tween(*this, &GuiMetamap::OnUpdateProgress, nullptr);
    OnChangeNameLocation();
}

void GuiMetamap::OnVisibleControls(bool visible) {
    bool left = visible, right = visible;
    // With all four open, both neighbours are open and need no check. With only 0 and 1 open and
    // the map at 0, the left arrow leads to 3 and is hidden, while the right one leads to 1 and
    // shows.
    if (visible && m_maxLocked <= kMaxLocation) {
        left = isLocationOpen(Wrap(m_currentLocation - 1));
        right = isLocationOpen(Wrap(m_currentLocation + 1));
    }
    SetControlVisible("mcGuiBtnScrollL", left);
    SetControlVisible("mcGuiBtnScrollR", right);
}

void GuiMetamap::OnValidationHiddenObject() {
    if (m_cloudTobbin) m_cloudTobbin->SetVisible(IsFound(kSymbolClouds));
    // Symbol 51 belongs to the last location alone: the plain control shows until it is found, the
    // glowing one afterwards. Symbol 50 sits in the clouds and doesn't depend on the location.
    const bool mexico = m_currentLocation == kMaxLocation;
    SetControlVisible("uiqh_51", mexico && !IsFound(kSymbolMexico));
    SetControlVisible("uiqh_51Glow", mexico && IsFound(kSymbolMexico));
}

void GuiMetamap::OnStopScreen() {
    TravelScreen::OnStopScreen();
    if (ExistsControl("mcContentClouds")) {
        if (const auto clouds = GetControl("mcContentClouds")->clip()) clouds->GotoAndPlay(1, true);
    }
}

void GuiMetamap::Update(float dt) {
    for (Interpolate* tween : {m_progress.Get(), m_animationWorld.Get(), m_animationStage.Get()})
        if (tween) tween->Update(dt);
    // The time adds up only while an announcement is pending, and the flag is cleared before the
    // message so that it appears once.
    if (m_activeAnimationNext && (m_timeNext += dt) > kAnnounceAfter) {
        m_activeAnimationNext = false;
        m_timeNext = 0;
        OnNewLocationMessage();
    }
    TravelScreen::Update(dt);
}

void GuiMetamap::OnNewLocationMessage() {
    TravelScreen::OnStopScreen();
    if (ExistsControl("mcContentClouds")) {
        if (const auto clouds = GetControl("mcContentClouds")->clip()) clouds->GotoAndPlay(1, true);
    }
    const engine::Ref<GuiEffect> message = CreateGuiEffect("mcGuiNewLocation", *m_canvas, 1);
    if (message) {
        for (const auto& [name, distance] : {std::pair{"mcGuiText", engine::Vec2{4, 3}},
                                             {"mcGuiText_s", {1, 1}},
                                             {"mcGuiText_st1", {4, 3}},
                                             {"mcGuiText_st2", {3, 3}}}) {
            if (message->ExistsControl(name))
                message->GetControl<GuiText>(name)->strokeLine().effectDistance = distance;
        }
        message->CreateNanoEffect("guiFxUnlock", "mcGuiContentFx", 0, 0, false);
        // The journey starts from the message's callback, not here.
        message->SetCallback({this, &GuiMetamap::OnAutomaticRotation});
    }
    SApplication::PlaySound(Sounds::HANDLE_SND_VO_METAMAP2);
}

// One step forwards is right because OnCreate announces only the location after the current one,
// and only if it is open.
void GuiMetamap::OnAutomaticRotation(GuiEffect&) { Travel(false); }

// Starts the chain; the globe itself turns after the stage-out. The direction is remembered in
// m_displaceWorld because the turn's end is worked out later. Stepping back from 0 leaves
// m_currentLocation at -1 until OnDisplaceWorld wraps it to 3.
void GuiMetamap::Travel(bool backwards) {
    m_displaceWorld = backwards;
    m_disappearStage = true;
    m_oldLocation = m_currentLocation;
    SetControlVisible("mcGuiBtnScrollL", false);
    SetControlVisible("mcGuiBtnScrollR", false);
    OnDisappearStage();
    m_currentLocation += backwards ? -1 : 1;
}

// The stage-in is not counted: location and country are settled by then, so Play and the arrows
// work again.
bool GuiMetamap::IsTurning() const {
    // The stage-out comes before the turn: a Play pressed in it would leave for the old country, and the location,
    // not yet wrapped, could be stored outside the ring.
    return m_disappearStage || (m_animationWorld && !m_animationWorld->hasComplete);
}

void GuiMetamap::OnPress(const std::string& controlName) {
    if (controlName == "mcGuiBtnMainmenu") return OnResumeScreen();
    if (controlName == "mcGuiBtnChecklist") {
        SApplication::PlaySound(Sounds::HANDLE_SND_VO_METAMAP1);
        AddPopup(MakeScreen<GuiChecklist>("mcGuiPopupChecklist", Global::Current().country));
        return;
    }
    if (controlName == "uiqh_50" || controlName == "uiqh_51") {
        // Skips the five characters of "uiqh_", so "uiqh_51" gives 51.
        const int symbol = Common::ParseInt(std::string_view(controlName).substr(5));
        // A symbol already found is neither saved nor counted again. The flag is set before
        // OnCreateFxHidden, which compares the number of finds with the total.
        if (!IsFound(symbol)) {
            DataManager::progress().hiddenTobbins.at(static_cast<std::size_t>(symbol)) = 1;
            SaveManager::SaveNow();
            OnCreateFxHidden(symbol);
        }
        return OnValidationHiddenObject();
    }
    // The menu button, the checklist and the symbols above work during a turn; Play and the arrows
    // below do not.
    if (IsTurning()) return;
    if (controlName == kPlay) {
        Global::Current().currentLocation = m_currentLocation;
        OnPressPlayVO();
        OnResumeScreen();
    } else if (controlName == "mcGuiBtnScrollL") {
        Travel(true);
    } else if (controlName == "mcGuiBtnScrollR") {
        Travel(false);
    }
}

void GuiMetamap::OnUpdateCountHidden() {
    if (ExistsControl("mcGuiTxtCount"))
        SetControlTextReplaceGroup("mcGuiTxtCount", kCounter, {"#", "%"},
                                   {DataManager::NumHiddenTobbinsFounds(), Global::TOTAL_HIDDENS});
}

void GuiMetamap::OnUpdateCountCountry() {
    if (ExistsControl("mcGuiTxtCount02"))
        SetControlTextReplaceGroup("mcGuiTxtCount02", kCounter, {"#", "%"},
                                   {DataManager::NumHiddenFoundsInCountry(Global::Current().country), 12});
}

void GuiMetamap::OnChangeNameLocation() {
    // Names and pictures go by country, not by location: location 0 shows mcContent02. All
    // pictures are hidden first so that only one remains.
    const std::string country = std::to_string(CountryAt(m_currentLocation));
    for (const char* title : kTitles)
        if (ExistsControl(title)) SetControlText(title, "STR_REP_METAMAP_LOCATION_" + country);
    for (int c = 1; c <= Global::MAX_COUNTRIES; ++c) SetControlVisible("mcContent0" + std::to_string(c), false);
    SetControlVisible("mcContent0" + country, true);
    OnValidationHiddenObject();
}

void GuiMetamap::OnDataProgress(int from, int to) {
    m_progress->SetValues(kProgressMs, 0, {{"frame", static_cast<float>(from)}}, {{"frame", static_cast<float>(to)}},
                          TweenEasing::LinearNone);
    m_progress->Start();
}

// The panel's frame number is the completion percentage, cut to a whole number: 42.9 shows frame
// 42.
void GuiMetamap::OnUpdateProgress(Interpolate& tween) {
    SetControlFrame("mcPanel", Common::Trunc(tween.values.at("frame")));
}

void GuiMetamap::OnAppearStage() {
    m_animationStage->SetValues(kStageInMs, 0, {{"sc", 0}}, {{"sc", 1}}, TweenEasing::ElasticOut);
    m_animationStage->Start();
}

// Shares one tween with OnAppearStage, so m_disappearStage tells the shared completion handler
// which of the two has ended.
void GuiMetamap::OnDisappearStage() {
    m_animationStage->SetValues(kStageOutMs, 0, {{"sc", 1}}, {{"sc", 0}}, TweenEasing::ElasticIn);
    m_animationStage->Start();
}

void GuiMetamap::OnUpdateStage(Interpolate& tween) {
    const float scale = tween.values.at("sc");
    // The picture follows the global country, so the stage-out shrinks the old one and the
    // stage-in grows the new one. Changing the country earlier would scale the wrong picture.
    const std::string picture = "mcContent0" + std::to_string(Global::Current().country);
    if (ExistsControl(picture)) {
        if (const auto clip = GetControl(picture)->clip()) clip->SetScale(scale);
    }
    for (const char* title : kTitles)
        if (ExistsControl(title)) GetControl(title)->canvas()->SetScale(scale);
}

void GuiMetamap::OnCompletedAnimation(Interpolate&) {
    // The symbol controls of the last location are not scaled with the stage, so they are hidden
    // when it is left.
    if (m_oldLocation == kMaxLocation) {
        SetControlVisible("uiqh_51", false);
        SetControlVisible("uiqh_51Glow", false);
    }
    // A finished stage-in ends the chain here; going on would start another turn.
    if (!m_disappearStage) return;
    m_disappearStage = false;
    OnDisplaceWorld(false);
}

void GuiMetamap::OnDisplaceWorld(bool) {
    // Ends the time in which the location may lie outside the ring; TurnEnd and the country lookup
    // need a valid index.
    m_currentLocation = Wrap(m_currentLocation);
    if (!m_animationWorld || !m_animationWorld->hasComplete) return;
    // Without a globe this is 0, but the tween still runs, because its completion is what switches
    // the country.
    const float angle = globeAngle();
    const float end = TurnEnd(angle, m_displaceWorld, Wrap(m_oldLocation), m_currentLocation);
    m_animationWorld->SetValues(kTurnMs, 0, {{"rotation", angle}}, {{"rotation", end}}, TweenEasing::BackInOut);
    m_animationWorld->Start();
}

void GuiMetamap::OnUpdateWorld(Interpolate& tween) {
    if (world) world->SetRotateY(tween.values.at("rotation"));
}

void GuiMetamap::OnCompletedAnimationWorld(Interpolate&) {
    Global::Values& global = Global::Current();
    // Set before the calls below, which read it for the picture, the percentage and the counter.
    global.country = CountryAt(m_currentLocation);
    OnAppearStage();
    OnChangeNameLocation();
    // Brings back the arrows that Travel hid, now judged from the new location.
    OnVisibleControls(true);
    const int percent = DataManager::GetCompletePercent(global.country);
    OnDataProgress(m_oldProgress, percent);
    // Kept as the starting point of the next panel animation.
    m_oldProgress = percent;
    OnUpdateCountCountry();
    if (global.country == Global::COUNTRY_MEXICO) Achievements::Count(Achievements::TYPE_UNLOCK_ALL_AREA);
}

void GuiMetamap::OnCreateFxHidden(int symbol) {
    const std::string click = "mcFxClick_" + std::to_string(symbol);
    CreateNanoEffect("guiFxGetQH2", click, 0, 0, false);
    if (ExistsControl(click) && ExistsControl("mcFxPanel")) {
        const auto from = GetControl(click), to = GetControl("mcFxPanel");
        // The y of both controls is negated for the trail's coordinates.
        AddTrailFx({from->GetX(), -from->GetY(), 0}, {to->GetX(), -to->GetY(), 0});
    }
    Achievements::Count(Achievements::TYPE_FIRST_HIDDEN);
    // Equality holds at the find that completes the set, and OnPress lets no symbol be found
    // twice.
    if (DataManager::NumHiddenTobbinsFounds() == Global::TOTAL_HIDDENS)
        Achievements::Count(Achievements::TYPE_TOTAL_HIDDEN);
}

void GuiMetamap::OnUpdateCount() {
    CreateNanoEffect("guiFxGetQH2", "mcFxPanel", 0, 0, false);
    // The total on screen changes here, not at the press that found the symbol.
    OnUpdateCountHidden();
}

void GuiMetamap::OnPressPlayVO() {
    SApplication::PlaySound(Common::RandomInt(0, 1) == 0 ? Sounds::HANDLE_SND_VO_METAMAP3
                                                         : Sounds::HANDLE_SND_VO_METAMAP4);
}

// OnPress merely closes the screen for the menu button and Play; the destination is chosen here.
// GotoScreen frees this screen, so the location is stored before it is called.
void GuiMetamap::OnFinishScreen() {
    TravelScreen::OnFinishScreen();
    if (m_lastControlClicked == "mcGuiBtnMainmenu") {
        SApplication::guiManager()->GotoScreen(GuiManager::SC_MAIN_MENU);
    } else if (m_lastControlClicked == kPlay) {
        Global::Current().currentLocation = m_currentLocation;
        SApplication::guiManager()->GotoScreen(GuiManager::SC_GAME);
    }
}

void GuiMetamap::Free() {
    // The tweens go before the globe and the controls that their callbacks change, and the null
    // pointers make Update skip them.
    for (engine::Owned<Interpolate>* tween : {&m_progress, &m_animationWorld, &m_animationStage}) {
        if (*tween) (*tween)->Free();
        *tween = nullptr;
    }
    if (world) world->Free();
    world = nullptr;
    TravelScreen::Free();
}

}  // namespace TrvHidden
