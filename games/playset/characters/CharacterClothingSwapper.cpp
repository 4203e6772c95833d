/*
 * Changes the sprites of a character's parts to a named costume and keeps the choice in the save.
 * Start collects the sprite resolvers and puts on the saved costume without running
 * OnCostumeChanged. A later call by costume name changes the sprites, writes the save and starts
 * those events; a clothing prop joins the same path once its name is split and matched to this
 * character. Before start the resolver list is empty, so no sprite changes.
 */
#include "games/playset/characters/CharacterClothingSwapper.h"

#include <algorithm>

#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterSpawner.h"
#include "games/playset/objects/Diagnostics.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/render/Sprite.h"
#include "platform/rig2d/SpriteLibrary.h"

namespace Playset {
namespace {

using Save = Quillstep::SaveGame<Quillstep::FerritSaveData>;
/// Categories that a costume never changes.
constexpr std::string_view kSkippedCategories[] = {"Mouths", "Eyes"};

// Empty text counts as blank too. The unsigned char parameter matters, as std::isspace is
// undefined for negative values other than EOF.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

void ClothingData::Describe(engine::Type<ClothingData>& type) {
    type.Field("m_clothingName", &ClothingData::m_clothingName);
}

void CharacterClothingSwapper::Describe(engine::Type<CharacterClothingSwapper>& type) {
    type.Base<Quillstep::ShellComponent>()
        .Field("OnCostumeChanged", &CharacterClothingSwapper::OnCostumeChanged)
        .Method("SetCostumeAndSave",
                [](CharacterClothingSwapper& self, const std::string& costume) { self.SetCostumeAndSave(costume); });
}

void CharacterClothingSwapper::OnStart() {
    // Inactive parts are included, so a costume also reaches parts that are hidden at the moment.
    m_spriteResolvers = object().GetComponentsInChildren<engine::SpriteResolver>(engine::Inactive::Include);
    for (const engine::Ref<engine::SpriteResolver>& resolver : m_spriteResolvers) {
        // A part that was never active has not shown its sprite yet.
        engine::SceneObject& part = resolver->object();
        if (part.IsActive()) continue;
        part.SetActive(true);
        part.SetActive(false);
    }
    m_character = GetComponent<Character>();
    // The resolvers are collected before this return, so costumes can still be changed when no
    // save is loaded.
    if (!m_character || !Save::IsLoaded()) return;
    const std::string saved = Save::SaveData().GetCharacterCostume(m_character->GetName());
    if (!IsBlank(saved)) ChangeCostume(saved);
}

void CharacterClothingSwapper::ChangeCostume(const std::string& costume) {
    const std::string character = m_character ? Lower(m_character->GetName()) : std::string();
    for (const engine::Ref<engine::SpriteResolver>& resolver : m_spriteResolvers) {
        if (!resolver) continue;
        const std::string category = resolver->category;
        if (category.empty()) {
            engine::Log::Warning(
                "[{}][ChangeCostume]: WARNING: Found a sprite resolver without a category '{}' on "
                "character '{}', skipping!",
                FullTypeName("CharacterClothingSwapper"), engine::Strings::Excerpt(resolver->object().name()),
                engine::Strings::Excerpt(name()));
            continue;
        }
        // Compared in exact case, with the category as the resolver gives it.
        if (std::ranges::find(kSkippedCategories, category) != std::end(kSkippedCategories)) continue;
        const std::string base = character + " " + Lower(category);
        // The first label in the library wins, and a part with none of the three keeps its sprite.
        // Character and category are lowered above, but the costume is used as given, so its case
        // has to suit the labels.
        for (const std::string& label : {base + " " + costume, base + " " + DEFAULT, base}) {
            if (resolver->library && resolver->library->Find(category, label)) {
                resolver->SetCategoryAndLabel(category, label);
                break;
            }
        }
    }
    // Records the costume asked for, even if some parts fell back to another label.
    m_currentOutfit = costume;
}

void CharacterClothingSwapper::SetCostumeAndSave(const std::string& costume) {
    ChangeCostume(costume);
    // Without a loaded save or a Character only the writing is skipped; the events below still
    // start.
    if (m_character && Save::IsLoaded()) {
        Save::SaveData().SetCharacterCostume(m_character->GetName(), costume);
        Save::Save();
    }
    StartRoutine(FerritEvent::InvokeFerritEvents(OnCostumeChanged));
}

std::optional<std::pair<std::string, std::string>> CharacterClothingSwapper::GetCostumeName(
    const FerritObject& costume) {
    const engine::Ref<ClothingData> clothing = costume.ClothingData;
    if (!clothing) return std::nullopt;
    const std::string name = Lower(clothing->m_clothingName);
    const std::size_t split = name.find('_');
    // Exactly one underscore is required: "Pim_Chef" gives "pim" and "chef", while "chef" and
    // "pim_chef_hat" give nothing.
    if (split == std::string::npos || name.find('_', split + 1) != std::string::npos) return std::nullopt;
    return std::pair{name.substr(0, split), name.substr(split + 1)};
}

void CharacterClothingSwapper::SetCostumeAndSave(const FerritObject& costume) {
    if (&costume.transform() == &transform()) return;
    const auto parts = GetCostumeName(costume);
    // The first resolver stands for the whole character, so without one there is no label to
    // compare with.
    if (!parts || m_spriteResolvers.empty() || !m_spriteResolvers.front()) return;
    // Meant for this character when the first part's label names it.
    if (m_spriteResolvers.front()->label.find(parts->first) != std::string::npos) SetCostumeAndSave(parts->second);
}

}  // namespace Playset
