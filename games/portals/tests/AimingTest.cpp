/*
 * Turns a camera toward objects with box colliders and checks what the raycaster makes of each
 * look. The fixture wires camera, reticle and raycaster together, and a look is a turn followed by
 * one engine step, so a test reads the outcome right after it. One test follows which of two glows
 * is lit as the ray sweeps across them, misses, and is switched off. The other aims at a spot and
 * a puck slot and records what the controllers still hold at the moment the loss is announced.
 */
#include <gmock/gmock.h>

#include "games/portals/Register.h"
#include "games/portals/aiming/Reticle.h"
#include "games/portals/lobby/Pucks.h"
#include "games/portals/rounds/InteractableController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Portals {
namespace {

using namespace engine;

constexpr int kGlowLayer = 8;

/// A camera with the raycaster, and two glowing things side by side before it.
class Aiming : public testing::Test, public rig::TestEngine {
protected:
    Aiming() : TestEngine({RegisterPhysics, RegisterRender, RegisterTween, RegisterUi, Register}) {
        camera.AddComponent<Camera>();
        reticle.canUse = true;
        raycaster.reticle = reticle;
        // The raycaster takes a bit mask while SetLayer takes an index: 1u << 8 is 256, which
        // selects layer 8 alone.
        raycaster.glowLayer = 1u << kGlowLayer;
        Step(1);
    }

    // The glow child starts inactive, so a test that finds it active knows the raycaster lit it.
    Glower& Glowing(const char* name, Vec3 at) {
        SceneObject& thing = SceneObject::Create(name);
        thing.transform().SetPosition(at);
        thing.SetLayer(kGlowLayer);
        thing.AddComponent<BoxCollider>();
        Glower& glower = thing.AddComponent<Glower>();
        glower.glowGO = thing.AddChild("Glow");
        glower.glowGO->SetActive(false);
        return glower;
    }

    void LookAt(Vec3 point) {
        camera.transform().LookAt(point);
        Step(1);
    }

    // Members are set up in this order, after the engine base and before the constructor body: the
    // raycaster needs the camera, and both glowing things exist by the first step.
    SceneObject& camera = SceneObject::Create("Camera");
    Reticle& reticle = SceneObject::Create("Reticle").AddComponent<Reticle>();
    Raycaster& raycaster = camera.AddComponent<Raycaster>();
    Glower& a = Glowing("A", {-3, 0, 10});
    Glower& b = Glowing("B", {3, 0, 10});
};

TEST_F(Aiming, ASweepLightsTheNewGlowAndLightsAnOldOneAgainOnlyAfterTheRayHasFoundNone) {
    const auto lit = [&] { return std::pair{a.glowGO->activeSelf(), b.glowGO->activeSelf()}; };
    LookAt(a.transform().position());
    EXPECT_EQ(lit(), std::pair(true, false));
    LookAt(b.transform().position());
    EXPECT_EQ(lit(), std::pair(false, true)) << "the newer glow takes over";
    LookAt(a.transform().position());
    EXPECT_EQ(lit(), std::pair(false, true)) << "A stays listed, so it does not light again";
    // This miss also makes the raycaster forget A; without it the next look would leave A dark, as
    // the look before did.
    LookAt({0, 20, 10});
    EXPECT_EQ(lit(), std::pair(false, false)) << "a miss puts every glow out";
    LookAt(a.transform().position());
    EXPECT_EQ(lit(), std::pair(true, false));

    // A is lit here, so a look that would normally put it out shows that aiming is skipped
    // altogether and the glow stays as it was.
    reticle.canUse = false;
    LookAt({0, 20, 10});
    EXPECT_EQ(lit(), std::pair(true, false)) << "no aiming while the reticle is not in use";
}

TEST_F(Aiming, ASpotIsLetGoBeforeItsLossIsToldAndAPuckSlotAfter) {
    constexpr int kTargetLayer = 9;
    constexpr int kPuckLayer = 10;
    const auto target = [&](const char* name, Vec3 at, int layer) -> SceneObject& {
        SceneObject& thing = SceneObject::Create(name);
        thing.transform().SetPosition(at);
        thing.SetLayer(layer);
        thing.AddComponent<BoxCollider>();
        return thing;
    };
    Interactable& spot = target("Spot", {-3, 0, 10}, kTargetLayer).AddComponent<Interactable>();
    PuckSlot& slot = target("RIGHT_SLOT", {3, 0, 10}, kPuckLayer).AddComponent<PuckSlot>();
    InteractableController& rounds = SceneObject::Create("Rounds").AddComponent<InteractableController>();
    PuckSlotController& slots = SceneObject::Create("Slots").AddComponent<PuckSlotController>();
    raycaster.ic = rounds;
    raycaster.psc = slots;
    raycaster.targetRayCastLayer = 1u << kTargetLayer;
    raycaster.puckLayer = 1u << kPuckLayer;
    // One entry is added for each announced loss, so the final comparison checks the number of
    // announcements as well as what was held.
    std::vector<bool> heldWhenLost;
    raycaster.NotInteracting.Add(&camera, [&] {
        heldWhenLost.push_back(static_cast<bool>(rounds.currentInteractable) ||
                               static_cast<bool>(slots.currentPuckSlot));
    });

    LookAt(spot.transform().position());
    ASSERT_EQ(rounds.currentInteractable, Ref<Interactable>(spot));
    // Looking away between the two targets makes the loss of the spot an announcement of its own,
    // before any slot has been held.
    LookAt({0, 20, 10});
    LookAt(slot.transform().position());
    ASSERT_EQ(slots.currentPuckSlot, Ref<PuckSlot>(slot));
    LookAt({0, 20, 10});
    // The first entry is false because the spot was already released, the second true because the
    // slot was still held; the next check shows that the slot is released within the same step.
    EXPECT_EQ(heldWhenLost, std::vector<bool>({false, true}));
    EXPECT_FALSE(slots.currentPuckSlot);
}

}  // namespace
}  // namespace Portals
