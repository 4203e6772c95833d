#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frameworks/appshell/app/App.h"
#include "games/playset/events/FerritEvent.h"
#include "platform/core/Event.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace engine {
class SpriteResolver;
}

namespace Playset {

class Character;
class FerritObject;

/// What a clothing prop dresses a character in: "pim_chef", the character's name and the costume's.
class ClothingData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<ClothingData>& type);
    std::string m_clothingName;
};

/// Dresses a character in a costume by relabelling every sprite part: a part of category Hats on Pim in the costume
/// chef shows "pim hats chef", else "pim hats default", else "pim hats". Eyes and mouths keep theirs. The costume is
/// saved under "Pim_costume" and put on again when the character is next made.
class CharacterClothingSwapper final : public Quillstep::ShellComponent {
public:
    static void Describe(engine::Type<CharacterClothingSwapper>& type);

    static constexpr const char* DEFAULT = "default";

    void SetCostumeAndSave(const std::string& costume);
    /// Dresses the character in a clothing prop meant for it; a prop for another character changes nothing.
    void SetCostumeAndSave(const FerritObject& costume);
    /// The clothing name in lower case, split at "_": none unless it is character and costume.
    static std::optional<std::pair<std::string, std::string>> GetCostumeName(const FerritObject& costume);
    const std::string& CurrentOutfit() const { return m_currentOutfit; }

    std::vector<FerritEvent> OnCostumeChanged;  ///< Run in order, with their pauses, once a costume is saved.

private:
    void OnStart() override;
    void ChangeCostume(const std::string& costume);

    std::vector<engine::Ref<engine::SpriteResolver>> m_spriteResolvers;
    std::string m_currentOutfit;
    engine::Ref<Character> m_character;
};

}  // namespace Playset
