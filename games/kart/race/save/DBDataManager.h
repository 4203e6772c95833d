#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/kart/race/data/DataContent.h"
#include "games/kart/race/save/DataScores.h"
#include "platform/core/Callback.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Type.h"

namespace engine {
class Texture;
}

namespace Korvane::Zipwick::Game::Data {

/// The body of a score post. Every value is written as text.
struct DataScorePost {
    static void Describe(engine::Type<DataScorePost>& type);
    std::string userId, trackId, characterId, score, tokens;
};

/// The body of a user post.
struct DataUserPost {
    static void Describe(engine::Type<DataUserPost>& type);
    std::string id, name, avatar;
};

}  // namespace Korvane::Zipwick::Game::Data

namespace Zipwick {

using Korvane::Zipwick::Game::Data::DataScorePost;
using Korvane::Zipwick::Game::Data::DataUserPost;

/// What the host says of the child; all empty when it has no profile.
struct HostProfile {
    std::string id, name, avatar;
};

/// The child as the leaderboard knows them, or a made-up one for a player with no host profile.
struct VelmoraUserProfileInfo {
    /// The save file is named after it.
    const std::string& GetSaveId() const { return isMock ? mockId : id; }

    std::string id, name;
    std::string avatar;                      ///< A picture's address.
    engine::Ref<engine::Texture> avatarImg;  ///< Once it has arrived.
    std::string mockId = "MockUser";
    bool isMock = false;
};

/// The leaderboard client: it downloads a track's best runs and the avatars shown beside them, and posts the
/// child's profile and records, signed. Its routines run on the owner that the caller starts them on, and end
/// with it; the callbacks go with their own owners.
///
/// The signing key and the three kinds of address are stored settings, never written in the code. Without the key
/// or an address a signed post sends nothing and reports failure, so a record stays pending. Nothing that names a
/// child, and no signed body, goes to the log.
struct DBDataManager {
    static constexpr std::string_view kSigningKeySetting = "zpw_leaderboard_key";
    static constexpr std::string_view kProductionUrlSetting = "zpw_leaderboard_url";
    static constexpr std::string_view kStageUrlSetting = "zpw_leaderboard_test_url";
    /// Followed by 0 to 5: the pictures that a made-up player may have.
    static constexpr std::string_view kMockAvatarSetting = "zpw_mock_avatar_";
    static constexpr int kMockAvatars = 6;

    /// Asks the host for the child's profile.
    static VelmoraUserProfileInfo GetUserInfo();
    /// The profile of `host`, or a made-up one when it has no id; chooses the server to match.
    static VelmoraUserProfileInfo GetUserInfo(const HostProfile& host);
    /// Empty before `GetUserInfo`, or while the chosen server's address is unset.
    static std::string GetBackendUrl();

    /// The lower-case hexadecimal MD5 of `d` followed by `key`.
    static std::string Sign(std::string_view d, std::string_view key);
    /// A reply that the screens can show: a size above 0, and every list at least that long.
    static bool IsUsable(const DataScores& scores);

    /// Loads `url` + the track's number + ".json". A reply of no use gives the callback no scores; a failure, no call.
    static engine::Routine GetScores(std::string url, DataTrack data,
                                     engine::Callback<DataTrack, std::optional<DataScores>> callback);
    /// The same from a whole address.
    static engine::Routine GetScoresFrom(std::string url, engine::Callback<std::optional<DataScores>> callback);
    /// The most pixels a side that an avatar is kept at, scaled down to: more than the largest at which a board shows
    /// one.
    static constexpr int kAvatarSide = 256;
    /// Only from an http or https address; an empty one asks for nothing. The picture is decoded within the budget of
    /// the game's content, and handed on no larger than `kAvatarSide` a side.
    static engine::Routine LoadImageAvatar(int index, std::string urlImage,
                                           engine::Callback<int, engine::Ref<engine::Texture>> callback);
    /// Reports whether the server took it, with the track's number.
    static engine::Routine PostHighScore(std::string domain, std::string userId, int trackId, int characterId,
                                         int score, int tokens, engine::Callback<bool, int> callback);
    /// The same with the body's texts as they are.
    static engine::Routine PostHighScore(std::string domain, DataScorePost body, engine::Callback<bool> callback);
    static engine::Routine PostUserUpdate(std::string domain, std::string userId, std::string userName,
                                          std::string userAvatar);
};

}  // namespace Zipwick
