/*
 * Runs the level map: the window hands each node its place in the list and the last unlocked
 * level, and the node then locks itself, shows itself, or plays its opening. The nodes read and
 * update the saved progress, which decides the trails, the car and the objective badges. Setup
 * waits for the first update without the loading window, so openings do not play behind it. A
 * node's opening also drives the node before it, found through the open window. Leaving the map,
 * by a level or by back, is taken once per window.
 */
#include "games/herorunner/map/LevelSelector.h"

#include "container/Platform.h"
#include "frameworks/vyk/audio/AudioManager.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/gameplay/AudioUtils.h"
#include "games/herorunner/ui/CharacterSelectorWindow.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {
namespace {

constexpr float kIdleReminderSeconds = 20, kFirstLineDelay = 0.5f, kTrailDelay = 0.5f, kUnlockWait = 1;
constexpr int kMidBossOrder = 4, kFinalBossOrder = 8;

VYK::AudioManager* Audio() { return VYK::AudioManager::Exists() ? VYK::AudioManager::Instance().Get() : nullptr; }

void PlaySound(const VYK::AudioValue& sound) {
    if (VYK::AudioManager* audio = Audio()) audio->Play(sound);
}

// Null without an application manager, so callers check it before use.
engine::Ref<GameData> Data() {
    return ApplicationManager::Exists() ? ApplicationManager::Instance()->GameData() : nullptr;
}

// Has no existence check, unlike Data(), and callers use the result directly: the map needs the
// progression manager in place.
engine::Ref<ProgressionManager> Progress() { return ProgressionManager::Instance(); }

}  // namespace

void ObjectiveData::Describe(engine::Type<ObjectiveData>& type) {
    type.Field("objectivePrefab", &ObjectiveData::objectivePrefab)
        .Field("objectiveText", &ObjectiveData::objectiveText)
        .Field("unclearIcon", &ObjectiveData::unclearIcon)
        .Field("clearIcon", &ObjectiveData::clearIcon)
        .Field("objectiveName", &ObjectiveData::objectiveName);
}

void LevelNodeTrail::Describe(engine::Type<LevelNodeTrail>& type) {
    type.Field("startNode", &LevelNodeTrail::startNode)
        .Field("endNode", &LevelNodeTrail::endNode)
        .Field("trailCurve", &LevelNodeTrail::trailCurve)
        .Field("trailDuration", &LevelNodeTrail::trailDuration);
}

void LevelNodeTrail::OnCreate() { lineRenderer = GetComponent<engine::LineRenderer>(); }

// Both ends lie on the start node, so the trail has no length but keeps the two points that Grow
// needs.
void LevelNodeTrail::Reset() {
    if (lineRenderer && startNode) lineRenderer->positions = {startNode->position(), startNode->position()};
}

void LevelNodeTrail::Activate(float delay, bool instant) {
    if (!lineRenderer || !startNode || !endNode) return;
    if (instant) {
        lineRenderer->positions = {startNode->position(), endNode->position()};
        return;
    }
    StartRoutine(Grow(delay, startNode->position(), endNode->position()));
}

// The ends are passed as values taken when the trail is activated, so a node that moves while the
// trail grows is not followed.
engine::Routine LevelNodeTrail::Grow(float delay, engine::Vec3 start, engine::Vec3 end) {
    co_await engine::Seconds(delay);
    for (float timer = 0;;) {
        timer += engine::Time::Delta();
        const float t = timer / trailDuration;
        // Grow moves the second point and never adds one. With fewer than two points the time
        // still runs, but nothing is drawn.
        if (lineRenderer && lineRenderer->positions.size() >= 2) {
            // With a duration of 2 seconds, 0.5 seconds in gives t = 0.25, and a linear curve puts
            // the tip a quarter of the way. The clamp keeps a curve that overshoots between the
            // nodes, and from t = 1 the exact end is used, whatever the curve's last value.
            lineRenderer->positions[1] =
                t >= 1 ? end : engine::Lerp(start, end, std::clamp(trailCurve.Evaluate(t), 0.0f, 1.0f));
        }
        if (t >= 1) co_return;
        co_await engine::EndOfFrame();
    }
}

void LevelSelectorNode::Describe(engine::Type<LevelSelectorNode>& type) {
    type.Field("animator", &LevelSelectorNode::animator)
        .Field("objectivesData", &LevelSelectorNode::objectivesData)
        .Field("objectives", &LevelSelectorNode::objectives)
        .Field("objectivePanel", &LevelSelectorNode::objectivePanel)
        .Field("hasUnlockable", &LevelSelectorNode::hasUnlockable)
        .Field("levelNodeTrail", &LevelSelectorNode::levelNodeTrail)
        .Field("bossImg", &LevelSelectorNode::bossImg)
        .Field("kestroCarImg", &LevelSelectorNode::kestroCarImg);
}

void LevelSelectorNode::OnCreate() {
    eventButton = object().GetComponentInChildren<VYK::EventButton>(engine::Inactive::Include);
    // The objects are made active once here; from then on the pictures are shown or hidden through
    // SetEnabled alone.
    for (const engine::Ref<engine::Image>& image : {bossImg, kestroCarImg}) {
        if (image) image->object().SetActive(true);
    }
}

void LevelSelectorNode::SetTrigger(const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void LevelSelectorNode::SetButton(bool enabled) {
    if (eventButton) eventButton->SetActive(enabled);
}

ProgressionSave::SavedLevel* LevelSelectorNode::GetLevelSaveByIndex(int index) {
    const engine::Ref<GameData> data = Data();
    const GameData::Level* level = data ? data->GetLevelByLevelOrderId(index) : nullptr;
    return level ? Progress()->GetLevelByID(level->id) : nullptr;
}

// An index outside the list gives null, so the first node has no previous one (-1) and the last
// has no next. A slot within the list may itself be empty.
engine::Ref<LevelSelectorNode> LevelSelectorNode::GetLevelNode(int index) {
    const engine::Ref<LevelSelectorWindow> map = WindowEnum::LevelSelector.Get<LevelSelectorWindow>();
    if (!map || index < 0 || index >= std::ssize(map->LevelNodes())) return nullptr;
    return map->LevelNodes()[index];
}

int LevelSelectorNode::GetLevelCount() { return Progress()->LevelCount(); }

// Does not check that this level is a boss; Setup and EnableCarIcon combine it with isBossLevel.
bool LevelSelectorNode::IsCarBossLevel() const {
    return Progress()->IsMainPathCompleted() && Progress()->GetFirstLevelWithoutEveryAchievements() == levelIndex;
}

void LevelSelectorNode::Setup(int index, int lastUnlocked) {
    levelIndex = index;
    lastUnlockedLevel = lastUnlocked;
    // The tutorial's node is never played from the map.
    if (levelIndex == 0) return LockLevel();
    const engine::Ref<GameData> data = Data();
    const GameData::Level* level = data ? data->GetLevelByLevelOrderId(levelIndex) : nullptr;
    levelSave = level ? Progress()->GetLevelByID(level->id) : nullptr;
    if (!level || !levelSave) return;
    isBossLevel = level->data && level->data->isBossLevel;
    // The boss picture gives way in just the case where EnableCarIcon lets a boss node show the
    // car, so the two do not overlap.
    if (bossImg) bossImg->SetEnabled(isBossLevel && !IsCarBossLevel());
    if (kestroCarImg) kestroCarImg->SetEnabled(false);
    // An unlocked level whose opening has not been shown yet plays it now. From level 2 on this
    // includes the previous node and its trail; level 1 follows the tutorial's locked node and
    // opens alone.
    if (levelIndex == lastUnlockedLevel && !levelSave->newStateShownInSelector) {
        StartRoutine(levelIndex >= 2 ? UnlockSequence() : UnlockLevel());
    } else if (lastUnlockedLevel < levelIndex) {
        LockLevel();
    } else {
        ShowLevel();
    }
    SetupObjectives(level->id);
}

void LevelSelectorNode::LockLevel() {
    SetTrigger("Locked");
    if (levelNodeTrail) levelNodeTrail->Reset();
    SetButton(false);
}

void LevelSelectorNode::ShowLevel() {
    SetTrigger("Idle");
    const ProgressionSave::SavedLevel* next = GetLevelSaveByIndex(levelIndex + 1);
    // The trail to the next level is drawn at once only if that level's opening was already seen.
    // With level 3 the last unlocked, node 1 draws its trail, node 2 does so only if level 3 was
    // seen, and node 3 draws none. Otherwise the next node's UnlockSequence grows it.
    const bool nextShown = next && (levelIndex + 1 < lastUnlockedLevel ||
                                    (levelIndex + 1 == lastUnlockedLevel && next->newStateShownInSelector));
    if (nextShown && levelNodeTrail) levelNodeTrail->Activate(0, true);
    // The car stands at the last unlocked level until the main path is done, then at the first
    // level that still lacks an achievement.
    const bool carHere = Progress()->IsMainPathCompleted()
                             ? Progress()->GetFirstLevelWithoutEveryAchievements() == levelIndex
                             : levelIndex == lastUnlockedLevel;
    if (carHere) EnableCarIcon();
    SetButton(true);
}

void LevelSelectorNode::EnableCarIcon() {
    if (!kestroCarImg) return;
    if (!isBossLevel) return kestroCarImg->SetEnabled(true);
    if (IsCarBossLevel()) kestroCarImg->SetEnabled(true);
}

void LevelSelectorNode::SetupObjectives(const std::string& levelName) {
    if (!hasUnlockable) {
        if (objectivePanel) objectivePanel->SetActive(false);
        return;
    }
    // Data and badges are paired by position, and entries beyond the shorter list are ignored.
    for (std::size_t i = 0; i < objectivesData.size() && i < objectives.size(); ++i) {
        if (!objectivesData[i] || !objectives[i]) continue;
        const ProgressionSave::AchievementName achievement = objectivesData[i]->objectiveName;
        if (!Progress()->IsAchievemenUnlocked(levelName, achievement)) continue;
        // A badge newly earned plays its entrance once and is marked seen, so the next setup goes
        // straight to "Done". One not yet earned gets no trigger.
        if (Progress()->IsUnlockAchievementSeen(levelName, achievement)) {
            objectives[i]->SetTrigger("Done");
        } else {
            objectives[i]->SetTrigger("IN");
            Progress()->SetUnlockAchievementSeen(levelName, achievement);
        }
    }
}

// With a trail of 1 second, the trail grows from 0.5 to 1.5 seconds, this level starts to open at
// 1, and its button works from 2.
engine::Routine LevelSelectorNode::UnlockSequence() {
    if (const engine::Ref<LevelSelectorNode> previous = GetPreviousNode()) {
        previous->EnableCarIcon();
        if (previous->Trail()) previous->Trail()->Activate(kTrailDelay, false);
        previous->SetTrigger("Shrink");
    }
    co_await engine::Seconds(kUnlockWait);
    EnableCarIcon();
    co_await UnlockLevel();
}

engine::Routine LevelSelectorNode::UnlockLevel() {
    PlaySound(AudioEnum::UI_Result_Objective_Unlocked);
    // Marked in memory as the opening starts, but saved only after the wait below.
    if (levelSave) levelSave->newStateShownInSelector = true;
    SetTrigger("Unlocked");
    EnableCarIcon();
    co_await engine::Seconds(kUnlockWait);
    Progress()->SaveProgression();
    SetButton(true);
}

// The buttons' click events find these methods by name, as the fields are found, so a rename here
// must be matched in the window's data.
void LevelSelectorWindow::Describe(engine::Type<LevelSelectorWindow>& type) {
    type.Base<VYK::BaseWindow>()
        .Field("levelNodes", &LevelSelectorWindow::levelNodes)
        .Field("eventToggle", &LevelSelectorWindow::eventToggle)
        .Method("OnClickPlay", &LevelSelectorWindow::OnClickPlay)
        .Method("OnClickBack", &LevelSelectorWindow::OnClickBack)
        .Method("OnClickMusic", &LevelSelectorWindow::OnClickMusic);
}

void LevelSelectorWindow::OnStart() {
    VYK::AudioManager* audio = Audio();
    // Menu music that is already playing is left to run on rather than restarted.
    if (audio && !audio->IsPlaying(AudioEnum::Music_Menu)) audio->PlayMusic({&AudioEnum::Music_Menu});
    // The flag lives in the application manager, so the first line is spoken once, not each time
    // the map opens.
    if (ApplicationManager::Exists() && !std::exchange(ApplicationManager::Instance()->FirstVoPlayed, true)) {
        AudioUtils::PlayVODelayed(AudioEnum::VO_LevelSelectScreen_Quorrin_01, kFirstLineDelay, 0);
    }
    idleVOReminder = engine::Time::Now() + kIdleReminderSeconds;
}

void LevelSelectorWindow::OnUpdate() {
    BaseWindow::OnUpdate();
    if (WindowEnum::LoadingWindow.IsOpen()) return;
    if (!std::exchange(hasSetup, true)) Setup();
    // Zero means that OnStart has not set the reminder yet. A map opened at second 100 reminds at
    // about 120, then every 20 seconds while it stays open.
    if (idleVOReminder > 0 && engine::Time::Now() >= idleVOReminder) {
        AudioUtils::PlayVO(AudioEnum::VO_LevelSelectScreen_Quorrin_02, 0);
        idleVOReminder = engine::Time::Now() + kIdleReminderSeconds;
    }
}

void LevelSelectorWindow::Setup() {
    if (eventToggle && ApplicationManager::Exists())
        eventToggle->SetToggled(ApplicationManager::Instance()->MusicVolumeOn());
    const int lastUnlocked = Progress()->LastLevelUnlocked();
    // A node's position in the list is its level's order index, so an empty slot is skipped
    // without shifting those after it.
    for (std::size_t i = 0; i < levelNodes.size(); ++i) {
        if (levelNodes[i]) levelNodes[i]->Setup(static_cast<int>(i), lastUnlocked);
    }
}

void LevelSelectorWindow::OnClickPlay(const std::string& levelID) {
    PlaySound(AudioEnum::UI_Menu_LevelSelected);
    // OnClickBack shares this flag, so whichever comes first wins. The sound above still plays for
    // later presses.
    if (std::exchange(hasClick, true)) return;
    Close(true);
    AudioUtils::StopAllVO();
    if (levelID == GameData::kTutorialId) {
        if (ApplicationManager::Exists()) {
            // The tutorial skips the hero choice, so the hero is set here, to index 0.
            ApplicationManager::Instance()->SetWantedKestro(0);
            if (const engine::Ref<GameData> data = Data()) data->LoadLevel(levelID, false);
        }
    } else if (const engine::Ref<CharacterSelectorWindow> heroes =
                   WindowEnum::CharacterSelector.Open<CharacterSelectorWindow>()) {
        heroes->LevelID = levelID;
    }
    SendAnalytics(levelID);
}

void LevelSelectorWindow::SendAnalytics(const std::string& id) {
    const engine::Ref<GameData> data = Data();
    const GameData::Level* level = data ? data->GetLevel(id) : nullptr;
    // An unknown level gets -1 and is reported as "Level-"; order 4 gives "MidBoss-" and order 8
    // "FinalBoss-".
    const int order = level ? level->levelOrderIndex : -1;
    const char* kind = order == kMidBossOrder ? "MidBoss-" : order == kFinalBossOrder ? "FinalBoss-" : "Level-";
    OrvantContainer::AppPlatform::Platform::SendAnalyticsEvent(
        {"KestroZaptorDash_LevelPlayed_" + std::string(kind) + id});
}

void LevelSelectorWindow::OnClickBack() {
    PlaySound(AudioEnum::UI_Menu_Button);
    if (std::exchange(hasClick, true)) return;
    Close(false);
    WindowEnum::TitleWindow.Open();
}

// Returns true even when OnClickBack ignored the press because the window was already being left.
bool LevelSelectorWindow::OnBackButton() {
    OnClickBack();
    return true;
}

void LevelSelectorWindow::OnClickMusic() {
    PlaySound(AudioEnum::UI_Menu_Button);
    if (ApplicationManager::Exists()) ApplicationManager::Instance()->ToggleMusicVolume();
}

}  // namespace Kestro
