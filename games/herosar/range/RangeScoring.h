#pragma once

#include <string>
#include <vector>

#include "games/herosar/hud/TargetRangeHitPopup.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/scene/Transform.h"

namespace com::lantermoss::kestroar {

class TargetRangeControl;

/// What a hit is worth: points and time, with their popups, sounds and voices, and the high score.
class RangeScoring {
public:
    explicit RangeScoring(TargetRangeControl& control) : control(control) {}

    void Start();
    void BeginGame();
    void BeginRound(int roundNum);
    /// Keeps the high score for the session if this game has beaten it, and says whether it has.
    bool EndGame();

    // Both are ignored outside a round.
    void GrantPoints(int amount);
    void GrantTime(float seconds);
    void DoHitSparks(const engine::Transform& t);
    // Each is spoken once in the scene, and never over another voice.
    void PlaySpecialTargetVO();
    void PlayTimerTargetVO();

    int score() const { return curScore; }

private:
    using Popups = std::vector<engine::Ref<TargetRangeHitPopup>>;

    void AddPopup(Popups& pool, std::string name);
    void ShowPoints(int amount);
    void Scold();
    void Praise(int amount);
    void Explain(bool& wasPlayed, engine::Ref<engine::AudioClip> line);

    TargetRangeControl& control;
    Popups totalScorePopups, extraScorePopups;
    int curScore = 0;
    int oldHighScore = 0;  ///< As the game began.
    bool highScoreSurpassed = false;
    int targetsSinceLastVO = 0;
    int targetsToPlayVO = 0;
    bool playedVoSpecialTarget = false, playedVoTimerTarget = false;
};

}  // namespace com::lantermoss::kestroar
