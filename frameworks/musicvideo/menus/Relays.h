#pragma once

#include "frameworks/musicvideo/CopyComponent.h"
#include "platform/ui/Button.h"

namespace MusicVideo {

// Small components with which scenes wire their menus together.

/// Says whether an optional element is part of this song.
class IncludeCheck final : public engine::Component {
public:
    static void Describe(engine::Type<IncludeCheck>& type);

    bool include = false;
};

/// Acts on an `IncludeCheck` as it is created. Before version 3.0.1, being left out also hides its object.
class IncludeChecker final : public CopyComponent {
public:
    static void Describe(engine::Type<IncludeChecker>& type);

    void Included() { OnIncluded.Raise(); }
    void NotIncluded();

    engine::Ref<engine::SceneObject> target;
    engine::Event<> OnIncluded, OnNotIncluded;

private:
    void OnCreate() override;
};

/// Shows one object at a time.
class Builder final : public engine::Component {
public:
    static void Describe(engine::Type<Builder>& type);

    void ShowHide(engine::SceneObject& target);

private:
    engine::Ref<engine::SceneObject> lastActive;
};

class DisableInteraction final : public engine::Component {
public:
    static void Describe(engine::Type<DisableInteraction>& type);

    void DisableButton() { buttonToDisable->SetInteractable(false); }

    engine::Ref<engine::Button> buttonToDisable;
};

/// Lets any event count as a click on a button, interactable or not.
class FullScreenButtonOverride final : public engine::Component {
public:
    static void Describe(engine::Type<FullScreenButtonOverride>& type);

    void ExecuteTargetButtonOnClick() { targetButton->onClick.Raise(); }

    engine::Ref<engine::Button> targetButton;
};

/// Offers its hooks as events.
class OrvantEventHelper final : public engine::Component {
public:
    static void Describe(engine::Type<OrvantEventHelper>& type);

    engine::Event<> onStart, onEnable, onDisable;

private:
    void OnStart() override { onStart.Raise(); }
    void OnEnable() override { onEnable.Raise(); }
    void OnDisable() override { onDisable.Raise(); }
};

}  // namespace MusicVideo
