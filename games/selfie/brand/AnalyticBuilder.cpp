/*
 * Turns brand numbers and game modes into the text of analytics events and hands them to the
 * container. A brand number becomes a lower-case key, the keyword table maps that key to the
 * host's name for the brand, and the mode names are appended to it. Missing keywords do not stop
 * an event; it goes out with that portion empty.
 */
#include "games/selfie/brand/AnalyticBuilder.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "container/Debug.h"
#include "container/Platform.h"
#include "frameworks/appshell/saves/KeyedTable.h"
#include "platform/core/Strings.h"

namespace Selfie {
namespace {

// Indexed by brand number, so the order must follow AssetBrand: 6 gives "ROBO_PALS". SHARED, being
// 100, lies outside the table and is handled separately.
constexpr std::array<const char*, kBrandCount> kBrandNames = {
    "PIXIE_PARADE", "ROCKET_RACCOONS", "MOSSY_MEADOW",    "BUBBLE_BAY",   "STARLIGHT_STABLES", "DINO_DIGS",
    "ROBO_PALS",    "CANDY_CASTLE",    "JUNGLE_JAMBOREE", "SNOW_SCOUTS",  "OCEAN_OPERA",       "MONSTER_MANOR",
    "FAIRY_FOREST", "SPACE_SPROUTS",   "PIRATE_PUPS",     "CIRCUS_CUBS",  "GARDEN_GNOMES",     "TINY_TRUCKS",
    "WIZARD_WOODS", "BEACH_BUDDIES",   "SPRING_PARTY",    "SUMMER_PARTY", "AUTUMN_PARTY",      "WINTER_PARTY",
    "SPOOKY_NIGHT", "FESTIVE_LIGHTS",  "BIRTHDAY_BASH",
};
// Indexed by the value of SubGameMode, so both orders must change together.
constexpr std::array<const char*, 8> kSubModeNames = {
    "Stickers",           "Accessories",         "Catchphrases", "CharacterPose",
    "CharacterSelection", "MakeASceneCharacter", "Filters",      "Frames"};
constexpr std::array<const char*, 4> kModeNames = {"Face", "Selfie", "Meme", "Scene"};

std::string Keyword(const BrandtoAnalyticKeyword* keywords, int brand) {
    return keywords ? keywords->GetKeyFromBrand(BrandKey(brand)) : std::string();
}

void Send(std::string callType, std::string value) {
    OrvantContainer::AppPlatform::Platform::SendAnalyticsEvent(
        {AnalyticBuilder::c_GameTitleString, std::move(callType), std::move(value)});
}

}  // namespace

std::string BrandMemberName(int brand) {
    if (brand == static_cast<int>(AssetBrand::SHARED)) return "SHARED";
    if (brand >= 0 && brand < kBrandCount) return kBrandNames[static_cast<std::size_t>(brand)];
    return std::to_string(brand);
}

// Goes through unsigned char because std::tolower is undefined for negative values other than EOF.
// A number without a name passes through unchanged, so 40 gives "40".
std::string BrandKey(int brand) {
    std::string key = BrandMemberName(brand);
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

// DEFAULT is -1, which becomes a huge unsigned index and fails the bounds check, so it needs no
// case of its own.
std::string_view NameOf(AnalyticBuilder::GameMode mode) {
    const auto index = static_cast<std::size_t>(mode);
    return index < kModeNames.size() ? kModeNames[index] : "DEFAULT";
}

std::string_view NameOf(AnalyticBuilder::SubGameMode mode) {
    const auto index = static_cast<std::size_t>(mode);
    return index < kSubModeNames.size() ? kSubModeNames[index] : "DEFAULT";
}

void BrandtoAnalyticKeyword::Describe(engine::Type<BrandtoAnalyticKeyword>& type) {
    type.Field("m_keys", &BrandtoAnalyticKeyword::m_keys).Field("m_values", &BrandtoAnalyticKeyword::m_values);
}

// Lookups read only m_states, so edits to the two lists after loading have no effect until this
// runs again.
void BrandtoAnalyticKeyword::OnLoad() { Quillstep::CopyFromListToDictionary(m_keys, m_values, m_states); }

// An unlisted brand is only logged, while a listed brand with an empty keyword is logged as an
// error; both return an empty string.
std::string BrandtoAnalyticKeyword::GetKeyFromBrand(const std::string& brandName) const {
    const auto found = m_states.find(brandName);
    if (found == m_states.end()) {
        Debug::Log("Brand not found in Analytic Keys");
        return {};
    }
    if (found->second.empty()) Debug::LogError("Key not found in Analytic Keys");
    return found->second;
}

void AnalyticBuilder::SendPropertyAnalytic(const BrandtoAnalyticKeyword* keywords, int brand) {
    Send(c_callTypePropertyString, Keyword(keywords, brand));
}

// The parts are joined without a separator: keyword "robo" in Meme mode gives "roboMeme".
void AnalyticBuilder::SendModeAnalytic(const BrandtoAnalyticKeyword* keywords, int brand, GameMode mode) {
    const std::string value = Keyword(keywords, brand) + std::string(NameOf(mode));
    Debug::Log("Sending Analytic Mode Event : " + engine::Strings::Excerpt(value));
    Send(c_callTypeModeString, value);
}

// Appends the sub-mode after the mode, so "robo" with Selfie and Stickers gives
// "roboSelfieStickers".
void AnalyticBuilder::SendModeAnalytic(const BrandtoAnalyticKeyword* keywords, int brand, GameMode mode,
                                       SubGameMode sub) {
    const std::string value = Keyword(keywords, brand) + std::string(NameOf(mode)) + std::string(NameOf(sub));
    Debug::Log("Sending Analytic Mode Event With SubMode : " + engine::Strings::Excerpt(value));
    Send(c_callTypeModeString, value);
}

void AnalyticBuilder::SendSaveToCameraAnalytic() { Send(c_callTypeModeString, c_saveToCameraString); }
void AnalyticBuilder::SendSaveToGalleryAnalytic() { Send(c_callTypeModeString, c_saveToGalleryString); }

}  // namespace Selfie
