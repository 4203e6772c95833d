/*
 * Creates the game-wide settings once and runs their traffic with the leaderboard server. The
 * constructor loads the configuration, settles the profile, and starts routines that post the
 * profile and fetch the avatar and the boards. Answers come back through callbacks on the same
 * object, which fill the leaderboards map and copy arrived boards into the save. Records travel
 * the other way: pending ones are posted on request and marked in the save once a post succeeds.
 * The save manager may be absent, and then the steps that need it do nothing.
 */
#include "games/kart/race/data/Settings.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppResources.h"
#include "frameworks/pavo/app/ConfigAssets.h"
#include "frameworks/pavo/app/SApplication.h"
#include "games/kart/race/save/SaveManager.h"
#include "platform/core/Owned.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Routine.h"

namespace Zipwick {
namespace {

constexpr std::string_view kLeaderboardPath = "/json/leaderboard";

// Owns the settings made through Create; Free empties it again.
engine::PerLaunch<engine::Owned<Settings>> s_made;

}  // namespace

Settings& Settings::Create(const engine::Json& configDocument, const engine::Json& aiDocument,
                           const HostProfile& host) {
    // Existing settings win, and the arguments are then ignored.
    if (const auto settings = instance()) return *settings;
    *s_made = engine::MakeOwned<Settings>(configDocument, aiDocument, host);
    return **s_made;
}

Settings& Settings::Create(const engine::Json& configDocument, const engine::Json& aiDocument) {
    // Checked here as well as in the overload below it, so that the host is not asked for a
    // profile when the settings already exist.
    if (const auto settings = instance()) return *settings;
    const VelmoraUserProfileInfo asked = DBDataManager::GetUserInfo();
    return Create(configDocument, aiDocument,
                  asked.isMock ? HostProfile{} : HostProfile{asked.id, asked.name, asked.avatar});
}

Settings& Settings::Create() {
    if (const auto settings = instance()) return *settings;
    return Create(Pavo::AppResources::GetJSONData("config"), Pavo::AppResources::GetJSONData("ai"));
}

ConfigZazuvIvadad& Settings::data() {
    const auto settings = instance();
    // The constructor registers the instance before it has built the configuration, so a call made
    // in between gets this exception instead of following a null pointer.
    if (!settings || !settings->config) throw engine::AbsentObject("There are no kart settings");
    return *settings->config;
}

Settings::Settings(const engine::Json& configDocument, const engine::Json& aiDocument, const HostProfile& host) {
    BecomeInstance();
    config = std::make_unique<ConfigZazuvIvadad>(configDocument, aiDocument);
    profile = DBDataManager::GetUserInfo(host);
    if (profile.isMock) {
        const auto app = Pavo::SApplication::instance();
        const auto* extra =
            app && app->additionalConfig ? dynamic_cast<const Pavo::ConfigSO*>(&*app->additionalConfig) : nullptr;
        // Only a mock profile takes this id, and only if the application's additional
        // configuration is a ConfigSO; otherwise mockId stays as GetUserInfo left it.
        if (extra) profile.mockId = extra->profileId;
    }
    const std::string backend = DBDataManager::GetBackendUrl();
    engine::StartRoutine(*this, DBDataManager::PostUserUpdate(backend, profile.id, profile.name, profile.avatar));
    engine::StartRoutine(*this, DBDataManager::LoadImageAvatar(
                                    0, profile.avatar, {this, [this](int, engine::Ref<engine::Texture> picture) {
                                                            profile.avatarImg = picture;
                                                        }}));
    for (const DataTrack& track : config->GetTracks(DataTrack::TrackState::Available)) {
        // The empty entry goes in before the request starts, so it cannot overwrite an answer.
        // Without a backend address the map still lists each available track.
        leaderboards[track.trackId] = std::nullopt;
        if (backend.empty()) continue;  // No address, no request.
        engine::StartRoutine(*this, DBDataManager::GetScores(backend + std::string(kLeaderboardPath), track,
                                                             {this, &Settings::OnHighscoreDataLoad}));
    }
}

void Settings::ProcessPendingHighscores() {
    const auto save = SaveManager::instance();
    if (!save) return;
    for (const DataTrack& track : config->GetTracks()) {
        if (track.state != DataTrack::TrackState::Available) continue;
        const GhostData* ghost = save->GetGhostData(track.trackId);
        // The flag is set only after a successful post, so a record whose post failed is sent
        // again at the next call.
        if (!ghost || ghost->postedOnline) continue;
        // A record of a racer that has left the configuration has no number to send: it waits.
        const DataVehicle* racer = config->GetDataVehicle(ghost->racerId);
        if (!racer) continue;
        engine::StartRoutine(
            *this, DBDataManager::PostHighScore(DBDataManager::GetBackendUrl(), profile.id, track.id, racer->id,
                                                ghost->GetScore(), ghost->coins, {this, &Settings::OnHighscorePost}));
    }
}

void Settings::OnHighscorePost(bool success, int trackId) {
    const auto save = SaveManager::instance();
    if (!success || !save) return;
    const auto& tracks = config->GetTracks();
    // The server's answer carries the track's number, while ghosts are stored under its text id,
    // so the track is looked up to get from one to the other.
    const auto track = std::ranges::find(tracks, trackId, &DataTrack::id);
    if (track == tracks.end()) return;
    if (GhostData* ghost = save->GetGhostData(track->trackId)) {
        ghost->postedOnline = true;
        save->Save();
    }
}

void Settings::OnHighscoreDataLoad(DataTrack dataTrack, std::optional<DataScores> scores) {
    // An answer without scores also replaces the entry, leaving it empty, and the copying below
    // passes over it.
    leaderboards[dataTrack.trackId] = std::move(scores);
    OnHighscoreLoadComplete();
}

void Settings::OnHighscoreLoadComplete() {
    const auto save = SaveManager::instance();
    if (!save) return;
    // This runs after each answer and goes through the available tracks again, so boards that
    // arrived earlier are copied once more.
    for (const DataTrack& track : config->GetTracks(DataTrack::TrackState::Available)) {
        const auto board = leaderboards.find(track.trackId);
        if (board != leaderboards.end() && board->second) save->CacheHighscore(track.trackId, *board->second);
    }
    save->Save();
}

void Settings::Free() {
    ClearInstance();
    // Settings built directly with the public constructor are not held here and stay with their
    // owner.
    if (*s_made == this) s_made->Reset();
}

}  // namespace Zipwick
