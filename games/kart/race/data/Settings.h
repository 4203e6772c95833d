#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/save/DBDataManager.h"
#include "platform/core/Object.h"
#include "platform/scene/Single.h"

namespace Zipwick {

/// The kart racer's game-wide settings: the racing configuration, the child's profile and the leaderboards of the
/// available tracks. Made when the game's assets have loaded, it posts the profile and fetches the boards; its
/// downloads and posts end with it.
///
///     Settings& settings = Settings::Create(configDocument, aiDocument);
///     SaveManager save(Settings::data(), settings.profile.GetSaveId());
///     settings.ProcessPendingHighscores();
class Settings final : public engine::Object, public engine::Single<Settings> {
public:
    /// The one of this launch; the documents are read only when there is none yet. It lasts until `Free`, or
    /// until the launch ends.
    static Settings& Create(const engine::Json& config, const engine::Json& ai, const HostProfile& host);
    /// For the child whose profile the host has.
    static Settings& Create(const engine::Json& config, const engine::Json& ai);
    /// With the documents that the game's content brought. Throws `engine::FormatError` for a wrong one.
    static Settings& Create();
    /// Throws `engine::AbsentObject` when there are no settings.
    static ConfigZazuvIvadad& data();

    Settings(const engine::Json& config, const engine::Json& ai, const HostProfile& host);

    /// Posts every record of an available track that the leaderboard has not yet taken.
    void ProcessPendingHighscores();
    void OnHighscorePost(bool success, int trackId);
    void OnHighscoreDataLoad(DataTrack dataTrack, std::optional<DataScores> scores);
    /// Copies the boards that have arrived into the save, and writes it.
    void OnHighscoreLoadComplete();
    /// Lets go of the settings: they last to the end of the frame, and their downloads and posts end with them.
    void Free();

    VelmoraUserProfileInfo profile;
    std::map<std::string, std::optional<DataScores>> leaderboards;  ///< By track id; empty until it arrives.

private:
    std::unique_ptr<ConfigZazuvIvadad> config;
};

}  // namespace Zipwick
