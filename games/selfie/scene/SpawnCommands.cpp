/*
 * Carries out the scene's spawning tasks. Five of them copy a prefab under an optional parent and
 * write the copy to an output variable; the sixth looks up character prefabs by GUID and hands
 * them to a popup. The image tasks set the copy's own instance variables before it is written out,
 * so two copies of one prefab can hold different pictures and states. SpawnGameObjectAction also
 * moves parts of its copy under shared objects and keeps a list of what to destroy on its next
 * run. Each task finishes within OnExecute.
 */
#include "games/selfie/scene/SpawnCommands.h"

#include "container/Debug.h"
#include "frameworks/appshell/bundles/GuidTable.h"
#include "frameworks/variables/feedback/Prompts.h"
#include "frameworks/variables/objects/ObjectBindings.h"
#include "frameworks/variables/states/GameState.h"
#include "games/selfie/accessories/Accessories.h"
#include "games/selfie/microgames/TorviMicrogame.h"
#include "games/selfie/scene/Placing.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {

void SpawnStickerImage::Describe(engine::Type<SpawnStickerImage>& type) {
    type.Field("prefab", &SpawnStickerImage::prefab)
        .Field("parent", &SpawnStickerImage::parent)
        .Field("stickerVariable", &SpawnStickerImage::stickerVariable)
        .Field("stickerSprite", &SpawnStickerImage::stickerSprite)
        .Field("currentStateVariable", &SpawnStickerImage::currentStateVariable)
        .Field("targetState", &SpawnStickerImage::targetState)
        .Field("saveAs", &SpawnStickerImage::saveAs);
}

void SpawnStickerImage::OnExecute() {
    const engine::Ref<engine::SceneObject> original = Read(prefab);
    // An empty prefab ends the task with the same result as a full run, and saveAs keeps its
    // earlier value.
    if (!original) return EndAction(true);
    engine::SceneObject& made = Place(*original, Read(parent));
    // Each call stands alone: one whose variable is empty, or that finds no own copy, sets
    // nothing, and the rest still run.
    SetOwnCopy(made, Read(stickerVariable), Read(stickerSprite));
    SetOwnCopy(made, Read(currentStateVariable), Read(targetState));
    Write(saveAs, engine::Ref(&made));
    EndAction(true);
}

void SpawnDecorationImage::Describe(engine::Type<SpawnDecorationImage>& type) {
    type.Field("prefab", &SpawnDecorationImage::prefab)
        .Field("parent", &SpawnDecorationImage::parent)
        .Field("decorationVariable", &SpawnDecorationImage::decorationVariable)
        .Field("decorationSprite", &SpawnDecorationImage::decorationSprite)
        .Field("decorationPrefabVariable", &SpawnDecorationImage::decorationPrefabVariable)
        .Field("decorationPrefab", &SpawnDecorationImage::decorationPrefab)
        .Field("buttonStateVariable", &SpawnDecorationImage::buttonStateVariable)
        .Field("buttonState", &SpawnDecorationImage::buttonState)
        .Field("saveAs", &SpawnDecorationImage::saveAs);
}

void SpawnDecorationImage::OnExecute() {
    const engine::Ref<engine::SceneObject> original = Read(prefab);
    if (!original) return EndAction(true);
    engine::SceneObject& made = Place(*original, Read(parent));
    // The values go to the new copy's instance variables; the shared variables passed in serve to
    // find them and are not set themselves.
    SetOwnCopy(made, Read(decorationVariable), Read(decorationSprite));
    SetOwnCopy(made, Read(decorationPrefabVariable), Read(decorationPrefab));
    SetOwnCopy(made, Read(buttonStateVariable), Read(buttonState));
    Write(saveAs, engine::Ref(&made));
    EndAction(true);
}

void SpawnAccessoryImage::Describe(engine::Type<SpawnAccessoryImage>& type) {
    type.Field("prefab", &SpawnAccessoryImage::prefab)
        .Field("parent", &SpawnAccessoryImage::parent)
        .Field("accessoryVariable", &SpawnAccessoryImage::accessoryVariable)
        .Field("accessorySprite", &SpawnAccessoryImage::accessorySprite)
        .Field("accessoryPrefabVariable", &SpawnAccessoryImage::accessoryPrefabVariable)
        .Field("accessoryPrefab", &SpawnAccessoryImage::accessoryPrefab)
        .Field("selectedAccessoryVariable", &SpawnAccessoryImage::selectedAccessoryVariable)
        .Field("selectedAccessory", &SpawnAccessoryImage::selectedAccessory)
        .Field("isEditableVariable", &SpawnAccessoryImage::isEditableVariable)
        .Field("isEditable", &SpawnAccessoryImage::isEditable)
        .Field("buttonStateVariable", &SpawnAccessoryImage::buttonStateVariable)
        .Field("buttonState", &SpawnAccessoryImage::buttonState)
        .Field("saveAs", &SpawnAccessoryImage::saveAs);
}

void SpawnAccessoryImage::OnExecute() {
    const engine::Ref<engine::SceneObject> original = Read(prefab);
    if (!original) return EndAction(true);
    engine::SceneObject& made = Place(*original, Read(parent));
    SetOwnCopy(made, Read(accessoryVariable), Read(accessorySprite));
    SetOwnCopy(made, Read(accessoryPrefabVariable), Read(accessoryPrefab));
    SetOwnCopy(made, Read(selectedAccessoryVariable), Read(selectedAccessory));
    SetOwnCopy(made, Read(isEditableVariable), Read(isEditable));
    SetOwnCopy(made, Read(buttonStateVariable), Read(buttonState));
    // Written last, so a task that reads saveAs finds the copy with its values already set.
    Write(saveAs, engine::Ref(&made));
    EndAction(true);
}

void SpawnUnlockImage::Describe(engine::Type<SpawnUnlockImage>& type) {
    type.Field("unlockPrefab", &SpawnUnlockImage::unlockPrefab)
        .Field("parent", &SpawnUnlockImage::parent)
        .Field("iconVariable", &SpawnUnlockImage::iconVariable)
        .Field("unlockIcon", &SpawnUnlockImage::unlockIcon)
        .Field("saveAs", &SpawnUnlockImage::saveAs);
}

void SpawnUnlockImage::OnExecute() {
    const engine::Ref<engine::SceneObject> original = Read(unlockPrefab);
    if (!original) return EndAction(true);
    engine::SceneObject& made = Place(*original, Read(parent));
    // Without instance variables on the copy the icon is not set, but the copy is still handed on.
    SetOwnCopy(made, Read(iconVariable), Read(unlockIcon));
    Write(saveAs, engine::Ref(&made));
    EndAction(true);
}

// instanceObjects is not registered: the action fills it itself, as its record from one run to the
// next.
void SpawnGameObjectAction::Describe(engine::Type<SpawnGameObjectAction>& type) {
    type.Field("prefab", &SpawnGameObjectAction::prefab)
        .Field("parent", &SpawnGameObjectAction::parent)
        .Field("instance", &SpawnGameObjectAction::instance);
}

void SpawnGameObjectAction::OnExecute() {
    const engine::Ref<engine::SceneObject> original = Read(prefab);
    // Returning here also leaves the objects of the last run in place.
    if (!original) return EndAction(true);
    engine::SceneObject& made = Place(*original, Read(parent));
    // The list holds the last copy and the parts moved out of it. Parts under another parent would
    // outlive the copy, so they are destroyed one by one.
    for (const engine::Ref<engine::SceneObject>& earlier : instanceObjects) engine::Destroy(earlier);
    instanceObjects.clear();

    const engine::Ref<SharedObjectInventory> inventory = SharedObjectInventory::Instance();
    for (const engine::Ref<SetParentFromInventory>& part : made.GetComponentsInChildren<SetParentFromInventory>()) {
        // Without an inventory no parent is found, and each part is logged below.
        const engine::Ref<engine::SceneObject> shared = inventory ? inventory->getObject(part->ParentName()) : nullptr;
        if (!shared) {
            engine::Log::Error("No parent found with name: " + engine::Strings::Excerpt(part->ParentName()));
            // A part with no shared parent stays inside the copy and goes with it, so it needs no
            // entry of its own.
            continue;
        }
        Variables::SetGameObjectParent::ReparentGameObject(part->object(), shared->transform(), false);
        instanceObjects.emplace_back(&part->object());
    }
    Write(instance, engine::Ref(&made));
    // A copy with two parts that both found their parents leaves three entries here, destroyed on
    // the next run that has a prefab; had one part found none, there would be two.
    instanceObjects.emplace_back(&made);
    EndAction(true);
}

void SpawnCharactersForPopup::Describe(engine::Type<SpawnCharactersForPopup>& type) {
    type.Field("guids", &SpawnCharactersForPopup::guids)
        .Field("guidTable", &SpawnCharactersForPopup::guidTable)
        .Field("characterPopup", &SpawnCharactersForPopup::characterPopup)
        .Field("WrennaButton", &SpawnCharactersForPopup::WrennaButton);
}

void SpawnCharactersForPopup::OnExecute() {
    const std::vector<std::string> wanted = Read(guids);
    // With no GUIDs the button is hidden, and the popup is still given an empty list below.
    if (wanted.empty())
        if (const engine::Ref<engine::SceneObject> button = Read(WrennaButton)) button->SetActive(false);
    const engine::Ref<Quillstep::GuidTable> table = Read(guidTable);
    std::vector<engine::Ref<engine::SceneObject>> characters;
    for (const std::string& guid : wanted) {
        // Without a table each GUID counts as not found.
        const engine::Ref<engine::Object> found = table ? table->GetObjectWithGuid(guid) : nullptr;
        if (!found) {
            Debug::LogErrorFormat("No GUID: {0} for character in spreadsheet!", engine::Strings::Excerpt(guid));
        } else if (const engine::Ref<engine::SceneObject> character = found.As<engine::SceneObject>()) {
            // Entries are passed on as found, not cloned, in the order of the GUIDs. Of three
            // GUIDs with the second unknown, two characters reach the popup and one error is
            // logged; a repeated GUID gives its character twice.
            characters.push_back(character);
        } else {
            Debug::LogErrorFormat("Entry for GUID: {0} is not a prefab!", engine::Strings::Excerpt(guid));
        }
    }
    if (const engine::Ref<Variables::ChangeActiveCharacterPopup> popup = Read(characterPopup))
        popup->loadFromBundle(characters);
    EndAction(true);
}

}  // namespace Selfie
