/*
 * Downloads leaderboards and avatars, and posts scores and user details as signed forms.
 * GetUserInfo has to run before GetBackendUrl, because it picks the address kept in s_backend. The
 * routines hand back no value, so an inner one writes its result through a shared pointer that the
 * outer one reads after co_await. Both posts go through PostSigned, and both board downloads
 * through ReadScores. A failed download ends without running the callback, while PostHighScore
 * runs its callback with false.
 */
#include "games/kart/race/save/DBDataManager.h"

#include <fmt/format.h>

#include <utility>

#include "container/UserProfile.h"
#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/assets/ContentMemory.h"
#include "platform/core/Codec.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"
#include "platform/storage/StoredSettings.h"

namespace Korvane::Zipwick::Game::Data {

void DataScorePost::Describe(engine::Type<DataScorePost>& type) {
    type.Field("userId", &DataScorePost::userId)
        .Field("trackId", &DataScorePost::trackId)
        .Field("characterId", &DataScorePost::characterId)
        .Field("score", &DataScorePost::score)
        .Field("tokens", &DataScorePost::tokens);
}

void DataUserPost::Describe(engine::Type<DataUserPost>& type) {
    type.Field("id", &DataUserPost::id).Field("name", &DataUserPost::name).Field("avatar", &DataUserPost::avatar);
}

}  // namespace Korvane::Zipwick::Game::Data

namespace Zipwick {
namespace {

using engine::StoredSettings;
using engine::WebRequest;
using Pavo::AppLog;

// Six digits from 100000 to 999999 complete the last group of twelve, so 123456 gives an id ending
// in "-000000123456", which has the 36 characters of a UUID.
constexpr std::string_view kMockIdPrefix = "00000000-0000-0000-0000-000000";
constexpr std::string_view kMockNamePrefix = "Korvane";
constexpr int kMockNumberMin = 100000, kMockNumberMax = 999999;

// An unset url and a url set to empty text are different states: GetBackendUrl warns on the first
// alone, though it returns empty text for both.
struct Backend {
    std::optional<std::string> url;  ///< None until a profile has chosen the server.
    bool saidItIsUnset = false;      ///< A host that gives no leaderboard is told of it once a launch.
};
engine::PerLaunch<Backend> s_backend;

std::string Setting(std::string_view key) { return StoredSettings::GetString(key); }

// Status 0 stands for a request that got no answer; from 400 up, HTTP statuses are errors.
bool Refused(const WebRequest& request) { return request.status() == 0 || request.status() >= 400; }

// A reply cut off or stalled after its headers has a good status and an error of its own.
bool Failed(const WebRequest& request) { return Refused(request) || request.Failed(); }

// The transport's own words are not given: they may name another child's picture address.
std::string WhyFailed(const WebRequest& request) {
    // This is called after Failed was true, so a status that is not refused leaves the broken-off
    // reply as the remaining cause.
    if (!Refused(request)) return "the reply did not finish";
    return request.status() == 0 ? "no answer" : fmt::format("status {}", request.status());
}

// Encodes and signs a body: "d" is its Base64, "h" its signature.
std::vector<engine::FormField> SignedForm(const std::string& json, const std::string& key) {
    // The signature covers the Base64 text and not the JSON under it, so the very string that is
    // signed must also be the one sent as "d".
    const std::string d = Pavo::Common::EncodeToBase64(json);
    return {{"d", d}, {"h", DBDataManager::Sign(d, key)}};
}

/// Sends a signed post and answers whether the server took it. With no key or no address nothing is sent: a host
/// without a leaderboard is an ordinary one, and is only noted.
engine::Routine PostSigned(std::string url, std::string json, std::string what, std::shared_ptr<bool> taken) {
    // The key is read anew for each post, so one stored later in the launch takes effect without a
    // restart.
    const std::string key = Setting(DBDataManager::kSigningKeySetting);
    if (key.empty() || url.empty()) {
        // exchange sets the flag and returns its old value, so the first unsent post logs the line
        // and later ones stay silent.
        if (!std::exchange(s_backend->saidItIsUnset, true))
            AppLog::Info("The leaderboard is not set up: no score or user is sent");
        // `taken` is left as the caller set it, which is false; the early return below does the
        // same, so true means that the request was sent and went through.
        co_return;
    }
    const auto request = WebRequest::PostMultipart(url, SignedForm(json, key));
    co_await request;
    if (Failed(*request)) {
        AppLog::Info(fmt::format("{} failed: {}", what, WhyFailed(*request)));
        co_return;
    }
    *taken = true;
}

/// What a board's download brought: no answer when the request failed or its reply is not JSON, and no scores when
/// the reply is of no use.
struct BoardReply {
    bool answered = false;
    std::optional<DataScores> scores;
};

engine::Routine ReadScores(std::string url, std::shared_ptr<BoardReply> reply) {
    const auto request = WebRequest::Get(url);
    co_await request;
    if (Failed(*request)) {
        AppLog::Error("There was an error getting the high score: " + WhyFailed(*request));
        co_return;
    }
    // The reply names other children: it is read, never logged.
    std::optional<DataScores> scores;
    // A reply that is not JSON, or does not fit DataScores, leaves `answered` false, so the
    // callers make no callback.
    try {
        scores = engine::FromJson<DataScores>(engine::Json::Parse(request->text()));
    } catch (const engine::FormatError&) {
        AppLog::Error("There was an error getting the high score");
        co_return;
    }
    // A reply that parsed but cannot be shown still counts as answered: the callback then runs
    // with no scores, which tells the caller that the server did respond.
    if (!DBDataManager::IsUsable(*scores)) {
        AppLog::Error("There was an error getting the high score");
        scores.reset();
    }
    reply->answered = true;
    reply->scores = std::move(scores);
}

engine::Routine PostScore(std::string domain, DataScorePost body, std::shared_ptr<bool> taken) {
    // An empty domain has to stay empty here. With the path added it would no longer be empty, and
    // PostSigned would try to send to an address without a host.
    const std::string url = domain.empty() ? std::string() : domain + "/api/scores/putScoreHash";
    co_await PostSigned(url, engine::ToJson(body).Dump(), "Score", taken);
    if (*taken) AppLog::Log("Score inserted");
}

bool IsWebAddress(std::string_view url) {
    const std::string lower = engine::Strings::Lower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace

VelmoraUserProfileInfo DBDataManager::GetUserInfo() {
    const auto host = VLMOUtils::UserProfile::Instance();
    if (!host) return GetUserInfo(HostProfile{});
    const std::string id = host->GetProfileId();
    // A host without a profile id is treated like no host at all, and its name and picture are not
    // asked for.
    if (id.empty()) return GetUserInfo(HostProfile{});
    return GetUserInfo({id, host->GetUserName(), host->GetAvatarUrl()});
}

VelmoraUserProfileInfo DBDataManager::GetUserInfo(const HostProfile& host) {
    VelmoraUserProfileInfo profile;
    if (!host.id.empty()) {
        s_backend->url = Setting(kProductionUrlSetting);
        AppLog::Log("Using production server: " + engine::Strings::Excerpt(*s_backend->url));
        profile.id = host.id;
        profile.name = host.name;
        profile.avatar = host.avatar;
        return profile;
    }
    s_backend->url = Setting(kStageUrlSetting);
    AppLog::Log("Using test server: " + engine::Strings::Excerpt(*s_backend->url));
    // One number serves both the id and the name, so the two can be matched by eye. It is drawn
    // again at each call, so two calls usually give different mock users.
    const int number = Pavo::Common::RandomInt(kMockNumberMin, kMockNumberMax);
    profile.id = fmt::format("{}{}", kMockIdPrefix, number);
    profile.name = fmt::format("{}{}", kMockNamePrefix, number);
    // With this set, GetSaveId returns the fixed mockId, so the save name stays the same although
    // the id changes from call to call.
    profile.isMock = true;
    profile.avatar = Setting(fmt::format("{}{}", kMockAvatarSetting, Pavo::Common::RandomInt(0, kMockAvatars - 1)));
    AppLog::Warn("MOCK USER");
    return profile;
}

std::string DBDataManager::GetBackendUrl() {
    // The warning does not stop the call: the caller gets empty text, which the posting routines
    // treat as no server.
    if (!s_backend->url) AppLog::Warn("Call GetUserInfo before calling this");
    return s_backend->url.value_or("");
}

std::string DBDataManager::Sign(std::string_view d, std::string_view key) {
    // The text comes first and the key directly after it, with nothing between; the other order
    // would give another digest.
    return Pavo::Common::Md5Hash(std::string(d) + std::string(key));
}

bool DBDataManager::IsUsable(const DataScores& s) {
    // A negative size becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    const auto size = static_cast<std::size_t>(std::max(s.size, 0));
    const std::size_t lengths[] = {s.ids.size(),        s.names.size(),  s.avatars.size(),
                                   s.characters.size(), s.scores.size(), s.tokens.size()};
    const bool oneLength = std::ranges::all_of(lengths, [&](std::size_t n) { return n == lengths[0]; });
    // Readers index the lists by any place below `size`. A size of 10 with six lists of 12 passes;
    // lists of 8, or one list of 11 among lists of 12, do not.
    return s.size > 0 && oneLength && lengths[0] >= size;
}

engine::Routine DBDataManager::GetScores(std::string url, DataTrack data,
                                         engine::Callback<DataTrack, std::optional<DataScores>> callback) {
    AppLog::Warn(fmt::format("Loading leaderboard for trackId: {}", data.id));
    const auto reply = std::make_shared<BoardReply>();
    // The number follows the url directly: a url ending in "leaderboard" and track 15 load
    // "leaderboard15.json".
    co_await ReadScores(fmt::format("{}{}.json", url, data.id), reply);
    if (reply->answered) callback(std::move(data), std::move(reply->scores));
}

engine::Routine DBDataManager::GetScoresFrom(std::string url, engine::Callback<std::optional<DataScores>> callback) {
    const auto reply = std::make_shared<BoardReply>();
    co_await ReadScores(std::move(url), reply);
    if (reply->answered) callback(std::move(reply->scores));
}

namespace {

/// A downloaded avatar, decoded as any downloaded picture is, within the content's budget, then scaled down to the
/// size that a board shows. Throws `FormatError` for one that would pass the budget, and as `Bitmap::Decode` does.
engine::Bitmap ShownAvatar(std::span<const std::uint8_t> file) {
    // The cost is worked out before decoding, so that the budget can refuse a picture before its
    // pixels take up memory.
    const engine::Bitmap::DecodingCost cost = engine::Bitmap::CostOf(file);
    // The share lives as long as this lambda: it is held while the picture decodes and given back
    // before the scaling below.
    engine::Bitmap picture = [&] {
        const engine::ContentMemory::Share held =
            engine::ContentMemory::Reserve("an avatar", cost.pixels + cost.working);
        return engine::Bitmap::Decode(file);
    }();
    const int side = std::max(picture.width(), picture.height());
    if (side <= DBDataManager::kAvatarSide) return picture;
    // Whole-number scaling that keeps the proportions: 1024 by 512 becomes 256 by 128. The floor
    // of 1 matters for thin pictures, since in 2000 by 3 the short side would come to 0.
    const auto scaled = [&](int length) { return std::max(1, length * DBDataManager::kAvatarSide / side); };
    return picture.Resized(scaled(picture.width()), scaled(picture.height()));
}

}  // namespace

engine::Routine DBDataManager::LoadImageAvatar(int index, std::string urlImage,
                                               engine::Callback<int, engine::Ref<engine::Texture>> callback) {
    if (urlImage.empty()) co_return;  // a player without a picture
    if (!IsWebAddress(urlImage)) {
        AppLog::Error("There was an error getting the avatar: not a web address");
        co_return;
    }
    const auto request = WebRequest::Get(urlImage);
    co_await request;
    if (Failed(*request)) {
        AppLog::Error("There was an error getting the avatar: " + WhyFailed(*request));
        co_return;
    }
    engine::Ref<engine::Texture> picture;
    // A FormatError is logged with its own words; other standard exceptions get a fixed line. Both
    // end the routine without a callback, so the caller keeps whatever it was showing.
    try {
        picture = engine::Texture::Create(ShownAvatar(request->bytes()));
    } catch (const engine::FormatError& failure) {
        AppLog::Error(std::string("There was an error getting the avatar: ") + failure.what());
        co_return;
    } catch (const std::exception&) {
        AppLog::Error("There was an error getting the avatar: not a picture");
        co_return;
    }
    AppLog::Warn("Received image");
    // The index comes back unchanged, so a caller with several downloads under way can tell which
    // entry the picture belongs to.
    callback(index, picture);
}

engine::Routine DBDataManager::PostHighScore(std::string domain, std::string userId, int trackId, int characterId,
                                             int score, int tokens, engine::Callback<bool, int> callback) {
    // The values are matched to the members by position, so their order must stay that of
    // DataScorePost.
    DataScorePost body{std::move(userId), std::to_string(trackId), std::to_string(characterId), std::to_string(score),
                       std::to_string(tokens)};
    const auto taken = std::make_shared<bool>(false);
    co_await PostScore(std::move(domain), std::move(body), taken);
    // The callback runs after a failed or unsent post as well, with false, so the caller can tell
    // that the record is still to be sent.
    callback(*taken, trackId);
}

engine::Routine DBDataManager::PostHighScore(std::string domain, DataScorePost body, engine::Callback<bool> callback) {
    const auto taken = std::make_shared<bool>(false);
    co_await PostScore(std::move(domain), std::move(body), taken);
    callback(*taken);
}

// There is no callback: the outcome shows in the log alone. An empty domain sends nothing, as in
// PostScore.
engine::Routine DBDataManager::PostUserUpdate(std::string domain, std::string userId, std::string userName,
                                              std::string userAvatar) {
    const DataUserPost body{std::move(userId), std::move(userName), std::move(userAvatar)};
    const auto taken = std::make_shared<bool>(false);
    const std::string url = domain.empty() ? std::string() : domain + "/api/scores/putUserHash";
    co_await PostSigned(url, engine::ToJson(body).Dump(), "User", taken);
    if (*taken) AppLog::Log("User updated");
}

}  // namespace Zipwick
