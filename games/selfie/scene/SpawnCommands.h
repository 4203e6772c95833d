#pragma once

#include <string>
#include <vector>

#include "frameworks/variables/values/Types.h"
#include "platform/flow/GraphTask.h"
#include "platform/render/Sprite.h"

namespace Quillstep {
class GuidTable;
}

namespace Variables {
class ChangeActiveCharacterPopup;
}

namespace Selfie {

/// Places one sticker button under `parent`, its own copies showing `stickerSprite` in `targetState`.
class SpawnStickerImage final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SpawnStickerImage>& type);

    engine::GraphValue<engine::Ref<engine::SceneObject>> prefab;
    engine::GraphValue<engine::Ref<engine::Transform>> parent;
    engine::GraphValue<engine::Ref<Variables::SpriteVariable>> stickerVariable;
    engine::GraphValue<engine::Ref<engine::Sprite>> stickerSprite;
    engine::GraphValue<engine::Ref<Variables::GameStateVariable>> currentStateVariable;
    engine::GraphValue<engine::Ref<Variables::GameState>> targetState;
    engine::GraphValue<engine::Ref<engine::SceneObject>> saveAs;  ///< Written.

private:
    void OnExecute() override;
};

/// Places one decoration button: its picture, the decoration it places and its button state.
class SpawnDecorationImage final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SpawnDecorationImage>& type);

    engine::GraphValue<engine::Ref<engine::SceneObject>> prefab;
    engine::GraphValue<engine::Ref<engine::Transform>> parent;
    engine::GraphValue<engine::Ref<Variables::SpriteVariable>> decorationVariable;
    engine::GraphValue<engine::Ref<engine::Sprite>> decorationSprite;
    engine::GraphValue<engine::Ref<Variables::PrefabVariable>> decorationPrefabVariable;
    engine::GraphValue<engine::Ref<engine::SceneObject>> decorationPrefab;
    engine::GraphValue<engine::Ref<Variables::GameStateVariable>> buttonStateVariable;
    engine::GraphValue<engine::Ref<Variables::GameState>> buttonState;
    engine::GraphValue<engine::Ref<engine::SceneObject>> saveAs;  ///< Written.

private:
    void OnExecute() override;
};

/// Places one accessory button: its picture, its template, the accessory's state, whether it can be edited, and the
/// button's state.
class SpawnAccessoryImage final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SpawnAccessoryImage>& type);

    engine::GraphValue<engine::Ref<engine::SceneObject>> prefab;
    engine::GraphValue<engine::Ref<engine::Transform>> parent;
    engine::GraphValue<engine::Ref<Variables::SpriteVariable>> accessoryVariable;
    engine::GraphValue<engine::Ref<engine::Sprite>> accessorySprite;
    engine::GraphValue<engine::Ref<Variables::PrefabVariable>> accessoryPrefabVariable;
    engine::GraphValue<engine::Ref<engine::SceneObject>> accessoryPrefab;
    engine::GraphValue<engine::Ref<Variables::GameStateVariable>> selectedAccessoryVariable;
    engine::GraphValue<engine::Ref<Variables::GameState>> selectedAccessory;
    engine::GraphValue<engine::Ref<Variables::BoolVariable>> isEditableVariable;
    engine::GraphValue<bool> isEditable;
    engine::GraphValue<engine::Ref<Variables::GameStateVariable>> buttonStateVariable;
    engine::GraphValue<engine::Ref<Variables::GameState>> buttonState;
    engine::GraphValue<engine::Ref<engine::SceneObject>> saveAs;  ///< Written.

private:
    void OnExecute() override;
};

/// Places one picture of something newly unlocked.
class SpawnUnlockImage final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SpawnUnlockImage>& type);

    engine::GraphValue<engine::Ref<engine::SceneObject>> unlockPrefab;
    engine::GraphValue<engine::Ref<engine::Transform>> parent;
    engine::GraphValue<engine::Ref<Variables::SpriteVariable>> iconVariable;
    engine::GraphValue<engine::Ref<engine::Sprite>> unlockIcon;
    engine::GraphValue<engine::Ref<engine::SceneObject>> saveAs;  ///< Written.

private:
    void OnExecute() override;
};

/// Places a template whose named parts go under the scene's shared objects. Each run first takes away everything
/// the last one placed, those parts too.
class SpawnGameObjectAction final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SpawnGameObjectAction>& type);

    engine::GraphValue<engine::Ref<engine::SceneObject>> prefab;
    engine::GraphValue<engine::Ref<engine::Transform>> parent;      ///< The scene's root when absent.
    engine::GraphValue<engine::Ref<engine::SceneObject>> instance;  ///< Written.

    bool KeepsStateBetweenRuns() const override { return true; }

private:
    void OnExecute() override;

    std::vector<engine::Ref<engine::SceneObject>> instanceObjects;
};

/// Gives the character popup the brand's characters, found by their identifiers; with none, the button that opens
/// it goes.
class SpawnCharactersForPopup final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SpawnCharactersForPopup>& type);

    engine::GraphValue<std::vector<std::string>> guids;
    engine::GraphValue<engine::Ref<Quillstep::GuidTable>> guidTable;
    engine::GraphValue<engine::Ref<Variables::ChangeActiveCharacterPopup>> characterPopup;
    engine::GraphValue<engine::Ref<engine::SceneObject>> WrennaButton;

private:
    void OnExecute() override;
};

}  // namespace Selfie
