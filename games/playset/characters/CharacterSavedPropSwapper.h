#pragma once

#include <string>

#include "frameworks/appshell/app/App.h"
#include "platform/scene/Component.h"

namespace Playset {

class Character;
class FerritObject;
class ObjectAttachPoint;
class WearableNameToWearablePrefabGroup;

/// The places on a character whose wearable is kept between visits; their names are the save keys' endings.
enum class WearablePropLocation { hat = 0, hold_left = 1, hold_right = 2, face = 3 };

/// Remembers the wearable on one of a character's attach points: its name is saved whenever it changes, under
/// "Pim_hat" and the like, and a fresh copy from the shared props is put back there when the character is next made.
class CharacterSavedPropSwapper final : public Quillstep::ShellComponent {
public:
    static void Describe(engine::Type<CharacterSavedPropSwapper>& type);

    /// The bundle of the props that every brand shares.
    static constexpr const char* kSharedPropsBundle = "vlmo_ferrit_shared_props";

    /// Saves what the attach point holds now.
    void SaveWornProps();
    bool CanFunction() const { return m_canFunction; }
    /// Saves a wearable's name (without "(Clone)"), or the empty text for none; other props save nothing.
    void SaveWornProps(FerritObject* prop);
    void LoadWearableOnStart();

    /// "Crown(Clone)" is kept as "Crown".
    static std::string SavedName(const std::string& objectName);

    /// The wearables by name, where the app runs without bundles.
    engine::Ref<WearableNameToWearablePrefabGroup> m_wearableNameToWearablePrefabGroupScriptableObject;
    WearablePropLocation m_wearablePropType = WearablePropLocation::hat;
    engine::Ref<ObjectAttachPoint> m_dropTarget;

private:
    void OnCreate() override;
    void OnStart() override { LoadWearableOnStart(); }
    void OnAttach();
    void OnDetach();
    std::string Key() const;
    engine::Routine TryLoadSavable(std::string name);
    /// The template of a saved prop from the wearable table, for an app without bundles; none when it is not listed.
    engine::Ref<engine::SceneObject> TemplateFromTable(const std::string& name) const;

    engine::Ref<Character> m_character;
    bool m_canFunction = true;
};

}  // namespace Playset
