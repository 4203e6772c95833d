#pragma once

#include <memory>
#include <string>

#include "frameworks/pavo/actions/ActionManager.h"
#include "games/kart/race/cutscenes/TimelineManager.h"
#include "platform/scene/Component.h"

namespace Pavo {
class SAnimation;
}

namespace Zipwick {

class CupManager;

/// The end of a cup: a transition comes down over the race, the child's racer stands on the podium with the stars
/// the cup gave, and when the podium's timeline is over the end-of-cup screen, added hidden at the start of the
/// podium, shows.
class PodiumManager final : public TimelineManager {
public:
    static constexpr float kVoiceAfter = 0.25f;  ///< Seconds after the podium appears.

    enum class State { FadingOut, Cutscene, Finished };

    PodiumManager(RailsGame& race, const CupManager& cup);

    void Start() override;
    void Update(float deltaTime) override;
    void Finish() override {}
    State state() const { return phase; }
    int Stars() const { return stars; }

private:
    void FadeOutEnded(Pavo::SAnimation& clip);
    /// A transition clip over the race screen.
    engine::Owned<Pavo::SAnimation> Transition(const std::string& name) const;
    void CreatePodiumFx(const std::string& name);
    void PlacePodiumModel();

    State phase = State::FadingOut;
    engine::Owned<Pavo::SAnimation> fadeClip;
    std::string playerId;
    std::string cupPrefab;
    int stars = 0;
    std::unique_ptr<Pavo::ActionManager> actMan;
};

/// On an object of the podium's cutscene: when the timeline shows it, the effect of the stars won plays.
class PodiumFxTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<PodiumFxTrigger>& type);

    int fx = 0;  ///< The stars, 1 to 3; any other number plays nothing.

private:
    void OnEnable() override;
};

}  // namespace Zipwick
