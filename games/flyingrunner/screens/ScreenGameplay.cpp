/*
 * Turns stored values and game events into the display over a running level. Init finds the parts,
 * reads the level and shows its opening line; when the tray has gone down again, TweenInLevelUI
 * brings in the mission or distance display, the coin meter and the energy meter. Distance and
 * remaining power-up time are read in Update while the screen is idle, whereas coins, mission
 * items and health arrive as keys through OnUpdateDisplay. The power-up icon goes through
 * entrance, countdown and exit, with isPowerupCountingDown marking the middle part.
 */
#include "games/flyingrunner/screens/ScreenGameplay.h"

#include <fmt/format.h>

#include "frameworks/qzv/Cloud.h"
#include "games/flyingrunner/app/JetvaneSoundManager.h"
#include "games/flyingrunner/app/Names.h"
#include "games/flyingrunner/app/SceneLookup.h"
#include "games/flyingrunner/levels/LevelBuilder.h"
#include "games/flyingrunner/screens/EnergyMeter.h"
#include "platform/core/Strings.h"
#include "platform/core/Type.h"

namespace Jetvane {

using namespace engine;

using QZV::Cloud;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kIntroDialogueDelay = 0.75f;
constexpr float kDialogueSeconds = 3;
constexpr float kDialogueHiddenY = -450;
constexpr float kTopRowY = -100;
constexpr float kIconSpacing = 90;
constexpr float kMarkerStart = -180;
constexpr float kMarkerTravel = 350;
constexpr float kDotsLeadIn = 30;

constexpr std::string_view kPowerupIn = "powerup_icon_in";
constexpr std::pair<POWERUP_TYPE, const char*> kPowerupSkins[] = {
    {POWERUP_TYPE::MAGNET, "powerup_magnet"},
    {POWERUP_TYPE::BOOST, "powerup_boost"},
    {POWERUP_TYPE::GOGGLES, "powerup_goggles"},
    {POWERUP_TYPE::PILLOW, "powerup_pillow"},
};

QZV::SkeletalAnimatedElement& Play(QZV::SkeletalAnimatedElement& figure, std::string_view animation) {
    return figure.SetAnimation(0, animation, 1, false, true);
}

/// Holds an animation still, to show a level.
void Scrub(QZV::SkeletalAnimatedElement& figure, std::string_view animation, float share) {
    figure.SetAnimation(0, animation, 0, false, true).SetAnimationPercent(0, share);
}

// Clearing removes particles left from the last burst, so that quick pickups do not pile up.
void Restart(ParticleSystem& effect) {
    effect.Stop();
    effect.Clear();
    effect.Play();
}

}  // namespace

void ScreenGameplay::Describe(Type<ScreenGameplay>& type) {
    type.Base<ScreenBase>()
        .Field("objectiveIcons", &ScreenGameplay::objectiveIcons)
        .Method("pauseClick", &ScreenGameplay::PauseClick)
        .Method("debug_bonusClick", [](ScreenGameplay&) { DispatchBonus(); });
}

void ScreenGameplay::Init() {
    ScreenBase::Init();
    // Must come first, since the lines after it use the parts it sets.
    FindParts();
    coinCollectParticle->Stop();
    coinFinishParticle->Stop();
    objectiveCountText->text.clear();
    dialogueTray->SetAnchoredY(kDialogueHiddenY);

    level = LevelBuilder::GetLevel(Cloud::GetInt(CLOUD::INT_LEVEL));
    // The level's UI waits for the whole dialogue: 0.75 s of delay, 0.5 s up, 3 s of hold and 0.5
    // s down, about 4.75 s in all.
    ShowDialogue(level.introDialogue, kIntroDialogueDelay, {this, &ScreenGameplay::TweenInLevelUI});

    powerupIcon->animationCompleteDelegate.Add(this, &ScreenGameplay::OnPowerupAnimationEnd);
    StageKit::Hub().eventUpdateDisplay.Add(this, &ScreenGameplay::OnUpdateDisplay);
    // A lambda, because a pointer to ShowDialogue would not carry its default delay and callback.
    Events().eventShowDialogue.Add(this, [this](const std::string& text) { ShowDialogue(text); });
    Events().eventPowerup.Add(this, &ScreenGameplay::OnPowerupCollected);
    Events().eventEnergyPickup.Add(*energy, &EnergyMeter::TopUp);
}

void ScreenGameplay::FindParts() {
    energy = MakeOwned<EnergyMeter>();
    dialogueText = Named<Text>("text_dialogue");
    objectiveCountText = Named<Text>("objective_count_text");
    dialogueTray = Named("dialogue_tray").AddComponent<QZV::GameObjectTween>();
    distanceTray = Named("distance_tray").AddComponent<QZV::GameObjectTween>();
    distancePlayerMarker = Named("player_icon").AddComponent<QZV::GameObjectTween>();
    distanceDots = Named("progress_line").rect();
    coinMeter = Named<Figure>("gear_skeleton");
    powerupIcon = Named<Figure>("powerup_skeleton");
    objectiveFrame = Named<Figure>("objective_spine_frame");
    coinCollectParticle = Named<ParticleSystem>("coin_meter_collect");
    coinFinishParticle = Named<ParticleSystem>("coin_meter_full");
}

void ScreenGameplay::ShowDialogue(std::string_view text, float delay, Callback<> then) {
    dialogueText->text = text;
    // Captures the callback by value, since it runs long after this call has returned. The
    // lowering is created only when the tray is up, so its 3 s delay counts from there.
    const auto lower = [this, then] {
        tweener
            .Tween({dialogueTray, kSlideSeconds, QZV::Ease::Out, kDialogueSeconds}, {{"anchoredY", kDialogueHiddenY}})
            .OnComplete(then);
    };
    tweener.Tween({dialogueTray, kSlideSeconds, QZV::Ease::Out, delay}, {{"anchoredY", 0}}).OnComplete({this, lower});
}

// The energy meter enters here, after the opening line, and does not drain before its entrance has
// ended, so reading the line costs no energy.
void ScreenGameplay::TweenInLevelUI() {
    if (level.type == LEVEL_TYPE::OBJECTIVE) {
        tweener.Timer(1).OnComplete({this, &ScreenGameplay::LayOutObjectiveIcons});
        Play(objectiveFrame->SetSkin(fmt::format("mission_frame_{}", level.objectiveCount), true),
             "mission_ui_frame_in");
    } else {
        tweener.Tween({distanceTray, kSlideSeconds, QZV::Ease::Out}, {{"anchoredY", kTopRowY}});
    }
    Play(*coinMeter, "coins_in");
    energy->Enter();
}

void ScreenGameplay::LayOutObjectiveIcons() {
    objectiveCountText->text = "0";
    for (int i = 0; i < level.objectiveCount; ++i) {
        // The checked access throws if a level asks for more items than the scene has icons.
        Figure& icon = *objectiveIcons.at(i);
        Play(icon.SetSkin("icon_" + Strings::Lower(level.objectiveType), true), "mission_ui_icon_in");
        // Centres the row on x = 0: three icons stand at -90, 0 and 90, four at -135, -45, 45 and
        // 135.
        icon.rect().SetAnchoredPosition({kIconSpacing * (float(i) - float(level.objectiveCount - 1) / 2), kTopRowY});
    }
}

void ScreenGameplay::Update(float dt) {
    ScreenBase::Update(dt);
    if (state() != SCREEN_STATE::IDLE) return;
    UpdateDistanceProgress();
    if (isPowerupCountingDown) UpdatePowerupIcon();
    energy->Update(dt);
}

// Marker and line use the same share of the same travel, so they stay together. Halfway, the
// marker is at -5 and the line is 205 wide, 30 of it the lead-in.
void ScreenGameplay::UpdateDistanceProgress() {
    const float share =
        Math::InverseLerp(0, Cloud::GetFloat(CLOUD::FLOAT_END_DISTANCE), Cloud::GetFloat(CLOUD::FLOAT_PLAYER_DISTANCE));
    distancePlayerMarker->SetX(kMarkerStart + kMarkerTravel * share);
    distanceDots->SetSizeDelta({kDotsLeadIn + kMarkerTravel * share, distanceDots->sizeDelta().y});
}

void ScreenGameplay::UpdatePowerupIcon() {
    const float left = Cloud::GetFloat(CLOUD::FLOAT_POWERUP_DURATION);
    if (left > 0) {
        // The limits are reversed so that the fill grows as time runs out: with 8 s in total and 2
        // s left, it stands at 0.75.
        powerupIcon->SetAnimationPercent(0, Math::InverseLerp(powerupTotal, 0, left));
    } else {
        // Without this the exit would be restarted every frame while no time is left.
        isPowerupCountingDown = false;
        Play(*powerupIcon, "powerup_icon_out");
    }
}

void ScreenGameplay::OnUpdateDisplay(const std::string& key) {
    if (key == CLOUD::INT_OBJECTIVE_COUNT) ShowObjectiveCount(Cloud::GetInt(key));
    if (key == CLOUD::INT_COINS) ShowCoins(Cloud::GetInt(key));
    if (key == CLOUD::INT_HEALTH) energy->OnHealth(Cloud::GetInt(key));
}

void ScreenGameplay::ShowObjectiveCount(int count) {
    objectiveCountText->text = Strings::Of(count);
    Play(*objectiveFrame, "mission_ui_frame_collect");
    // Counts start at 1 and icons at 0, so the second item plays icon 1. A count of 0, or one
    // beyond the icons, changes only the text and the frame.
    if (count >= 1 && count <= std::ssize(objectiveIcons)) Play(*objectiveIcons[count - 1], "mission_ui_icon_collect");
}

void ScreenGameplay::ShowCoins(int coins) {
    const int threshold = Cloud::GetInt(CLOUD::INT_COIN_THRESHOLD);
    // Below the threshold the meter is held at the share reached, such as 0.75 for 30 of 40 coins.
    // At the threshold it passes into its full idle, and above it the meter is left alone, so that
    // idle goes on.
    if (coins < threshold) Scrub(*coinMeter, "coins_meter_fill", float(coins) / float(threshold));
    if (coins == threshold)
        Play(*coinMeter, "coins_meter_full_transition").AddAnimation(0, "coins_meter_full_idle", true);
    Restart(coins == threshold ? *coinFinishParticle : *coinCollectParticle);
}

void ScreenGameplay::OnPowerupCollected(POWERUP_TYPE type, float amount) {
    // A type that is not in the table changes nothing, so a countdown already running continues.
    for (const auto& [kind, skin] : kPowerupSkins) {
        if (kind != type) continue;
        powerupTotal = amount;
        isPowerupCountingDown = false;  // Or the last one's countdown would hold the entrance at its start.
        Play(powerupIcon->SetSkin(skin, true), kPowerupIn);
    }
}

void ScreenGameplay::OnPowerupAnimationEnd(const Figure::TrackEntry& entry) {
    // The delegate belongs to the icon and not to one animation, so the end of the exit must not
    // start the countdown again.
    if (entry.name != kPowerupIn) return;
    Scrub(*powerupIcon, "powerup_icon_fill", 0);
    isPowerupCountingDown = true;
}

void ScreenGameplay::PauseClick() {
    JetvaneSoundManager::PlayButtonPress();
    DispatchFlow(FLOW_EVENT::GAMEPLAY_PAUSE);
}

}  // namespace Jetvane
