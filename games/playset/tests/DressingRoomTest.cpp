#include <fmt/format.h>
#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/characters/Character.h"
#include "games/playset/dressing/DressingRoom.h"
#include "games/playset/input/InputHandler.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "games/playset/targets/WearablePropDropTarget.h"
#include "games/playset/tests/BakerySteps.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/rig2d/SpriteLibrary.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/ui/Locate.h"
#include "platform/ui/Scrollbar.h"
#include "testing/fixture/HeapGrowth.h"
#include "testing/fixture/TestEngine.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace Playset {
namespace {

/// The bakery with Pim brought in, and the dressing room open beside it.
struct DressingRoom : testing::Test {
    DressingRoom() {
        rig.Launch("playset");
        EnterBakery(rig);
        BringPim(rig);
        rig.Tap("CharacterSelect");
        playsetPim = SceneObjectQuerier::Instance()->Characters().front();
    }
    void Open() {
        rig.Tap("Wardrobe");
        rig.RunUntilShown("Pedestal");
        rig.RunFor(0.3f);
        room = DressingRoomSceneManager::Instance();
        ASSERT_TRUE(room);
        ASSERT_EQ(room->Copies().size(), 1u);
        copy = room->Copies().front();
    }
    void ChooseHatMenu() {
        rig.Tap("Pedestal");
        rig.RunUntilShown("pim_chef(Clone)");
        rig.Tap("HatTab");
        rig.RunUntilShown("CrownItem(Clone)");
    }
    static engine::Ref<FerritObject> Worn(const engine::Ref<Character>& character) {
        return character->object().GetComponentInChildren<WearablePropDropTarget>()->GetAttachedObject();
    }
    std::string ReadSave() {
        return engine::Files::ReadText(engine::Files::Join(rig.dataFolder(), "vlmo_ferrit/Save.json"));
    }

    rig::Rig rig{Register};
    engine::Ref<Character> playsetPim, copy;
    engine::Ref<DressingRoomSceneManager> room;
};

TEST_F(DressingRoom, OpensOnceHidesThePlaysetsMarkedObjectsAndGivesThemBackOnReturn) {
    // Two presses before the room has come load it once.
    DressingRoomSceneActivator& wardrobe = rig.Find<DressingRoomSceneActivator>("Services");
    wardrobe.ActivateDressingRoomScene();
    wardrobe.ActivateDressingRoomScene();
    rig.RunUntilShown("Pedestal");
    rig.RunFor(0.3f);
    EXPECT_EQ(std::ranges::count_if(engine::Scenes::All(),
                                    [](const auto& scene) { return scene->name() == "DressingRoom_Additive"; }),
              1);
    EXPECT_FALSE(DressingRoomSceneActivator::Loading());
    EXPECT_FALSE(engine::SceneObject::Find("Canvas")) << "the bakery's buttons are off";
    EXPECT_EQ(InputHandler::Instance()->Camera().Get(), &rig.Find<engine::Camera>("DressingRoomCamera"));
    EXPECT_TRUE(InputHandler::Instance()->DisablePanning);
    ASSERT_EQ(DressingRoomSceneManager::Instance()->Copies().size(), 1u);
    const engine::Ref<Character> lineupCopy = DressingRoomSceneManager::Instance()->Copies().front();
    EXPECT_NE(lineupCopy, playsetPim);
    EXPECT_EQ(DressingRoomSceneManager::Instance()->State(), DressingRoomState::CHARACTER_LINEUP);
    // The copy stands on its pedestal and cannot be dragged off it by a quick swipe.
    const engine::Vec3 before = lineupCopy->transform().position();
    const engine::Vec2 body =
        rig.Find<engine::Camera>("DressingRoomCamera").WorldToScreenPoint(before + engine::Vec3{0, 1.2f, 0}).xy();
    const float onPedestal = before.x - rig.Find("Pedestal").transform().position().x;
    rig.Drag(body, body + engine::Vec2{200, 0}, 0.05f);
    rig.RunFor(0.5f);
    EXPECT_NEAR(lineupCopy->transform().position().x - rig.Find("Pedestal").transform().position().x, onPedestal,
                0.001f);

    rig.Tap("DressingRoomBack");
    rig.RunUntilShown("Wardrobe");
    EXPECT_FALSE(engine::Scenes::Find("DressingRoom_Additive"));
    EXPECT_FALSE(lineupCopy) << "the copy is gone";
    EXPECT_EQ(InputHandler::Instance()->Camera().Get(), engine::Camera::Main().Get());
    EXPECT_FALSE(InputHandler::Instance()->DisablePanning);
    EXPECT_TRUE(playsetPim);
}

TEST_F(DressingRoom, LeftBeforeItsCopiesHaveComeItLeavesNoCopyInThePlayset) {
    rig.Find<DressingRoomSceneActivator>("Services").ActivateDressingRoomScene();
    // The copy has been made, but is still a frame away from joining the line-up.
    rig.RunUntil([] { return SceneObjectQuerier::Instance()->Characters().size() == 2; });
    ASSERT_TRUE(DressingRoomSceneManager::Instance()->Copies().empty());
    DressingRoomSceneManager::Instance()->ReturnToPlayset();
    rig.RunFor(2);
    EXPECT_FALSE(engine::Scenes::Find("DressingRoom_Additive"));
    const auto pims = SceneObjectQuerier::Instance()->Characters();
    ASSERT_EQ(pims.size(), 1u);
    EXPECT_EQ(pims.front(), playsetPim);
}

TEST_F(DressingRoom, AHatGoesOnBothPimsIsReplacedAndRemovedAndACostumeTakesItOff) {
    Open();
    ChooseHatMenu();
    EXPECT_EQ(room->State(), DressingRoomState::CHARACTER_HAT_SELECT);
    rig.Tap("CrownItem(Clone)");
    rig.RunFor(0.3f);
    rig.Screenshot("dressing_room_hats");
    const engine::Ref<FerritObject> onCopy = Worn(copy), onPim = Worn(playsetPim);
    ASSERT_TRUE(onCopy);
    ASSERT_TRUE(onPim);
    EXPECT_FALSE(onCopy->CanSelect()) << "the copy's crown stays on";
    EXPECT_TRUE(onPim->CanSelect()) << "the bakery's Pim can have its crown taken off by hand";
    EXPECT_THAT(ReadSave(), testing::HasSubstr(R"("m_propertiesKeys":["Pim_hat"],"m_propertiesValues":["Crown"])"));

    // A second crown replaces the first on both.
    rig.Tap("CrownItem(Clone)");
    rig.RunFor(0.3f);
    EXPECT_FALSE(onCopy);
    EXPECT_FALSE(onPim);
    EXPECT_TRUE(Worn(copy));
    EXPECT_TRUE(Worn(playsetPim));

    // The remove item takes the crown off both, and again changes nothing.
    for (int press = 0; press < 2; ++press) {
        rig.Tap("RemoveItem(Clone)");
        rig.RunFor(0.3f);
        EXPECT_FALSE(Worn(copy)) << "press " << press;
        EXPECT_FALSE(Worn(playsetPim)) << "press " << press;
    }
    EXPECT_THAT(ReadSave(), testing::HasSubstr(R"("m_propertiesKeys":["Pim_hat"],"m_propertiesValues":[""])"));

    // A new costume takes off what both wear on their heads.
    rig.Tap("CrownItem(Clone)");
    rig.RunFor(0.3f);
    ASSERT_TRUE(Worn(playsetPim));
    rig.Tap("CostumeTab");
    rig.RunUntilShown("pim_chef(Clone)");
    rig.Tap("pim_chef(Clone)");
    rig.RunFor(0.3f);
    EXPECT_FALSE(Worn(copy));
    EXPECT_FALSE(Worn(playsetPim));
    EXPECT_EQ(playsetPim->object().GetComponentInChildren<engine::SpriteResolver>()->label, "pim body chef");
}

TEST_F(DressingRoom, GlassesFromTheFaceMenuGoOnTheFacesOfBothAndAreKept) {
    Open();
    ChooseHatMenu();
    rig.Tap("CrownItem(Clone)");
    rig.Tap("FaceTab");
    rig.RunUntilShown("GlassesItem(Clone)");
    EXPECT_FALSE(rig.IsShown("CrownItem(Clone)")) << "the hat row is hidden";
    rig.Tap("GlassesItem(Clone)");
    rig.RunFor(0.3f);
    rig.Screenshot("playset-dressing-face");
    for (const engine::Ref<Character>& pim : {copy, playsetPim}) {
        const engine::Ref<FerritObject> face =
            pim->object().FindChild("FacePoint")->GetComponent<WearablePropDropTarget>()->GetAttachedObject();
        ASSERT_TRUE(face);
        EXPECT_EQ(face->object().name(), "Glasses(Clone)");
        EXPECT_TRUE(Worn(pim)) << "the crown stays on";
    }
    EXPECT_THAT(ReadSave(), testing::HasSubstr(R"("Pim_hat","Pim_face"],"m_propertiesValues":["Crown","Glasses"])"));
}

TEST_F(DressingRoom, TheRightHandMenuPutsTheSweetInThePawOnTheViewersRight) {
    Open();
    ChooseHatMenu();
    rig.Tap("RightTab");
    rig.RunUntilShown("LollipopItem(Clone)");
    rig.Tap("LollipopItem(Clone)");
    rig.RunFor(0.3f);
    rig.Screenshot("playset-dressing-held");
    for (const engine::Ref<Character>& pim : {copy, playsetPim}) {
        const engine::Ref<FerritObject> held = pim->LeftHandAttachPoint()->GetAttachedObject();
        ASSERT_TRUE(held);
        EXPECT_EQ(held->object().name(), "Lollipop(Clone)");
        EXPECT_FALSE(pim->RightHandAttachPoint()->GetAttachedObject());
    }
    EXPECT_THAT(ReadSave(), testing::HasSubstr(R"("Pim_hold_left"],"m_propertiesValues":["Lollipop"])"));
}

TEST_F(DressingRoom, ThePedestalsScrollUnderAFingerOnTheirBarAndPimsStandsFirstAtTheStart) {
    Open();
    rig.Screenshot("dressing_room_lineup");
    const auto& bar = *engine::SceneObject::Find("LineupRowBar")->GetComponent<engine::Scrollbar>();
    const auto& row = *engine::SceneObject::Find("LineupRowView")->GetComponent<engine::ScrollView>();
    EXPECT_NEAR(bar.value(), 0, 0.001);
    const float pimAtStart = rig.PositionOf("Pedestal").x;
    const engine::Transform& pimsPedestal = rig.Find("Pedestal").transform();
    const float pedestalAtStart = pimsPedestal.position().x;
    const float copyAtStart = copy->object().transform().position().x;
    EXPECT_LT(pimAtStart, rig.ScreenPoint(0.3f, 0).x) << "the first pedestal is Pim's, at the left";

    rig.Drag("Handle", rig.ScreenPoint(1, 0.5f));
    EXPECT_NEAR(bar.value(), 1, 0.001);
    EXPECT_NEAR(row.normalizedPosition().x, 1, 0.01);
    EXPECT_LT(pimsPedestal.position().x, pedestalAtStart - 1) << "the pedestals moved left, and Pim with them";
    EXPECT_LT(copy->object().transform().position().x, copyAtStart - 1) << "the copy stands on its pedestal";
    rig.Screenshot("dressing_room_lineup_scrolled");

    // The lineup opens at its start again next time.
    rig.Tap("DressingRoomBack");
    rig.RunUntil([] { return !DressingRoomSceneManager::Instance(); });
    Open();
    EXPECT_NEAR(engine::SceneObject::Find("LineupRowBar")->GetComponent<engine::Scrollbar>()->value(), 0, 0.001);
    EXPECT_NEAR(rig.PositionOf("Pedestal").x, pimAtStart, 1);

    // A finger on the row itself scrolls it too, and the bar follows.
    const engine::Vec2 between = rig.PositionOf("LineupRowView") + engine::Vec2{300, 0};
    rig.Drag(between, between - engine::Vec2{150, 0});
    rig.RunFor(1);
    EXPECT_GT(engine::SceneObject::Find("LineupRowBar")->GetComponent<engine::Scrollbar>()->value(), 0.2f);
}

TEST_F(DressingRoom, PimTappedOnItsPedestalOpensItsMenusAndComesBackAloneAndWhole) {
    rig.Tap("CharacterSelect");  // The character panel is left open.
    Open();
    // A child taps the friend, not the pedestal under its feet: a quick tap on the head, a slower press on the belly.
    const auto& camera = rig.Find<engine::Camera>("DressingRoomCamera");
    const engine::Vec3 standing = copy->transform().position();
    for (const float up : {2.0f, 0.9f}) {
        const engine::Vec2 body = camera.WorldToScreenPoint(standing + engine::Vec3{0, up, 0}).xy();
        if (up < 1) {
            rig.Hold(body, 0.5f);
        } else {
            rig.Tap(body);
        }
        rig.RunUntilShown("pim_chef(Clone)");
        EXPECT_EQ(room->SelectedCharacter(), copy) << up;
        EXPECT_TRUE(copy->object().IsActive()) << "the chosen copy stays in view";
        // On show beside its menu, a tap on it sends it nowhere, though the bakery's panel is open.
        rig.Tap(camera.WorldToScreenPoint(copy->transform().position() + engine::Vec3{0, up, 0}).xy());
        rig.RunFor(0.3f);
        ASSERT_TRUE(copy);
        EXPECT_TRUE(copy->object().IsActive());
        rig.Tap("LineupTab");
        rig.RunUntilShown("Pedestal");
    }
    rig.Tap("DressingRoomBack");
    rig.RunUntil([] { return !DressingRoomSceneManager::Instance(); });
    rig.RunFor(1);
    ASSERT_TRUE(playsetPim);
    EXPECT_TRUE(playsetPim->object().IsActive());
    const auto pims = SceneObjectQuerier::Instance()->Characters();
    ASSERT_EQ(pims.size(), 1u) << "no second Pim";
    EXPECT_EQ(pims.front(), playsetPim);
    EXPECT_FALSE(rig.log.Has("m_snappingPoint")) << "Pim's paws hold what they take at themselves";
}

TEST_F(DressingRoom, TheFriendsTabBringsBackTheLineupWithItsMenusHidden) {
    Open();
    rig.Tap("Pedestal");
    rig.RunUntilShown("pim_chef(Clone)");
    // The tabs keep off the screen's side: at their height its edge shows the room behind them.
    constexpr float kNearTheEdge = 10;
    const float tabs = rig.PositionOf("LineupTab").y;
    EXPECT_EQ(rig.PixelAt(engine::Vec2{kNearTheEdge, tabs}), rig.PixelAt(engine::Vec2{kNearTheEdge, tabs + 60}));
    EXPECT_EQ(room->SelectedCharacter(), copy);
    EXPECT_FALSE(rig.IsShown("Pedestal"));
    rig.Tap("LineupTab");
    rig.RunUntilShown("Pedestal");
    EXPECT_EQ(room->State(), DressingRoomState::CHARACTER_LINEUP);
    EXPECT_FALSE(room->SelectedCharacter());
    EXPECT_FALSE(rig.IsShown("pim_chef(Clone)"));
    EXPECT_FALSE(rig.IsShown("Tabs"));
    EXPECT_TRUE(copy->object().IsActive());
}

// Held sideways, upright or on a tablet, the six tabs stand whole on the screen, apart, and clear of its sides. Held
// sideways, on a tablet too, they stand in one row, below the character.
TEST(DressingRoomLineup, AddsTheEmptySlotsItIsAskedForUpToSixteenAndNoneBeyond) {
    const struct {
        int asked, slots;
    } cases[] = {{3, 3}, {16, 16}, {17, 0}, {2'000'000'000, 0}};
    for (const auto [asked, slots] : cases) {
        rig::TestEngine test{Register};
        if (asked > 16)
            test.log.ExpectError(fmt::format("The lineup holds at most 16 empty slots, not {}; it adds none", asked));
        const std::string scene = fmt::format(R"({{"objects": [
          {{"name": "Slot", "active": false, "children": [{{"name": "Stand"}}]}},
          {{"name": "Lineup"}},
          {{"name": "DressingRoom", "components": [{{"type": "Playset.DressingRoomSceneManager",
            "m_characterLineupPrefab": "Slot", "m_characterLineupParent": "Lineup",
            "m_amountOfDummyLineupChildrenPostCharacterSpawn": {}}}]}}]}})",
                                              asked);
        const std::size_t growth = rig::HeapGrowthDuring([&] { test.Load(engine::Json::Parse(scene)); });
        if (asked > 16) EXPECT_LT(growth, 1u << 20) << asked;
        EXPECT_EQ(engine::SceneObject::Find("Lineup")->transform().ChildCount(), slots) << asked;
    }
}

/// Held the way its shape says, the bakery with Pim brought in and the dressing room open beside it.
void OpenTheDressingRoomAt(rig::Rig& rig, engine::Vec2 shape) {
    rig.host.landscape = shape.x > shape.y;
    rig.Launch("playset");
    EnterBakery(rig);
    BringPim(rig);
    rig.Tap("CharacterSelect");
    rig.Tap("Wardrobe");
    rig.RunUntilShown("Pedestal");
    rig.RunFor(0.3f);
}

TEST(DressingRoomAtEveryShape, ItsTabsStandWholeAndClearOfTheSides) {
    const std::vector<std::string> tabs = {"LineupTab", "CostumeTab", "HatTab", "FaceTab", "LeftTab", "RightTab"};
    for (const engine::Vec2 shape : {engine::Vec2{1280, 720}, engine::Vec2{720, 1280}, engine::Vec2{2048, 1536}}) {
        SCOPED_TRACE(shape.x);
        rig::Rig rig{Register, rig::ScreenOf(shape)};
        OpenTheDressingRoomAt(rig, shape);
        rig.Screenshot(fmt::format("playset-dressing-room-lineup-{}x{}", shape.x, shape.y));
        rig.Tap("Pedestal");
        rig.RunUntilShown("pim_chef(Clone)");
        rig.Screenshot(fmt::format("playset-dressing-room-{}x{}", shape.x, shape.y));
        rig::ExpectWholeAndApart(rig, tabs);
        const float margin = 0.01f * shape.x;
        for (const std::string& tab : tabs) {
            const engine::Rect area = rig::Sight::AreaOf(rig.Find(tab)).value_or(engine::Rect{});
            EXPECT_TRUE(area.x > margin && area.xMax() < shape.x - margin) << tab << " touches the side";
            if (shape.x > shape.y) EXPECT_EQ(area.y, rig::Sight::AreaOf(rig.Find(tabs[0]))->y) << tab << " wraps";
        }
        // Each caption reads within its tab: the gaps between the tabs of a row show the room as it is without them.
        const engine::Bitmap screen = rig.Pixels();
        engine::Transform& row = rig.Find("Tabs").transform();
        const engine::Vec3 scale = row.localScale();
        row.SetLocalScale({0, 0, 0});
        const engine::Bitmap room = rig.Pixels();
        row.SetLocalScale(scale);
        for (std::size_t tab = 1; tab < tabs.size(); ++tab) {
            const engine::Rect left = *rig::Sight::AreaOf(rig.Find(tabs[tab - 1]));
            const engine::Rect right = *rig::Sight::AreaOf(rig.Find(tabs[tab]));
            if (right.y != left.y) continue;
            const int gap = static_cast<int>((left.xMax() + right.x) / 2);
            for (float y = left.y + 2; y < left.yMax() - 2; ++y) {
                EXPECT_EQ(screen.GetPixel(gap, static_cast<int>(y)), room.GetPixel(gap, static_cast<int>(y)))
                    << tabs[tab - 1] << " runs into " << tabs[tab];
            }
        }
        float tabsTop = 0;
        for (const std::string& tab : tabs) tabsTop = std::max(tabsTop, rig::Sight::AreaOf(rig.Find(tab))->yMax());
        const std::optional<engine::Rect> character = rig::Sight::AreaOf(rig.Find("pim_chef(Clone)"));
        ASSERT_TRUE(character);
        EXPECT_GT(character->y, tabsTop) << "the character stands on the tabs";
    }
}

// A child's finger wobbles a little as it taps: the copy on its pedestal, tapped quickly or pressed a little longer
// with the finger wandering two pixels a frame, is chosen and shows its menus, at every shape.
TEST(DressingRoomAtEveryShape, AWobblingTapOnTheFriendChoosesIt) {
    constexpr engine::Vec2 kWobble[] = {{2, 0}, {2, 2}, {0, 2}, {0, 0}};  // The finger's place, frame by frame.
    const engine::Vec2 shapes[] = {{2340, 1080}, {1080, 2340}, {2048, 1536}, {1280, 720}, {720, 1280}};
    for (const engine::Vec2 shape : shapes) {
        for (const float seconds : {0.15f, 0.5f}) {
            SCOPED_TRACE(fmt::format("{}x{}, {} s", shape.x, shape.y, seconds));
            rig::Rig rig{Register, rig::ScreenOf(shape)};
            OpenTheDressingRoomAt(rig, shape);
            const engine::Ref<Character> copy = DressingRoomSceneManager::Instance()->Copies().front();
            const auto& camera = rig.Find<engine::Camera>("DressingRoomCamera");
            const engine::Vec2 belly =
                camera.WorldToScreenPoint(copy->transform().position() + engine::Vec3{0, 0.9f, 0}).xy();
            rig.Press(belly);
            for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
                rig.MoveTo(belly + kWobble[frame % std::size(kWobble)]);
            rig.Release();
            rig.RunFor(0.5f);
            EXPECT_EQ(DressingRoomSceneManager::Instance()->SelectedCharacter(), copy) << "the friend is not chosen";
            EXPECT_TRUE(rig.IsShown("pim_chef(Clone)")) << "no menu";
        }
    }
}

/// The screen pixels that the pictures of an object and of everything under it cover, seen by the dressing room's
/// camera.
/// Looks at the dressing room opened afresh at each shape in turn.
template <class Look>
void InTheDressingRoomAt(std::initializer_list<engine::Vec2> shapes, Look look) {
    for (const engine::Vec2 shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        rig::Rig rig{Register, rig::ScreenOf(shape)};
        OpenTheDressingRoomAt(rig, shape);
        look(rig, shape);
    }
}

engine::Rect DrawnArea(engine::SceneObject& object) {
    const engine::Camera& camera = *engine::SceneObject::Find("DressingRoomCamera")->GetComponent<engine::Camera>();
    engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    const auto take = [&](const auto& self, engine::SceneObject& part) -> void {
        if (!part.IsActive()) return;
        const engine::Ref<engine::Renderer> picture = part.GetComponent<engine::Renderer>();
        if (picture && picture->enabled()) {
            const engine::Bounds bounds = picture->bounds();
            for (const engine::Vec3 corner : {bounds.min(), bounds.max()}) {
                const engine::Vec2 at = camera.WorldToScreenPoint(corner).xy();
                low = engine::Min(low, at);
                high = engine::Max(high, at);
            }
        }
        for (const engine::Ref<engine::Transform>& child : part.transform().Children()) self(self, child->object());
    };
    take(take, object);
    return low.x > high.x ? engine::Rect{} : engine::Rect::MinMax(low, high);
}

// Held upright, the dressing room's lineup shows no band of bare wall across the screen taller than an eighth of its
// height: not above the friend, nor below the lineup's bar, where the tabs stand only once a friend is chosen.
TEST(DressingRoomUpright, TheLineupLeavesNoTallBareBand) {
    InTheDressingRoomAt({engine::Vec2{1536, 2048}, engine::Vec2{1080, 2340}}, [&](rig::Rig& rig, engine::Vec2 shape) {
        rig.Screenshot(fmt::format("playset-dressing-room-lineup-upright-{}x{}", shape.x, shape.y));
        ExpectNoTallBareBand(rig.Pixels(), "the lineup");
    });
}

// Held either way, the garland on the dressing room's wall hangs under the Back button, not behind it, and above the
// lineup's friend's head.
TEST(DressingRoomAtEveryShape, TheGarlandHangsBetweenTheBackButtonAndTheFriend) {
    InTheDressingRoomAt(
        {engine::Vec2{2340, 1080}, engine::Vec2{1280, 720}, engine::Vec2{2048, 1536}, engine::Vec2{1536, 2048},
         engine::Vec2{1080, 2340}, engine::Vec2{720, 1280}, engine::Vec2{2048, 2732}},
        [&](rig::Rig& rig, engine::Vec2 shape) {
            rig.Screenshot(fmt::format("playset-dressing-room-garland-{}x{}", shape.x, shape.y));
            const engine::Rect back = rig::Sight::AreaOf(rig.Find("DressingRoomBack")).value_or(engine::Rect{});
            const engine::Rect garland = DrawnArea(rig.Find("Garland"));
            const engine::Rect lineupFriend =
                DrawnArea(DressingRoomSceneManager::Instance()->Copies().front()->object());
            EXPECT_LT(garland.yMax(), back.y) << "the garland hangs from " << garland.yMax()
                                              << " px up, behind the Back button down to " << back.y << " px";
            EXPECT_GT(garland.y, lineupFriend.yMax()) << "the garland hangs down to " << garland.y
                                                      << " px up, behind the friend's head at " << lineupFriend.yMax();
            // Its beads, drawn small and spread over the wall's width, showed soft.
            for (const engine::Ref<engine::Transform>& bead : rig.Find("Garland").transform().Children()) {
                if (rig::Sight::IsShown(bead->object()))
                    rig::ExpectDrawnSharp(bead->object(), "a bead of the garland", 1);
            }
        });
}

// The lineup's first pedestal with its friend, and each menu's items, stand whole on the screen held either way, and
// the items clear of the friend on show beside them.
TEST(DressingRoomAtEveryShape, ThePedestalsFriendAndTheMenusItemsStandWhole) {
    InTheDressingRoomAt(
        {engine::Vec2{1280, 720}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536}, engine::Vec2{1536, 2048}},
        [&](rig::Rig& rig, engine::Vec2 shape) {
            const auto expectWhole = [&](const std::string& what, const engine::Rect& area) {
                EXPECT_TRUE(area.width > 0 && area.x >= 0 && area.xMax() <= shape.x && area.y >= 0 &&
                            area.yMax() <= shape.y)
                    << what << " is cut by the screen's edge: " << area.x << " to " << area.xMax();
            };
            const engine::Ref<Character> copy = DressingRoomSceneManager::Instance()->Copies().front();
            expectWhole("the first pedestal", DrawnArea(rig.Find("Pedestal")));
            expectWhole("its friend", DrawnArea(copy->object()));
            expectWhole("the lineup's bar", rig::Sight::AreaOf(rig.Find("LineupRowBar")).value_or(engine::Rect{}));

            rig.Tap("Pedestal");
            rig.RunUntilShown("pim_chef(Clone)");
            rig.Tap("HatTab");
            rig.RunUntilShown("CrownItem(Clone)");
            rig.RunFor(0.3f);
            rig.Screenshot(fmt::format("playset-dressing-room-hats-{}x{}", shape.x, shape.y));
            const engine::Rect friendOnShow = DrawnArea(copy->object());
            // The friend on show, lifted off the lineup, stands clear of the garland too.
            EXPECT_GT(DrawnArea(rig.Find("Garland")).y, friendOnShow.yMax())
                << "the friend on show reaches up to " << friendOnShow.yMax() << " px, into the garland";
            for (const std::string item : {"RemoveItem(Clone)", "CrownItem(Clone)"}) {
                const engine::Rect area = DrawnArea(rig.Find(item));
                expectWhole(item, area);
                EXPECT_FALSE(area.Overlaps(friendOnShow)) << item << " stands on the friend on show";
            }
            // The two choices fit across their row, so nothing under them asks to be scrolled: once the stars of the
            // tap on the pedestal have gone, hiding the bar changes no pixel of the screen.
            rig.RunFor(2);
            const engine::Rect bar = rig::DrawnArea(rig, "HatMenuRowBar");
            EXPECT_EQ(bar.width * bar.height, 0)
                << "a bar with nothing to scroll is drawn " << bar.width << "x" << bar.height << " under the hats";
        });
}

// Held upright, the friend on show stands large, over the middle of the screen, and no more than a third of the
// screen above it is bare wall; its hats stand under it, above the tabs.
TEST(DressingRoomHeldUpright, TheFriendOnShowStandsLargeOverItsMenu) {
    InTheDressingRoomAt(
        {engine::Vec2{1080, 2340}, engine::Vec2{720, 1280}, engine::Vec2{1536, 2048}, engine::Vec2{2048, 2732}},
        [&](rig::Rig& rig, engine::Vec2 shape) {
            rig.Tap("Pedestal");
            rig.RunUntilShown("pim_chef(Clone)");
            rig.Tap("HatTab");
            rig.RunUntilShown("CrownItem(Clone)");
            rig.RunFor(0.3f);
            rig.Screenshot(fmt::format("playset-dressing-room-upright-hats-{}x{}", shape.x, shape.y));
            const engine::Rect pim = DrawnArea(DressingRoomSceneManager::Instance()->SelectedCharacter()->object());
            EXPECT_GT(pim.height, 0.28f * shape.y) << "the friend on show is " << pim.height << " px tall";
            EXPECT_LT(shape.y - pim.yMax(), 0.34f * shape.y)
                << "bare wall from the top down to " << pim.yMax() << " px";
            EXPECT_LT(std::abs(pim.center().x - shape.x / 2), 0.1f * shape.x)
                << "the friend stands at " << pim.center().x;
            const engine::Rect crown = DrawnArea(rig.Find("CrownItem(Clone)"));
            EXPECT_LT(crown.yMax(), pim.y + 0.1f * pim.height) << "the hats stand beside the friend, not under it";
            // A crown put on stands on the friend's head, clear of the Back button above it.
            rig.Tap("CrownItem(Clone)");
            rig.RunFor(0.5f);
            const engine::Ref<FerritObject> worn = DressingRoomSceneManager::Instance()
                                                       ->SelectedCharacter()
                                                       ->object()
                                                       .GetComponentInChildren<WearablePropDropTarget>()
                                                       ->GetAttachedObject();
            ASSERT_TRUE(worn) << "the crown is not worn";
            const engine::Rect back = rig::Sight::AreaOf(rig.Find("DressingRoomBack")).value_or(engine::Rect{});
            const engine::Rect wornCrown = DrawnArea(worn->object());
            EXPECT_FALSE(wornCrown.Overlaps(back)) << "the worn crown reaches " << wornCrown.yMax()
                                                   << " px up, under the Back button from " << back.y << " px";
        });
}

// Held upright, the lineup's friend stands large on its pedestal: the friend, its pedestal and the bar under them fill
// most of the wall between the Back button and the foot of the screen, on a tall phone as on a tablet.
TEST(DressingRoomHeldUpright, TheLineupsFriendStandsLargeOnTheWall) {
    InTheDressingRoomAt(
        {engine::Vec2{1080, 2340}, engine::Vec2{720, 1280}, engine::Vec2{1536, 2048}, engine::Vec2{2048, 2732}},
        [&](rig::Rig& rig, engine::Vec2 shape) {
            rig.Screenshot(fmt::format("playset-dressing-room-upright-lineup-{}x{}", shape.x, shape.y));
            const float wallTop = rig::Sight::AreaOf(rig.Find("DressingRoomBack")).value_or(engine::Rect{}).y;
            const engine::Rect lineupFriend =
                DrawnArea(DressingRoomSceneManager::Instance()->Copies().front()->object());
            const engine::Rect bar = rig::Sight::AreaOf(rig.Find("LineupRowBar")).value_or(engine::Rect{});
            EXPECT_LT(wallTop - lineupFriend.yMax(), 0.18f * shape.y)
                << "bare wall from the Back button down to the friend's head: "
                << (wallTop - lineupFriend.yMax()) / shape.y;
            EXPECT_LT(bar.y, 0.18f * shape.y) << "bare wall under the lineup's bar: " << bar.y / shape.y;
        });
}

// Held either way, what the dressing room shows stands in the middle of the wall that the Back button and the foot of
// the screen (or the tabs) leave: the lineup's friend with its bar under it, and the friend on show, large held
// sideways too, so that no half of the wall stands bare above them.
TEST(DressingRoomAtEveryShape, ItsFriendStandsInTheMiddleOfTheWall) {
    InTheDressingRoomAt(
        {engine::Vec2{1280, 720}, engine::Vec2{2340, 1080}, engine::Vec2{2048, 1536}, engine::Vec2{1080, 2340},
         engine::Vec2{1536, 2048}},
        [&](rig::Rig& rig, engine::Vec2 shape) {
            const float wallTop = rig::Sight::AreaOf(rig.Find("DressingRoomBack")).value_or(engine::Rect{}).y;
            const engine::Ref<Character> copy = DressingRoomSceneManager::Instance()->Copies().front();
            const engine::Rect lineupFriend = DrawnArea(copy->object());
            const engine::Rect bar = rig::Sight::AreaOf(rig.Find("LineupRowBar")).value_or(engine::Rect{});
            const float bareAbove = wallTop - lineupFriend.yMax(), bareBelow = bar.y;
            EXPECT_LT(std::abs(bareAbove - bareBelow), 0.1f * shape.y)
                << "the lineup leaves " << bareAbove << " px of wall above its friend and " << bareBelow
                << " px below its bar";

            rig.Tap("Pedestal");
            rig.RunUntilShown("pim_chef(Clone)");
            rig.RunFor(0.3f);
            float tabsTop = 0;
            for (const std::string tab : {"LineupTab", "RightTab"})
                tabsTop = std::max(tabsTop, rig::Sight::AreaOf(rig.Find(tab)).value_or(engine::Rect{}).yMax());
            const engine::Rect onShow = DrawnArea(copy->object());
            if (shape.x > shape.y)
                EXPECT_GT(onShow.height, 0.35f * shape.y) << "the friend on show is " << onShow.height << " px tall";
            // Upright, the menu's items stand under the friend's feet: the two stand in the middle together.
            const engine::Rect outfit = DrawnArea(rig.Find("pim_chef(Clone)"));
            const engine::Rect shown = shape.x > shape.y
                                           ? onShow
                                           : engine::Rect::MinMax(engine::Min(onShow.min(), outfit.min()),
                                                                  engine::Max(onShow.max(), outfit.max()));
            EXPECT_LT(std::abs(shown.center().y - (wallTop + tabsTop) / 2), 0.1f * shape.y)
                << "the friend on show stands " << shown.y << " to " << shown.yMax() << " px up, on a wall from "
                << tabsTop << " to " << wallTop << " px";
            rig.Tap("HatTab");
            rig.RunUntilShown("CrownItem(Clone)");
            rig.RunFor(0.3f);
            const engine::Rect crown = DrawnArea(rig.Find("CrownItem(Clone)"));
            if (shape.x > shape.y)
                EXPECT_LT(std::abs(crown.center().y - onShow.center().y), 0.15f * shape.y)
                    << "the crown stands " << crown.center().y << " px up, beside a friend whose middle is "
                    << onShow.center().y << " px up";
        });
}

// Held sideways on a phone, wide or 16:9, the lineup starts near the wall's left, under the Back button, and runs on
// past the right: no quarter of the wall stands bare beside its first friend, whose paw keeps clear of the edge.
TEST(DressingRoomHeldSideways, TheLineupStartsUnderTheBackButtonOnAWidePhone) {
    constexpr float kLineupStartsWithin = 0.14f;  // of the screen's width
    InTheDressingRoomAt(
        {engine::Vec2{2340, 1080}, engine::Vec2{2400, 1080}, engine::Vec2{2048, 1024}, engine::Vec2{1920, 1080},
         engine::Vec2{1280, 720}},
        [&](rig::Rig& rig, engine::Vec2 shape) {
            const engine::Rect pedestal = DrawnArea(rig.Find("Pedestal"));
            const engine::Rect back = rig::Sight::AreaOf(rig.Find("DressingRoomBack")).value_or(engine::Rect{});
            // Under the Back button, and near the left however wide the phone, whose camera sees more of the room.
            EXPECT_TRUE(pedestal.x < back.xMax() && pedestal.x < kLineupStartsWithin * shape.x)
                << "the lineup starts " << pedestal.x << " px from the left";
            EXPECT_GT(pedestal.x, 0) << "the first pedestal is cut by the screen's left";
            // Its friend's paw, reaching past the pedestal, keeps as far from the screen's left as the Back button.
            const engine::Rect lineupFriend =
                DrawnArea(DressingRoomSceneManager::Instance()->Copies().front()->object());
            EXPECT_GE(lineupFriend.x, back.x - 1) << "the lineup's friend reaches to " << lineupFriend.x
                                                  << " px from the left, the Back button " << back.x;
            const engine::Rect bar = rig::Sight::AreaOf(rig.Find("LineupRowBar")).value_or(engine::Rect{});
            EXPECT_LT(bar.x, 0.25f * shape.x) << "the lineup's bar starts " << bar.x << " px from the left";

            // Scrolled to its end, the last pedestal stands whole by the screen's right.
            rig.Drag("Handle", rig.ScreenPoint(1, 0.5f));
            rig.RunFor(0.5f);
            const engine::Rect last =
                DrawnArea(engine::SceneObject::Find("Lineup")->transform().Children().back()->object());
            EXPECT_LE(last.xMax(), shape.x)
                << "the last pedestal ends " << last.xMax() - shape.x << " px past the right";
        });
}

}  // namespace
}  // namespace Playset
