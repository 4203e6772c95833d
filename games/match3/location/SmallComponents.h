#pragma once

#include "platform/scene/Component.h"

namespace Match3 {

/// Deactivates its own object a while after it starts.
class HideAfterDelay final : public engine::Component {
public:
    static void Describe(engine::Type<HideAfterDelay>& type);
    void DeactivateSelf() { object().SetActive(false); }

    float m_delaySeconds = 0;

private:
    void OnStart() override;
};

/// Buttons that hide or show another object.
class DisableOnClick final : public engine::Component {
public:
    static void Describe(engine::Type<DisableOnClick>& type);
    void OnClicked();
    engine::Ref<engine::SceneObject> m_target;
};

class EnableOnClick final : public engine::Component {
public:
    static void Describe(engine::Type<EnableOnClick>& type);
    void OnClicked();
    engine::Ref<engine::SceneObject> m_target;
};

class NotificationDisableOnclick final : public engine::Component {
public:
    static void Describe(engine::Type<NotificationDisableOnclick>& type);
    void OnClicked();
    engine::Ref<engine::SceneObject> m_target;
};

/// Marks an object that the board takes as a tile.
class TileTag final : public engine::Component {
public:
    static void Describe(engine::Type<TileTag>&) {}
};

/// Developer buttons: choice 1 for every active task, or those of the current location; every location but the
/// overlook complete; the coins or the spells set. Each writes the save.
class CompleteHotspots final : public engine::Component {
public:
    static void Describe(engine::Type<CompleteHotspots>& type);
    void OnButtonPressed();
};

class CompleteHotspotsHere final : public engine::Component {
public:
    static void Describe(engine::Type<CompleteHotspotsHere>& type);
    void OnButtonPressed();
};

class CompleteLocations final : public engine::Component {
public:
    static void Describe(engine::Type<CompleteLocations>& type);
    void OnButtonPressed();
};

class SetCoins final : public engine::Component {
public:
    static void Describe(engine::Type<SetCoins>& type);
    void SetPlayerCoins(int value);
};

class SetSpells final : public engine::Component {
public:
    static void Describe(engine::Type<SetSpells>& type);
    void SetPlayerSpells(int value);
};

}  // namespace Match3
