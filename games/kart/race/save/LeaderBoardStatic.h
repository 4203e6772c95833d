#pragma once

#include <optional>
#include <string>

#include "games/kart/race/save/DataScores.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class InputField;
class Texture;
}  // namespace engine

namespace Zipwick {

/// A developer's panel, on a test scene of its own, that drives the leaderboard server by hand: it shows a track's
/// board on its lines "Line1" to "Line10" (with "Chara", "Score", "Tokens" and "Image" lines beside them), and posts
/// the score and the user typed into its fields, signed with the game's key. It speaks to the development server
/// whose address the stored setting `kDevelopmentUrlSetting` holds; without it, or without the key, it posts
/// nothing. Nothing that names a child goes to the log.
class LeaderBoardStatic final : public engine::Component {
public:
    static constexpr std::string_view kDevelopmentUrlSetting = "zpw_leaderboard_dev_url";
    static constexpr int kFirstTrack = 15;
    static constexpr int kLines = 10;

    static void Describe(engine::Type<LeaderBoardStatic>& type);

    void TaskOnGetTrack();
    void TaskOnSubmitScore();
    void TaskOnSubmitUser();

    engine::Ref<engine::Button> SubmitScore, SubmitUser, GetTrack;
    engine::Ref<engine::InputField> FieldUserId, FieldUserIdScore, FieldUserName, FieldUserAvatar, FieldTrackId,
        FieldCharacterId, FieldRaceTime, FieldRaceTokens, FieldServerUrl, FieldServerTrack;

private:
    void OnStart() override;
    void GetScores(std::string url);
    void ShowScores(std::optional<DataScores> scores);
    void ShowAvatar(int line, engine::Ref<engine::Texture> picture);
    void OnScoreSubmitted(bool taken);
    void ShowUser(const std::string& id, const std::string& name, const std::string& avatar);

    std::string domain;  ///< The development server's address, ending with a slash.
};

}  // namespace Zipwick
