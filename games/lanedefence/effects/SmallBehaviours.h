#pragma once

#include "games/lanedefence/effects/SortingLayers.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {

/// Keeps a thrown or hopping enemy's drawing in front of those higher on the screen: each frame it sorts the first
/// sorter of its object or below by its height, while the enemy moves.
class AutoUpdateSortingLayer final : public engine::Component {
public:
    static void Describe(engine::Type<AutoUpdateSortingLayer>& type);

    /// The order for a world height: lower on the screen is drawn later.
    static int OrderAt(int originalValue, float worldY);

    int originalValue() const { return _originalValue; }
    bool isEnabled = true;  ///< Carried: the sorter does not read it.

    int _originalValue = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    bool IsMoving() const;

    engine::Ref<BaseCustomSortingLayer> _spriteSortableLayer;
};

/// Bobs up and down on real time about its offset, at its parent's x and z.
class AutoFloat final : public engine::Component {
public:
    static void Describe(engine::Type<AutoFloat>& type);

    float _offset = 0;
    float _rate = 0.1f;  ///< The height of the bob.

private:
    void OnUpdate() override;
};

/// Turns about the view axis by so many degrees every frame.
class AutoRotate final : public engine::Component {
public:
    static void Describe(engine::Type<AutoRotate>& type);

    float _rotateValue = 1;

private:
    void OnUpdate() override;
};

/// Shows its target when a scene event calls.
class ActivateTarget final : public engine::Component {
public:
    static void Describe(engine::Type<ActivateTarget>& type);

    void Trigger();

    engine::Ref<engine::SceneObject> _target;
};

/// Hides its target when a scene event calls.
class DeactivateTarget final : public engine::Component {
public:
    static void Describe(engine::Type<DeactivateTarget>& type);

    void Trigger();

    engine::Ref<engine::SceneObject> _target;
};

/// Makes a copy of its template where it stands, upright and on no parent.
class TriggerObjectCreate final : public engine::Component {
public:
    static void Describe(engine::Type<TriggerObjectCreate>& type);

    void Trigger();

    engine::Ref<engine::SceneObject> _target;
};

/// Shows one of its children, drawn at random, and hides the rest: as it starts, and at every call.
class RandomizeObjectChildren final : public engine::Component {
public:
    static void Describe(engine::Type<RandomizeObjectChildren>& type);

    void Randomize();

private:
    void OnStart() override { Randomize(); }

    /// Drawn apart from the game's stream, so that a look never changes the course of a level.
    engine::RandomStream draws{kSeed};
    static constexpr std::uint64_t kSeed = 17;
};

}  // namespace Wobbletons
