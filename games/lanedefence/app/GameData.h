#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Wobbletons {

class LevelData;

/// The keeper of the saga's progress, on the persistent controller object. Progress only ever grows.
class GameData final : public engine::Component {
public:
    static void Describe(engine::Type<GameData>& type);

    /// The highest level won: the test value in test mode, else the stored one.
    int progress() const;
    /// Whether the stored progress has reached the last level; test mode does not change it.
    bool isGameComplete() const;
    /// Per-run flags kept in the store: every run begins on its first time, with the intro not yet played.
    bool isFirstTimeRun() const;
    void SetFirstTimeRun(bool firstTime);
    bool hasPlayedIntro() const;
    void SetPlayedIntro(bool played);
    /// Stores a won level's result; a loss (below 1) stores nothing.
    void SaveScore(const LevelData& level, int score) const;

    std::string _version;
    bool _testMode = false;
    int _testProgress = 0;
    int _lastLevel = 1;
    bool _eraseDataOnStart = false;  ///< In a development build only: this game's keys go as it starts.

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Wobbletons
