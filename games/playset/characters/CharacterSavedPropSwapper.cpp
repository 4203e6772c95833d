/*
 * Keeps one attach point of a character in step with the save data. Attach and detach events write
 * the worn prop's name, or an empty one. At the start the name is read back, its template is found
 * in a bundle or a table, and a clone is handed to the attach point. OnCreate decides whether this
 * can work at all; the flag it sets guards saving and loading, because both dereference the
 * character. Neither does anything until the save data has loaded.
 */
#include "games/playset/characters/CharacterSavedPropSwapper.h"

#include "frameworks/appshell/bundles/BundleManager.h"
#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "games/playset/characters/Character.h"
#include "games/playset/dressing/DressingRoom.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/SimplePropData.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace Playset {
namespace {

using Save = Quillstep::SaveGame<Quillstep::FerritSaveData>;
constexpr std::string_view kClass = "CharacterSavedPropSwapper";
constexpr std::string_view kCloneSuffix = "(Clone)";

const char* LocationName(WearablePropLocation location) {
    // Indexed by the enum's value, so the order must follow WearablePropLocation: hold_right is 2
    // and gives the third name. A new location needs its entry here, or the read runs past the
    // end.
    constexpr const char* kNames[] = {"hat", "hold_left", "hold_right", "face"};
    return kNames[static_cast<int>(location)];
}

}  // namespace

void CharacterSavedPropSwapper::Describe(engine::Type<CharacterSavedPropSwapper>& type) {
    type.Base<Quillstep::ShellComponent>()
        .Field("m_wearableNameToWearablePrefabGroupScriptableObject",
               &CharacterSavedPropSwapper::m_wearableNameToWearablePrefabGroupScriptableObject)
        .Field("m_wearablePropType", &CharacterSavedPropSwapper::m_wearablePropType)
        .Field("m_dropTarget", &CharacterSavedPropSwapper::m_dropTarget)
        .Method("SaveWornProps", [](CharacterSavedPropSwapper& self) { self.SaveWornProps(); })
        .Method("LoadWearableOnStart", &CharacterSavedPropSwapper::LoadWearableOnStart);
}

std::string CharacterSavedPropSwapper::SavedName(const std::string& objectName) {
    std::string name = objectName;
    // Searches again after each cut, so a copy of a copy, "Crown(Clone)(Clone)", also ends as
    // "Crown".
    for (std::size_t at; (at = name.find(kCloneSuffix)) != std::string::npos;) name.erase(at, kCloneSuffix.size());
    return name;
}

void CharacterSavedPropSwapper::OnCreate() {
    m_character = GetComponent<Character>();
    if (!m_character) {
        engine::Log::Error(
            "[{}][Awake]: ERROR: This component is not attached to a Character! Cannot preform prop "
            "saving/loading capabilities",
            FullTypeName(kClass));
        // There is no return here, so a missing drop target is reported as well. If the target is
        // there, the handlers added below do nothing, as saving tests the flag first.
        m_canFunction = false;
    }
    if (!m_dropTarget) {
        engine::Log::Error(
            "[{}][Awake]: ERROR: Could not find a component of type {} in children. Cannot preform "
            "wearable saving/loading capabilities",
            FullTypeName(kClass), FullTypeName("ObjectAttachPoint"));
        m_canFunction = false;
        return;
    }
    m_dropTarget->m_attachEvent.Add(this, &CharacterSavedPropSwapper::OnAttach);
    m_dropTarget->m_detachEvent.Add(this, &CharacterSavedPropSwapper::OnDetach);
}

std::string CharacterSavedPropSwapper::Key() const {
    return Quillstep::FerritSaveData::CreateWearableString(m_character->GetName(), LocationName(m_wearablePropType));
}

void CharacterSavedPropSwapper::OnAttach() { SaveWornProps(); }

// Passes null outright instead of reading the attach point, so the empty name is saved whatever
// AttachedObject still holds during the event.
void CharacterSavedPropSwapper::OnDetach() { SaveWornProps(nullptr); }

void CharacterSavedPropSwapper::SaveWornProps() {
    if (m_canFunction) SaveWornProps(m_dropTarget->AttachedObject.Get());
}

void CharacterSavedPropSwapper::SaveWornProps(FerritObject* prop) {
    if (!m_canFunction || !Save::IsLoaded()) return;
    std::string name;
    if (prop) {
        const engine::Ref<SimplePropData> data = prop->PropData();
        // An object that is no wearable leaves the name saved before as it was, rather than
        // clearing it.
        if (!data || data->m_wearableType == WearablePropEnum::INVALID) return;
        name = SavedName(prop->object().name());
    }
    Save::SaveData().SetCharacterWearable(m_character->GetName(), name, LocationName(m_wearablePropType));
    Save::Save();
}

void CharacterSavedPropSwapper::LoadWearableOnStart() {
    if (!m_canFunction || !Save::IsLoaded()) return;
    const std::string name =
        Save::SaveData().GetCharacterWearable(m_character->GetName(), LocationName(m_wearablePropType));
    // With an empty name there is nothing to put back, and no routine is started.
    if (!name.empty()) StartRoutine(TryLoadSavable(name));
}

// The name is taken by value because the routine can outlive LoadWearableOnStart, whose local
// string is gone once that returns.
engine::Routine CharacterSavedPropSwapper::TryLoadSavable(std::string name) {
    // Our bundles name a template by its short name; the studio's path is kept for the messages.
    const std::string path = "Assets/Ferrit/Brands/SHARED/Props/" + name + ".prefab";
    engine::Ref<engine::SceneObject> prefab;
    if (Shell().bundleMode == Quillstep::BundleLoadingMode::BUNDLES_NONE) {
        prefab = TemplateFromTable(name);
    } else {
        auto request =
            Quillstep::BundleManager::Instance(Shell()).LoadAssetAsync<engine::SceneObject>(kSharedPropsBundle, name);
        // Only the bundle path waits; with the table the routine runs through without suspending.
        co_await engine::Until([request] { return request->IsDone(); });
        prefab = request->Asset;
    }
    if (!prefab) {
        engine::Log::Error(
            "[{}][TryLoadSavable]: Could not find a prop asset with the name {} at the path {} in the "
            "bundle {}",
            FullTypeName(kClass), engine::Strings::Excerpt(name), engine::Strings::Excerpt(path), kSharedPropsBundle);
        co_return;
    }
    engine::SceneObject& copy = engine::Clone(*prefab);
    const engine::Ref<FerritObject> prop = copy.GetComponent<FerritObject>();
    if (!prop) {
        engine::Log::Error(
            "[{}][TryLoadSavable]: Spawned asset of name {} at the path {} in the bundle {} that did "
            "not have a {} component.",
            FullTypeName(kClass), engine::Strings::Excerpt(copy.name()), engine::Strings::Excerpt(path),
            kSharedPropsBundle, FullTypeName("FerritObject"));
        co_return;
    }
    prop->Initialize(false);
    // The drop target is tested again, since frames may have passed in the wait since OnCreate
    // found it.
    if (prop->MovableScript() && m_dropTarget) prop->MovableScript()->SelectDropTarget(m_dropTarget.Get());
    if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance())
        sorter->HandleSpriteSorting(*prop, 1);
    engine::Log::Info("Loaded prop \"{}\" for character {}. Click here to see where the propName is.",
                      engine::Strings::Excerpt(name),
                      m_character ? engine::Strings::Excerpt(m_character->GetName()) : "");
}

engine::Ref<engine::SceneObject> CharacterSavedPropSwapper::TemplateFromTable(const std::string& name) const {
    if (!m_wearableNameToWearablePrefabGroupScriptableObject) return nullptr;
    for (const WearableNameToWearablePrefabElement& element :
         m_wearableNameToWearablePrefabGroupScriptableObject->List) {
        // Compared with its case, and the first of two equal names wins.
        if (element.Name == name) return element.Prefab;
    }
    return nullptr;
}

}  // namespace Playset
