#pragma once

#include <optional>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vec.h"

namespace Kz9Tower {

class BaseEnemy;
class World;

/// The flock, which is the level's lives: its count is the number of sheep under the world's sheep container. When it
/// reaches exactly 0 the level is lost.
class HpManager final : public engine::Object {
public:
    static constexpr float kSheepGoesAfter = 0.8f;  ///< Seconds of its teleport before a taken sheep is destroyed.

    /// Starts with the level's sheep for the current challenge.
    explicit HpManager(World& world);

    int Hp() const;
    void SetHp(int value, std::optional<engine::Vec3> position = {});
    void AddHp(int value, std::optional<engine::Vec3> position = {}) { SetHp(Hp() + value, position); }
    void RescueSheep(std::optional<engine::Vec3> position = {});
    void EnemyTakeSheep(BaseEnemy& enemy, int amount);
    void ShowSheep(bool active);
    /// The one that took the last sheep, for the lose cutscene.
    engine::Ref<BaseEnemy> LastEnemy() const { return lastEnemy; }

private:
    void CreateSheep(std::optional<engine::Vec3> position);
    void RemoveSheep();

    engine::Ref<World> world;
    engine::Ref<BaseEnemy> lastEnemy;
};

}  // namespace Kz9Tower
