/*
 * Runs the item tray, its purchase panel, the world selection and the clear panel inside a
 * simulated engine, and judges them by scene objects, points and log entries. The fixture wires a
 * tray by hand from template assets, with a world of a free bench and a tree at 5 points. Tests
 * press, expand or confirm through the components' own methods and then advance simulated time,
 * because slides, delays and object removal finish in later frames. References tell whether an
 * object still exists, since they read as false once it is gone.
 */
#include <climits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "games/ride/Register.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/placement/Placement.h"
#include "games/ride/play/PlayController.h"
#include "games/ride/tray/TrayController.h"
#include "games/ride/world/WorldObjects.h"
#include "platform/audio/Register.h"
#include "platform/physics/Register.h"
#include "platform/scene/SceneReader.h"
#include "platform/scene/Template.h"
#include "platform/tween/Register.h"
#include "platform/ui/GestureMovers.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace QBTrundleLine {
namespace {

using namespace engine;

/// A tray whose bar slides for half a second, over a world of two objects, one of them locked.
class Tray : public testing::Test, public rig::TestEngine {
protected:
    Tray() : TestEngine({RegisterAudio, RegisterPhysics, RegisterTween, RegisterUi, Register}) {
        SceneObject& managerObject = SceneObject::Create("Game Manager");
        managerObject.AddComponent<PlayerProgress>();
        GameManager& manager = managerObject.AddComponent<GameManager>();
        manager.currentWorld = MakeAsset<WorldData>();
        for (const auto& [name, price] : {std::pair{"Bench", 0}, std::pair{"Tree", 5}}) {
            PlaceableObjectData& data = MakeAsset<PlaceableObjectData>();
            data.name = name;
            data.price = price;
            manager.currentWorld->placeableObjects.emplace_back(data);
        }

        // Both templates are assets rather than scene objects. The item template refers to the
        // panel template, which a tapped locked item clones, so a panel found in the scene during
        // a test is such a clone.
        SceneObject& itemTemplate = *MakeAsset<Template>().root();
        itemTemplate.SetName("Tray Item");
        itemTemplate.AddComponent<TrayItem>();
        SceneObject& panelTemplate = *MakeAsset<Template>().root();
        panelTemplate.AddComponent<PurchasePanel>();
        itemTemplate.GetComponent<TrayItem>()->purchasePanel = panelTemplate.GetComponent<PurchasePanel>();

        SceneObject& trayObject = SceneObject::Create("Tray");
        // The tray stays inactive until its bar, tween, template and slots are set, so whatever
        // runs on activation finds them in place.
        trayObject.SetActive(false);
        tray = trayObject.AddComponent<TrayController>();
        SceneObject& bar = SceneObject::Create("Bar");
        bar.transform().SetParent(trayObject.transform());
        TweenAnimation& slide = bar.AddComponent<TweenAnimation>();
        slide.kind = TweenAnimation::Kind::LocalMove;
        slide.value = Value(Vec3{0, 1, 0});
        slide.duration = 0.5f;
        // The tray starts the slide itself and uses the same tween in both directions, so the
        // tween must neither play by itself nor go away when it ends.
        slide.autoPlay = slide.autoKill = false;
        tray->tray = bar;
        tray->trayTween = slide;
        tray->trayItem = itemTemplate.GetComponent<TrayItem>();
        tray->trayItemParent = SceneObject::Create("Items").transform();
        tray->startTrayItemSlot = SceneObject::Create("Start Slot").transform();
        trayObject.SetActive(true);
        // Counts finished collapses: the tray raises this event when it removes its items, not
        // when the slide begins.
        tray->trayCollapsed.Add(*tray, [this] { ++collapsedEvents; });
    }

    // Counts scene children instead of the tray's own list, so clones that the list has forgotten
    // would still show. The start line item hangs under its own slot and is not included.
    std::size_t ItemCount() const { return tray->trayItemParent->Children().size(); }

    Ref<TrayController> tray;
    int collapsedEvents = 0;
};

// A purchase takes the price from the points, which run from 0 to their ceiling: a world's object that asks for
// another price is refused as its content is read, and the tray goes on with the others.
TEST_F(Tray, OffersNoObjectAtAPriceThatThePointsCannotPay) {
    // Both ends of the range are accepted. The refused values are the nearest neighbours outside
    // it and the two extremes of int.
    const struct {
        int price;
        bool offered;
    } cases[] = {{0, true},        {SaveData::kMostPoints, true},      {-1, false},
                 {INT_MIN, false}, {SaveData::kMostPoints + 1, false}, {INT_MAX, false}};
    log.AllowError("price is");
    std::size_t offered = 2;  // the bench and the tree
    for (const auto& [price, isOffered] : cases) {
        PlaceableObjectData& data = MakeAsset<PlaceableObjectData>();
        ReadAsset(data, Json::Parse(fmt::format(R"({{"name": "Gift", "price": {}}})", price)), {});
        EXPECT_EQ(data.IsPresent(), isOffered) << price;
        EXPECT_EQ(log.Has(fmt::format("price is {}, outside 0 to 1000000000", price)), !isOffered) << price;
        // A refused object is added too. Its reference is empty by then, and the tray passes over
        // empty entries when it fills.
        GameManager::Instance()->currentWorld->placeableObjects.emplace_back(data);
        // Adds 1 for an accepted price and 0 for a refused one, so the total ends at 2 + 2 = 4.
        offered += isOffered;
    }
    tray->Expand();
    EXPECT_EQ(ItemCount(), offered);
}

TEST_F(Tray, AnExpandWhileTheCollapseStillSlidesKeepsOneSetOfItems) {
    tray->Expand();
    ASSERT_EQ(ItemCount(), 2u);
    EXPECT_TRUE(tray->startTrayItem);
    EXPECT_TRUE(tray->trayItems.at(1)->locked) << "priced and not bought";
    EXPECT_FALSE(tray->trayItems.at(0)->locked) << "free";

    tray->Collapse();
    RunFor(0.2f);
    // This expand finds the removal still pending, cancels it and returns before filling. Filling
    // again would leave four items in the row.
    tray->Expand();
    RunFor(1);
    EXPECT_EQ(ItemCount(), 2u);
    EXPECT_EQ(tray->startTrayItemSlot->Children().size(), 1u);
    // Zero events show that the items were kept, not removed and made anew, which the item count
    // alone could not tell.
    EXPECT_EQ(collapsedEvents, 0);

    tray->Collapse();
    RunFor(1);
    EXPECT_EQ(ItemCount(), 0u);
    EXPECT_EQ(collapsedEvents, 1);
    tray->Collapse();
    EXPECT_EQ(collapsedEvents, 1) << "a collapsed tray does not collapse again";
}

TEST_F(Tray, APanelOpenWhenItsItemGoesClosesWithoutTouchingIt) {
    // Six points cover the tree's price of 5, so the tap opens a panel instead of shaking the
    // lock. A completed purchase would leave 1.
    Progress().points = 6;
    tray->Expand();
    RunFor(0.6f);
    TrayItem& tree = *tray->trayItems.at(1);
    // A locked item ignores the press apart from its position and acts on the release, so the tap
    // needs both calls.
    tree.OnPointerDown(PointerEvent{});
    tree.OnPointerUp(PointerEvent{});
    ASSERT_TRUE(tray->viewingPurchase);
    // The panel is cloned under the tray itself, not under the items' parent, so it outlives the
    // item that opened it.
    const Ref<PurchasePanel> panel = FindComponent<PurchasePanel>();
    ASSERT_TRUE(panel);
    tray->Collapse();
    RunFor(1);
    ASSERT_EQ(ItemCount(), 0u);
    panel->Confirm();
    Step(2);
    EXPECT_FALSE(panel);
    EXPECT_EQ(Progress().points, 6) << "the item that would have bought is gone";
}

/// Keep or delete before the edit gestures arrive: they never arrive.
TEST_F(Tray, AnObjectKeptOrDeletedAtOnceNeverGetsItsGestures) {
    SceneObject& selection = SceneObject::Create("Selection");
    WorldSelectionController& selector = selection.AddComponent<WorldSelectionController>();
    const auto place = [](const char* name) -> PlaceableObjectController& {
        return SceneObject::Create(name).AddComponent<PlaceableObjectController>();
    };
    PlaceableObjectController& kept = place("Kept");
    selector.SelectPlaceableObject(kept, 0);
    selector.KeepObject();
    RunFor(0.6f);
    EXPECT_FALSE(kept.GetComponent<DragToMove>());
    EXPECT_FALSE(kept.GetComponent<TwistToRotate>());

    PlaceableObjectController& deleted = place("Deleted");
    selector.SelectPlaceableObject(deleted, 0);
    // Taken before the deletion, because the plain C++ reference cannot tell that its object has
    // gone.
    const Ref<SceneObject> gone = deleted.object();
    RunFor(0.2f);
    selector.DeleteObject();
    RunFor(0.6f);
    EXPECT_FALSE(gone);

    // The control case: an object left in editing does have both gestures after 0.6 seconds, so
    // the absences above are not caused by too short a wait.
    PlaceableObjectController& edited = place("Edited");
    selector.SelectPlaceableObject(edited, 0);
    RunFor(0.6f);
    EXPECT_TRUE(edited.GetComponent<DragToMove>());
    EXPECT_EQ(edited.GetComponent<TwistToRotate>()->axis, Vec3(0, -1, 0));
}

TEST_F(Tray, ClearingAllRemovesWhatWasPlacedAndKeepsTheWorldsOwn) {
    const auto place = [](const char* name) {
        return Ref<PlaceableObjectController>(SceneObject::Create(name).AddComponent<PlaceableObjectController>());
    };
    const Ref<PlaceableObjectController> placed = place("Placed"), own = place("Own"), spared = place("Spared");
    // This component marks an object as part of the world, and it is the one difference between
    // this object and the two that are cleared.
    own->object().AddComponent<WorldBaseObject>();
    const auto modal = [] {
        return Ref<ClearPanelController>(SceneObject::Create("Clear").AddComponent<ClearPanelController>());
    };
    const Ref<ClearPanelController> cancelled = modal();
    Step();
    cancelled->Cancel();
    Step(2);
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(placed);

    const Ref<ClearPanelController> confirmed = modal();
    Step();
    confirmed->Confirm();
    // A second press before the panel has gone must do no harm.
    confirmed->Confirm();
    Step(2);
    EXPECT_FALSE(confirmed);
    EXPECT_FALSE(placed);
    EXPECT_FALSE(spared);
    EXPECT_TRUE(own);
}

}  // namespace
}  // namespace QBTrundleLine
