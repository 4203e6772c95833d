#pragma once

#include <string>
#include <vector>

#include "platform/animation/TimelinePlayer.h"
#include "platform/scene/Component.h"

namespace Kz9Tower {

class BaseEnemy;
class EnemyCutsceneManager;

/// The enemies that a cutscene shows, in its slots' order.
using CutsceneEnemies = std::vector<engine::Ref<BaseEnemy>>;

/// Plays a level's cutscenes by name, each a container in `cutscenes` whose child "Timeline" (or "Timeline_" + part)
/// holds its player, and decides in its subclass what follows when one ends.
class TimelineListener : public engine::Component {
public:
    static void Describe(engine::Type<TimelineListener>& type);

    /// The player that now plays, or none when no container has that name.
    engine::Ref<engine::TimelinePlayer> SetCutscene(const std::string& name, const CutsceneEnemies& enemies = {},
                                                    int part = 1);
    void ClearCurrentCutscene();
    /// Ends the entry cutscene and starts the level.
    void SkipIntro();
    const std::string& CurrentCutscene() const { return currentCutscene; }

    std::vector<engine::Ref<engine::Transform>> cutscenes;
    bool nextCutscene = false;  ///< Leaves a waiting loop at the end of its pass.
    bool isLooping = false;

protected:
    void OnStart() override;
    void OnUpdate() override;
    virtual void OnFinishedTimeline(const std::string& cutsceneName) = 0;

private:
    static void Restart(engine::TimelinePlayer& player);
    /// A cutscene's sounds are effects: they keep quiet while the effects are muted.
    static void FollowEffectsMute(engine::TimelinePlayer& player);

    std::string currentCutscene;
    engine::Ref<engine::Transform> currentContainer;
    engine::Ref<engine::TimelinePlayer> currentTimeline;
    engine::Ref<EnemyCutsceneManager> enemyManager;
};

/// On a cutscene's child "Enemies": puts the models of real enemies into the cutscene. Each child "Enemy" + i is a
/// slot, whose enemy teleports in when the first clip of the track "Enemy" + i begins; slots without such a track are
/// dropped. The player's timeline is copied first, so that the tracks added for a run stay with this cutscene.
class EnemyCutsceneManager final : public engine::Component {
public:
    static void Describe(engine::Type<EnemyCutsceneManager>& type);

    /// Each enemy's cutscene model in its slot, with its teleport from the slot's start time; surplus enemies or
    /// slots stay out.
    void SetEnemies(const CutsceneEnemies& enemies);
    /// Takes the models and their tracks away again.
    void CleanSlots();

    const std::vector<engine::Ref<engine::Transform>>& Slots() const { return slots; }
    const std::vector<double>& StartTimes() const { return startTimes; }

    engine::Ref<engine::TimelinePlayer> timeline;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Prepare();
    void CopyTimeline();
    void MakeSlots();
    void ReadStartTimes();

    std::vector<engine::Ref<engine::Transform>> slots;
    std::vector<double> startTimes;
    /// The tracks added for the enemies shown, each with its slot: a slot whose enemy has no model has none.
    struct AddedTrack {
        std::size_t slot = 0;
        std::string name;
    };
    std::vector<AddedTrack> newTracks;
    engine::Ref<engine::Timeline> copy;
    bool prepared = false;
};

/// The cutscene chains of the level scene: entry, challenge intro, and the level's win.
class GameplayListener final : public TimelineListener {
public:
    static void Describe(engine::Type<GameplayListener>& type) { type.Base<TimelineListener>(); }
    /// The cutscenes of the hero's protocols, whose end ends the protocol.
    static bool IsProtocolCutscene(std::string_view name);

private:
    void OnFinishedTimeline(const std::string& cutsceneName) override;
    void WaitingLoop(const std::string& loop, const std::string& next);
};

/// The cutscene chains of the attack scene: the win and the defeat, whose loops hold the end screens.
class CutsceneListener final : public TimelineListener {
public:
    static void Describe(engine::Type<CutsceneListener>& type) { type.Base<TimelineListener>(); }

private:
    void OnFinishedTimeline(const std::string& cutsceneName) override;
};

}  // namespace Kz9Tower
