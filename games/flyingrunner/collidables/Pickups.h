#pragma once

#include <optional>

#include "frameworks/qzv/tween/Tweener.h"
#include "games/flyingrunner/app/ConstantsEvent.h"
#include "games/flyingrunner/collidables/Collidable.h"

namespace Jetvane {

/// Something to collect. It counts once, however often it is touched; an obstacle that overlaps it removes it.
class Pickup : public Collidable {
public:
    void Initialize(float zPos, LANE lane) override;
    /// Shows it at a point of the world, ready to be collected again.
    void ShowAt(engine::Vec3 position);
    void Collect();
    void Dispose() override;

    bool IsCollected() const { return collected; }

protected:
    /// One that was initialised and has an animator plays "hit" and lingers. Any other goes at once.
    virtual void OnCollect();

private:
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    std::optional<QZV::Tweener> tweener;  ///< Made by `Initialize`.
    bool collected = false;
};

/// A pickup that spins, and can be made to fly to the flyer. Once collected it stays until its tile goes.
class SpinningPickup : public Pickup {
public:
    void SeekPlayer(engine::Transform& player);

protected:
    void OnCollect() override;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::Transform> sought;
    float seekSpeed = 0;
};

/// Fills the meter that opens the bonus run.
class Coin final : public SpinningPickup {
private:
    void OnCollect() override;
};

/// Restores a point of health; at full health, tops the energy bar up.
class PickupEnergy final : public SpinningPickup {
private:
    void OnCollect() override;
};

/// A mission item. Its child "Mission_models" holds a hidden model for each kind.
class PickupObjective final : public Pickup {
public:
    static void Describe(engine::Type<PickupObjective>& type);

    /// Shows the model for one of `OBJECTIVE_TYPE`; for any other text, the one that the scene chose.
    void ShowObjective(std::string_view objective);

private:
    void OnCollect() override;

    engine::Ref<engine::SceneObject> collectableModel;
};

class Powerup final : public Pickup {
public:
    static void Describe(engine::Type<Powerup>& type);

    POWERUP_TYPE type = POWERUP_TYPE::MAGNET;

private:
    void OnCollect() override;
    void Announce() const;
};

}  // namespace Jetvane
