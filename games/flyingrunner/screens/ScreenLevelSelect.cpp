/*
 * Shows the level map, lets the player pan it and starts the chosen level. Init derives the
 * highest level reached and the one to offer next from the store, and ShowProgress sets the icons
 * from these two. A click on an icon selects it and goes straight on to PlayClick. Panning is
 * split in two: UpdateInput turns touches into targetY and an ease factor, and UpdatePan moves the
 * map. targetY has the opposite sign to the map's own position.
 */
#include "games/flyingrunner/screens/ScreenLevelSelect.h"

#include <fmt/format.h>

#include "frameworks/qzv/Cloud.h"
#include "frameworks/qzv/sound/SoundManager.h"
#include "games/flyingrunner/app/ConstantsEvent.h"
#include "games/flyingrunner/app/JetvaneSoundManager.h"
#include "games/flyingrunner/app/Names.h"
#include "games/flyingrunner/app/PlayerData.h"
#include "games/flyingrunner/app/SceneLookup.h"
#include "games/flyingrunner/levels/LevelBuilder.h"
#include "platform/core/Type.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace Jetvane {

using namespace engine;

using QZV::Cloud;

namespace {

constexpr float kMapHeight = 1435;
constexpr float kFollowFactor = 8;
constexpr float kGlideFactor = 5;
constexpr float kFlingDistance = 50;
constexpr float kFanfareVolume = 0.6f;

/// The names of an icon's animations.
struct IconAnimations {
    std::string idle, win, selected, entering, selectedAfterWin;
};

// Boss names are put together from one pattern: for varrow the idle is boss_icon_idle_varrow2 and
// the entrance boss_icon_in_varrow. Levels whose type is not in the table share one fixed set.
IconAnimations AnimationsOf(int level) {
    constexpr std::pair<std::string_view, std::string_view> kBosses[] = {
        {LEVEL_TYPE::BOSS_MAGICIAN, "varrow"},
        {LEVEL_TYPE::BOSS_PLANE, "sennavantor"},
        {LEVEL_TYPE::BOSS_SKITTERBIT, "bexa"},
        {LEVEL_TYPE::BOSS_COMBO, "triplethreat"},
    };
    const std::string_view levelType = LevelBuilder::GetTypeOfLevel(level);
    for (const auto& [type, boss] : kBosses) {
        if (type != levelType) continue;
        return {fmt::format("boss_icon_idle_{}2", boss), fmt::format("boss_icon_win_{}", boss),
                fmt::format("boss_icon_idle_{}_selected", boss), fmt::format("boss_icon_in_{}", boss),
                fmt::format("boss_icon_win_idle_{}_selected", boss)};
    }
    return {"level_idle", "level_win", "level_locked_selected", "level_in", "level_unlocked_selected"};
}

}  // namespace

void ScreenLevelSelect::Describe(Type<ScreenLevelSelect>& type) {
    type.Base<ScreenBase>()
        .Field("soundOnButton", &ScreenLevelSelect::soundOnButton)
        .Field("soundOffButton", &ScreenLevelSelect::soundOffButton)
        .Field("levelButtons", &ScreenLevelSelect::levelButtons)
        .Method("levelClick", &ScreenLevelSelect::LevelClick)
        .Method("playClick", &ScreenLevelSelect::PlayClick)
        .Method("upgradeClick", &ScreenLevelSelect::UpgradeClick)
        .Method("soundOff", &ScreenLevelSelect::SoundOff)
        .Method("soundOn", &ScreenLevelSelect::SoundOn);
}

void ScreenLevelSelect::Init() {
    SplashScreenBase::Init();
    SlideIn();
    // With a stored next level of 0 this is -1, so no icon is shown as won and level 0 is offered.
    // Past the last level, the selection stays on the last one.
    maxReachedLevel = Cloud::GetInt(CLOUD::INT_NEXT_LEVEL) - 1;
    selectedLevelIndex = std::min(maxReachedLevel + 1, kLevelCount - 1);
    ShowProgress();

    easeFactor = kFollowFactor;
    // UpdatePan negates this, so an icon at 600 draws the map towards -600.
    targetY = HolderOf(selectedLevelIndex).rect().anchoredPosition().y;
    // Sets the mute state to what it already is, which brings the two buttons in line with it.
    SetMuted(QZV::SoundManager::Mute());
    JetvaneSoundManager::PlaySFX("level_select_in", JetvaneSoundManager::kMenuVolume);
}

void ScreenLevelSelect::SlideIn() {
    map = Named("tablet_container").AddComponent<QZV::GameObjectTween>();
    tweener.Tween({Named("tablet").AddComponent<QZV::GameObjectTween>(), 0.6f, QZV::Ease::Out}, {{"y", 0}});
    tweener.Tween({ChildOf<QZV::GameObjectTween>(object(), "bottom_tray"), 0.4f, QZV::Ease::Out, 0.4f},
                  {{"anchoredY", 0}});
}

void ScreenLevelSelect::ShowProgress() {
    for (int level = 0; level <= maxReachedLevel; ++level) {
        const IconAnimations won = AnimationsOf(level);
        // Only the newest win plays its win animation, with the idle queued behind it; older ones
        // go straight to idle.
        if (WasJustWon(level)) {
            Animate(level, won.win).AddAnimation(0, won.idle);
        } else {
            Animate(level, won.idle);
        }
        ShowStars(level);
    }

    const IconAnimations next = AnimationsOf(selectedLevelIndex);
    if (WasJustWon(maxReachedLevel)) {
        JetvaneSoundManager::PlaySFX("level_complete", kFanfareVolume);
        JetvaneSoundManager::PlayNewLevelVO();
        Animate(selectedLevelIndex, next.entering).AddAnimation(0, next.selected, true);
    } else {
        Animate(selectedLevelIndex, next.selected, true);
    }
    for (int level = selectedLevelIndex + 1; level < std::ssize(levelButtons); ++level)
        HolderOf(level).SetActive(false);
}

void ScreenLevelSelect::ShowStars(int level) {
    const int rank = PlayerData::LevelRanks().at(level);
    // Rank 0 has no stars, and no animation is asked for.
    if (rank == 0) return;
    ChildOf<QZV::SkeletalAnimatedElement>(HolderOf(level), "star_rank")
        .SetAnimation(0, fmt::format("star_win_{}", rank), 1, false, true);
}

bool ScreenLevelSelect::WasJustWon(int level) const {
    // Before the first win maxReachedLevel is -1, and ShowProgress passes that in; the first test
    // then keeps the fanfare from playing.
    return level >= 0 && level == maxReachedLevel && Cloud::GetBool(CLOUD::BOOL_NEW_LEVEL);
}

QZV::SkeletalAnimatedElement& ScreenLevelSelect::Animate(int level, std::string_view animation, bool loop) {
    return levelButtons.at(level)->SetAnimation(0, animation, 1, loop, true);
}

void ScreenLevelSelect::LevelClick(int levelIndex) {
    const IconAnimations icon = AnimationsOf(levelIndex);
    Animate(levelIndex, WasJustWon(levelIndex) ? icon.selectedAfterWin : icon.selected, true);
    JetvaneSoundManager::PlayButtonPress();
    // Must be set before PlayClick, which reads it.
    selectedLevelIndex = levelIndex;
    PlayClick();
}

void ScreenLevelSelect::PlayClick() {
    if (selectedLevelIndex < 0) return;
    // Level and type are stored before the flow event, so that whatever the event starts can read
    // them.
    Cloud::Set(CLOUD::INT_LEVEL, selectedLevelIndex);
    Cloud::Set(CLOUD::STRING_LEVEL_TYPE, LevelBuilder::GetTypeOfLevel(selectedLevelIndex));
    DispatchFlow(FLOW_EVENT::SPLASH_PLAY);
}

void ScreenLevelSelect::UpgradeClick() { DispatchFlow(FLOW_EVENT::UPGRADE_OPEN); }

void ScreenLevelSelect::SoundOn() {
    // Unmuting comes first, or the button's own sound would be lost in the mute.
    SetMuted(false);
    JetvaneSoundManager::PlayButtonPress();
}

void ScreenLevelSelect::SetMuted(bool muted) {
    QZV::SoundManager::SetMute(muted);
    // A button offers the change and does not show the state, so the one for sound on is visible
    // while muted.
    soundOnButton->SetActive(muted);
    soundOffButton->SetActive(!muted);
}

void ScreenLevelSelect::Update(float dt) {
    SplashScreenBase::Update(dt);
    // Input goes first, so that a finger's movement reaches the map in the same frame.
    UpdateInput();
    UpdatePan(dt);
}

float ScreenLevelSelect::FingerHeight(const Touch& touch) const {
    const Ref<Canvas> canvas = Canvas::Of(map->object());
    // Brings the finger into the canvas's units: at a scale of 2, a position of 300 becomes 150.
    // With no canvas the scale counts as 1.
    return touch.position.y / (canvas ? canvas->scaleFactor() : 1);
}

void ScreenLevelSelect::UpdateInput() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            // Keeps the gap between finger and map. With the map at -200 and the finger at 300 it
            // is 500; moving the finger to 350 gives a targetY of 150 and so a goal of -150, and
            // the map follows by the same 50.
            dragOrigin = FingerHeight(touch) - map->anchoredY();
        } else if (touch.phase == TouchPhase::Moved && Input::TouchCount() == 1) {
            flingsOnRelease = true;
            easeFactor = kFollowFactor;
            targetY = dragOrigin - FingerHeight(touch);
        } else if (touch.phase == TouchPhase::Stationary) {
            // A finger that rests before it lifts cancels the fling, so the map stays where it was
            // put.
            flingsOnRelease = false;
        } else if (touch.phase == TouchPhase::Ended && flingsOnRelease) {
            easeFactor = kGlideFactor;
            // Normalising leaves only the direction, so a fast flick goes no farther than a slow
            // one. A release straight upwards takes targetY from 150 to 100, which moves the goal
            // 50 further up.
            targetY -= touch.delta.Normalized().y * kFlingDistance;
        }
    }
}

void ScreenLevelSelect::UpdatePan(float dt) {
    // Covers a part of the remaining gap per frame, about 13 percent at factor 8 and 60 frames a
    // second, so the map slows as it arrives. The clamp holds y between -1435 and 0, however far
    // targetY goes.
    map->SetY(Math::Clamp(map->y() + (-targetY - map->y()) * easeFactor * dt, -kMapHeight, 0));
}

}  // namespace Jetvane
