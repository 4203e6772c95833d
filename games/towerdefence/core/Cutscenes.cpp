#include "games/towerdefence/core/Cutscenes.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "frameworks/pavo/app/SApplication.h"
#include "games/towerdefence/actors/GorvikActor.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/SaveManager.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

engine::Ref<GameKZ9> RunningLevel() { return GameKZ9::instance(); }

}  // namespace

void TimelineListener::Describe(engine::Type<TimelineListener>& type) {
    type.Field("cutscenes", &TimelineListener::cutscenes)
        .Field("nextCutscene", &TimelineListener::nextCutscene)
        .Method("SkipIntro", &TimelineListener::SkipIntro);
}

void TimelineListener::OnStart() {
    for (const engine::Ref<engine::Transform>& container : cutscenes)
        if (container) container->object().SetActive(false);
}

void TimelineListener::Restart(engine::TimelinePlayer& player) {
    player.SetTime(0);
    player.Stop();
    player.Evaluate();
    player.Play();
}

engine::Ref<engine::TimelinePlayer> TimelineListener::SetCutscene(const std::string& name, const engine::Value&,
                                                                  int part) {
    currentCutscene.clear();
    currentContainer = nullptr;
    currentTimeline = nullptr;
    engine::Ref<engine::Transform> found;
    for (const engine::Ref<engine::Transform>& container : cutscenes)
        if (container && container->object().name() == name) {
            found = container;
            break;
        }
    if (!found) return nullptr;
    currentCutscene = name;
    currentContainer = found;
    found->object().SetActive(true);
    const engine::Ref<engine::Transform> holder =
        found->Find(part < 2 ? std::string("Timeline") : "Timeline_" + std::to_string(part));
    currentTimeline = holder ? holder->object().GetComponent<engine::TimelinePlayer>() : nullptr;
    if (!currentTimeline) return nullptr;
    FollowEffectsMute(*currentTimeline);
    Restart(*currentTimeline);
    return currentTimeline;
}

void TimelineListener::FollowEffectsMute(engine::TimelinePlayer& player) {
    const engine::Ref<engine::Timeline> timeline = player.timeline();
    if (!timeline) return;
    const bool muted = Pavo::SApplication::GetMuteFx();
    for (engine::Timeline::Track& track : timeline->tracks)
        if (track.kind == engine::Timeline::TrackKind::Audio) track.muted = muted;
}

void TimelineListener::OnUpdate() {
    if (!currentTimeline) return;
    const bool ended = (currentTimeline->time() == 0 && !currentTimeline->IsPlaying()) ||
                       currentTimeline->time() >= currentTimeline->duration();
    if (!ended) return;
    const std::string name = currentCutscene;
    if (isLooping)
        Restart(*currentTimeline);
    else
        ClearCurrentCutscene();
    OnFinishedTimeline(name);
}

void TimelineListener::ClearCurrentCutscene() {
    if (currentContainer) currentContainer->object().SetActive(false);
    if (currentTimeline) currentTimeline->Stop();
    currentCutscene.clear();
    currentContainer = nullptr;
    currentTimeline = nullptr;
}

void TimelineListener::SkipIntro() {
    ClearCurrentCutscene();
    if (const engine::Ref<GameKZ9> level = RunningLevel()) level->OnStart();
}

void GameplayListener::WaitingLoop(const std::string& loop, const std::string& next) {
    const engine::Ref<GameKZ9> level = RunningLevel();
    if (!level) return;
    level->EndGameplayCutscene();
    level->PlayGameplayCustcene(std::exchange(nextCutscene, false) ? next : loop);
}

namespace {

/// The loops of the enraged boss's defeat, each waiting for the dialogue, and what follows each.
std::optional<std::string> EnragedDefeatLoop(const std::string& name) {
    static constexpr std::string_view kLoop = "BossEnragedDefeatCutscene_loop";
    constexpr int kLoops = 4;
    if (!name.starts_with(kLoop) || name.size() != kLoop.size() + 1) return std::nullopt;
    const int number = name.back() - '0';
    if (number < 1 || number > kLoops) return std::nullopt;
    return number == kLoops ? "BossEnragedDefeatCutscene_end" : std::string(kLoop) + std::to_string(number + 1);
}

}  // namespace

bool GameplayListener::IsProtocolCutscene(std::string_view name) {
    static constexpr std::string_view kProtocols[] = {"BombardCutscene1", "FirewallCutscene1", "A2ACutscene1",
                                                      "SleepmodeCutscene1"};
    return std::ranges::find(kProtocols, name) != std::end(kProtocols);
}

void GameplayListener::OnFinishedTimeline(const std::string& name) {
    const engine::Ref<GameKZ9> level = RunningLevel();
    if (!level) return;
    if (name == "EnterLevelCutscene_1") {
        level->EndGameplayCutscene();
        level->PlayGameplayCustcene("EnterLevelCutscene_loop");
    } else if (name == "EnterLevelCutscene_loop") {
        WaitingLoop(name, "EnterLevelCutscene_2");
    } else if (name == "EnterLevelCutscene_2" || name == "ChallengeIntroCutscene") {
        level->OnStart();
    } else if (name == "BossAppearCutscene" || name == "BossEnragedAppearCutscene") {
        level->EndGameplayCutscene();
        level->BossIntroFinished();
    } else if (name == "BossDefeatCutscene") {
        level->EndGameplayCutscene();
        level->PlayGameplayCustcene("WinCutscene");
    } else if (name == "BossEnragedDefeatCutscene") {
        level->EndGameplayCutscene();
        level->PlayGameplayCustcene("BossEnragedDefeatCutscene_loop1");
    } else if (const auto loop = EnragedDefeatLoop(name)) {
        WaitingLoop(name, *loop);
    } else if (name == "BossEnragedDefeatCutscene_end") {
        level->EndGameplayCutscene();
        level->PlayAttackCutscene("WinCutscene");
    } else if (name == "WinCutscene") {
        level->EndGameplayCutscene();
        level->PlayAttackCutscene("WinCutscene");
    } else if (IsProtocolCutscene(name)) {
        ClearCurrentCutscene();
        if (const engine::Ref<World> world = level->world(); world && world->gorvik()) world->gorvik()->EndProtocol();
    }
}

void CutsceneListener::OnFinishedTimeline(const std::string& name) {
    const engine::Ref<GameKZ9> level = RunningLevel();
    if (!level) return;
    const auto loopInto = [&](const char* loop) {
        level->EndAttackCutscene();
        level->PlayAttackCutscene(loop);
        isLooping = true;
    };
    if (name == "WinCutscene") {
        loopInto("WinCutscene_loop");
    } else if (name == "LoseCutscene" || name == "LoseCutsceneShort") {
        loopInto("LoseCutscene_loop");
    } else if (name == "EndlessLoseCutscene") {
        const engine::Ref<SaveManager> save = SaveManager::instance();
        const bool record = save && save->EndlessRecord() < Global::Current().endlessWave;
        level->EndAttackCutscene();
        level->PlayAttackCutscene(record ? "EndlessNewRecordCutscene" : "EndlessNoRecordCutscene");
    } else if (name == "EndlessNewRecordCutscene" || name == "EndlessNoRecordCutscene") {
        loopInto(name == "EndlessNewRecordCutscene" ? "EndlessNewRecordCutscene_loop" : "EndlessNoRecordCutscene_loop");
    } else if (name == "WinCutscene_loop" || name == "LoseCutscene_loop") {
        if (!std::exchange(nextCutscene, false)) return;
        if (name == "WinCutscene_loop") isLooping = false;
        level->EndAttackCutscene();
    } else if (name == "BombardCutscene") {
        level->EndAttackCutscene();
    }
}

}  // namespace Kz9Tower
