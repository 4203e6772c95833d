/*
 * Checks the close-up viewing of a trophy from its pick to its return, also when the room is
 * destroyed half way and in the edition that turns the copy round. The fixture sets up the camera
 * with its slot, the shelf, the reticle and the viewer, then hands the viewer its one item. During
 * a viewing the shelf look is hidden, the reticle is off and a copy hangs under the camera; each
 * test checks that all this is undone.
 */
#include <gmock/gmock.h>

#include "games/portals/Register.h"
#include "games/portals/aiming/Reticle.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/viewing/ItemToView.h"
#include "platform/audio/Register.h"
#include "platform/render/Register.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Portals {
namespace {

using namespace engine;

/// A trophy on its shelf in a room, the viewer in the play scene, and the slot before the camera.
class Viewing : public testing::Test, public rig::TestEngine {
protected:
    // The edition comes in as a parameter so that a derived fixture can choose it before the
    // manager is made.
    explicit Viewing(std::string_view edition = ReferenceEdition().name)
        : TestEngine({RegisterAudio, RegisterRender, RegisterTween, RegisterUi, Register}) {
        SceneObject& managerObject = SceneObject::Create("GameManager");
        managerObject.AddComponent<PlayerProgress>().StoredPrefsIdString = "Viewing";
        manager = managerObject.AddComponent<GameManager>([&](GameManager& made) { made.editionName = edition; });
        SceneObject& camera = SceneObject::Create("Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Camera>();
        // The slot is the camera's first child, at index 0. Copies and the search for the copy
        // both rely on this.
        camera.AddChild("Collectible_Slot").transform().SetLocalPosition({0, 0, 2});
        template_.SetActive(false);
        trophy.transform().SetPosition({3, 0, 6});
        item.itemOnShelf = shelf;
        item.itemTemplateGO = template_;
        reticle.canUse = true;
        viewer.reticle = reticle;
        Step(2);
        manager->worldSceneObjectReference = room;
        // In play TrophyController hands over this list; here the fixture does it, so item must
        // have its shelf and template by now.
        viewer.InitItemToViewController({Ref<ItemToView>(item)});
    }

    Ref<GameManager> manager;
    SceneObject& room = SceneObject::Create("TrophyRoom");
    SceneObject& trophy = room.AddChild("Trophy");
    SceneObject& shelf = trophy.AddChild("OnShelf");
    SceneObject& template_ = SceneObject::Create("CloseUp");
    ItemToView& item = trophy.AddComponent<ItemToView>();
    Reticle& reticle = SceneObject::Create("Reticle").AddComponent<Reticle>();
    ItemToViewController& viewer = SceneObject::Create("ItemToViewController").AddComponent<ItemToViewController>();

    // The slot is taken off the count, so 0 means that no copy is left.
    int Copies() const { return static_cast<int>(SceneObject::Find("Camera")->transform().ChildCount()) - 1; }
};

TEST_F(Viewing, ShowsACopyUpCloseAndPutsTheTrophyBackAfterItsSwing) {
    item.Activate();
    item.Activate();  // one viewing only
    EXPECT_TRUE(viewer.isViewing);
    EXPECT_FALSE(shelf.activeSelf());
    EXPECT_FALSE(reticle.canUse);
    // The shelf and the reticle change at once, but the copy is looked for only after a few steps.
    Step(3);
    EXPECT_EQ(Copies(), 1);
    RunFor(4.5f);
    EXPECT_FALSE(viewer.isViewing);
    EXPECT_TRUE(shelf.activeSelf());
    EXPECT_TRUE(reticle.canUse);
    EXPECT_EQ(Copies(), 0);
}

TEST_F(Viewing, EndsTheViewingWhenTheRoomGoesInTheMiddleOfIt) {
    item.Activate();
    RunFor(1);
    ASSERT_EQ(Copies(), 1);
    // The trophy, its item and its shelf look go with the room, while the camera, the viewer and
    // the reticle stand outside it and must be put right.
    Destroy(room);
    Step(2);
    EXPECT_FALSE(viewer.isViewing);
    EXPECT_TRUE(reticle.canUse);
    EXPECT_EQ(Copies(), 0) << "the copy stayed before the camera";
    RunFor(5);  // the swing and the way back would have run here
    EXPECT_EQ(Copies(), 0);
}

/// The fourth edition, whose trophies seen up close turn round twice, `rotationStep` seconds a turn.
class FourthViewing : public Viewing {
protected:
    FourthViewing() : Viewing("Portals_Jinglebarn") {}
};

TEST_F(FourthViewing, TurnsTheCopyRoundTwiceAndPutsItBack) {
    viewer.rotationStep = 1;
    item.Activate();
    Step(3);
    ASSERT_EQ(Copies(), 1);
    // Index 1 is the copy, right after the slot.
    const Transform& copy = SceneObject::Find("Camera")->transform().Child(1);
    // Measures the turn across the wrap at 360 degrees: from 350 to 80 gives 80 - 350 + 360 = 90.
    // It can only tell turns of less than a full circle.
    const auto turnedIn = [&](float seconds) {
        const float before = copy.localEulerAngles().y;
        RunFor(seconds);
        return std::fmod(copy.localEulerAngles().y - before + 360, 360.f);
    };
    EXPECT_NEAR(turnedIn(0.25f), 90, 2) << "a full turn a second";
    EXPECT_NEAR(turnedIn(0.5f), 180, 2);
    EXPECT_TRUE(viewer.isViewing);
    // This brings the time to 0.25 + 0.5 + 1.6 = 2.35 seconds, just past the two turns of one
    // second and the quarter second back.
    RunFor(1.6f);
    EXPECT_FALSE(viewer.isViewing) << "two turns, then a quarter second back to the shelf";
    EXPECT_TRUE(shelf.activeSelf());
}

}  // namespace
}  // namespace Portals
