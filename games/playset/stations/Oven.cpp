/*
 * Stacks edible props dropped into an oven and turns them into one baked result. AcceptObject and
 * RemoveObject change m_ovenContentsStack, and RefreshShownItems then redraws the newest items to
 * match the stack and the door. StartBake picks a recipe from the stack, empties it and hands the
 * recipe's index to the Bake routine, which waits out the baking time, opens the door and clones
 * an output. Two flags steer all this: m_isOvenOpen, which must be true to put in or take out and
 * false to bake, and m_baking, which keeps the door untappable meanwhile.
 */
#include "games/playset/stations/Oven.h"

#include "frameworks/appshell/analytics/FerritAnalytics.h"
#include "frameworks/appshell/app/App.h"
#include "games/playset/characters/CharacterReactionManager.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "games/playset/objects/SimplePropData.h"
#include "games/playset/rules/Recipes.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Playset {
namespace {

constexpr std::string_view kClass = "Oven";
/// The app whose analytics the playset reports to, and the interaction a bake reports.
constexpr const char* kApp = "Ferrit";
constexpr const char* kOvenInteraction = "maren-Oven";

}  // namespace

void OvenRecipe::Describe(engine::Type<OvenRecipe>& type) {
    type.Field("PossibleOutputs", &OvenRecipe::PossibleOutputs)
        .Field("PossibleOutputsIndex", &OvenRecipe::PossibleOutputsIndex)
        .Field("BaseItems", &OvenRecipe::BaseItems)
        .Field("RequiredItem", &OvenRecipe::RequiredItem)
        .Field("BakingTime", &OvenRecipe::BakingTime);
}

// The bag stays with the recipe once made, so its draws carry on from one bake to the next instead
// of starting afresh.
engine::Ref<engine::SceneObject> OvenRecipe::GetRandomItem() {
    if (!m_outputExhaust) m_outputExhaust.emplace(PossibleOutputs);
    return m_outputExhaust->GetNext();
}

void OvenRecipies::Describe(engine::Type<OvenRecipies>& type) { type.Field("Recipes", &OvenRecipies::Recipes); }

void Oven::Describe(engine::Type<Oven>& type) {
    type.Field("m_priority", &Oven::m_priority)
        .Field("m_ovenRecipes", &Oven::m_ovenRecipes)
        .Field("m_defaultRecipe", &Oven::m_defaultRecipe)
        .Field("m_showingPosition", &Oven::m_showingPosition)
        .Field("m_bakingSound", &Oven::m_bakingSound)
        .Field("m_bakingFinishedSound", &Oven::m_bakingFinishedSound)
        .Field("m_tappableObjectsToTapOnBakingStart", &Oven::m_tappableObjectsToTapOnBakingStart)
        .Field("m_tappableObjectsToTapOnBakingEnd", &Oven::m_tappableObjectsToTapOnBakingEnd)
        .Field("m_bakingSteamParticleSystem", &Oven::m_bakingSteamParticleSystem)
        .Field("m_doorFerritObject", &Oven::m_doorFerritObject)
        .Field("m_offset", &Oven::m_offset)
        .Method("ChangeOvenState", &Oven::ChangeOvenState)
        .Method("StartBake", &Oven::StartBake)
        .Method("PlayAudio", &Oven::PlayAudio);
}

// Returns pointers into the asset's own vector, so changes made through them reach the asset, and
// they hold only while that vector is not altered. The default recipe is last and is there even
// without an asset, so the list is never empty: three asset recipes give indexes 0 to 2 and the
// default 3.
std::vector<OvenRecipe*> Oven::Recipes() {
    std::vector<OvenRecipe*> recipes;
    if (m_ovenRecipes) {
        for (OvenRecipe& recipe : m_ovenRecipes->Recipes) recipes.push_back(&recipe);
    }
    recipes.push_back(&m_defaultRecipe);
    return recipes;
}

void Oven::OnCreate() {
    m_owner = GetComponent<FerritObject>();
    m_audioSource = GetComponent<engine::AudioSource>();
    if (!m_owner) Diagnostics::RequiredComponent(*this, kClass, "Awake", FullTypeName("FerritObject"));
    if (!m_audioSource) Diagnostics::RequiredComponent(*this, kClass, "Awake", "AudioSource");
    // Reorders the outputs in place, before GetRandomItem makes a bag from them.
    for (OvenRecipe* recipe : Recipes()) engine::Random::Shuffle(recipe->PossibleOutputs);
}

// One object serves as both hover and drop target, so it is registered twice, and OnDestroy has to
// undo both.
void Oven::OnStart() {
    const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance();
    if (!querier) return;
    querier->RegisterHoverTarget(*this);
    querier->RegisterDropTarget(*this);
}

void Oven::OnDestroy() {
    const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance();
    if (!querier) return;
    querier->UnRegisterHoverTarget(*this);
    querier->UnRegisterDropTarget(*this);
}

void Oven::OnUpdate() {
    // Written again at every update, so a door that other code makes tappable during the bake is
    // locked again. Bake must clear m_baking before it frees the door.
    if (m_baking && m_doorFerritObject) m_doorFerritObject->CanTap = false;
}

bool Oven::CanAcceptObject(FerritObject& object) {
    // An object without prop data is refused. The hover callbacks ask this too, so a closed oven
    // does not start a pulse.
    return m_isOvenOpen && object.PropData() && object.PropData()->m_isEdible;
}

bool Oven::IsPointOverlappingCollider(engine::Vec2 pos) { return ObjectHelper::IsInTriggerOf(m_owner, pos); }

engine::Ref<FerritObject> Oven::GetAttachedObject() const {
    // Index 0 from the top is the item put in last.
    return m_ovenContentsStack.empty() ? nullptr : m_ovenContentsStack.FromTop(0).item;
}

void Oven::OnHoverEnter(FerritObject* object) {
    if (object && CanAcceptObject(*object) && !object->IsCharacter) m_hoverPulse.Start(*object);
}

void Oven::OnHoverExit(FerritObject* object) {
    if (object && CanAcceptObject(*object) && !object->IsCharacter) m_hoverPulse.Stop(*object);
}

// Only records the door's state and shows or hides the contents to match; it does not move the
// door itself.
void Oven::ChangeOvenState(bool opened) {
    engine::Log::Info("Oven state is now {}", opened ? "opened" : "closed");
    m_isOvenOpen = opened;
    RefreshShownItems();
}

void Oven::AcceptObject(FerritObject& object) {
    engine::Log::Info("Accepted object {}", engine::Strings::Excerpt(object.name()));
    // The scale is recorded before FitItem changes it, and RemoveObject gives it back from this
    // entry.
    m_ovenContentsStack.Push(object, object.CurrentNonAnimatingScale());
    // Hidden first; the refresh below turns it on again if it belongs among the shown items.
    object.object().SetActive(false);
    if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance())
        sorter->TryRegisterDontSortObject(object);
    RefreshShownItems();
}

// An empty or closed oven gives nothing. Otherwise the entry leaves the stack before the refresh,
// so an item that was hidden below can move into the row, and the one taken is no longer touched
// by it.
engine::Ref<FerritObject> Oven::RemoveObject(FerritObject* object) {
    if (m_ovenContentsStack.empty()) return nullptr;
    if (!m_isOvenOpen) {
        RefreshShownItems();
        return nullptr;
    }
    // The item picked up, wherever it is shown: the bake must not consume what the child took out.
    std::optional<OvenStack<engine::Ref<FerritObject>>::Entry> taken =
        m_ovenContentsStack.Remove(object ? std::optional(engine::Ref<FerritObject>(object)) : std::nullopt);
    RefreshShownItems();
    const engine::Ref<FerritObject> item = taken->item;
    if (!item) return nullptr;
    // Undoes what the oven did to the item: the fitted scale, the hiding and the sorter's
    // exemption.
    item->Rescale(taken->originalScale);
    item->object().SetActive(true);
    if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance())
        sorter->TryDeregisterDontSortObject(*item);
    return item;
}

// Hides the whole stack, then shows the newest items again if the door is open. Hiding all comes
// first because a push moves older items down: with five items and three shown, those at 3 and 4
// from the top must stay off.
void Oven::RefreshShownItems() {
    if (m_ovenContentsStack.empty()) return;
    for (std::size_t i = 0; i < m_ovenContentsStack.size(); ++i) {
        if (const engine::Ref<FerritObject> item = m_ovenContentsStack.FromTop(i).item) item->object().SetActive(false);
    }
    if (!m_isOvenOpen || !m_showingPosition) return;
    const engine::Vec3 showing = m_showingPosition->position();
    for (std::size_t i = 0; i < m_ovenContentsStack.ShownCount(); ++i) {
        const auto& entry = m_ovenContentsStack.FromTop(i);
        const engine::Ref<FerritObject> item = entry.item;
        if (!item) continue;
        // Newer items are drawn in front: with an owner at sort order 10, the items get 10, 9 and
        // 8 from the newest on.
        if (const engine::Ref<engine::SpriteRenderer> sprite = item->SpriteRenderer())
            sprite->sortingOrder = (m_owner ? m_owner->SortOrder() : 0) - static_cast<int>(i);
        item->transform().SetPosition(
            {showing.x + ShownItemOffsetX(i, m_ovenContentsStack.size(), m_offset), showing.y, showing.z});
        item->object().SetActive(true);
        StartRoutine(FitItem(item, entry.originalScale));
    }
}

// The parameters are taken by value because the routine outlives the caller's loop and its
// reference to the stack entry. Both objects are tested after the wait, as either may be gone by
// then. Fitting starts from the recorded scale, so repeated refreshes do not build on each other.
engine::Routine Oven::FitItem(engine::Ref<FerritObject> item, engine::Vec3 originalScale) {
    co_await engine::NextFrame();
    if (item && m_owner) ObjectHelper::Rescale(*m_owner, *item, originalScale, false);
}

// Rules are built in the order of Recipes(), so the index found among them is also the recipe's
// index there. If none matches, the last entry, the default recipe, is used whatever its own
// ingredients say.
std::size_t Oven::ChooseRecipe() {
    std::vector<RecipeRule> rules;
    const std::vector<OvenRecipe*> recipes = Recipes();
    for (const OvenRecipe* recipe : recipes) rules.push_back({recipe->BaseItems, recipe->RequiredItem});
    std::vector<IngredientName> contents;
    for (std::size_t i = 0; i < m_ovenContentsStack.size(); ++i) {
        const engine::Ref<FerritObject> item = m_ovenContentsStack.FromTop(i).item;
        const engine::Ref<SimplePropData> data = item ? item->PropData() : nullptr;
        // An item without data still gets an entry, an empty one. That keeps contents in step with
        // the stack, so an index into one can be used with FromTop on the other.
        contents.push_back(data ? IngredientName(data->m_propName) : std::nullopt);
    }
    std::vector<RecipeMiss> misses;
    const std::optional<std::size_t> chosen = Playset::ChooseRecipe(rules, contents, &misses);
    // Every recipe tried says which ingredient it judged: those passed over, then the one chosen.
    const std::size_t tried = misses.size() + (chosen ? 1 : 0);
    for (std::size_t i = 0; i < tried; ++i) {
        // A recipe that failed for want of a base item never got as far as judging another
        // ingredient. If the third recipe is chosen after two misses, tried is 3 and the loop
        // covers 0, 1 and 2.
        if (i < misses.size() && misses[i] == RecipeMiss::NoBaseItem) continue;
        const std::optional<std::size_t> latest = MostRecentNonBaseItem(rules[i], contents);
        if (!latest) {
            engine::Log::Info("Could not find most recent non base item");
            continue;
        }
        if (const engine::Ref<FerritObject> item = m_ovenContentsStack.FromTop(*latest).item)
            engine::Log::Info("Most Recent non base item: {}", engine::Strings::Excerpt(item->name()));
    }
    return chosen.value_or(recipes.size() - 1);
}

void Oven::ConsumeContents() {
    // TakeAll hands over the entries and leaves the stack empty, so nothing here can show or
    // return a consumed item.
    for (auto& entry : m_ovenContentsStack.TakeAll()) {
        const engine::Ref<FerritObject> item = entry.item;
        if (!item) continue;
        if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance()) sorter->Forget(*item);
        // An item flagged to go back to its original place survives the bake; the others are
        // destroyed.
        if (!item->ReturnToOriginalPositionIfFlagged()) engine::Destroy(item->object());
    }
}

void Oven::StartBake() {
    // The emptiness test also stops a second call during a bake, since the first one has consumed
    // the contents.
    if (m_isOvenOpen || m_ovenContentsStack.empty()) return;
    m_baking = true;
    // Must come before ConsumeContents, because the choice is read from the stack.
    const std::size_t recipe = ChooseRecipe();
    ConsumeContents();
    StartRoutine(Bake(recipe));
}

void Oven::TapAll(std::vector<engine::Ref<FerritObject>>& props) {
    // Prunes the caller's list itself, so a prop that is gone or not tappable now is not tapped at
    // later bakes either.
    std::erase_if(props, [](const engine::Ref<FerritObject>& prop) { return !prop || !prop->IsTappable(); });
    // Walks a copy, so a tap that leads to a change of the list cannot break the loop.
    for (const engine::Ref<FerritObject>& prop : std::vector(props)) {
        for (const engine::Ref<ITappable>& tappable : prop->TappableScriptList()) {
            if (tappable) tappable->Tap();
        }
    }
}

// Leaves the loop flag alone; Bake sets it after each call.
void Oven::PlayAudio(engine::Ref<engine::AudioClip> clip) {
    if (!m_audioSource) return;
    m_audioSource->Stop();
    m_audioSource->SetClip(clip);
    m_audioSource->Play();
}

// Runs up to the wait at once and does the rest when the baking time is over. It keeps an index,
// not a pointer, and limits it to the list found afterwards: index 3 with only two recipes left
// becomes 1, the default recipe.
engine::Routine Oven::Bake(std::size_t recipeIndex) {
    const float bakingTime = Recipes().at(recipeIndex)->BakingTime;
    TapAll(m_tappableObjectsToTapOnBakingStart);
    PlayAudio(m_bakingSound);
    // The baking sound may be shorter than the bake, so it repeats; the flag is cleared below so
    // that the finishing sound plays once.
    if (m_audioSource) m_audioSource->loop = true;
    if (m_bakingSteamParticleSystem) m_bakingSteamParticleSystem->Play();

    co_await engine::Seconds(bakingTime);

    PlayAudio(m_bakingFinishedSound);
    if (m_audioSource) m_audioSource->loop = false;
    if (m_bakingSteamParticleSystem) m_bakingSteamParticleSystem->Stop();
    // Cleared before the door is made tappable, or the next OnUpdate would lock it again.
    m_baking = false;
    if (m_doorFerritObject) {
        m_doorFerritObject->CanTap = true;
        m_doorFerritObject->Tap();
    }
    // Looked up again: the recipe list lives in an asset, which the bake must not hold across frames.
    OvenRecipe& recipe = *Recipes().at(std::min(recipeIndex, Recipes().size() - 1));
    // With no output nothing is placed, but the count, the laughter, the analytics and the closing
    // taps still follow.
    if (const engine::Ref<engine::SceneObject> output = recipe.GetRandomItem()) {
        // The output is a template, so it is cloned and stays available for later bakes. The clone
        // stands at the oven's position, unrotated even if the oven is turned.
        engine::Clone(*output,
                      engine::Placement{.position = transform().position(), .rotation = engine::Quat::Identity});
        engine::Log::Info("Bake result was: {}", engine::Strings::Excerpt(output->name()));
    }
    ++recipe.PossibleOutputsIndex;
    if (const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance())
        reactions->AllCharacterLaugh();
    if (Quillstep::App::Exists(kApp))
        Quillstep::FerritAnalytics::SendInteractionAnalytic(Quillstep::App::Of(kApp), kOvenInteraction);
    TapAll(m_tappableObjectsToTapOnBakingEnd);
}

}  // namespace Playset
