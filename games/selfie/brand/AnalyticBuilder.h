#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Asset.h"

namespace Selfie {

/// The content brands. The numbers are fixed, since saves, the unlockables file and scenes store them.
enum class AssetBrand : std::int32_t {
    PIXIE_PARADE,
    ROCKET_RACCOONS,
    MOSSY_MEADOW,
    BUBBLE_BAY,
    STARLIGHT_STABLES,
    DINO_DIGS,
    ROBO_PALS,
    CANDY_CASTLE,
    JUNGLE_JAMBOREE,
    SNOW_SCOUTS,
    OCEAN_OPERA,
    MONSTER_MANOR,
    FAIRY_FOREST,
    SPACE_SPROUTS,
    PIRATE_PUPS,
    CIRCUS_CUBS,
    GARDEN_GNOMES,
    TINY_TRUCKS,
    WIZARD_WOODS,
    BEACH_BUDDIES,
    SPRING_PARTY,
    SUMMER_PARTY,
    AUTUMN_PARTY,
    WINTER_PARTY,
    SPOOKY_NIGHT,
    FESTIVE_LIGHTS,
    BIRTHDAY_BASH,
    SHARED = 100,
};
inline constexpr int kBrandCount = 27;

/// "ROBO_PALS"; "SHARED" for the shared brand, and the number for any other.
std::string BrandMemberName(int brand);
/// "robo_pals", the key of the keyword table and the end of the brand's bundle name.
std::string BrandKey(int brand);

/// How the host's analytics name each brand, by `BrandKey`.
class BrandtoAnalyticKeyword final : public engine::DataAsset {
public:
    static void Describe(engine::Type<BrandtoAnalyticKeyword>& type);

    /// The brand's keyword; empty, with an error, for a brand that it does not list or lists with no keyword.
    std::string GetKeyFromBrand(const std::string& brandName) const;

    std::vector<std::string> m_keys;
    std::vector<std::string> m_values;

private:
    void OnLoad() override;

    engine::OrderedMap<std::string, std::string> m_states;
};

/// Every analytics event of the app: three parts, which the container joins into one name.
struct AnalyticBuilder {
    enum class GameMode : std::int32_t { DEFAULT = -1, Face = 0, Selfie = 1, Meme = 2, Scene = 3 };
    enum class SubGameMode : std::int32_t {
        DEFAULT = -1,
        Stickers,
        Accessories,
        Catchphrases,
        CharacterPose,
        CharacterSelection,
        MakeASceneCharacter,
        Filters,
        Frames,
    };

    static constexpr const char* c_GameTitleString = "PixQuirk";
    static constexpr const char* c_callTypePropertyString = "Property";
    static constexpr const char* c_callTypeModeString = "Mode";
    static constexpr const char* c_saveToCameraString = "SaveToCamera";
    static constexpr const char* c_saveToGalleryString = "SaveToGallery";

    static void SendPropertyAnalytic(const BrandtoAnalyticKeyword* keywords, int brand);
    static void SendModeAnalytic(const BrandtoAnalyticKeyword* keywords, int brand, GameMode mode);
    static void SendModeAnalytic(const BrandtoAnalyticKeyword* keywords, int brand, GameMode mode, SubGameMode sub);
    static void SendSaveToCameraAnalytic();
    static void SendSaveToGalleryAnalytic();
};

std::string_view NameOf(AnalyticBuilder::GameMode mode);
std::string_view NameOf(AnalyticBuilder::SubGameMode mode);

}  // namespace Selfie
