/*
 * Keeps the race settings and the legacy data holder in per-launch storage, builds the ids of
 * numbered sounds and of track and podium music, and passes analytics events to the host. `Race()`
 * hands out a reference to one shared object, so what a menu writes there is what the race later
 * reads.
 */
#include "games/kart/race/session/Global.h"

#include <array>

#include <fmt/format.h>

#include "container/Platform.h"
#include "frameworks/pavo/app/AppLog.h"
#include "games/kart/race/cups/CupManager.h"
#include "games/kart/race/data/DataManager.h"
#include "games/kart/race/data/Settings.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"

namespace Zipwick {
namespace {

engine::PerLaunch<Global::RaceSettings> s_race;
engine::PerLaunch<std::unique_ptr<DataManager>> s_data;

// The number is not checked against the sounds that exist: prefix "SND_COIN" with 3 gives
// "SND_COIN_3".
std::string Numbered(std::string_view prefix, int n) { return fmt::format("{}_{}", prefix, n); }

}  // namespace

Global::RaceSettings& Global::Race() { return *s_race; }

std::unique_ptr<DataManager>& Global::data() { return *s_data; }

void Global::OnAnalyticsEvent(std::string_view mode, std::string_view property) {
    // Without a `Settings` instance the id stays empty, and the event is still logged and handed
    // on.
    const std::string id = Settings::instance() ? Settings::data().zuviId : std::string();
    Pavo::AppLog::Warn(fmt::format("OnAnalyticsEvent: {}_{}_{}", engine::Strings::Excerpt(id), mode, property));
    OrvantContainer::AppPlatform::Platform::SendAnalyticsEvent({id, std::string(mode), std::string(property)});
}

std::string Global::CoinSound(int n) { return Numbered(SND_COIN, n); }
std::string Global::IntroCountSound(int n) { return Numbered(SND_INTRO_COUNT, n); }
std::string Global::KartHitSound(int n) { return Numbered(SND_KART_HIT, n); }
std::string Global::UpgradeSound(int n) { return Numbered(SND_UPGRADE, n); }

std::string Global::TrackMusic(std::string_view trackId, bool intro) {
    return std::string(intro ? "MUS_INTRO_" : "MUS_") + engine::Strings::Upper(trackId);
}

// Series 0, 1 and 2 index the table; a negative or larger number gives an empty view, so no index
// leaves the array.
std::string_view Global::PodiumMusic(int series) {
    static constexpr std::array<std::string_view, 3> kBySeries = {MUS_QBTL_PODIUM, MUS_DUNES, MUS_GLACIER};
    if (series < 0 || series >= static_cast<int>(kBySeries.size())) return {};
    return kBySeries[static_cast<std::size_t>(series)];
}

}  // namespace Zipwick
