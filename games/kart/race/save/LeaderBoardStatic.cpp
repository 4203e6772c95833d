/*
 * Runs a hand-operated leaderboard panel: its buttons send what the input fields hold, and boards
 * come back into scene objects found by name. OnStart fills the fields, connects the buttons and
 * loads a first board. Loads go through GetScores to ShowScores, which starts an avatar download
 * for each line it fills, and those end in ShowAvatar. A score that the server takes starts
 * another load.
 */
#include "games/kart/race/save/LeaderBoardStatic.h"

#include <fmt/format.h>

#include "frameworks/common/TextLabels.h"
#include "frameworks/pavo/app/AppLog.h"
#include "games/kart/race/save/DBDataManager.h"
#include "platform/core/Strings.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Zipwick {
namespace {

using Pavo::AppLog;

// A field that the scene has not assigned reads as empty text instead of being dereferenced.
std::string TextOf(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

/// The label of the line of that name, which the panel's scene holds.
engine::Ref<engine::Text> Line(const std::string& name) {
    const auto line = engine::SceneObject::Find(name);
    return line ? line->GetComponent<engine::Text>() : nullptr;
}

// Callers add the track's number and ".json" directly, so track 15 ends in
// "/json/leaderboard15.json".
std::string BoardAddress(std::string_view server) { return std::string(server) + "/json/leaderboard"; }

}  // namespace

void LeaderBoardStatic::Describe(engine::Type<LeaderBoardStatic>& type) {
    type.Field("SubmitScore", &LeaderBoardStatic::SubmitScore)
        .Field("SubmitUser", &LeaderBoardStatic::SubmitUser)
        .Field("GetTrack", &LeaderBoardStatic::GetTrack)
        .Field("FieldUserId", &LeaderBoardStatic::FieldUserId)
        .Field("FieldUserIdScore", &LeaderBoardStatic::FieldUserIdScore)
        .Field("FieldUserName", &LeaderBoardStatic::FieldUserName)
        .Field("FieldUserAvatar", &LeaderBoardStatic::FieldUserAvatar)
        .Field("FieldTrackId", &LeaderBoardStatic::FieldTrackId)
        .Field("FieldCharacterId", &LeaderBoardStatic::FieldCharacterId)
        .Field("FieldRaceTime", &LeaderBoardStatic::FieldRaceTime)
        .Field("FieldRaceTokens", &LeaderBoardStatic::FieldRaceTokens)
        .Field("FieldServerUrl", &LeaderBoardStatic::FieldServerUrl)
        .Field("FieldServerTrack", &LeaderBoardStatic::FieldServerTrack)
        .Method("TaskOnGetTrack", &LeaderBoardStatic::TaskOnGetTrack)
        .Method("TaskOnSubmitScore", &LeaderBoardStatic::TaskOnSubmitScore)
        .Method("TaskOnSubmitUser", &LeaderBoardStatic::TaskOnSubmitUser);
}

void LeaderBoardStatic::OnStart() {
    // Posts, and the reload after a score, keep using this copy. Typing another server into its
    // field changes just what TaskOnGetTrack loads.
    domain = engine::StoredSettings::GetString(kDevelopmentUrlSetting);
    ::Common::SetText(FieldServerUrl, domain);
    ::Common::SetText(FieldServerTrack, std::to_string(kFirstTrack));
    // Buttons are optional: one that is not assigned is skipped, and the rest of the panel still
    // works.
    if (GetTrack) GetTrack->onClick.Add(this, &LeaderBoardStatic::TaskOnGetTrack);
    if (SubmitScore) SubmitScore->onClick.Add(this, &LeaderBoardStatic::TaskOnSubmitScore);
    if (SubmitUser) SubmitUser->onClick.Add(this, &LeaderBoardStatic::TaskOnSubmitUser);
    GetScores(fmt::format("{}{}.json", BoardAddress(domain), kFirstTrack));
    // The profile fills the user fields for now; ShowScores replaces them when a board of ten or
    // more arrives.
    const VelmoraUserProfileInfo profile = DBDataManager::GetUserInfo();
    ::Common::SetText(FieldTrackId, "1");
    ShowUser(profile.id, profile.name, profile.avatar);
}

void LeaderBoardStatic::ShowUser(const std::string& id, const std::string& name, const std::string& avatar) {
    ::Common::SetText(FieldUserId, id);
    ::Common::SetText(FieldUserIdScore, id);
    ::Common::SetText(FieldUserName, name);
    ::Common::SetText(FieldUserAvatar, avatar);
}

void LeaderBoardStatic::TaskOnGetTrack() {
    GetScores(fmt::format("{}{}.json", BoardAddress(TextOf(FieldServerUrl)), TextOf(FieldServerTrack)));
}

void LeaderBoardStatic::TaskOnSubmitScore() {
    // Matched to DataScorePost by position, so the race time becomes its score. The texts go as
    // typed, without being turned into numbers.
    DataScorePost body{TextOf(FieldUserIdScore), TextOf(FieldTrackId), TextOf(FieldCharacterId), TextOf(FieldRaceTime),
                       TextOf(FieldRaceTokens)};
    StartRoutine(DBDataManager::PostHighScore(domain, std::move(body), {this, &LeaderBoardStatic::OnScoreSubmitted}));
}

void LeaderBoardStatic::OnScoreSubmitted(bool taken) {
    // The track is read when the answer arrives, not at the click. This address is already whole,
    // so no ".json" is added.
    if (taken) GetScores(domain + "/api/scores/" + TextOf(FieldTrackId));
}

void LeaderBoardStatic::TaskOnSubmitUser() {
    StartRoutine(
        DBDataManager::PostUserUpdate(domain, TextOf(FieldUserId), TextOf(FieldUserName), TextOf(FieldUserAvatar)));
}

void LeaderBoardStatic::GetScores(std::string url) {
    // The log line has to come before the routine starts, because the move there leaves `url`
    // without a dependable value.
    AppLog::Warn("Loading leaderboard: " + engine::Strings::Excerpt(url));
    StartRoutine(DBDataManager::GetScoresFrom(std::move(url), {this, &LeaderBoardStatic::ShowScores}));
}

// The board fills the first lines; a board of ten or more also puts its tenth player in the user's fields.
void LeaderBoardStatic::ShowScores(std::optional<DataScores> scores) {
    // A reply of no use leaves the panel as it was.
    if (!scores) return;
    const int shown = std::min(scores->size, kLines);
    for (int line = 1; line <= shown; ++line) {
        // Lines count from 1 and entries from 0. The places below are within the lists because
        // IsUsable has checked that each is at least `size` long.
        const auto entry = static_cast<std::size_t>(line - 1);
        StartRoutine(
            DBDataManager::LoadImageAvatar(line, scores->avatars.at(entry), {this, &LeaderBoardStatic::ShowAvatar}));
        ::Common::SetText(Line(fmt::format("Line{}", line)), fmt::format("{}. {}", line, scores->names.at(entry)));
        ::Common::SetText(Line(fmt::format("Chara{}", line)), fmt::format("CharId: {}", scores->characters.at(entry)));
        ::Common::SetText(Line(fmt::format("Score{}", line)), fmt::format("T(ms): {}", scores->scores.at(entry)));
        ::Common::SetText(Line(fmt::format("Tokens{}", line)), fmt::format("Coins: {}", scores->tokens.at(entry)));
    }
    // The tenth entry, at place 9, exists from a size of 10 on; a shorter board leaves the user
    // fields untouched.
    if (scores->size < kLines) return;
    const auto tenth = static_cast<std::size_t>(kLines - 1);
    ShowUser(scores->ids.at(tenth), scores->names.at(tenth), scores->avatars.at(tenth));
}

void LeaderBoardStatic::ShowAvatar(int line, engine::Ref<engine::Texture> picture) {
    const auto holder = engine::SceneObject::Find(fmt::format("Image{}", line));
    const auto image = holder ? holder->GetComponent<engine::Image>() : nullptr;
    // The scene may lack an image for this line, in which case the picture is dropped.
    if (!image || !picture) return;
    image->sprite = engine::Sprite::Create(*picture);
}

}  // namespace Zipwick
