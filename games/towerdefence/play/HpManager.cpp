/*
 * Makes the flock match a wanted number of lives, adding or removing sheep until the container
 * holds that many. Gains, rescues and thefts all go through `SetHp`, which tells the HUD, adjusts
 * the flock and reports the loss at exactly 0. As the children are the count, a lost sheep has to
 * leave the container at once, although its object lives on for its teleport.
 */
#include "games/towerdefence/play/HpManager.h"

#include <numbers>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/play/HudGame.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/Projector.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {
constexpr float kScatter = 6;  ///< How far from the container new sheep graze.
constexpr int kWalkableArea = 1;
constexpr float kTheftSoundSeconds = 2;
}  // namespace

HpManager::HpManager(World& world) : world(world) {
    const DemoData* tables = Settings::data();
    const DataLevel* level = tables ? tables->GetDataLevel(Global::Current().level) : nullptr;
    SetHp(level ? level->startingHp.at(static_cast<std::size_t>(Global::Current().challenge)) : 0);
}

int HpManager::Hp() const {
    const engine::Ref<engine::Transform> flock = world ? world->hpSheepContainer() : nullptr;
    return flock ? flock->ChildCount() : 0;
}

void HpManager::SetHp(int value, std::optional<engine::Vec3> position) {
    if (const engine::Ref<HudGame> hud = HudGame::Instance()) hud->SetLives(value);
    // The flock is counted anew on each pass; a pass that adds nothing must end the loop, which
    // would otherwise run forever.
    while (value > Hp()) {
        const int before = Hp();
        CreateSheep(position);
        if (Hp() == before) break;  // No sheep template.
    }
    // With 5 sheep, a value of 3 removes 2, and a value of 0 or less removes all 5. After growth
    // the difference is 0 or less and nothing is removed.
    const int count = Hp();
    const int removals = value > 0 ? count - value : count;
    for (int i = 0; i < removals; ++i) RemoveSheep();
    if (value == 0)
        if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->OnLose();
}

void HpManager::CreateSheep(std::optional<engine::Vec3> position) {
    const engine::Ref<engine::Transform> flock = world->hpSheepContainer();
    const engine::Ref<engine::SceneObject> sheep =
        Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, "HpSheep");
    if (!flock || !sheep) return;
    engine::Vec3 at = position.value_or(engine::Vec3{});
    if (!position) {
        const float angle = Pavo::Common::Random() * 2 * std::numbers::pi_v<float>;
        // The square root spreads the sheep evenly over the disc: a draw of 0.25 gives half the
        // radius, and the inner half-radius disc holds a quarter of the area. Without it they
        // would crowd the middle.
        const float reach = std::sqrt(Pavo::Common::Random());
        const engine::Vec3 centre = flock->position();
        const engine::Vec3 wanted{centre.x + kScatter * reach * std::cos(angle), centre.y,
                                  centre.z + kScatter * reach * std::sin(angle)};
        // Moves the wanted spot to walkable ground within `kScatter` of it; where there is none,
        // the sheep is put at the origin.
        const auto hit = engine::NavMesh::SamplePosition(wanted, kScatter, kWalkableArea);
        at = hit ? hit->position : engine::Vec3{};
    }
    engine::SceneObject& born = engine::Clone(*sheep, {.position = at, .rotation = flock->rotation()});
    born.transform().Rotate({0, static_cast<float>(Pavo::Common::RandomInt(0, 359)), 0});
    // From here on the sheep counts as a life.
    born.transform().SetParent(flock);
}

void HpManager::RemoveSheep() {
    const engine::Ref<engine::Transform> flock = world->hpSheepContainer();
    if (!flock || flock->ChildCount() == 0) return;
    engine::Transform& sheep = flock->Child(Pavo::Common::RandomInt(0, flock->ChildCount() - 1));
    world->CreateEffect("aniFxSheepLose", sheep.position(), nullptr, false, 1, -1);
    // Leaves the flock now because `Destroy` waits: `SetHp` removes several in a row, and a sheep
    // still inside would be counted and could be drawn twice.
    sheep.SetParent(nullptr);
    if (const auto animator = sheep.object().GetComponentInChildren<engine::Animator>())
        animator->SetTrigger("Teleport");
    engine::Destroy(sheep.object(), kSheepGoesAfter);
}

void HpManager::RescueSheep(std::optional<engine::Vec3> position) {
    AddHp(1, position);
    if (const engine::Ref<HudGame> hud = HudGame::Instance()) hud->CreateSheepObtainEffect(1);
}

void HpManager::EnemyTakeSheep(BaseEnemy& enemy, int amount) {
    if (amount < 1) return;
    // Set before `SetHp`, which may report the loss at once, when the last enemy has to be known
    // already.
    lastEnemy = enemy;
    SetHp(Hp() - amount);
    if (const engine::Ref<HudGame> hud = HudGame::Instance()) hud->CreateSheepLoseEffect();
    if (const engine::Ref<engine::Transform> flock = world->hpSheepContainer())
        world->PlayEnvSound(Constants::SND_STEAL_SHEEP, flock->position(), kTheftSoundSeconds);
}

// Turns off the drawing only, so the lives stay as they are. It relies on the order of a sheep's
// children: the first holds the body's renderer, the second the shadow's projector.
void HpManager::ShowSheep(bool active) {
    const engine::Ref<engine::Transform> flock = world->hpSheepContainer();
    if (!flock) return;
    for (const engine::Ref<engine::Transform>& sheep : flock->Children()) {
        if (sheep->ChildCount() > 0)
            if (const auto body = sheep->Child(0).object().GetComponentInChildren<engine::Renderer>())
                body->SetEnabled(active);
        if (sheep->ChildCount() > 1)
            if (const auto shadow = sheep->Child(1).object().GetComponent<engine::Projector>())
                shadow->SetEnabled(active);
    }
}

}  // namespace Kz9Tower
