/*
 * Runs the level map from the camera's arrival to the choice of a level. OnCreate finds the
 * scene's objects by name, starts the fly-in and builds the buttons from the save, with presses
 * off. When the timeline ends, Update calls StartIntro, which queues the pending progress as a
 * script on actionMan; each transition moves a record's next state into its state. OnIntroEnd then
 * shows the screen, lets presses through and saves. A chosen level travels in Global::Current(),
 * and OnFinishScreen tells the router where to go.
 */
#include "games/towerdefence/gui/GuiMetamap.h"

#include <algorithm>

#include "frameworks/pavo/actions/Actions.h"
#include "frameworks/pavo/actions/Script.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/gui/GuiPopupChallengeUnlock.h"
#include "games/towerdefence/gui/GuiPopupChallenges.h"
#include "games/towerdefence/gui/GuiPopupHelp.h"
#include "games/towerdefence/gui/GuiPopupPause.h"
#include "games/towerdefence/gui/GuiTrophies.h"
#include "platform/animation/Animator.h"
#include "platform/animation/DollyTrack.h"
#include "platform/core/PerLaunch.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

// Set by OnCreate and emptied by Free, so instance() gives null while no map is open.
engine::PerLaunch<engine::Ref<GuiMetamap>> open;

/// A won level's look, by its area (rows) and its challenges completed (columns).
constexpr std::array<std::array<const char*, 3>, 3> kWonLooks = {{
    {"metamap1ON", "metamap1ChallengeA", "metamap1ChallengeB"},
    {"metamap2ON", "metamap2ChallengeA", "metamap2ChallengeB"},
    {"metamap3ON", "metamap3ChallengeA", "metamap3ChallengeB"},
}};
constexpr const char* kNewLevelFx = "guiFxNewLevel";
constexpr const char* kNewLook = "metamapInfected";
constexpr float kTransitionDelayMs = 1000;  ///< From the end of the fly-in, or from the step before.
constexpr float kShortPauseMs = 500;        ///< Before the other levels turn, after a notice or a new area.
constexpr float kNoticeDelayMs = 1000;
constexpr float kEndlessOpenDelayMs = 500;
constexpr float kWalkDelayMs = 750;   ///< After the levels' new looks, the robot sets off.
constexpr float kAfterWalkMs = 1250;  ///< And the map takes taps this long after it sets off.
// Child 0 of a node is the parent of its button and child 1 is its look, so the order of a node's
// children matters.
constexpr int kStandChild = 2;        ///< A node's child where the robot stands.
constexpr const char* kEndlessLook = "metamapEndless";
constexpr float kBranchDelayMs = 300;    ///< Before an area's path lights up, after its last level is won.
constexpr float kNewAreaScrollMs = 750;  ///< And then the map scrolls on to it.
constexpr float kEndlessScrollMs = 400;  ///< The same for the endless area.
constexpr int kEndlessArea = 3;          ///< Its snap point.
constexpr int kBossLevel = 12;           ///< The node with the boss's glitch while it is new.
constexpr const char* kLevelBranchMark = "lvl";

engine::Ref<SaveManager> Save() { return SaveManager::instance(); }

void GoTo(const std::string& screen) {
    if (const auto router = Pavo::SApplication::guiManager()) router->GotoScreen(screen);
}

/// Puts an instance of the look in the place of the node's child 1.
void SwapLook(engine::SceneObject& node, const char* look) {
    // Nothing has been removed yet, so a look that can't be loaded leaves the old one in place.
    const auto original = Pavo::AssetManager::Load<engine::SceneObject>(Constants::UI_METAMAP, look);
    if (!original) return;
    engine::Vec3 place;
    if (node.transform().ChildCount() > 1) {
        engine::Transform& old = node.transform().Child(1);
        place = old.localPosition();
        // Detached first, so the old look stops counting as a child at once, whenever the engine
        // really destroys it.
        old.SetParent(nullptr);
        engine::Destroy(old.object());
    }
    engine::SceneObject& made = engine::Clone(*original, node.transform());
    // Removing the old look moved the stand point from child 2 to child 1. Putting the new look at
    // 1 pushes it back to 2, where PlaceGorvik expects it.
    made.transform().SetSiblingIndex(1);
    made.transform().SetLocalPosition(place);
}

/// A passing effect over the node, which ends by itself.
void PlayNodeEffect(engine::SceneObject& node, const std::string& effect) {
    if (const auto fx = Pavo::AssetManager::Load<engine::SceneObject>(Constants::UI_METAMAP, effect))
        engine::Clone(*fx, node.transform()).AddComponent<Pavo::Effect>();
}

}  // namespace

GuiMetamapButton::GuiMetamapButton(int levelId, engine::Ref<engine::SceneObject> node, ControlAction callback)
    : SScreen("mcGuiHudMetamapNumber"), m_levelId(levelId), m_node(node), m_callback(std::move(callback)) {}

void GuiMetamapButton::OnCreate() {
    const engine::Ref<SaveManager> save = Save();
    const Level* record = save ? save->GetLevelData(m_levelId) : nullptr;
    // Only the first number shows, and only while the button is not focused.
    for (const engine::Ref<Pavo::GuiText>& number : GetControls<Pavo::GuiText>(R"(mcGuiTxtNumber\d)", true)) {
        number->SetTextReplace("STR_NUMBER", "#", m_levelId);
        number->SetVisible(false);
    }
    if (ExistsControl("mcGuiTxtNumberLock")) SetControlTextReplace("mcGuiTxtNumberLock", "STR_NUMBER", "#", m_levelId);
    // Frames count from 1, so no stars is frame 1 and two stars is frame 3.
    if (record && ExistsControl("mcGuiStars")) SetControlFrame("mcGuiStars", record->numStars + 1);
    if (record && ExistsControl("mcGuiChallengeStars"))
        SetControlFrame("mcGuiChallengeStars", record->GetChallengeStars() + 1);
    // The button is drawn at its full size on the node, whatever size its layout gave it.
    if (const engine::Ref<Pavo::GuiControl> main = ExistsControl("mcGuiBtn") ? GetControl("mcGuiBtn") : nullptr)
        if (const engine::Ref<Pavo::DisplayObject> face = main->canvas()) face->SetScale(1.f);
    SetFocused(false);
}

// Focus marks a level that is open but not won yet: the stars and the plain number give way to
// mcGuiTxtNumberLock.
void GuiMetamapButton::SetFocused(bool focus) {
    for (const char* normal : {"mcGuiStars", "mcGuiChallengeStars"})
        if (ExistsControl(normal)) SetControlVisible(normal, !focus);
    const auto numbers = GetControls<Pavo::GuiText>(R"(mcGuiTxtNumber\d)", true);
    if (!numbers.empty()) numbers.front()->SetVisible(!focus);
    if (ExistsControl("mcGuiTxtNumberLock")) SetControlVisible("mcGuiTxtNumberLock", focus);
}

void GuiMetamapButton::OnClickControl(Pavo::GuiControl& control) {
    if (!enabled) return;
    SScreen::OnClickControl(control);
    if (m_callback) m_callback(m_levelId);
}

engine::Ref<GuiMetamap> GuiMetamap::instance() { return open.Exists() ? *open : nullptr; }

void GuiMetamap::OnCreate() {
    *open = *this;
    Pavo::SApplication::PlaySound(MUS_TITLE, 1);
    // Presses stay off and the screen hidden until OnIntroEnd, so nothing can be chosen during the
    // fly-in or the script.
    isPressEnabled = false;
    SetVisible(false);
    followObj = engine::SceneObject::Find("FollowObject");
    fxAreaGlitch = engine::SceneObject::Find("aniFxGlitch");
    fxBoss = engine::SceneObject::Find("aniFxGlitchQMV");
    if (fxBoss) fxBoss->SetActive(false);
    if (const engine::Ref<engine::SceneObject> snaps = engine::SceneObject::Find("SnapPoints"))
        for (const engine::Ref<engine::Transform>& point : snaps->transform().Children())
            snapPoints.push_back(point->object());
    // The endless area is out of reach until the endless level is there.
    const engine::Ref<SaveManager> save = Save();
    // This relies on the endless area's point being the last child. Of four points three remain,
    // and 2 becomes the highest area.
    if (!snapPoints.empty() && !(save && save->EndlessAvailable())) snapPoints.pop_back();
    const int startingArea = GetStartingArea();
    StartFlyIn(snapPoints.empty() ? 0
                                  : snapPoints.at(static_cast<std::size_t>(startingArea))->transform().position().x);
    // The branches must be listed and sorted before CreateButtons, which lights them by number as
    // it draws each level.
    InitBranches();
    PlaceGorvik();
    inputManager = engine::MakeOwned<GuiMetamapInput>(followObj, snapPoints);
    // Subscribed before SetIndex below, so a change reported there already reaches the title.
    inputManager->OnChangeIndex.Add(this, &GuiMetamap::OnZoneChange);
    inputControl = std::make_unique<Pavo::InputControl>(*inputManager);
    checkTimelineEnded = true;
    inputManager->SetIndex(startingArea);
    CreateButtons();
    Pavo::SApplication::PlaySound(SND_MAP_TRANSITION, 1);
}

// Picks the area of the level just played, or else the furthest one reached. The played level is
// used up on the way: it is set to -1, so a second call would take the other path. OnCreate
// therefore calls this once and keeps the result.
int GuiMetamap::GetStartingArea() const {
    // Never below 0, even without snap points, which keeps the bounds of the clamp at the end in
    // order.
    const int last = std::max(0, static_cast<int>(snapPoints.size()) - 1);
    int& played = Global::Current().level;
    if (played >= 1 && played <= SaveManager::NUM_LEVELS) {
        // With four levels to an area, level 5 gives (5 - 1) / 4 = 1, the second area.
        const int area = (std::exchange(played, -1) - 1) / LVLS_PER_AREA;
        return std::min(area, last);
    }
    const engine::Ref<SaveManager> save = Save();
    if (!save) return 0;
    const Level* first = save->GetLevelData(1);
    int area = first && first->state == LevelState::LOCKED ? 0 : (save->GetLastLevelUnlocked() - 1) / LVLS_PER_AREA;
    const Level* boss = save->GetLevelData(SaveManager::NUM_LEVELS);
    // UNLOCKED is the state of a level that has been won, while NEW_UNLOCK is open but not won. So
    // the map starts at the endless area only after the last story level is won.
    if (boss && boss->state == LevelState::UNLOCKED && save->EndlessUnlocked()) area = kEndlessArea;
    // If the endless point was dropped in OnCreate, area 3 comes back to the last one left.
    return std::clamp(area, 0, last);
}

/// The camera flies in along its dolly track from below the area, and then follows the follow object there.
void GuiMetamap::StartFlyIn(float snapX) {
    if (const engine::Ref<engine::SceneObject> dolly = engine::SceneObject::Find("DollyTrackIntro"))
        if (const engine::Ref<engine::DollyTrack> track = dolly->GetComponent<engine::DollyTrack>();
            track && track->waypoints.size() >= 2) {
            // Only the x of the first two waypoints is changed, so the track keeps its height and
            // depth and ends at the area.
            track->waypoints[0].x = snapX - kFlyInRunUp;
            track->waypoints[1].x = snapX;
        }
    if (followObj) followObj->transform().SetPosition({snapX, 0, 0});
    // A scene without a timeline is no obstacle: Update takes a missing one as ended and goes
    // straight to the intro.
    if (const engine::Ref<engine::SceneObject> player = engine::SceneObject::Find("Timeline"))
        timeline = player->GetComponent<engine::TimelinePlayer>();
    if (timeline) timeline->Play();
}

void GuiMetamap::InitBranches() {
    const engine::Ref<engine::SceneObject> branches = engine::SceneObject::Find("Branches");
    if (!branches) return;
    for (const engine::Ref<engine::Transform>& branch : branches->transform().Children()) {
        // A name containing "lvl" makes it a level's own branch; the others are the paths between
        // areas.
        const bool ofALevel = branch->object().name().find(kLevelBranchMark) != std::string::npos;
        (ofALevel ? levelBranches : zoneBranches).push_back(branch->object());
    }
    const auto byName = [](const auto& a, const auto& b) { return a->name() < b->name(); };
    // ActivateBranch finds branch n at position n - 1, so this order has to match the numbering.
    // The sort is by text, where "10" comes before "2", so numbers in the names need leading
    // zeros.
    std::ranges::sort(levelBranches, byName);
    std::ranges::sort(zoneBranches, byName);
}

// Numbers count from 1, and one outside the list is ignored. Zone branch 1 is the path into the
// second area, and zone branch 3 leads to the endless one.
void GuiMetamap::ActivateBranch(int id, bool isZoneBranch, bool on) {
    const std::vector<engine::Ref<engine::SceneObject>>& list = isZoneBranch ? zoneBranches : levelBranches;
    if (id < 1 || id > static_cast<int>(list.size()) || !list[static_cast<std::size_t>(id - 1)]) return;
    if (const auto animator = list[static_cast<std::size_t>(id - 1)]->GetComponent<engine::Animator>())
        animator->SetInteger("state", on ? 1 : 0);
}

void GuiMetamap::OnZoneChange(int index) {
    // Areas count from 0 and titles from 1, so index 0 shows STR_METAMAP_TITLE_1.
    if (ExistsControl("mcGuiTxtTitle"))
        SetControlText("mcGuiTxtTitle", "STR_METAMAP_TITLE_" + std::to_string(index + 1));
}

void GuiMetamap::PlaceGorvik() {
    const engine::Ref<engine::SceneObject> figure = engine::SceneObject::Find("GorvikMetamap");
    const engine::Ref<SaveManager> save = Save();
    if (!figure || !save) return;
    GorvikMetamap& hero = figure->GetOrAddComponent<GorvikMetamap>();
    // Levels count from 1 and move points from 0: if level 5 is the last one unlocked, the robot
    // starts at point 4. WalkOn moves him from there.
    hero.index = save->GetLastLevelUnlocked() - 1;
    // A node without a stand point offers its own position, so that points and levels keep the
    // same numbering.
    if (const engine::Ref<engine::SceneObject> nodes = engine::SceneObject::Find("Nodes"))
        for (const engine::Ref<engine::Transform>& node : nodes->transform().Children())
            hero.movePoints.push_back(node->ChildCount() > kStandChild ? node->Child(kStandChild) : *node);
    // A segment is added even when it has no curve, so that the later ones keep their place.
    if (const engine::Ref<engine::SceneObject> path = engine::SceneObject::Find("GorvikPath"))
        for (const engine::Ref<engine::Transform>& segment : path->transform().Children())
            hero.movePaths.push_back(segment->object().GetComponent<QuadraticBezierCurve>());
    gorvik = hero;
}

/// After the fly-in, the pending progress plays as one timed script: the level won for the first time takes its won
/// look (with the notice that the challenges are open after level 1, which the script waits on), the other pending
/// levels turn, the robot walks on, the endless level brings its notice or opens; then the map saves and takes taps.
/// What the script does is decided here, from the save as it stands.
void GuiMetamap::StartIntro() {
    const engine::Ref<SaveManager> save = Save();
    const auto pending = [&](const GuiMetamapButton& button) {
        const Level* record = save ? save->GetLevelData(button.GetLevelId()) : nullptr;
        return record && record->NextState();
    };
    // A first win is the step from NEW_UNLOCK to UNLOCKED. Other pending steps, such as a locked
    // level opening, are left to the general turn further down.
    const auto firstWin = [&](const GuiMetamapButton& button) {
        const Level* record = save ? save->GetLevelData(button.GetLevelId()) : nullptr;
        return record && record->state == LevelState::NEW_UNLOCK && record->NextState() == LevelState::UNLOCKED;
    };
    Pavo::Script script(*this);
    const auto theNoticeCloses = [this] { return !m_challengeUnlock; };
    const auto theMapRests = [this] { return inputManager->IsSnapped(); };
    bool played = false;
    float finalPause = 0;

    // Only the first such button gets the special treatment; a second one would turn along with
    // the others.
    const auto cleared =
        std::ranges::find_if(m_buttons, [&](const auto& button) { return button && firstWin(*button); });
    float pause = kTransitionDelayMs;
    if (cleared != m_buttons.end()) {
        // The step runs later, so it holds a reference that it can test, not the owner in the
        // list.
        const engine::Ref<GuiMetamapButton> button = cleared->ref();
        const int level = button->GetLevelId();
        script.After(kTransitionDelayMs, [this, button] {
            if (button) PlayButtonTransition(*button);
        });
        if (level == 1) {
            script.After(kNoticeDelayMs, [this] { OpenNotice(Pavo::MakeScreen<GuiPopupChallengeUnlock>()); });
            // The script stands still until Update has freed the finished notice and emptied
            // m_challengeUnlock.
            script.WaitUntil(theNoticeCloses);
        }
        // The last level of an area opens the path into the next, and the map scrolls on to it.
        if (level == LVLS_PER_AREA || level == 2 * LVLS_PER_AREA) {
            // With four levels to an area, level 4 lights path 1 and level 8 lights path 2.
            script.After(kBranchDelayMs, [this, level] { ActivateBranch(level / LVLS_PER_AREA, true, true); });
            script.After(kNewAreaScrollMs, [this] { inputManager->NextItem(1); });
            script.WaitUntil(theMapRests);
        }
        if (level == 1 || level == LVLS_PER_AREA || level == 2 * LVLS_PER_AREA) pause = kShortPauseMs;
        played = true;
    }
    bool othersPending = false;
    // The won level is left out because its own step is only queued so far, and its record still
    // counts as pending here.
    for (auto button = m_buttons.begin(); button != m_buttons.end(); ++button)
        othersPending = othersPending || (button != cleared && *button && pending(**button));
    if (othersPending) {
        script.After(pause, [this] {
            // Going over the whole list is fine: a button already turned has no next state, and
            // PlayButtonTransition passes it by.
            for (const engine::Owned<GuiMetamapButton>& button : m_buttons)
                if (button) PlayButtonTransition(*button);
        });
        // The robot walks on only after a first win, not when other levels merely change their
        // look.
        if (cleared != m_buttons.end()) script.After(kWalkDelayMs, [this] { WalkOn(); });
        finalPause = kAfterWalkMs;
        played = true;
    }
    const Level* endless = save ? &save->GetEndlessData() : nullptr;
    if (endless && endless->NextState()) {
        const LevelState next = *endless->NextState();
        if (next == LevelState::NEW_UNLOCK) {
            // The story's end brings the endless node, still locked, with its notice; the stars then open it.
            script.After(kNoticeDelayMs, [this] {
                // The save is fetched again because this runs long after the script was put
                // together.
                if (const engine::Ref<SaveManager> now = Save()) {
                    // The state is written directly, without PlayEndlessButtonTransition, since
                    // the node keeps its locked look for now.
                    now->GetEndlessData().state = LevelState::NEW_UNLOCK;
                    now->GetEndlessData().SetNextState(std::nullopt);
                }
                OpenNotice(Pavo::MakeScreen<GuiPopupEndlessUnlock>());
            });
            script.WaitUntil(theNoticeCloses);
        }
        script.After(kBranchDelayMs, [this] { ActivateBranch(kEndlessArea, true, true); });
        // The endless area has a snap point only if OnCreate kept it. Without it there is nowhere
        // to scroll to, and the script goes on.
        if (static_cast<int>(snapPoints.size()) > kEndlessArea) {
            script.After(kEndlessScrollMs, [this] { inputManager->ToItem(kEndlessArea); });
            script.WaitUntil(theMapRests);
        }
        if (next == LevelState::UNLOCKED) {
            script.After(kEndlessOpenDelayMs, [this] { PlayEndlessButtonTransition(); });
            script.After(kWalkDelayMs, [this] { WalkOn(); });
            finalPause = kAfterWalkMs;
        }
        played = true;
    }
    // This step is queued even when nothing was pending, with a pause of 0, because OnIntroEnd is
    // what turns presses on.
    script.After(finalPause, [this, played] { OnIntroEnd(played); });
    // Update drives actionMan and Free stops it, so the steps can use this map while they run.
    script.RunOn(actionMan);
}

// Both notices share this one member: the script waits for it to empty, and Update runs the notice
// and frees it.
void GuiMetamap::OpenNotice(engine::Owned<Pavo::SScreen> notice) {
    m_challengeUnlock = std::move(notice);
    if (const auto canvas = Pavo::SApplication::canvas()) m_challengeUnlock->SetParent(canvas);
}

void GuiMetamap::WalkOn() {
    if (gorvik) gorvik->MoveToNext(GorvikMetamap::kWalkSeconds);
}

void GuiMetamap::CreateButtons() {
    const engine::Ref<engine::SceneObject> nodes = engine::SceneObject::Find("Nodes");
    const engine::Ref<SaveManager> save = Save();
    if (!nodes || !save) return;
    // Levels are numbered by the order of the children under Nodes, so moving a node in the scene
    // changes its level.
    int level = 1;
    int stars = 0;
    // The buttons' callbacks hold a reference that they test, so a click that arrives after the
    // map is gone does nothing.
    const engine::Ref<GuiMetamap> self = *this;
    for (const engine::Ref<engine::Transform>& node : nodes->transform().Children()) {
        const Level* record = save->GetLevelData(level);
        // The node after the story's last level is the endless level's.
        if (!record) {
            CreateEndlessButton(node->object());
            break;
        }
        stars += record->numStars + record->GetChallengeStars();
        engine::Owned<GuiMetamapButton> button =
            Pavo::MakeScreen<GuiMetamapButton>(level, node->object(), [self](int id) {
                if (self) self->OnLevelButtonClick(id);
            });
        if (node->ChildCount() > 0) button->SetParent(node->Child(0).object());
        // Centred on its node: the layout's origin is the reference area's corner.
        button->SetPosition(Pavo::SApplication::halftWidth(), -Pavo::SApplication::halfHeight());
        if (button->gameObject()) button->gameObject()->SetActive(false);
        // The level is drawn in the state it had before the pending step, without an effect, so
        // the intro has something to change.
        SwitchButtonPrefab(*button, record->state, false);
        m_buttons.push_back(std::move(button));
        ++level;
    }
    if (ExistsControl("mcGuiTxtCounter")) SetControlTextReplace("mcGuiTxtCounter", "STR_METAMAP_COUNTER", "#", stars);
}

void GuiMetamap::CreateEndlessButton(engine::SceneObject& node) {
    const engine::Ref<SaveManager> save = Save();
    if (!save) return;
    endlessNode = node;
    // PlayEndlessButtonTransition builds the button a second time, so the earlier one is freed
    // first.
    if (m_endlessBtn) m_endlessBtn->Free();
    const engine::Ref<GuiMetamap> self = *this;
    // The lock is passed in when the button is made, which is why opening the level calls for a
    // new one.
    m_endlessBtn = Pavo::MakeScreen<GuiEndlessButton>(!save->EndlessUnlocked(), node, [self] {
        if (self) self->OnLevelButtonClick(ENDLESS_LEVEL);
    });
    if (node.transform().ChildCount() > 0) m_endlessBtn->SetParent(node.transform().Child(0).object());
    m_endlessBtn->SetPosition(Pavo::SApplication::halftWidth(), -Pavo::SApplication::halfHeight());
    // Presses are still off in OnCreate and during the intro, so the button starts hidden and
    // OnIntroEnd shows it.
    if (m_endlessBtn->gameObject()) m_endlessBtn->gameObject()->SetActive(isPressEnabled);
    SwitchEndlessPrefab(save->GetEndlessData().state, false);
}

// LOCKED changes nothing, NEW_UNLOCK only lights the path to the area, and UNLOCKED also brings
// the new look and the level's own branch.
void GuiMetamap::SwitchEndlessPrefab(LevelState state, bool playFx) {
    if (state == LevelState::LOCKED || !endlessNode) return;
    ActivateBranch(kEndlessArea, true, true);
    if (state != LevelState::UNLOCKED) return;
    SwapLook(*endlessNode, kEndlessLook);
    ActivateBranch(ENDLESS_LEVEL, false, true);
    if (playFx) PlayNodeEffect(*endlessNode, "guiFxEndlessMetamap");
}

void GuiMetamap::PlayEndlessButtonTransition() {
    const engine::Ref<SaveManager> save = Save();
    if (!save || !endlessNode) return;
    Level& endless = save->GetEndlessData();
    if (!endless.NextState()) return;
    SwitchEndlessPrefab(*endless.NextState(), true);
    // The record is brought up to date before CreateEndlessButton, which reads the save to draw
    // the node.
    endless.state = *endless.NextState();
    endless.SetNextState(std::nullopt);
    CreateEndlessButton(*endlessNode);
}

// Dresses the node for the given state, which during a transition is not in the record yet. A
// locked level keeps the look the scene gave it.
void GuiMetamap::SwitchButtonPrefab(GuiMetamapButton& button, LevelState state, bool playFx) {
    const engine::Ref<engine::SceneObject> node = button.GetNodeContainer();
    if (!node || state == LevelState::LOCKED) return;
    const int level = button.GetLevelId();
    const int area = (level - 1) / LVLS_PER_AREA;
    ActivateBranch(level, false, true);
    // The path into the second and third areas is lit with their levels.
    if (level > LVLS_PER_AREA) ActivateBranch(area, true, true);
    std::string effect;
    if (state == LevelState::NEW_UNLOCK) {
        SwapLook(*node, kNewLook);
        button.SetFocused(true);
        if (level == kBossLevel && fxBoss) fxBoss->SetActive(true);
        effect = kNewLevelFx;
    } else {
        const engine::Ref<SaveManager> save = Save();
        const Level* record = save ? save->GetLevelData(level) : nullptr;
        // The count is held to the three columns of kWonLooks. With four levels to an area, level
        // 6 with one challenge done gets metamap2ChallengeA.
        const int challenges = std::clamp(record ? record->GetChallengeStars() : 0, 0, 2);
        SwapLook(
            *node,
            kWonLooks.at(static_cast<std::size_t>(std::clamp(area, 0, 2))).at(static_cast<std::size_t>(challenges)));
        button.SetFocused(false);
        // Effects count areas from 1, so a level of the second area plays guiFxLevelComplete2.
        effect = "guiFxLevelComplete" + std::to_string(area + 1);
        // Once the boss is beaten its glitches go: they fade out with an effect, or are gone on a later visit.
        if (level == kBossLevel && playFx) {
            for (const engine::Ref<engine::SceneObject>& glitch : {fxBoss, fxAreaGlitch})
                if (glitch)
                    for (const auto& particles : glitch->GetComponentsInChildren<engine::ParticleSystem>())
                        particles->Stop();
        } else if (level == kBossLevel && fxAreaGlitch) {
            fxAreaGlitch->SetActive(false);
        }
    }
    if (playFx) PlayNodeEffect(*node, effect);
}

bool GuiMetamap::PlayButtonTransition(GuiMetamapButton& button) {
    const engine::Ref<SaveManager> save = Save();
    Level* record = save ? save->GetLevelData(button.GetLevelId()) : nullptr;
    if (!record || !record->NextState()) return false;
    // Copied now, because SetNextState below clears it. The false above is what lets callers sweep
    // over buttons with nothing pending.
    const LevelState next = *record->NextState();
    SwitchButtonPrefab(button, next, true);
    record->state = next;
    record->SetNextState(std::nullopt);
    // SwitchButtonPrefab returns early when the node is gone, so the focus is set here as well.
    button.SetFocused(next == LevelState::NEW_UNLOCK);
    return true;
}

void GuiMetamap::OnIntroEnd(bool played) {
    SetVisible(true);
    isPressEnabled = true;
    const engine::Ref<SaveManager> save = Save();
    for (const engine::Owned<GuiMetamapButton>& button : m_buttons) {
        const Level* record = save ? save->GetLevelData(button->GetLevelId()) : nullptr;
        // Locked levels stay hidden, so only levels that can be played offer a button.
        if (button->gameObject()) button->gameObject()->SetActive(record && record->state != LevelState::LOCKED);
    }
    if (m_endlessBtn && m_endlessBtn->gameObject()) m_endlessBtn->gameObject()->SetActive(true);
    // The transitions changed the records in memory only; one save here keeps them all, and an
    // intro without progress writes nothing.
    if (played && save) save->Save();
}

void GuiMetamap::Update(float dt) {
    SScreen::Update(dt);
    actionMan.Update(dt);
    constexpr float kMsPerSecond = 1000;
    // Input takes seconds while the screens and the script take milliseconds. The manager runs
    // even while presses are off, because the script scrolls the map through it.
    if (inputManager) inputManager->Update(dt / kMsPerSecond);
    if (m_challengeUnlock) {
        m_challengeUnlock->Update(dt);
        // Tested again because the notice's own update may have emptied the member.
        if (m_challengeUnlock && m_challengeUnlock->IsFinished()) {
            m_challengeUnlock->Free();
            m_challengeUnlock = nullptr;
        }
    }
    if (isPressEnabled && inputControl) inputControl->Update(dt / kMsPerSecond);
    if (checkTimelineEnded && !(timeline && timeline->IsPlaying())) {
        // Cleared first, so the intro is started once per map.
        checkTimelineEnded = false;
        StartIntro();
    }
    for (const engine::Owned<GuiMetamapButton>& button : m_buttons)
        if (button) button->Update(dt);
    if (m_endlessBtn) m_endlessBtn->Update(dt);
}

// An open popup blocks the map's controls, and its level buttons too, since OnLevelButtonClick
// asks through TakePress.
bool GuiMetamap::TakesPress(const std::string&) const { return isPressEnabled && !popup(); }

void GuiMetamap::OnPress(const std::string& name) {
    if (name == "mcGuiBtnBack") {
        // The clip plays on to its end, and OnFinishScreen then goes to the menu. Presses go off
        // so that a second tap can't start another way out.
        OnResumeScreen();
        isPressEnabled = false;
    } else if (name == "mcGuiBtnTrophy") {
        AddPopup(Pavo::MakeScreen<GuiTrophies>());
    } else if (name == "mcGuiBtnHelp") {
        AddPopup(Pavo::MakeScreen<GuiPopupHelp>());
    } else if (name == "mcGuiBtnReset") {
        AskToReset();
    }
}

void GuiMetamap::AskToReset() {
    engine::Owned<GuiPopupConfirm> confirm = Pavo::MakeScreen<GuiPopupConfirm>("mcGuiPopupReset");
    // The callback captures nothing, so it does not depend on the map while the router replaces
    // it.
    confirm->OnCallback = [](bool yes) {
        if (!yes) return;
        if (const engine::Ref<SaveManager> save = Save()) save->ResetData();
        GoTo("GuiMainMenu");
    };
    AddPopup(std::move(confirm));
}

void GuiMetamap::OnFinishScreen() {
    SScreen::OnFinishScreen();
    // Whatever was pressed last, anything but Back leads into the game.
    GoTo(m_lastControlClicked == "mcGuiBtnBack" ? "GuiMainMenu" : "GuiGame");
}

void GuiMetamap::OnLevelButtonClick(int levelId) {
    if (!TakePress({})) return;
    // The router reads the level to choose the scene, and the next map reads it to choose its
    // area. Challenge 0 stands for the plain level.
    Global::Current().level = levelId;
    Global::Current().challenge = 0;
    // A won level offers its challenges; the popup's Play goes on to the level.
    const engine::Ref<SaveManager> save = SaveManager::instance();
    if (save && save->IsLevelClear(levelId)) {
        AddPopup(Pavo::MakeScreen<GuiPopupChallenges>(levelId));
        return;
    }
    // Emptied so that an earlier press on Back can't send OnFinishScreen to the menu.
    m_lastControlClicked.clear();
    isPressEnabled = false;
    OnResumeScreen();
}

void GuiMetamap::Free() {
    // The script goes first, because its steps use the input manager, the buttons and the notice
    // released below.
    actionMan.Free();
    // The input control was built on the input manager, so it has to go before it.
    inputControl = nullptr;
    inputManager = nullptr;
    if (m_challengeUnlock) m_challengeUnlock->Free();
    m_challengeUnlock = nullptr;
    for (engine::Owned<GuiMetamapButton>& button : m_buttons)
        if (button) button->Free();
    m_buttons.clear();
    if (m_endlessBtn) m_endlessBtn->Free();
    m_endlessBtn = nullptr;
    SScreen::Free();
    // The scene is unloaded with the map, so the next visit loads it afresh; while the application
    // itself is closing this is skipped.
    if (!Pavo::SApplication::IsBeingDestroyed())
        if (const engine::Ref<engine::Scene> scene = engine::Scenes::Find("GuiMetamap"))
            engine::Scenes::UnloadAsync(scene);
    // Emptied only if it still names this map, so a newer one that has already registered itself
    // stays.
    if (open.Exists() && open->Get() == this) *open = nullptr;
}

}  // namespace Kz9Tower
