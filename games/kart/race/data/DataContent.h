#pragma once

#include <string>
#include <vector>

#include "games/kart/race/data/ConfigReaders.h"

namespace Zipwick {

/// One track.
struct DataTrack {
    enum class TrackState { Available, ComingSoon, Hidden };

    DataTrack() = default;
    DataTrack(const engine::Json& table, int orderInDocument);

    /// The track select sorts by it: coming tracks and tracks of a later date after the others.
    int GetOrder(ConfigReaders::Date now) const;

    int id = 0;    ///< Sent with leaderboard scores.
    int guid = 0;  ///< The track's number in the menus.
    int configOrderNum = 0;
    std::string trackId;
    std::string analyticsId;
    float defaultLapTime = 0;  ///< Of the par record that a first time trial must beat.
    int defaultGems = 0;
    std::string strNameId;
    TrackState state = TrackState::Available;
    ConfigReaders::Date newDate;
    std::string version;
};

/// One grand-prix cup.
struct DataCup {
    enum class State { Available, Unavailable };

    DataCup() = default;
    explicit DataCup(const engine::Json& table);

    int id = 0;
    std::string name;
    std::vector<std::string> tracks;  ///< Track ids, in race order.
    std::string cupPrefab;            ///< The podium's template.
    State state = State::Available;
    std::string analyticsId;
    std::string version;
};

/// One look of the main menu, from its date on.
struct DataSplashScreen {
    using TrackState = DataTrack::TrackState;

    DataSplashScreen() = default;
    DataSplashScreen(const engine::Json& table, int orderInDocument);

    int GetOrder(ConfigReaders::Date now) const;

    int id = 0;
    int configOrderNum = 0;
    std::string splashIp;
    std::string strNameInKinetra;  ///< The layout of the main menu that it stands for.
    TrackState state = TrackState::Available;
    ConfigReaders::Date newDate;
    std::string version;
};

}  // namespace Zipwick
