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
    bool isGameComplete() const { return progress() >= _lastLevel; }
    /// Stores a won level's result; a loss (below 1) stores nothing.
    void SaveScore(const LevelData& level, int score) const;

    std::string _version;
    bool _testMode = false;
    int _testProgress = 0;
    int _lastLevel = 1;
};

}  // namespace Wobbletons
