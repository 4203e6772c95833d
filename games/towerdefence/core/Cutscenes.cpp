/*
 * Plays cutscenes and links them into chains by name. SetCutscene shows a container and restarts
 * its player; OnUpdate notices the end, clears or restarts the cutscene and passes its name to
 * OnFinishedTimeline, where the two listeners ask the running GameKZ9 for the next step.
 * EnemyCutsceneManager fills a cutscene's slots with enemy models before it plays and is emptied
 * again by ClearCurrentCutscene. Since the names are the only link between the steps, renaming a
 * container without its branch here breaks the chain.
 */
#include "games/towerdefence/core/Cutscenes.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/actors/GorvikActor.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/SaveManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

// May be empty; the callers test it, and without a level no chain moves on.
engine::Ref<GameKZ9> RunningLevel() { return GameKZ9::instance(); }

}  // namespace

void TimelineListener::Describe(engine::Type<TimelineListener>& type) {
    type.Field("cutscenes", &TimelineListener::cutscenes)
        .Field("nextCutscene", &TimelineListener::nextCutscene)
        .Method("SkipIntro", &TimelineListener::SkipIntro);
}

// Hides each container so that only the one SetCutscene picks is visible. A container shown before
// this runs would be hidden again.
void TimelineListener::OnStart() {
    for (const engine::Ref<engine::Transform>& container : cutscenes)
        if (container) container->object().SetActive(false);
}

// Play has to come last: a player that stands at time 0 without playing counts as ended in
// OnUpdate. Evaluate applies the state at time 0 before that, so the restart does not begin from
// the last pass's final pose.
void TimelineListener::Restart(engine::TimelinePlayer& player) {
    player.SetTime(0);
    player.Stop();
    player.Evaluate();
    player.Play();
}

// Forgets the previous cutscene without hiding or stopping it; that is the work of
// ClearCurrentCutscene, which has to run first. If names repeat, the first container wins. A
// container without a player is still shown and becomes current, but the result is empty and no
// end is ever reported for it.
engine::Ref<engine::TimelinePlayer> TimelineListener::SetCutscene(const std::string& name,
                                                                  const CutsceneEnemies& enemies, int part) {
    currentCutscene.clear();
    currentContainer = nullptr;
    currentTimeline = nullptr;
    enemyManager = nullptr;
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
    // Parts 0 and 1 both mean "Timeline"; part 2 means "Timeline_2".
    const engine::Ref<engine::Transform> holder =
        found->Find(part < 2 ? std::string("Timeline") : "Timeline_" + std::to_string(part));
    currentTimeline = holder ? holder->object().GetComponent<engine::TimelinePlayer>() : nullptr;
    // The slots are filled before the mute and the restart below, because filling them may give
    // the player a copied timeline and adds tracks to it.
    if (const engine::Ref<engine::Transform> slots = found->Find("Enemies")) {
        enemyManager = slots->object().GetComponent<EnemyCutsceneManager>();
        if (enemyManager) enemyManager->SetEnemies(enemies);
    }
    if (!currentTimeline) return nullptr;
    FollowEffectsMute(*currentTimeline);
    Restart(*currentTimeline);
    return currentTimeline;
}

void TimelineListener::FollowEffectsMute(engine::TimelinePlayer& player) {
    const engine::Ref<engine::Timeline> timeline = player.timeline();
    if (!timeline) return;
    // Read once per SetCutscene, so a change of the setting during play shows at the next one. The
    // flag is written both ways, so tracks silenced earlier are heard again once effects are on.
    const bool muted = Pavo::SApplication::GetMuteFx();
    for (engine::Timeline::Track& track : timeline->tracks)
        if (track.kind == engine::Timeline::TrackKind::Audio) track.muted = muted;
}

void TimelineListener::OnUpdate() {
    if (!currentTimeline) return;
    // A player can end in two ways: back at 0 and stopped, or held at its duration. With a
    // duration of 5, time 5 is an end and so is 0 when stopped, but 0 while playing is a fresh
    // start and a pause at 2 is no end.
    const bool ended = (currentTimeline->time() == 0 && !currentTimeline->IsPlaying()) ||
                       currentTimeline->time() >= currentTimeline->duration();
    if (!ended) return;
    // Copied because ClearCurrentCutscene empties the member. The handler runs last, since it may
    // start another cutscene, which clearing afterwards would remove.
    const std::string name = currentCutscene;
    if (isLooping)
        Restart(*currentTimeline);
    else
        ClearCurrentCutscene();
    OnFinishedTimeline(name);
}

// The player is stopped before CleanSlots takes tracks out of its timeline. With nothing current,
// the tests fail and the call changes nothing.
void TimelineListener::ClearCurrentCutscene() {
    if (currentContainer) currentContainer->object().SetActive(false);
    if (currentTimeline) currentTimeline->Stop();
    if (enemyManager) enemyManager->CleanSlots();
    currentCutscene.clear();
    currentContainer = nullptr;
    currentTimeline = nullptr;
    enemyManager = nullptr;
}

// Clearing does not call OnFinishedTimeline, so the level is started here, with the same call that
// the end of "EnterLevelCutscene_2" makes.
void TimelineListener::SkipIntro() {
    ClearCurrentCutscene();
    if (const engine::Ref<GameKZ9> level = RunningLevel()) level->OnStart();
}

void GameplayListener::WaitingLoop(const std::string& loop, const std::string& next) {
    const engine::Ref<GameKZ9> level = RunningLevel();
    if (!level) return;
    level->EndGameplayCutscene();
    // The exchange uses the request up, so one request leaves one loop: with nextCutscene false
    // the same loop is played again, with true the next cutscene plays and the flag is false for
    // the loop after it.
    level->PlayGameplayCustcene(std::exchange(nextCutscene, false) ? next : loop);
}

namespace {

/// The loops of the enraged boss's defeat, each waiting for the dialogue, and what follows each.
std::optional<std::string> EnragedDefeatLoop(const std::string& name) {
    static constexpr std::string_view kLoop = "BossEnragedDefeatCutscene_loop";
    constexpr int kLoops = 4;
    // Exactly one character may follow the prefix, so "_loop12" is refused here, and "_loop0",
    // "_loop5" or a letter by the range test below.
    if (!name.starts_with(kLoop) || name.size() != kLoop.size() + 1) return std::nullopt;
    const int number = name.back() - '0';
    if (number < 1 || number > kLoops) return std::nullopt;
    // Loop 2 leads to loop 3, and loop 4 to the closing cutscene.
    return number == kLoops ? "BossEnragedDefeatCutscene_end" : std::string(kLoop) + std::to_string(number + 1);
}

}  // namespace

// Whole names are compared: "BombardCutscene", without the 1, is not among them and is handled by
// CutsceneListener.
bool GameplayListener::IsProtocolCutscene(std::string_view name) {
    static constexpr std::string_view kProtocols[] = {"BombardCutscene1", "FirewallCutscene1", "A2ACutscene1",
                                                      "SleepmodeCutscene1"};
    return std::ranges::find(kProtocols, name) != std::end(kProtocols);
}

// Names without a branch do nothing. The entry runs from "_1" through the waiting loop to "_2",
// which starts the level.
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
        // The enraged boss goes straight to the attack scene, while the ordinary one first plays
        // the level scene's own "WinCutscene".
        level->EndGameplayCutscene();
        level->PlayAttackCutscene("WinCutscene");
    } else if (name == "WinCutscene") {
        // Both scenes have a cutscene of this name; the end of this one starts the other, whose
        // end CutsceneListener handles.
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
    // With isLooping set, OnUpdate restarts the loop by itself but still reports the end of each
    // pass here.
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
        // Strictly greater: with a record of 10, wave 10 is no record and wave 11 is. The save
        // must still hold the old record at this point. Without a save there is no record.
        const bool record = save && save->EndlessRecord() < Global::Current().endlessWave;
        level->EndAttackCutscene();
        level->PlayAttackCutscene(record ? "EndlessNewRecordCutscene" : "EndlessNoRecordCutscene");
    } else if (name == "EndlessNewRecordCutscene" || name == "EndlessNoRecordCutscene") {
        loopInto(name == "EndlessNewRecordCutscene" ? "EndlessNewRecordCutscene_loop" : "EndlessNoRecordCutscene_loop");
    } else if (name == "WinCutscene_loop" || name == "LoseCutscene_loop") {
        // Until the request comes, returning is enough, as OnUpdate has already restarted the
        // loop.
        if (!std::exchange(nextCutscene, false)) return;
        if (name == "WinCutscene_loop") isLooping = false;
        level->EndAttackCutscene();
    } else if (name == "BombardCutscene") {
        level->EndAttackCutscene();
    }
}

void EnemyCutsceneManager::Describe(engine::Type<EnemyCutsceneManager>& type) {
    type.Field("timeline", &EnemyCutsceneManager::timeline);
}

void EnemyCutsceneManager::OnStart() { Prepare(); }

void EnemyCutsceneManager::Prepare() {
    // The listener may fill the slots in the call that first shows the cutscene, before this component has started.
    if (std::exchange(prepared, true)) return;
    // The order matters: start times are read from the copied timeline, one for each slot made.
    CopyTimeline();
    MakeSlots();
    ReadStartTimes();
    // Keeps startTimes[i] valid for each slot that SetEnemies visits: four slots with three start
    // times become three.
    if (slots.size() > startTimes.size()) slots.resize(startTimes.size());
}

// Only the clone belongs to this component; the shared timeline is left alone.
void EnemyCutsceneManager::OnDestroy() { engine::Destroy(copy); }

void EnemyCutsceneManager::CopyTimeline() {
    const engine::Ref<engine::Timeline> shared = timeline ? timeline->timeline() : nullptr;
    if (!shared) return;
    // Targets are collected while the player still has the shared timeline, then bound again by
    // track name to the copy. Names therefore have to be unique: of two equal ones, the last
    // target found wins.
    std::map<std::string, engine::Ref<engine::SceneObject>> bound;
    for (const engine::Timeline::Track& track : shared->tracks)
        if (const engine::Ref<engine::SceneObject> target = timeline->TargetOf(track)) bound[track.name] = target;
    copy = engine::Clone(*shared);
    timeline->SetTimeline(copy);
    for (const engine::Timeline::Track& track : copy->tracks)
        if (const auto found = bound.find(track.name); found != bound.end())
            timeline->bindings[track.name] = found->second;
}

// Counts from "Enemy0" to the first missing name, so with 0, 1 and 3 present only two slots are
// made. Each empty slot takes over its placeholder's name, local position and rotation, but not
// its scale.
void EnemyCutsceneManager::MakeSlots() {
    for (int i = 0;; ++i) {
        const std::string name = "Enemy" + std::to_string(i);
        const engine::Ref<engine::Transform> placeholder = transform().Find(name);
        if (!placeholder) break;
        engine::SceneObject& slot = object().AddChild(name);
        slot.transform().SetLocalPosition(placeholder->localPosition());
        slot.transform().SetLocalRotation(placeholder->localRotation());
        slots.emplace_back(slot.transform());
        engine::DestroyNow(placeholder->object());
    }
}

void EnemyCutsceneManager::ReadStartTimes() {
    const engine::Ref<engine::Timeline> played = timeline ? timeline->timeline() : nullptr;
    if (!played) return;
    for (std::size_t j = 0; j < slots.size(); ++j) {
        const std::string name = "Enemy" + std::to_string(j);
        const auto track = std::ranges::find(played->tracks, name, &engine::Timeline::Track::name);
        // Stopping rather than skipping keeps the indexes of startTimes and slots aligned.
        if (track == played->tracks.end() || track->clips.empty()) break;
        startTimes.push_back(track->clips.front().start);
    }
}

// An enemy without data or a model leaves its own slot empty; the others do not move up. The track
// names depend on the slot number alone, so CleanSlots has to run before the slots are filled
// again.
void EnemyCutsceneManager::SetEnemies(const CutsceneEnemies& enemies) {
    Prepare();
    const engine::Ref<engine::Timeline> played = timeline ? timeline->timeline() : nullptr;
    if (!played) return;
    for (std::size_t i = 0; i < slots.size() && i < enemies.size(); ++i) {
        const engine::Ref<BaseEnemy>& enemy = enemies[i];
        const DataEnemy* data = enemy && enemy->HasData() ? &enemy->Data() : nullptr;
        const auto model =
            data ? Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, data->cutscenePrefab)
                 : nullptr;
        if (!model || !slots[i]) continue;
        engine::SceneObject& shown =
            engine::Clone(*model, engine::Placement{slots[i], slots[i]->position(), slots[i]->rotation()});
        engine::Timeline::Track track{.name = "TempEnemyTrack_" + std::to_string(i)};
        track.clips.push_back({.start = startTimes[i],
                               .animation = Pavo::AssetManager::Load<engine::AnimationClip>(
                                   Pavo::AssetType::GAME_COMMON, data->animTeleport)});
        const engine::Ref<engine::Animator> animator = shown.GetComponentInChildren<engine::Animator>();
        timeline->bindings[track.name] = animator ? animator->object() : shown;
        // The name is copied before the track is moved away on the next step.
        newTracks.push_back({i, track.name});
        played->tracks.push_back(std::move(track));
    }
}

void EnemyCutsceneManager::CleanSlots() {
    const engine::Ref<engine::Timeline> played = timeline ? timeline->timeline() : nullptr;
    for (const auto& [slot, name] : newTracks) {
        // Slots are created empty, so the first child is the model placed by SetEnemies.
        if (slot < slots.size() && slots[slot] && !slots[slot]->Children().empty())
            engine::Destroy(slots[slot]->Children().front()->object());
        if (played) std::erase_if(played->tracks, [&](const auto& track) { return track.name == name; });
        if (timeline) timeline->bindings.erase(name);
    }
    // Without this, a second call would go through the same records again.
    newTracks.clear();
}

}  // namespace Kz9Tower
