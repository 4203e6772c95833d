#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frameworks/appshell/util/ShuffleBag.h"
#include "games/playset/objects/Interfaces.h"
#include "games/playset/rules/OvenStack.h"
#include "games/playset/targets/HoverPulse.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Playset {

/// What a bake of the oven gives, and what it needs: a base ingredient, and a most recent other ingredient of one name.
struct OvenRecipe {
    static void Describe(engine::Type<OvenRecipe>& type);
    /// One of the outputs, never the same twice running while there are two or more. The bag is made on first use.
    engine::Ref<engine::SceneObject> GetRandomItem();

    std::vector<engine::Ref<engine::SceneObject>> PossibleOutputs;  ///< Templates.
    int PossibleOutputsIndex = 0;                                   ///< Bakes done with it.
    std::vector<std::string> BaseItems;
    std::string RequiredItem;
    float BakingTime = 0;  ///< Seconds.

private:
    std::optional<Quillstep::ShuffleBag<engine::Ref<engine::SceneObject>>> m_outputExhaust;
};

/// The oven's recipes, in the order they are tried.
class OvenRecipies final : public engine::DataAsset {
public:
    static void Describe(engine::Type<OvenRecipies>& type);
    std::vector<OvenRecipe> Recipes;
};

/// The bakery's oven. With its door open, edible props dropped in stack up, the top three shown in a row inside;
/// with the door closed a bake picks a recipe from them, consumes them, bakes with sound and steam, opens the door
/// and puts one result in front of it. Taking an item out takes the one picked.
class Oven final : public engine::Component, public IDropTarget, public IHoverTarget {
public:
    static void Describe(engine::Type<Oven>& type);

    int Priority() const override { return m_priority; }
    void SetPriority(int priority) override { m_priority = priority; }
    /// Only with the door open, and only edible props.
    bool CanAcceptObject(FerritObject& object) override;
    bool HasAttachedObject(FerritObject*) const override { return !m_ovenContentsStack.empty(); }
    void AcceptObject(FerritObject& object) override;
    /// Takes out the item picked (the most recent one when it is not in the oven). None while the door is closed.
    engine::Ref<FerritObject> RemoveObject(FerritObject* object) override;
    engine::Ref<FerritObject> GetAttachedObject() const override;
    engine::Ref<FerritObject> GetAttachedOwner() const override { return m_owner; }
    engine::Transform& GetTransform() const override { return transform(); }
    bool IsPointOverlappingCollider(engine::Vec2 pos) override;
    void OnHoverEnter(FerritObject* object) override;
    void OnHoverStay(FerritObject*) override {}
    void OnHoverExit(FerritObject* object) override;

    void ChangeOvenState(bool opened);
    /// With the door closed and something inside.
    void StartBake();
    bool OvenDoorIsOpen() const { return m_isOvenOpen; }
    bool Baking() const { return m_baking; }
    std::size_t ItemCount() const { return m_ovenContentsStack.size(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void RefreshShownItems();
    engine::Routine FitItem(engine::Ref<FerritObject> item, engine::Vec3 originalScale);
    /// The recipes in the order they are tried: the asset's, then the default one.
    std::vector<OvenRecipe*> Recipes();
    /// Its index in `Recipes()`.
    std::size_t ChooseRecipe();
    void ConsumeContents();
    engine::Routine Bake(std::size_t recipeIndex);
    static void TapAll(std::vector<engine::Ref<FerritObject>>& props);
    void PlayAudio(engine::Ref<engine::AudioClip> clip);

    int m_priority = 0;
    engine::Ref<OvenRecipies> m_ovenRecipes;
    OvenRecipe m_defaultRecipe;
    engine::Ref<engine::Transform> m_showingPosition;
    engine::Ref<engine::AudioClip> m_bakingSound, m_bakingFinishedSound;
    std::vector<engine::Ref<FerritObject>> m_tappableObjectsToTapOnBakingStart;
    std::vector<engine::Ref<FerritObject>> m_tappableObjectsToTapOnBakingEnd;
    engine::Ref<engine::ParticleSystem> m_bakingSteamParticleSystem;
    engine::Ref<FerritObject> m_doorFerritObject;
    float m_offset = 0.5f;

    HoverPulse m_hoverPulse;
    OvenStack<engine::Ref<FerritObject>> m_ovenContentsStack;
    engine::Ref<FerritObject> m_owner;
    engine::Ref<engine::AudioSource> m_audioSource;
    bool m_isOvenOpen = false;
    bool m_baking = false;
};

}  // namespace Playset
