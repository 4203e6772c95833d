/*
 * Fills the track, cup and menu-look records from their JSON entries and computes the sort key of
 * tracks and looks. The key is worked out anew from the date passed in, so an entry moves forward
 * once its date has come.
 */
#include "games/kart/race/data/DataContent.h"

#include <fmt/format.h>

#include "platform/core/Strings.h"

namespace Zipwick {
namespace {

using namespace ConfigReaders;

constexpr int kComingSoonOrder = 1000;
constexpr int kLaterDateOrder = 100;

// Position 3 gives 3 as it is, 103 with a later date, 1003 when coming soon and 1103 with both. A
// date equal to `now` is not later. The groups stay apart only while positions are below 100.
int OrderOf(int configOrderNum, DataTrack::TrackState state, Date newDate, Date now) {
    return configOrderNum + (state == DataTrack::TrackState::ComingSoon ? kComingSoonOrder : 0) +
           (newDate > now ? kLaterDateOrder : 0);
}

}  // namespace

DataTrack::DataTrack(const engine::Json& t, int orderInDocument) : configOrderNum(orderInDocument) {
    id = Int(t, "id");
    guid = Int(t, "guid");
    // The number is the enumerator's position: 0 Available, 1 ComingSoon, 2 Hidden. Reordering the
    // enum would change what the documents mean.
    state = static_cast<TrackState>(Int(t, "state"));
    defaultGems = Int(t, "gems");
    defaultLapTime = Float(t, "defaultLapTime");
    trackId = String(t, "trackId");
    strNameId = String(t, "strNameId");
    analyticsId = String(t, "analyticsId");
    version = String(t, "version");
    newDate = DateOf(t, "newDate");
}

int DataTrack::GetOrder(Date now) const { return OrderOf(configOrderNum, state, newDate, now); }

DataCup::DataCup(const engine::Json& t) {
    id = Int(t, "id");
    name = String(t, "name");
    for (const engine::Json& track : Array(t, "tracks")) {
        // The name is read before this loop because the error quotes it.
        if (!track.IsString())
            throw engine::FormatError(
                fmt::format("Cup \"{}\" lists a track that is no id", engine::Strings::Excerpt(name)));
        tracks.push_back(track.AsString());
    }
    cupPrefab = String(t, "cupPrefab");
    state = static_cast<State>(Int(t, "state"));
    analyticsId = String(t, "analyticsId");
    version = String(t, "version");
}

DataSplashScreen::DataSplashScreen(const engine::Json& t, int orderInDocument) : configOrderNum(orderInDocument) {
    id = Int(t, "id");
    splashIp = String(t, "splashIp");
    strNameInKinetra = String(t, "strNameInKinetra");
    state = static_cast<TrackState>(Int(t, "state"));
    newDate = DateOf(t, "newDate");
    version = String(t, "version");
}

int DataSplashScreen::GetOrder(Date now) const { return OrderOf(configOrderNum, state, newDate, now); }

}  // namespace Zipwick
