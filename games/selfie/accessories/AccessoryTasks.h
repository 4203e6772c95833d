#pragma once

#include "games/selfie/accessories/Accessories.h"
#include "platform/flow/GraphTask.h"

namespace engine {
class Button;
}

namespace Selfie {

/// Reads an accessory's state into the blackboard.
class GetAccessoryEnumeration final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetAccessoryEnumeration>& type);

    engine::GraphValue<engine::Ref<AccessoryData>> data;
    engine::GraphValue<engine::Ref<Variables::GameState>> saveAs;

private:
    void OnExecute() override;
};

/// Reads an accessory's picture into the blackboard.
class GetAccessoryIcon final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetAccessoryIcon>& type);

    engine::GraphValue<engine::Ref<AccessoryData>> data;
    engine::GraphValue<engine::Ref<engine::Sprite>> saveAs;

private:
    void OnExecute() override;
};

/// Reads whether an accessory can be edited into the blackboard.
class GetAccessoryIsEditable final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetAccessoryIsEditable>& type);

    engine::GraphValue<engine::Ref<AccessoryData>> data;
    engine::GraphValue<bool> saveAs;

private:
    void OnExecute() override;
};

/// Whether the accessory in hand was worn without a button; graphs ask it, and it always answers no.
class IsAccessoryOneOff final : public engine::ConditionTask {
public:
    static void Describe(engine::Type<IsAccessoryOneOff>&) {}

private:
    bool OnCheck() override { return false; }
};

/// Raises the tutorial event of the microgame screen for a microgame, and of the accessory screen otherwise.
class DispatchTutorial final : public engine::ActionTask {
public:
    static void Describe(engine::Type<DispatchTutorial>& type);

    engine::GraphValue<engine::Ref<Variables::GameEvent>> OnMinigameScreen;
    engine::GraphValue<engine::Ref<Variables::GameEvent>> OnAccessoryScreen;
    engine::GraphValue<engine::Ref<AccessoryData>> Data;

private:
    void OnExecute() override;
};

/// At each click of the button on its object, raises the microgame tutorial when the template that a variable holds
/// is a microgame, and the filter tutorial otherwise.
class DispatchTutorialOnClick final : public engine::Component {
public:
    static void Describe(engine::Type<DispatchTutorialOnClick>& type);

    Variables::PrefabReference m_prefab;
    engine::Ref<Variables::GameEvent> m_filterTutorial;
    engine::Ref<Variables::GameEvent> m_minigameTutorial;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    engine::Ref<engine::Button> m_button;
};

}  // namespace Selfie
