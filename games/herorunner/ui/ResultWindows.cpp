/*
 * Ends a level: one window celebrates a win with badges and a count of bolts and unlocks the next
 * level, and a popup offers another try after a lost run. On a win, OnStart marks the heroes that
 * were seen before; a routine then brings in the new badges, and only after that counts the bolts
 * and shows the confirm button. Both windows silence the sounds of play, but not the music, until
 * they close. In each, hasClicked lets a single choice through, either a restart of the level or
 * the way to the map, which can fail and give the choice back.
 */
#include "games/herorunner/ui/ResultWindows.h"

#include <algorithm>

#include "container/Platform.h"
#include "frameworks/vyk/audio/AudioManager.h"
#include "frameworks/vyk/windows/WindowManager.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/ui/HudWindow.h"
#include "games/herorunner/ui/ReturnToMap.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

#include "frameworks/common/TextLabels.h"
#include "games/herorunner/hero/KestroHealth.h"
#include "games/herorunner/level/LevelManager.h"

namespace Kestro {
namespace {

using Achievement = ProgressionSave::AchievementName;

constexpr float kSilent = -80, kFull = 0;
constexpr int kObjectiveEventAt = 3;
constexpr float kAnimatedDelay = 1.5f, kPlainDelay = 0.5f;

VYK::AudioManager* Audio() { return VYK::AudioManager::Exists() ? VYK::AudioManager::Instance().Get() : nullptr; }

void PlaySound(const VYK::AudioValue& sound) {
    if (VYK::AudioManager* audio = Audio()) audio->Play(sound);
}

// The music mixer is left out, so that the stinger started right after the muting can be heard.
void SetPlayVolume(float decibels) {
    VYK::AudioManager* audio = Audio();
    if (!audio) return;
    for (const auto& mixer : {audio->m_ObjectsMixer, audio->m_AmbianceMixer, audio->m_VoiceMixer}) {
        if (mixer) mixer->SetValue("Volume", decibels);
    }
}

const GameData::Level* LoadedLevel() {
    return ApplicationManager::Exists() ? ApplicationManager::Instance()->LevelLoaded() : nullptr;
}

engine::Ref<GameData> Data() {
    return ApplicationManager::Exists() ? ApplicationManager::Instance()->GameData() : nullptr;
}

// Null while no level is loaded; callers have to test the result as well as the level.
ProgressionSave::SavedLevel* Saved() {
    const GameData::Level* level = LoadedLevel();
    return level ? ProgressionManager::Instance()->GetLevelByID(level->id) : nullptr;
}

/// The level lists an objective that unlocks the achievement.
bool Lists(const GameData::Level& level, Achievement a) {
    if (!level.data) return false;
    return std::ranges::any_of(level.data->objectives,
                               [a](const engine::Ref<ObjectiveData>& o) { return o && o->objectiveName == a; });
}

// Only these three consult the seen flag, which separates a badge that stands lit from one that
// animates in.
bool IsHero(Achievement a) { return a == Achievement::Torvel || a == Achievement::Kestro || a == Achievement::Nimbra; }

/// Set now, and new in this play: a hero's flag says so; the collections always count as new here.
bool JustUnlocked(const ProgressionSave::SavedLevel& saved, Achievement a) {
    if (!saved.IsAchievementUnlocked(a)) return false;
    return !IsHero(a) || !saved.IsAchievementUnlockSeen(a);
}

// The order number also ends the event name: order 4 gives MidBoss-4, 8 gives FinalBoss-8 and 5
// gives Level-5.
std::string Kind(int order) {
    constexpr int kMidBoss = 4, kFinalBoss = 8;
    return order == kMidBoss ? "MidBoss-" : order == kFinalBoss ? "FinalBoss-" : "Level-";
}

}  // namespace

void ResultWindow::Describe(engine::Type<ResultWindow>& type) {
    type.Base<VYK::BaseWindow>()
        .Field("objectivesData", &ResultWindow::objectivesData)
        .Field("objectives", &ResultWindow::objectives)
        .Field("energyLabel", &ResultWindow::energyLabel)
        .Field("confirmButton", &ResultWindow::confirmButton)
        .Field("energyObjects", &ResultWindow::energyObjects)
        .Field("energyIncrementCurve", &ResultWindow::energyIncrementCurve)
        .Field("curveTime", &ResultWindow::curveTime)
        .Field("completeImageFirstTime", &ResultWindow::completeImageFirstTime)
        .Field("completeImageAllKestro", &ResultWindow::completeImageAllKestro)
        .Field("completeImage", &ResultWindow::completeImage)
        .Field("clearCompleteImage", &ResultWindow::clearCompleteImage)
        .Method("PlayObjectiveUnlockedSfx", &ResultWindow::PlayObjectiveUnlockedSfx)
        .Method("OnClickSpeaker", &ResultWindow::OnClickSpeaker)
        .Method("OnClickReplay", &ResultWindow::OnClickReplay)
        .Method("OnClickReturnToMenu", &ResultWindow::OnClickReturnToMenu);
}

void ResultWindow::OnStart() {
    SetPlayVolume(kSilent);
    if (VYK::AudioManager* audio = Audio()) audio->PlayMusic({&AudioEnum::Stinger_Win});
    // Without a win nothing below runs: no badge is lit, no level is unlocked and no event is
    // sent.
    if (!GameplayManager::Exists() || !GameplayManager::Instance()->HasWon()) return;
    const GameData::Level* level = LoadedLevel();
    const engine::Ref<GameData> data = Data();
    ProgressionSave::SavedLevel* saved = Saved();
    if (!level || !data || !saved) return;
    ShowTheLevelsBadges(*level);
    int done = 0;
    for (std::size_t i = 0; i < objectivesData.size(); ++i) {
        if (!objectivesData[i]) continue;
        const Achievement a = objectivesData[i]->objectiveName;
        if (!saved->IsAchievementUnlocked(a)) continue;
        ++done;
        // Heroes seen before go straight to their lit state. New heroes and all collections are
        // left for AnimateObjectives. Badges match objectivesData by index, and either list may be
        // the shorter one, hence the bound.
        if (IsHero(a) && saved->IsAchievementUnlockSeen(a) && i < objectives.size() && objectives[i]) {
            objectives[i]->SetTrigger("Done");
        }
    }
    // Counts old and new badges alike, so a replay with three already unlocked sends the event
    // again.
    if (done >= kObjectiveEventAt) SendObjectiveAnalytics(level->levelOrderIndex);
    StartRoutine(AnimateObjectives());
    // After the last level there is no next order index, the lookup gives null and nothing is
    // unlocked.
    if (const GameData::Level* next = data->GetLevelByLevelOrderId(level->levelOrderIndex + 1)) {
        ProgressionManager::Instance()->UnlockNextLevel(next->id);
    }
    SendLevelAnalytics(level->levelOrderIndex);
    for (const engine::Ref<engine::SceneObject>& decoration : energyObjects) {
        if (decoration) decoration->SetActive(false);
    }
    Common::SetText(energyLabel, "0");
    if (confirmButton) confirmButton->SetActive(false);
}

void ResultWindow::ShowTheLevelsBadges(const GameData::Level& level) {
    // One window ends every level: a badge stands only where the level just played has that objective, so that a level
    // without it shows no grey badge that it could never light.
    for (std::size_t i = 0; i < objectivesData.size() && i < objectives.size(); ++i) {
        if (objectivesData[i] && objectives[i])
            objectives[i]->object().SetActive(Lists(level, objectivesData[i]->objectiveName));
    }
}

engine::Routine ResultWindow::AnimateObjectives() {
    // The waits come before any work, so OnStart has already reset the label and hidden the
    // confirm button when the count begins.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    bool animated = false;
    const GameData::Level* level = LoadedLevel();
    const engine::Ref<GameData> data = Data();
    if (ProgressionSave::SavedLevel* saved = Saved(); saved && level && data) {
        for (std::size_t i = 0; i < objectivesData.size(); ++i) {
            // A collection counts as new on each win, so its badge animates again in a replay; a
            // hero that was already seen does not.
            if (!objectivesData[i] || !JustUnlocked(*saved, objectivesData[i]->objectiveName)) continue;
            if (data->IsLastLevel(*level) && clearCompleteImage) {
                const int heroes = saved->torvelAchievement + saved->kestroAchievement + saved->nimbraAchievement;
                // Only the first hero and the full set of three have a banner. With Torvel seen
                // and Kestro new the sum is 2, so the picture stays as it is, though Kestro's
                // badge still animates.
                const engine::Ref<engine::Sprite> banner = heroes == 1   ? completeImageFirstTime
                                                           : heroes == 3 ? completeImageAllKestro
                                                                         : nullptr;
                if (banner) {
                    clearCompleteImage->sprite = banner;
                    if (completeImage) completeImage->object().SetActive(false);
                    clearCompleteImage->object().SetActive(true);
                }
            }
            if (i < objectives.size() && objectives[i]) objectives[i]->SetTrigger("In");
            animated = true;
        }
    }
    // A badge that animates gets 1.5 s before the count starts; without one the wait is 0.5 s.
    co_await CountEnergy(animated ? kAnimatedDelay : kPlainDelay);
}

engine::Routine ResultWindow::CountEnergy(float delay) {
    co_await engine::Seconds(delay);
    currentCurveTimer = 0;
    const bool bossLevel = LevelManager::Exists() && LevelManager::Instance()->IsBossFightLevel();
    for (const engine::Ref<engine::SceneObject>& decoration : energyObjects) {
        // The decorations that OnStart hid come back with the count, except in a boss fight, where
        // they stay hidden.
        if (decoration) decoration->SetActive(!bossLevel);
    }
    // The bolts that the hero collected in the level.
    const engine::Ref<Player::Kestro> hero = LevelManager::Exists() ? LevelManager::Instance()->Kestro : nullptr;
    const int total = hero && hero->HealthModule ? hero->HealthModule->TotalCollectedBolts : 0;
    for (int current = 0; current < total;) {
        // The curve gives the bolts to add in a frame, cut to a whole number, so it has to reach 1
        // for the count to advance. With a total of 5 and a steady 2.7 the label shows 2, 4 and
        // then 5, as min stops it at the total. A total of 0 skips the loop and leaves the label
        // at "0".
        current =
            std::min(total, current + static_cast<int>(energyIncrementCurve.Evaluate(currentCurveTimer / curveTime)));
        Common::SetText(energyLabel, engine::Strings::Of(current));
        currentCurveTimer += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    // Shown only now, so the child cannot confirm before the whole count has been seen.
    if (confirmButton) confirmButton->SetActive(true);
}

void ResultWindow::SendLevelAnalytics(int id) {
    OrvantContainer::AppPlatform::Platform::SendAnalyticsEvent(
        {"KestroZaptorDash_LevelCompleted_" + Kind(id) + std::to_string(id)});
}

void ResultWindow::SendObjectiveAnalytics(int id) {
    OrvantContainer::AppPlatform::Platform::SendAnalyticsEvent(
        {"KestroZaptorDash_ObjectiveCompleted_" + Kind(id) + std::to_string(id)});
}

void ResultWindow::PlayObjectiveUnlockedSfx() { PlaySound(AudioEnum::UI_Result_Objective_Unlocked); }

void ResultWindow::OnClickSpeaker(const std::string&) { PlaySound(AudioEnum::UI_Menu_Button); }

void ResultWindow::OnClickReplay() {
    if (std::exchange(hasClicked, true)) return;
    Close(false);
    // The level's HUD goes with its level: the next run opens its own, with empty meters.
    if (VYK::WindowManager::Exists())
        VYK::WindowManager::Instance()->CloseAllWindowsExcept({engine::Ref<BaseWindow>(*this)});
    PlaySound(AudioEnum::UI_Menu_Confirm);
    if (const engine::Ref<GameData> data = Data()) data->RestartLevel();
}

void ResultWindow::OnClickReturnToMenu() {
    if (std::exchange(hasClicked, true)) return;
    // The callbacks may run after the window has gone, so both test this reference before they use
    // it.
    const engine::Ref<ResultWindow> self = *this;
    ReturnToMap(
        [self] {
            // Unlike a replay, the way to the map closes the window only in this callback, so
            // after a failure it is still there to be pressed again.
            if (self) self->Close(false);
            PlaySound(AudioEnum::UI_Menu_Confirm);
        },
        // The buttons work again, so the child can try once more.
        [self] {
            if (self) self->hasClicked = false;
        });
}

bool ResultWindow::OnBackButton() {
    OnClickReturnToMenu();
    return true;
}

void ResultWindow::WindowClosed() {
    BaseWindow::WindowClosed();
    // Lifts the mute set in OnStart, whichever button closed the window.
    SetPlayVolume(kFull);
}

void TryAgainPopup::Describe(engine::Type<TryAgainPopup>& type) {
    type.Base<VYK::BaseWindow>()
        .Method("OnClickReplay", &TryAgainPopup::OnClickReplay)
        .Method("OnClickQuit", &TryAgainPopup::OnClickQuit);
}

void TryAgainPopup::OnStart() {
    SetPlayVolume(kSilent);
    if (VYK::AudioManager* audio = Audio()) audio->PlayMusic({&AudioEnum::Stinger_Loose});
    engine::Time::SetScale(0);
    // A pause opened now would set the time scale back to 1 when it ended, and the level would run
    // on under this popup.
    if (const engine::Ref<HudWindow> hud = WindowEnum::HudWindow.Get<HudWindow>()) hud->HidePauseButton();
}

void TryAgainPopup::OnClickReplay() {
    if (std::exchange(hasClicked, true)) return;
    Close(false);
    // Nothing is restarted yet: with quitting still false, WindowClosed takes the replay path.
    PlaySound(AudioEnum::UI_Menu_Confirm);
}

void TryAgainPopup::OnClickQuit() {
    if (std::exchange(hasClicked, true)) return;
    Close(false);
    PlaySound(AudioEnum::UI_Menu_Cancel);
    quitting = true;
}

bool TryAgainPopup::OnBackButton() {
    OnClickQuit();
    return true;
}

// The outro's end, or at once without an outro animation: the choice is carried out once the popup has gone.
void TryAgainPopup::WindowClosed() {
    BaseWindow::WindowClosed();
    // Time and sound come back before either choice is carried out, so neither the map nor the
    // restarted level begins frozen or muted.
    engine::Time::SetScale(1);
    SetPlayVolume(kFull);
    if (quitting) {
        // A failed map is reported, and the popup comes back, to try again or to go to the map once more.
        ReturnToMap({}, [] { WindowEnum::TryAgainPopup.Open(); });
        return;
    }
    // No window is spared here, so the HUD goes too and the restarted level does not inherit its
    // meters.
    if (VYK::WindowManager::Exists()) VYK::WindowManager::Instance()->CloseAllWindowsExcept();
    if (const engine::Ref<GameData> data = Data()) data->RestartLevel();
}

}  // namespace Kestro
