#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "games/playset/Register.h"
#include "games/playset/brands/IPSelect.h"
#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterClothingSwapper.h"
#include "games/playset/characters/CharacterSpawner.h"
#include "games/playset/input/InputHandler.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/stations/DoorCenterPiece.h"
#include "games/playset/stations/DrawingSurface.h"
#include "games/playset/stations/MedicalTable.h"
#include "games/playset/stations/Oven.h"
#include "games/playset/stations/Slide.h"
#include "games/playset/stations/ToolObject.h"
#include "games/playset/targets/MultiObjectContainer.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "games/playset/tests/BakerySteps.h"
#include "platform/core/Screen.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig2d/SpriteLibrary.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace Playset {
namespace {

using testing::Contains;

/// Where a point of the playset is on the screen.
engine::Vec2 ScreenOf(engine::Vec2 world) { return engine::Camera::Main()->WorldToScreenPoint(world.WithZ(0)).xy(); }

/// From a launch, through the carousel's turn to the clinic, until the pup stands there.
void EnterTheClinic(rig::Rig& rig) {
    rig.Launch("playset");
    rig.RunUntilShown("Play");
    rig.Tap("Play");
    rig.RunUntilShown("Enter");
    rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {300, 0});
    rig.RunFor(0.6f);
    rig.Tap("Enter");
    rig.RunUntilShown("Pup");
    rig.RunFor(0.5f);
}

struct PlayThrough : testing::Test {
    /// Picks a prop up at once with a quick first move, and lets it go over `to`.
    void Carry(const rig::Target& from, engine::Vec2 to) {
        rig.Press(from);
        rig.MoveTo(to);
        rig.RunFor(0.1f);
        rig.Release();
        rig.RunFor(0.3f);
    }
    /// A character keeps the offset to the finger taken at pickup: a short quick move lifts it, then it is led.
    void Lead(const rig::Target& from, engine::Vec2 to) {
        rig.Press(from);
        rig.MoveTo(rig.PositionOf(from) + engine::Vec2{50, 0});
        rig.MoveTo(to, 0.4f);
        rig.Release();
        rig.RunFor(0.5f);
    }
    std::string ReadSave() {
        return engine::Files::ReadText(engine::Files::Join(rig.dataFolder(), "vlmo_ferrit/Save.json"));
    }
    /// How many copies of the pool's burst are playing now.
    int Playing(const std::string& burst) {
        int playing = 0;
        for (const engine::Ref<engine::SceneObject>& copy : rig.FindAll(burst + "(Clone)")) {
            const auto particles = copy ? copy->GetComponent<engine::ParticleSystem>() : nullptr;
            playing += particles && particles->IsPlaying();
        }
        return playing;
    }
    void EnterTheClinic() { Playset::EnterTheClinic(rig); }
    void TapDoorHandle() {
        rig.Tap(ScreenOf(rig.Find("OvenDoor").transform().position().xy() + engine::Vec2{1, -0.2f}));
        rig.RunFor(0.2f);
    }

    rig::Rig rig{Register};
};

TEST_F(PlayThrough, FromTheTitleThroughTheCarouselToABakedPieAndTheDressingRoom) {
    rig.Launch("playset");
    rig.RunUntilShown("Play");
    rig.Screenshot("playset-title");
    rig.Tap("Play");
    rig.RunUntilShown("Enter");
    rig.RunFor(0.5f);
    rig.Screenshot("playset-carousel");

    // A swipe to the right turns the carousel forward, to the next brand; one back returns to the bakery.
    rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {300, 0});
    rig.RunFor(0.6f);
    EXPECT_EQ(rig.Find<IPSelect>("Carousel").CurrentIndex(), 1);
    rig.Swipe(rig.ScreenPoint(0.6f, 0.5f), {-300, 0});
    rig.RunFor(0.6f);
    EXPECT_EQ(rig.Find<IPSelect>("Carousel").CurrentIndex(), 0);
    rig.Tap("Enter");
    rig.RunUntilShown("Dough");
    rig.RunFor(0.5f);
    rig.Screenshot("playset-bakery");
    EXPECT_THAT(rig.host.events, Contains("Fennimore_Playset_Bakery"));

    // Two fingers carry both foods at once; the one carried lower is drawn in front.
    rig.Press("Dough", 0);
    rig.Press("Apple", 1);
    rig.MoveTo(ScreenOf({-1, -1.5f}), 0, 0);
    rig.MoveTo(ScreenOf({-0.6f, -1}), 0, 1);
    rig.RunFor(0.2f);
    EXPECT_TRUE(rig.Find<FerritObject>("Dough").IsThisObjectSelected());
    EXPECT_TRUE(rig.Find<FerritObject>("Apple").IsThisObjectSelected());
    rig.Screenshot("playset-two-fingers");
    // Each is set down on the floor where its finger leaves it: the apple nearer the front.
    rig.MoveTo(ScreenOf({-1, -3.2f}), 0.2f, 0);
    rig.MoveTo(ScreenOf({-0.6f, -4}), 0.2f, 1);
    rig.Release(0);
    rig.Release(1);
    rig.RunFor(1);
    EXPECT_GT(rig.Find<FerritObject>("Apple").SortOrder(), rig.Find<FerritObject>("Dough").SortOrder());
    rig.Screenshot("playset-landed");

    // A touch on the bare wall puffs, and the door's handle sparkles as it is tapped.
    rig.Tap(ScreenOf({1, 2.5f}));
    TapDoorHandle();
    ASSERT_TRUE(rig.Find<Oven>("Oven").OvenDoorIsOpen());
    EXPECT_EQ(Playing("TouchBurst"), 1);
    EXPECT_EQ(Playing("TapBurst"), 1);
    rig.Screenshot("playset-tap-bursts");
    Carry("Dough", rig.PositionOf("Oven"));
    Carry("Apple", rig.PositionOf("Oven"));
    EXPECT_EQ(rig.Find<Oven>("Oven").ItemCount(), 2u);
    EXPECT_TRUE(rig.IsShown("Dough")) << rig.DescribeScreen();
    rig.Screenshot("playset-oven-filled");

    TapDoorHandle();
    EXPECT_TRUE(rig.Find<Oven>("Oven").Baking());
    rig.RunUntilShown("ApplePie(Clone)", 5);
    rig.RunFor(1);
    rig.Screenshot("playset-baked");
    EXPECT_TRUE(rig.Find<Oven>("Oven").OvenDoorIsOpen());
    EXPECT_THAT(rig.host.events, Contains("Fennimore_Interaction_marenOven"));

    // Set on the counter, the cupcake goes into a box; a tap on the box gives it back.
    Carry("Cupcake", ScreenOf({7, -1.05f}));
    rig.RunFor(0.3f);
    EXPECT_FALSE(rig.IsShown("Cupcake"));
    const std::string box = rig.IsShown("GiftBox(Clone)") ? "GiftBox(Clone)" : "CakeBox(Clone)";
    ASSERT_TRUE(rig.IsShown(box)) << rig.DescribeScreen();
    rig.Screenshot("playset-wrapped");
    rig.Tap(box);
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.IsShown("Cupcake"));
    EXPECT_FALSE(rig.IsShown(box));

    // Carried over the basket, the cupcake makes it bob, and goes into it.
    rig.Press("Cupcake");
    rig.MoveTo(rig.PositionOf("Basket"));
    rig.RunFor(0.1f);
    EXPECT_GT(rig.Find("Basket").transform().localScale().x, 1.01f) << "the basket bobs";
    rig.Release();
    rig.RunFor(0.5f);
    EXPECT_EQ(rig.Find<MultiObjectContainer>("Basket").AmountStored(), 1);
    EXPECT_NEAR(rig.Find("Basket").transform().localScale().x, 1, 0.001f);

    // From the character-select panel Pim comes into the middle of the bakery, and its bubble goes.
    rig.Tap("CharacterSelect");
    rig.RunUntilShown("PimBubble(Clone)");
    rig.RunFor(0.5f);
    rig.Screenshot("playset-panel");
    rig.Tap("PimBubble(Clone)");
    rig.RunUntilShown("Pim(Clone)");
    rig.RunFor(1.5f);
    EXPECT_FALSE(rig.IsShown("PimBubble(Clone)"));
    EXPECT_THAT(rig.host.events, Contains("Fennimore_Button_Characterselect"));
    EXPECT_THAT(rig.host.events, Contains("Fennimore_Character_Pim"));
    // With every friend out, the open panel still shows what it is for: no plain card.
    const engine::Vec2 panel = rig.PositionOf("CharacterPanel");
    const float side = rig::Sight::AreaOf(rig.Find("CharacterPanel")).value_or(engine::Rect{}).width;
    EXPECT_NE(rig.PixelAt(panel), rig.PixelAt(panel + engine::Vec2{0.42f, 0.42f} * side)) << "an empty yellow card";
    rig.Screenshot("playset-panel-empty");
    rig.Tap("CharacterSelect");

    // Fed to Pim, the pie is eaten.
    Carry("ApplePie(Clone)", ScreenOf(rig.Find("Mouth").transform().position().xy() - engine::Vec2{0, 0.2f}));
    rig.RunFor(0.3f);
    EXPECT_FALSE(engine::SceneObject::Find("ApplePie(Clone)")) << "eaten";
    EXPECT_EQ(Playing("Crumbs"), 1) << "a bite's crumbs fly from the mouth";

    // The wardrobe opens the dressing room beside the bakery, with a copy of Pim on its pedestal.
    rig.Tap("Wardrobe");
    rig.RunUntilShown("Pedestal");
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("Wardrobe"));
    rig.Screenshot("playset-dressing-lineup");
    rig.Tap("Pedestal");
    rig.RunUntilShown("pim_chef(Clone)");
    rig.RunFor(0.3f);
    rig.Screenshot("playset-dressing-costumes");

    // The chef's costume dresses the copy and the bakery's Pim; then the hat tab offers the crown.
    rig.Tap("pim_chef(Clone)");
    rig.RunFor(0.3f);
    EXPECT_THAT(rig.host.events, Contains("Fennimore_Outfit_pimchef"));
    rig.Tap("HatTab");
    rig.RunUntilShown("CrownItem(Clone)");
    rig.Tap("CrownItem(Clone)");
    rig.RunFor(0.5f);
    rig.Screenshot("playset-dressing-crowned");
    rig.Tap("DressingRoomBack");
    rig.RunUntilShown("Wardrobe");
    rig.RunFor(0.5f);
    EXPECT_FALSE(engine::Scenes::Find("DressingRoom_Additive"));

    // Back in the bakery, Pim is the chef and wears a crown of its own.
    EXPECT_EQ(rig.Find<engine::SpriteResolver>("Body").label, "pim body chef");
    const engine::Ref<FerritObject> crown = rig.Find<ObjectAttachPoint>("HatPoint").AttachedObject;
    ASSERT_TRUE(crown);
    EXPECT_EQ(crown->object().name(), "Crown(Clone)");
    rig.Screenshot("playset-pim");

    // Carried off, Pim takes both along.
    const float from = rig.Find("Pim(Clone)").transform().position().x;
    Lead("Body", rig.PositionOf("Body") + engine::Vec2{3 * 72, 0});
    rig.RunFor(1);
    EXPECT_GT(rig.Find("Pim(Clone)").transform().position().x, from + 2);
    EXPECT_NEAR(crown->transform().position().x, rig.Find("Pim(Clone)").transform().position().x, 0.01f);
    rig.Screenshot("playset-pim-moved");
    rig.Tap("Back");
    rig.RunUntilShown("Enter");
    EXPECT_THAT(ReadSave(), testing::HasSubstr(R"("Pim_hat")"));
    EXPECT_THAT(ReadSave(), testing::HasSubstr(R"("Pim_costume")"));

    // Back in the bakery on the next launch, Pim wears a copy of the crown again.
    rig.Relaunch();
    EnterBakery(rig);
    BringPim(rig);
    const engine::Ref<FerritObject> hat = rig.Find<ObjectAttachPoint>("HatPoint").AttachedObject;
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->object().name(), "Crown(Clone)");
    EXPECT_EQ(rig.Find<engine::SpriteResolver>("Body").label, "pim body chef");
    rig.Screenshot("playset-relaunched");
}

// What a child takes down from the shelf it can put back: the crown that started there as well as food.
TEST_F(PlayThrough, TheCrownAndAnAppleTakenDownStayOnTheShelfWhenPutBack) {
    rig.Launch("playset");
    EnterBakery(rig);
    const engine::Vec2 floor = ScreenOf({0, -2.5f});
    for (const auto& [prop, spot] : {std::pair{"Crown", "Shelf/RightSpot"}, std::pair{"Apple", "Shelf/LeftSpot"}}) {
        const ObjectAttachPoint& onTheShelf = rig.Find<ObjectAttachPoint>(spot);
        Carry(prop, floor);
        rig.RunFor(1);
        EXPECT_FALSE(onTheShelf.AttachedObject) << prop << " still on the shelf";
        Carry(prop, rig.PositionOf(spot));
        rig.RunFor(1);
        EXPECT_EQ(onTheShelf.AttachedObject.Get(), &rig.Find<FerritObject>(prop))
            << prop << " did not stay on the shelf";
    }
    rig.Screenshot("playset-shelf-filled-again");
}

// Open, the door hangs down across the oven's foot, away from where its handle stood: a child taps that door to shut
// it, and the oven bakes. What goes in through the mouth above it still goes in.
TEST_F(PlayThrough, ATapOnTheOpenDoorShutsItAndTheOvenBakes) {
    rig.Launch("playset");
    EnterBakery(rig);
    TapDoorHandle();
    ASSERT_TRUE(rig.Find<Oven>("Oven").OvenDoorIsOpen());
    Carry("Dough", rig.PositionOf("Oven"));
    ASSERT_EQ(rig.Find<Oven>("Oven").ItemCount(), 1u);
    constexpr engine::Vec2 kHangingDoor{0, -1.28f};  // world units from the door's middle, where its open picture lies
    rig.Tap(ScreenOf(rig.Find("OvenDoor").transform().position().xy() + kHangingDoor));
    rig.RunFor(0.2f);
    EXPECT_FALSE(rig.Find<Oven>("Oven").OvenDoorIsOpen()) << "the door is still open";
    EXPECT_TRUE(rig.Find<Oven>("Oven").Baking());
    rig.RunUntilShown("Bread(Clone)", 5);
    rig.Screenshot("playset-baked-by-the-door");
}

// A child taps the shut door wherever it shows, its window as much as its handle, and it opens; open, the oven's
// mouth is free again, so that what stands inside can be taken out.
TEST_F(PlayThrough, ATapAnywhereOnTheShutDoorOpensIt) {
    rig.Launch("playset");
    EnterBakery(rig);
    constexpr engine::Vec2 kHangingDoor{0, -1.28f};
    const struct {
        const char* where;
        engine::Vec2 at;  // world units from the door's middle
    } kOnTheShutDoor[] = {
        {"the handle", {1, -0.2f}},
        {"the window's middle", {-0.2f, -0.1f}},
        {"the window's top left", {-0.85f, 0.35f}},
        {"the door's lower left", {-0.95f, -1.05f}},
    };
    const engine::Vec2 door = rig.Find("OvenDoor").transform().position().xy();
    const Oven& oven = rig.Find<Oven>("Oven");
    for (const auto& tap : kOnTheShutDoor) {
        rig.Tap(ScreenOf(door + tap.at));
        rig.RunFor(0.2f);
        EXPECT_TRUE(oven.OvenDoorIsOpen()) << "a tap on " << tap.where << " of the shut door left it shut";
        if (!oven.OvenDoorIsOpen()) continue;
        rig.Tap(ScreenOf(door + kHangingDoor));
        rig.RunFor(0.2f);
        ASSERT_FALSE(oven.OvenDoorIsOpen()) << "the hanging door did not shut";
    }

    rig.Tap(ScreenOf(door + kOnTheShutDoor[1].at));
    rig.RunFor(0.2f);
    ASSERT_TRUE(oven.OvenDoorIsOpen());
    Carry("Dough", rig.PositionOf("Oven"));
    ASSERT_EQ(oven.ItemCount(), 1u);
    Carry("Dough", ScreenOf({0, -3.5f}));
    EXPECT_EQ(oven.ItemCount(), 0u) << "the dough could not be taken out of the open oven";
    EXPECT_TRUE(oven.OvenDoorIsOpen()) << "a press in the open oven's mouth shut its door";

    // Shut on the dough, the oven bakes, and the window's tap leaves the door shut until the bake opens it.
    Carry("Dough", rig.PositionOf("Oven"));
    rig.Tap(ScreenOf(door + kHangingDoor));
    rig.RunFor(0.2f);
    ASSERT_TRUE(oven.Baking());
    rig.Tap(ScreenOf(door + kOnTheShutDoor[1].at));
    rig.RunFor(0.2f);
    EXPECT_FALSE(oven.OvenDoorIsOpen()) << "a tap on the window opened the door during a bake";
}

TEST_F(PlayThrough, PimDrinksJuicePouredFromTheJugCooksACarrotAndFloatsOnTwoBalloons) {
    rig.Launch("playset");
    EnterBakery(rig);
    rig.RunFor(0.5f);

    // The jug carried over the glass pours juice into it.
    rig.Press("JuiceJug");
    rig.MoveTo(rig.PositionOf("JuiceJug") + engine::Vec2{0, 60});
    rig.MoveTo(rig.PositionOf("Glass"), 0.4f);
    rig.RunFor(0.2f);
    EXPECT_TRUE(rig.IsShown("GlassJuice")) << rig.DescribeScreen();
    rig.Screenshot("playset-poured");
    rig.MoveTo(rig.PositionOf("Glass") + engine::Vec2{-100, 0}, 0.2f);
    rig.Release();
    rig.RunFor(0.5f);

    // Held at Pim's mouth, the glass tilts, is drunk, and shows empty.
    BringPim(rig);
    rig.Tap("CharacterSelect");
    const engine::Vec2 mouth = ScreenOf(rig.Find("Mouth").transform().position().xy() - engine::Vec2{0, 0.2f});
    rig.Press("Glass");
    rig.MoveTo(rig.PositionOf("Glass") + engine::Vec2{0, 60});
    rig.MoveTo(mouth, 0.3f);
    rig.RunFor(0.5f);
    EXPECT_GT(rig.Find("Glass").transform().eulerAngles().z, 10) << "tilted towards the mouth";
    rig.Screenshot("playset-drinking");
    rig.RunFor(0.8f);
    EXPECT_FALSE(rig.IsShown("GlassJuice")) << "drunk";
    rig.MoveTo(rig.PositionOf("Glass") + engine::Vec2{300, -100}, 0.3f);
    rig.Release();
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.IsShown("Glass"));

    // The carrot dropped in the pot cooks into a stew; a tap on the pot empties it.
    Carry("Carrot", rig.PositionOf("Pot"));
    EXPECT_FALSE(engine::SceneObject::Find("Carrot"));
    EXPECT_TRUE(rig.IsShown("Stew"));
    rig.Screenshot("playset-stew");
    rig.Tap("Pot");
    rig.RunFor(0.2f);
    EXPECT_FALSE(rig.IsShown("Stew"));
    // The crate throws out another carrot, which goes into the pot too.
    rig.Tap("Crate");
    rig.RunFor(1);
    ASSERT_TRUE(rig.IsShown("Carrot(Clone)")) << rig.DescribeScreen();
    rig.Screenshot("playset-crate");
    Carry("Carrot(Clone)", rig.PositionOf("Pot"));
    EXPECT_TRUE(rig.IsShown("Stew"));
    // A carrot fed to Pim makes it grow to twice its size.
    rig.Tap("Crate");
    rig.RunFor(1);
    Carry("Carrot(Clone)", ScreenOf(rig.Find("Mouth").transform().position().xy() - engine::Vec2{0, 0.2f}));
    rig.RunFor(1.5f);
    EXPECT_FALSE(engine::SceneObject::Find("Carrot(Clone)")) << "eaten";
    EXPECT_NEAR(rig.Find("Pim(Clone)").transform().localScale().x, 2, 0.01f);
    rig.Screenshot("playset-grown");

    // One balloon in a paw lifts nothing; one in each lifts Pim, until they pop high up and Pim falls back.
    const float ground = rig.Find("Pim(Clone)").transform().position().y;
    Carry("RedBalloon", rig.PositionOf("RightHand"));
    rig.RunFor(0.5f);
    ASSERT_EQ(rig.Find<ObjectAttachPoint>("RightHand").AttachedObject.Get(), &rig.Find<FerritObject>("RedBalloon"));
    EXPECT_NEAR(rig.Find("Pim(Clone)").transform().position().y, ground, 0.05f);
    Carry("BlueBalloon", rig.PositionOf("LeftHand"));
    rig.RunFor(1.5f);
    EXPECT_GT(rig.Find("Pim(Clone)").transform().position().y, ground + 1) << "floating";
    rig.Screenshot("playset-floating");
    rig.RunFor(6);
    EXPECT_FALSE(engine::SceneObject::Find("RedBalloon")) << "popped";
    EXPECT_FALSE(engine::SceneObject::Find("BlueBalloon"));
    EXPECT_NEAR(rig.Find("Pim(Clone)").transform().position().y, ground, 0.3f);
    EXPECT_EQ(rig.Find<TransformMovable>("Pim(Clone)").StandingState(), PropStandingState::ON_FLOOR)
        << "back on the floor";
    rig.Screenshot("playset-popped");
}

TEST_F(PlayThrough, InTheClinicThePupOnTheTableIsHealedByTheToolThatTheBoardAsksFor) {
    EnterTheClinic();
    rig.Screenshot("playset-clinic");
    EXPECT_THAT(rig.host.events, Contains("Fennimore_Playset_Clinic"));

    auto& table = rig.Find<MedicalTable>("DoctorTable");
    Carry("Pup", rig.PositionOf("DoctorTable") + engine::Vec2{0, 40});
    rig.RunFor(0.5f);
    ASSERT_EQ(table.PatientCount(), 1u) << rig.DescribeScreen();
    ASSERT_TRUE(table.RequiredTool());
    const std::string tool = table.RequiredTool()->name();
    EXPECT_EQ(rig.Find<engine::SpriteRenderer>("ToolBoard").sprite, rig.Find<engine::SpriteRenderer>(tool).sprite)
        << "the board shows the tool";
    rig.Screenshot("playset-clinic-request");

    rig.Press(tool);
    rig.MoveTo(rig.PositionOf(tool) + engine::Vec2{0, 60});
    rig.MoveTo(rig.PositionOf("Pup") + engine::Vec2{0, 60}, 0.3f);
    rig.Screenshot("playset-clinic-healing");
    rig.RunFor(0.6f);
    EXPECT_TRUE(table.Healed()) << "a short rest of the tool on the pup heals it";
    EXPECT_THAT(rig.host.events, Contains("Fennimore_Interaction_quibbDoctorStation"));
    rig.MoveTo(rig.ScreenPoint(0.8f, 0.3f), 0.3f);
    rig.Release();
    rig.RunFor(1);
    EXPECT_NE(rig.Find<engine::SpriteRenderer>("ToolBoard").sprite, rig.Find<engine::SpriteRenderer>(tool).sprite)
        << "back to its cross";

    // The cup set in the dispenser fills with medicine; the scales tip to the pan that the other tool is put on.
    Carry("MedicineCup", ScreenOf(rig.Find("CupSpot").transform().position().xy()));
    rig.RunFor(0.5f);
    ASSERT_EQ(rig.Find<ObjectAttachPoint>("CupSpot").AttachedObject.Get(), &rig.Find<FerritObject>("MedicineCup"))
        << rig.DescribeScreen();
    EXPECT_TRUE(rig.IsShown("Medicine"));
    const std::string other = tool == "Stethoscope" ? "Thermometer" : "Stethoscope";
    Carry(other, rig.PositionOf("LeftPan"));
    rig.RunFor(0.8f);
    EXPECT_LT(rig.Find("LeftPan").transform().localPosition().y, rig.Find("RightPan").transform().localPosition().y);
    rig.Screenshot("playset-clinic-corner");
}

// A child holds the tool right on the pup, not beside it: the table, not the pup, is what the tool is held over.
TEST_F(PlayThrough, TheToolHeldRightOnThePupOnTheTableHealsIt) {
    EnterTheClinic();
    auto& table = rig.Find<MedicalTable>("DoctorTable");
    Carry("Pup", rig.PositionOf("DoctorTable") + engine::Vec2{0, 40});
    rig.RunFor(0.5f);
    ASSERT_TRUE(table.RequiredTool());
    const std::string tool = table.RequiredTool()->name();
    rig.Press(tool);
    rig.MoveTo(rig.PositionOf(tool) + engine::Vec2{0, 60});
    rig.MoveTo(rig.PositionOf("Pup"), 0.3f);
    rig.RunFor(0.7f);
    EXPECT_TRUE(table.Healed());
    rig.Release();
}

TEST_F(PlayThrough, InTheParkPimAndTheBallRideDownTheSlide) {
    rig.Launch("playset");
    rig.RunUntilShown("Play");
    rig.Tap("Play");
    rig.RunUntilShown("Enter");
    for (int turn = 0; turn < 2; ++turn) {
        rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {300, 0});
        rig.RunFor(0.6f);
    }
    rig.Tap("Enter");
    rig.RunUntilShown("Ball");
    rig.RunFor(0.5f);
    rig.Screenshot("playset-park");

    auto& slide = rig.Find<Slide>("SlideProp");
    Carry("Ball", rig.PositionOf("SlideProp"));
    ASSERT_TRUE(slide.GetAttachedObject()) << rig.DescribeScreen();
    rig.RunFor(0.7f);
    rig.Screenshot("playset-sliding");
    EXPECT_NEAR(rig.Find("Ball").transform().position().x, rig.Find("SlideCarrier").transform().position().x, 0.2f);
    rig.RunFor(1.5f);
    EXPECT_FALSE(slide.GetAttachedObject()) << "let go at the foot of the slide";
    EXPECT_GT(rig.Find("Ball").transform().position().x, -1);

    // A finger paints on the board, in the pot's colour that was tapped last.
    rig.Press("Board");
    rig.MoveTo(rig.PositionOf("Board") + engine::Vec2{-80, 0});
    rig.MoveTo(rig.PositionOf("Board") + engine::Vec2{80, 30}, 0.3f);
    EXPECT_TRUE(rig.Find<InputHandler>("Services").DisablePanning) << "painting does not pan the camera";
    rig.Release();
    rig.Tap("Paint2");
    rig.Press("Board");
    rig.MoveTo(rig.PositionOf("Board") + engine::Vec2{-40, -40});
    rig.MoveTo(rig.PositionOf("Board") + engine::Vec2{60, -40}, 0.3f);
    rig.Release();
    rig.RunFor(0.2f);
    EXPECT_FALSE(rig.Find<InputHandler>("Services").DisablePanning);
    EXPECT_EQ(rig.Find<engine::SpriteRenderer>("Brush").color, engine::Color::Parse("#1E88E5"));
    // The ball dropped on the frame's mat is copied into the frame.
    ASSERT_TRUE(rig.Find<PaintingCopier>("Frame").Copy()) << "a prop shows from the start";
    Carry("Ball", rig.PositionOf("FrameMat"));
    EXPECT_EQ(rig.Find<PaintingCopier>("Frame").Copy()->name(), "Ball(Clone)");
    rig.RunFor(1);
    rig.Screenshot("playset-art-corner");

    // A door brings its piece onto the stage; the other door swaps it, and tapped again brings the first piece back.
    auto& stage = rig.Find<DoorCenterPiece>("Stage");
    rig.Tap("DoorA");
    rig.RunFor(1.5f);
    EXPECT_EQ(stage.ExposedPiece().Get(), &rig.Find<CenterPiece>("PieceA"));
    EXPECT_TRUE(rig.IsShown("Duck(Clone)"));
    rig.Screenshot("playset-stage-a");
    rig.Tap("DoorB");
    rig.RunFor(1.5f);
    EXPECT_EQ(stage.ExposedPiece().Get(), &rig.Find<CenterPiece>("PieceB"));
    rig.Tap("DoorB");
    rig.RunFor(1.5f);
    EXPECT_EQ(stage.ExposedPiece().Get(), &rig.Find<CenterPiece>("PieceHome"));
    rig.Screenshot("playset-stage-home");

    BringPim(rig);
    rig.Tap("CharacterSelect");
    Lead("Body", rig.PositionOf("SlideProp"));
    EXPECT_EQ(slide.GetAttachedObject().Get(), &rig.Find<FerritObject>("Pim(Clone)")) << rig.DescribeScreen();
    rig.Screenshot("playset-pim-sliding");
    rig.RunFor(2);
    EXPECT_FALSE(slide.GetAttachedObject());
    rig.Screenshot("playset-pim-slid");

    // Seated in the car, Pim shows no legs; taken out, it has them again.
    Lead("Body", rig.PositionOf("CarSeat"));
    ASSERT_EQ(rig.Find<ObjectAttachPoint>("CarSeat").AttachedObject.Get(), &rig.Find<FerritObject>("Pim(Clone)"))
        << rig.DescribeScreen();
    EXPECT_FALSE(rig.IsShown("Legs"));
    rig.Screenshot("playset-car");
    Lead("Body", rig.ScreenPoint(0.6f, 0.3f));
    EXPECT_TRUE(rig.IsShown("Legs"));
}

TEST_F(PlayThrough, ABubbleWhoseCharacterDoesNotComeCanBePressedAgain) {
    rig.Launch("playset");
    rig.RunUntilShown("Play");
    rig.Tap("Play");
    rig.RunUntilShown("Enter");
    rig.Tap("Enter");
    rig.RunUntilShown("Dough");
    CharacterSpawnerManager& spawner = rig.Find<CharacterSpawnerManager>("Services");
    spawner.m_characterMetaData->Find("Pim")->SpawnData.characterPrefabAssetPath = "NoSuchPim";
    rig.Tap("CharacterSelect");
    rig.RunUntilShown("PimBubble(Clone)");
    rig.log.ExpectError("Could not find an asset with the name \"NoSuchPim\" in the bundle vlmo_ferrit_char_pim");
    rig.Tap("PimBubble(Clone)");
    rig.RunFor(1);
    EXPECT_FALSE(engine::SceneObject::Find("Pim(Clone)"));
    EXPECT_TRUE(rig.Find<engine::Button>("PimBubble(Clone)").interactable());
}

TEST_F(PlayThrough, ABubbleDraggedOutOfThePanelBringsItsCharacterOnceUnderTheFinger) {
    rig.Launch("playset");
    EnterBakery(rig);
    rig.Tap("CharacterSelect");
    rig.RunUntilShown("PimBubble(Clone)");
    const engine::Vec2 slot = rig.PositionOf("PimBubble(Clone)");
    const float unit = ScreenOf({0, 1}).y - ScreenOf({0, 0}).y;  // Pixels to a world unit.
    // The prop rides 0.2 above the finger: 0.4 units down it is 0.2 from its slot, inside the sample's band of 0.3.
    rig.Press("PimBubble(Clone)");
    rig.MoveTo(slot - engine::Vec2{0, 0.4f * unit});
    rig.RunFor(0.3f);
    EXPECT_FALSE(engine::SceneObject::Find("Pim(Clone)"));
    EXPECT_EQ(rig.PositionOf("PimBubble(Clone)"), slot) << "held in its slot";

    rig.MoveTo(slot - engine::Vec2{0, 2.5f * unit});
    rig.RunUntilShown("Pim(Clone)");
    const engine::Vec2 floor = ScreenOf({1, -3.5f});
    rig.MoveTo(floor, 0.4f);
    rig.RunFor(0.1f);
    EXPECT_NEAR(rig.Find("Pim(Clone)").transform().position().x, 1, 0.3f) << "Pim follows the finger";
    rig.Screenshot("playset-dragged-from-panel");
    rig.Release();
    rig.RunFor(1);
    EXPECT_EQ(rig.FindAll("Pim(Clone)").size(), 1u) << "the bubble let go brings no second Pim";
    EXPECT_FALSE(rig.IsShown("PimBubble(Clone)"));
    EXPECT_EQ(std::count(rig.host.events.begin(), rig.host.events.end(), "Fennimore_Character_Pim"), 1)
        << "nor asks for one";
}

/// The phone's three shapes: held sideways, held upright, and a tablet.
constexpr rig::RigOptions kShapes[] = {{}, {.width = 720, .height = 1280}, {.width = 2048, .height = 1536}};

/// Launches the playset held each of those ways in turn, and plays `steps` on it.
template <typename Steps>
void AtEveryShape(const Steps& steps) {
    for (const rig::RigOptions& shape : kShapes) {
        SCOPED_TRACE(shape.width);
        rig::Rig rig{Register, shape};
        rig.host.landscape = shape.width > shape.height;
        rig.Launch("playset");
        steps(rig, shape);
    }
}

/// A child's slowest lead: the finger a few pixels further each frame.
constexpr float kSlowLeadPixelsASecond = 170;

/// Leads what the finger holds from `from`, where it is, to `to` at that pace.
void LeadSlowly(rig::Rig& rig, engine::Vec2 from, engine::Vec2 to) {
    rig.MoveTo(to, engine::Distance(from, to) / kSlowLeadPixelsASecond);
}

// Pim led slowly from the floor to the open panel comes along with the finger soon after its first strokes, not
// left behind, and goes back to the panel where the finger lets it go: held sideways, upright and on a tablet.
TEST(PlayThroughAtEveryShape, PimLedSlowlyComesWithTheFingerAndGoesBackToThePanel) {
    constexpr float kPimWidth = 1.3f, kBelly = 1.2f;  // World units: Pim's width, and its belly above its feet.
    const rig::RigOptions shapes[] = {{.width = 2340, .height = 1080},
                                      {.width = 1080, .height = 2340},
                                      {.width = 2048, .height = 1536},
                                      {.width = 1280, .height = 720},
                                      {.width = 720, .height = 1280}};
    for (const rig::RigOptions& shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        rig::Rig rig{Register, shape};
        rig.host.landscape = shape.width > shape.height;
        rig.Launch("playset");
        EnterBakery(rig);
        BringPim(rig);
        ASSERT_TRUE(rig.IsShown("CharacterPanel"));
        const engine::Ref<engine::SceneObject> pim = rig.Find("Pim(Clone)");
        const auto bellyOnScreen = [&] { return ScreenOf(pim->transform().position().xy() + engine::Vec2{0, kBelly}); };
        const float pimWidth = ScreenOf({kPimWidth, 0}).x - ScreenOf({0, 0}).x;
        const engine::Vec2 belly = bellyOnScreen(), panel = rig.PositionOf("CharacterPanel");
        rig.Press(belly);
        // A third of the way there, the belly that the finger took is still at the finger, a little behind it.
        const engine::Vec2 third = engine::Lerp(belly, panel, 1.f / 3);
        LeadSlowly(rig, belly, third);
        EXPECT_LT(engine::Distance(bellyOnScreen(), third), pimWidth)
            << "Pim stays behind the finger, from " << belly.x << "," << belly.y << " to " << third.x << "," << third.y
            << ": its belly is at " << bellyOnScreen().x << "," << bellyOnScreen().y;
        LeadSlowly(rig, third, panel);
        rig.RunFor(0.1f);
        rig.Release();
        rig.RunFor(0.3f);
        if (engine::SceneObject::Find("Pim(Clone)")) {
            ADD_FAILURE() << "Pim stays in the bakery, its belly at " << bellyOnScreen().x << "," << bellyOnScreen().y
                          << ", let go over the panel at " << panel.x << "," << panel.y;
        }
    }
}

/// Plays `steps` on a fresh rig at a phone's full size held sideways and upright, and at a tablet's.
template <typename Steps>
void AtEveryFullSize(const Steps& steps) {
    for (const rig::RigOptions& shape : std::initializer_list<rig::RigOptions>{
             {.width = 2340, .height = 1080}, {.width = 1080, .height = 2340}, {.width = 2048, .height = 1536}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        rig::Rig rig{Register, shape};
        rig.host.landscape = shape.width > shape.height;
        steps(rig);
    }
}

// Pim's bubble led slowly out of the open panel to the shelf, down and to the left of it, brings Pim under the finger:
// the bubble leaves its slot only when led up or down, and the shelf stands little lower than the panel.
TEST(PlayThroughAtEveryShape, PimsBubbleLedSlowlyToTheShelfBringsPim) {
    constexpr engine::Vec2 kOnTheShelf{2.9f, 0.8f};  // World units.
    AtEveryFullSize([&](rig::Rig& rig) {
        rig.Launch("playset");
        EnterBakery(rig);
        rig.Tap("CharacterSelect");
        rig.RunUntilShown("PimBubble(Clone)");
        const engine::Vec2 slot = rig.PositionOf("PimBubble(Clone)"), shelf = ScreenOf(kOnTheShelf);
        rig.Press(slot);
        LeadSlowly(rig, slot, shelf);
        rig.RunFor(0.5f);
        const engine::Ref<engine::SceneObject> pim = engine::SceneObject::Find("Pim(Clone)");
        EXPECT_TRUE(pim) << "no Pim came, its bubble led from " << slot.x << "," << slot.y << " to the shelf at "
                         << shelf.x << "," << shelf.y;
        rig.Release();
        rig.RunFor(0.5f);
        EXPECT_EQ(rig.FindAll("Pim(Clone)").size(), 1u);
    });
}

// The carousel's backdrop, in its brand's colours, covers the screen at every shape: no band of sky shows above or
// below it. The Play button stands under the brand's name, each whole.
TEST(PlayThroughAtEveryShape, TheCarouselsBackdropCoversTheScreen) {
    AtEveryShape([](rig::Rig& rig, const rig::RigOptions& shape) {
        rig.RunUntilShown("Play");
        rig.Tap("Play");
        rig.RunUntilShown("Enter");
        rig.RunFor(1);
        rig.Screenshot(fmt::format("playset-carousel-{}x{}", shape.width, shape.height));
        rig::ExpectWholeAndApart(rig, {"Enter", "BakeryName", "Back"});
        const engine::Color32 sky = engine::Color32::From(rig.Find<engine::Camera>("Main Camera").backgroundColor);
        const auto isSky = [&](engine::Color32 pixel) {
            return std::abs(pixel.r - sky.r) + std::abs(pixel.g - sky.g) + std::abs(pixel.b - sky.b) <= 6;
        };
        const engine::Bitmap screen = rig.Pixels();
        for (const int y : {0, screen.height() - 1}) {
            for (const float across : {0.02f, 0.5f, 0.98f}) {
                const int x = static_cast<int>(across * static_cast<float>(screen.width()));
                EXPECT_FALSE(isSky(screen.GetPixel(x, y))) << "the sky shows at " << x << "," << y;
            }
        }
    });
}

// Each brand's picture on the carousel has about as many pixels as it takes on the screen, so that it stays sharp: at
// every shape, and on the tallest phone held upright, where it is shown largest.
TEST(PlayThroughAtEveryShape, TheCarouselsPicturesAreDrawnSharp) {
    std::vector<rig::RigOptions> shapes(std::begin(kShapes), std::end(kShapes));
    shapes.push_back({.width = 1080, .height = 2340});
    for (const rig::RigOptions& shape : shapes) {
        SCOPED_TRACE(shape.height);
        rig::Rig rig{Register, shape};
        rig.host.landscape = shape.width > shape.height;
        rig.Launch("playset");
        constexpr float kMostScreenPixelsAPicturePixel = 1.5f;
        const char* pictures[] = {"BakeryPicture", "ClinicPicture", "ParkPicture"};  // In the carousel's order.
        rig.RunUntilShown("Play");
        rig.Tap("Play");
        rig.RunUntilShown("Enter");
        rig.RunFor(1);
        for (std::size_t turn = 0; turn < std::size(pictures); ++turn) {
            const std::string name = pictures[rig.Find<IPSelect>("Carousel").CurrentIndex()];
            const float drawn = rig::Sight::AreaOf(rig.Find(name)).value_or(engine::Rect{}).width;
            const float pixels = rig.Find<engine::SpriteRenderer>(name).sprite->rect().width;
            EXPECT_LE(drawn, kMostScreenPixelsAPicturePixel * pixels)
                << name << "'s picture of " << pixels << " pixels is stretched over " << drawn;
            rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {300, 0});
            rig.RunFor(0.6f);
        }
    }
}

// The carousel's sky over each brand's picture is no tall band of bare backdrop, held sideways or upright, on a phone
// or a tablet.
TEST(PlayThroughAtEveryShape, TheCarouselsSkyIsNoTallBareBand) {
    AtEveryFullSize([](rig::Rig& rig) {
        rig.Launch("playset");
        rig.RunUntilShown("Play");
        rig.Tap("Play");
        rig.RunUntilShown("Enter");
        rig.RunFor(1);
        for (const char* brand : {"the bakery", "the clinic", "the park"}) {
            ExpectNoTallBareBand(rig.Pixels(), fmt::format("the carousel on {}", brand));
            rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {300, 0});
            rig.RunFor(0.6f);
        }
    });
}

/// The buttons stand in from the screen's sides, which a child's finger slips off, by a share of its shorter side.
void ExpectInFromTheSides(rig::Rig& rig, const std::vector<std::string>& names) {
    constexpr float kFromTheSide = 0.05f;
    const engine::Vec2 screen = engine::Screen::Size();
    const float margin = kFromTheSide * std::min(screen.x, screen.y);
    for (const std::string& name : names) {
        const engine::Rect area = rig::InkedArea(rig.Find(name));
        EXPECT_GT(area.x, margin) << name << " stands against the left side";
        EXPECT_LT(area.xMax(), screen.x - margin) << name << " stands against the right side";
    }
}

// The carousel's, the room's and the dressing room's corner buttons stand in from the screen's sides.
TEST(PlayThroughAtEveryShape, TheCornerButtonsStandInFromTheSides) {
    AtEveryShape([](rig::Rig& rig, const rig::RigOptions& shape) {
        rig.RunUntilShown("Play");
        rig.Tap("Play");
        rig.RunUntilShown("Enter");
        rig.RunFor(1);
        ExpectInFromTheSides(rig, {"Back"});
        rig.Tap("Enter");
        rig.RunUntilShown("Dough");
        rig.Screenshot(fmt::format("playset-room-buttons-{}x{}", shape.width, shape.height));
        ExpectInFromTheSides(rig, {"Back", "Wardrobe", "CharacterSelect"});
        rig.Tap("Wardrobe");
        rig.RunUntilShown("DressingRoomBack");
        ExpectInFromTheSides(rig, {"DressingRoomBack"});
    });
}

// At every shape the bakery opens with its oven whole on the screen, and the wall and floor fill the screen around it.
// Held sideways, a tablet too, every prop of the room stands whole, from the basket to the pot.
TEST(PlayThroughAtEveryShape, TheBakeryOpensWithItsOvenAndShelfWholeOnTheScreen) {
    AtEveryShape([](rig::Rig& rig, const rig::RigOptions& shape) {
        EnterBakery(rig);
        rig.Screenshot(fmt::format("playset-bakery-{}x{}", shape.width, shape.height));
        // The room opens on its middle: the oven on one side, and the shelf with the crown on the other.
        std::vector<std::string> whole = {"OvenBody", "Shelf", "Crown"};
        if (shape.width > shape.height)
            whole.insert(whole.end(), {"Basket", "JuiceJug", "Pot", "Carrot", "Cupcake", "WrapCounter", "Crate"});
        for (const std::string& name : whole) {
            const engine::Rect area = rig::Sight::AreaOf(rig.Find(name)).value_or(engine::Rect{});
            EXPECT_TRUE(area.width > 0 && area.x >= 0 && area.xMax() <= static_cast<float>(shape.width))
                << name << " is cut by the screen's side, at " << area.x << " to " << area.xMax() << " of "
                << shape.width;
        }
        const engine::Bitmap screen = rig.Pixels();
        const engine::Color32 floor = rig.PixelAt(ScreenOf({0, -3.8f}));
        EXPECT_NE(screen.GetPixel(shape.width / 2, 0), floor) << "below the floor, the counter's foot";
        // Held upright, the room's foot below the counter is laid with boards, not left a plain band.
        if (shape.height > shape.width) {
            const int x = shape.width / 3;
            int seams = 0;
            for (int y = 1; y < shape.height / 5; ++y) seams += screen.GetPixel(x, y) != screen.GetPixel(x, y - 1);
            EXPECT_GE(seams, 4) << "a plain band below the counter";
        }
        // The open character panel stands out from the wall behind it.
        rig.Tap("CharacterSelect");
        rig.RunUntilShown("PimBubble(Clone)");
        const engine::Vec2 panel = rig.PositionOf("CharacterPanel");
        const float side = rig::Sight::AreaOf(rig.Find("CharacterPanel")).value_or(engine::Rect{}).width;
        const engine::Vec2 corner = panel + engine::Vec2{0.42f, 0.42f} * side;  // clear of the bubble
        EXPECT_NE(rig.PixelAt(corner), rig.PixelAt(panel - engine::Vec2{side, 0}));
    });
}

// Held upright, the title's fox, with no words beside it, stands over the middle of the menu under it.
TEST(PlayThroughUpright, TheTitlesFoxStandsOverItsMenu) {
    rig::Rig rig{Register, {.width = 1080, .height = 2340}};
    rig.host.landscape = false;
    rig.Launch("playset");
    rig.RunUntilShown("Play");
    const engine::Rect fox = rig::Sight::AreaOf(rig.Find("Mascot")).value_or(engine::Rect{});
    const engine::Rect menu = rig::Sight::AreaOf(rig.Find("Menu")).value_or(engine::Rect{});
    constexpr float kOffMiddle = 0.02f;  ///< Of the screen's width.
    EXPECT_NEAR(fox.center().x, menu.center().x, kOffMiddle * 1080)
        << "the fox at " << fox.x << " to " << fox.xMax() << " over the menu at " << menu.x << " to " << menu.xMax();
}

// Pim brought into the clinic stands on the doctor's table as its patient, and the board that asks for the tool stays
// in sight above it, whole and clear of Pim: held sideways, upright and on a tablet.
TEST(PlayThroughAtEveryShape, PimOnTheDoctorsTableLeavesTheBoardInSight) {
    AtEveryFullSize([&](rig::Rig& rig) {
        EnterTheClinic(rig);
        BringPim(rig);
        const auto& table = rig.Find<MedicalTable>("DoctorTable");
        ASSERT_EQ(table.PatientCount(), 1u) << "Pim is not on the table: " << rig.DescribeScreen();
        ASSERT_TRUE(table.RequiredTool());
        const engine::Rect board = rig::Sight::AreaOf(rig.Find("BoardFrame")).value_or(engine::Rect{});
        const engine::Rect pim = rig::ModelsArea(rig.Find("Pim(Clone)")).value_or(engine::Rect{});
        rig::ExpectWholeAndApart(rig, {"BoardFrame", "Back"});
        EXPECT_FALSE(board.Overlaps(pim))
            << "Pim at " << pim.x << "," << pim.y << " " << pim.width << "x" << pim.height
            << " stands over the board at " << board.x << "," << board.y << " " << board.width << "x" << board.height;
    });
}

// Pim grown by a carrot and lifted by a balloon in each paw floats up and stays whole on the screen until the balloons
// pop, on the phone and the tablet held sideways, where the room is at its lowest: its head does not leave the top
// edge. (Held upright the carrot lies outside the room's middle that shows.)
TEST(PlayThroughSideways, AGrownPimFloatingOnTwoBalloonsStaysWhole) {
    constexpr float kStepSeconds = 0.1f, kFloatSeconds = 8;
    for (const rig::RigOptions shape :
         {rig::RigOptions{.width = 2340, .height = 1080}, {.width = 2048, .height = 1536}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        rig::Rig rig{Register, shape};
        rig.host.landscape = true;
        const auto carry = [&](const rig::Target& from, engine::Vec2 to) {
            rig.Press(from);
            rig.MoveTo(to);
            rig.RunFor(0.1f);
            rig.Release();
            rig.RunFor(0.3f);
        };
        rig.Launch("playset");
        EnterBakery(rig);
        BringPim(rig);
        rig.Tap("CharacterSelect");
        carry("Carrot", ScreenOf(rig.Find("Mouth").transform().position().xy() - engine::Vec2{0, 0.2f}));
        rig.RunFor(1.5f);
        ASSERT_NEAR(rig.Find("Pim(Clone)").transform().localScale().x, 2, 0.01f) << "the carrot did not grow Pim";
        carry("RedBalloon", rig.PositionOf("RightHand"));
        carry("BlueBalloon", rig.PositionOf("LeftHand"));
        const float height = engine::Screen::Height();
        float highest = 0;
        for (float t = 0; t < kFloatSeconds && engine::SceneObject::Find("RedBalloon"); t += kStepSeconds) {
            highest = std::max(highest, rig::ModelsArea(rig.Find("Pim(Clone)")).value_or(engine::Rect{}).yMax());
            rig.RunFor(kStepSeconds);
        }
        EXPECT_FALSE(engine::SceneObject::Find("RedBalloon")) << "the balloons did not pop";
        EXPECT_LE(highest, height) << "the floating Pim reaches " << highest << " over the screen's top at " << height;
    }
}

// Held upright, the room is no thin band across the screen's middle: its wall takes at least half the screen's height,
// with the oven whole beside the counter, on a short phone and a tall one.
TEST(PlayThroughUpright, TheBakeryTakesMostOfTheScreen) {
    for (const rig::RigOptions shape :
         {rig::RigOptions{.width = 720, .height = 1280}, {.width = 1080, .height = 2340}}) {
        SCOPED_TRACE(shape.height);
        rig::Rig rig{Register, shape};
        rig.host.landscape = false;
        rig.Launch("playset");
        EnterBakery(rig);
        rig.Screenshot(fmt::format("playset-bakery-upright-{}x{}", shape.width, shape.height));
        const engine::Rect wall = rig::Sight::AreaOf(rig.Find("Wall")).value_or(engine::Rect{});
        EXPECT_GE(wall.height, 0.5f * static_cast<float>(shape.height)) << "the room is a band across the screen";
        const engine::Rect oven = rig::Sight::AreaOf(rig.Find("OvenBody")).value_or(engine::Rect{});
        EXPECT_TRUE(oven.width > 0 && oven.x >= 0 && oven.xMax() <= static_cast<float>(shape.width))
            << "the oven is cut by the screen's side";
    }
}

TEST_F(PlayThrough, PimDroppedOnTheOpenPanelGoesBackToIt) {
    rig.Launch("playset");
    EnterBakery(rig);
    BringPim(rig);
    // The panel is still open: Pim is carried onto it. Closed, it would take nobody.
    ASSERT_TRUE(rig.IsShown("CharacterPanel"));
    // Pim is led by its middle, and goes where its feet are; a child lets go with the finger anywhere on the panel.
    constexpr float kPanelHalf = 80;
    for (const float up : {kPanelHalf, 0.f, -kPanelHalf}) {
        SCOPED_TRACE(up);
        Lead("Pim(Clone)", rig.PositionOf("CharacterPanel") + engine::Vec2{0, up});
        rig.RunFor(0.2f);
        EXPECT_FALSE(engine::SceneObject::Find("Pim(Clone)")) << "Pim has left the bakery";
        rig.RunUntilShown("PimBubble(Clone)");
        rig.Screenshot("playset-sent-back");
        rig.Tap("PimBubble(Clone)");  // the panel is still open
        rig.RunUntilShown("Pim(Clone)");
        rig.RunFor(1);
    }
}

// Pim carried across the open panel is drawn over it, so the child sees where it goes; let go there, it goes back.
TEST_F(PlayThrough, PimCarriedOverTheOpenPanelIsDrawnInFrontOfIt) {
    rig.Launch("playset");
    EnterBakery(rig);
    BringPim(rig);
    ASSERT_TRUE(rig.IsShown("CharacterPanel"));
    const engine::Vec2 panel = rig.PositionOf("CharacterPanel");
    const engine::Color32 bare = rig.PixelAt(panel);
    rig.Press("Pim(Clone)");
    rig.MoveTo(rig.PositionOf("Pim(Clone)") + engine::Vec2{50, 0});
    rig.MoveTo(panel, 0.4f);
    rig.RunFor(0.2f);
    rig.Screenshot("playset-pim-over-the-panel");
    EXPECT_NE(rig.PixelAt(panel), bare) << "Pim under the finger hides the panel there";
    rig.Release();
    rig.RunFor(0.3f);
    EXPECT_FALSE(engine::SceneObject::Find("Pim(Clone)")) << "the panel still takes Pim";
}

// A paw reaches for food held out at Pim's mouth; once it is eaten, both paws are back at Pim's sides.
TEST_F(PlayThrough, PimsPawsReachForFoodAtTheMouthAndComeBackOnceItIsEaten) {
    constexpr float kReached = 0.3f;  ///< World units from rest: the paw has moved towards the finger.
    constexpr float kAtRest = 0.05f;
    rig.Launch("playset");
    EnterBakery(rig);
    BringPim(rig);
    rig.Tap("CharacterSelect");
    const engine::SceneObject& pim = rig.Find("Pim(Clone)");
    const char* const paws[] = {"RightHand", "LeftHand"};
    const auto fromPim = [&](const char* paw) {
        return rig.Find(paw).transform().position().xy() - pim.transform().position().xy();
    };
    std::vector<engine::Vec2> rest;
    for (const char* paw : paws) rest.push_back(fromPim(paw));

    rig.Press("Apple");
    rig.MoveTo(rig.PositionOf("Apple") + engine::Vec2{0, 60});
    rig.MoveTo(ScreenOf(rig.Find("Mouth").transform().position().xy() - engine::Vec2{0, 0.2f}), 0.3f);
    rig.RunFor(0.3f);
    float reached = 0;
    for (int i = 0; i < 2; ++i) reached = std::max(reached, engine::Distance(fromPim(paws[i]), rest[i]));
    EXPECT_GT(reached, kReached) << "no paw reaches for the apple";
    rig.Screenshot("playset-reaching");
    rig.Release();
    rig.RunFor(1.5f);
    ASSERT_FALSE(engine::SceneObject::Find("Apple")) << "eaten";
    rig.Screenshot("playset-after-the-apple");
    for (int i = 0; i < 2; ++i)
        EXPECT_LT(engine::Distance(fromPim(paws[i]), rest[i]), kAtRest) << paws[i] << " stays where the apple was";
}

// A child holds food up to Pim's mouth by its picture, the finger below it, or to the middle of its face: Pim eats
// it, and no paw keeps it.
TEST_F(PlayThrough, FoodHeldUpToPimsMouthIsEatenNotKeptInAPaw) {
    rig.Launch("playset");
    EnterBakery(rig);
    BringPim(rig);
    rig.Tap("CharacterSelect");
    const struct {
        const char *food, *heldAt;
        bool byThePicture;  ///< Or the finger at the spot, the picture riding above it.
    } cases[] = {
        {"Cupcake", "Mouth", true}, {"Apple", "Mouth", true}, {"Dough", "Head", true}, {"Carrot", "Head", false}};
    for (const auto& [food, heldAt, byThePicture] : cases) {
        SCOPED_TRACE(fmt::format("{} at the {}", food, heldAt));
        rig.Press(food);
        rig.MoveTo(rig.PositionOf(food) + engine::Vec2{0, 60});
        const engine::Vec2 spot = ScreenOf(rig.Find(heldAt).transform().position().xy());
        rig.MoveTo(spot, 0.3f);
        // The picture rides above the finger: the finger goes on until the picture stands on the spot.
        if (byThePicture) rig.MoveTo(spot + (spot - rig.PositionOf(food)), 0.2f);
        rig.RunFor(0.3f);
        rig.Release();
        rig.RunFor(1.5f);
        EXPECT_FALSE(engine::SceneObject::Find(food)) << "not eaten: " << rig.DescribeScreen();
        for (const char* paw : {"RightHand", "LeftHand"})
            EXPECT_FALSE(rig.Find<ObjectAttachPoint>(paw).GetAttachedObject()) << "kept in the " << paw;
    }
}

// A child drags food at an easy pace, not in one jump: it comes up with the finger's first strokes.
TEST_F(PlayThrough, FoodDraggedAtAChildsPaceComesUpAtOnce) {
    rig.Launch("playset");
    EnterBakery(rig);
    const struct {
        engine::Vec2 stroke;
        float seconds;
    } drags[] = {{{240, 160}, 0.3f}, {{-120, 200}, 0.5f}};
    // The prop rides above the fingertip by the lift and half its height.
    constexpr float kNearTheFinger = 100;
    for (const auto& [stroke, seconds] : drags) {
        SCOPED_TRACE(seconds);
        const engine::Vec2 from = rig.PositionOf("Dough");
        rig.Press(from);
        rig.MoveTo(from + stroke, seconds);
        EXPECT_LT(engine::Distance(rig.PositionOf("Dough"), from + stroke), kNearTheFinger)
            << "the dough follows the finger";
        rig.Release();
        rig.RunFor(1.5f);
    }
}

TEST_F(PlayThrough, ThePanelCanBeToldWhichCharactersCameAndWent) {
    rig.Launch("playset");
    EnterBakery(rig);
    BringPim(rig);
    CharacterSpawnerUIManager& panel = rig.Find<CharacterSpawnerUIManager>("Services");
    panel.NotifyOnCharacterDespawned();
    EXPECT_TRUE(panel.Bubbles().empty()) << "Pim is in the bakery";
    panel.NotifyOnCharacterDespawned("Pim");
    ASSERT_EQ(panel.Bubbles().size(), 1u);
    panel.NotifyOfCharacterSpawned();
    EXPECT_TRUE(panel.Bubbles().empty()) << "the bubble of a character in the scene goes";

    engine::Destroy(*engine::SceneObject::Find("Pim(Clone)"));
    rig.RunFor(0.1f);
    panel.NotifyOnCharacterDespawned();
    EXPECT_EQ(panel.Bubbles().size(), 1u);
}

// On a tablet the bakery opens with every prop whole, the basket at the left too, and is still wider than the screen:
// a drag across the wall pans, and no further than the room goes.
TEST(PlayThroughOnATablet, ADragAcrossTheWallPansToTheRoomsEdgeAndNoFurther) {
    rig::Rig rig{Register, {.width = 2048, .height = 1536}};
    rig.Launch("playset");
    EnterBakery(rig);
    const auto seenFromTheLeft = [] { return engine::Camera::Main()->ViewportToWorldPoint({0, 0.5f, 10}).x; };
    const float first = seenFromTheLeft();
    const float whole = rig.Find<engine::BoxCollider2D>("Basket").size.x / 2;
    EXPECT_LT(first, rig.Find("Basket").transform().position().x - whole) << "the basket is cut at first";
    rig.Swipe(rig.ScreenPoint(0.45f, 0.5f), {1500, 0}, 0.5f);
    rig.RunFor(0.3f);
    EXPECT_LT(seenFromTheLeft(), first - 1) << "the drag did not pan";
    EXPECT_NEAR(seenFromTheLeft(), -12, 0.01f) << "the room's left edge at the screen's";
}

// On the widest phones held sideways the room reaches both sides of the screen, floor and all, and a thing set down at
// the screen's very edge stands there on the floor, in sight.
TEST(PlayThroughOnAWidePhone, TheRoomsFloorReachesTheScreensSidesAndHoldsWhatIsDroppedThere) {
    for (const int width : {2340, 2400}) {
        SCOPED_TRACE(width);
        rig::Rig rig{Register, {.width = width, .height = 1080}};
        rig.Launch("playset");
        EnterBakery(rig);
        const engine::Vec2 floor = ScreenOf({0, -3.8f});
        for (const float x : {2.f, static_cast<float>(width) - 3}) {
            EXPECT_EQ(rig.PixelAt(engine::Vec2{x, floor.y}), rig.PixelAt(floor)) << "the room's side at x " << x;
        }
        for (const float side : {-1.f, 1.f}) {
            SCOPED_TRACE(side);
            const engine::Vec2 edge{side < 0 ? 30 : static_cast<float>(width) - 30, 540};
            rig.Press("Cupcake");
            rig.MoveTo(edge);
            rig.RunFor(0.1f);
            rig.Release();
            rig.RunFor(2);
            const engine::Vec2 at = rig.PositionOf("Cupcake");
            EXPECT_NEAR(at.x, edge.x, 40) << "set down where the finger let go";
            EXPECT_GT(at.y, 0) << "fallen out of sight";
            EXPECT_LT(at.y, 540) << "it stands on the floor";
        }
        rig.Screenshot(fmt::format("playset-bakery-wide-{}x1080", width));
    }
}

// Held upright the camera sees more height: the stage's lowered pieces wait out of sight below, and the room's wall
// and floor reach past the screen's top and foot.
// Held upright the clinic is wider than the screen, and its tools lie beyond the sides: a tool carried to the screen's
// edge scrolls the room that way, slowly enough to stop at the pup, so that the child brings it there in one carry.
TEST(PlayThroughUpright, AToolCarriedToTheScreensEdgeScrollsTheClinicToThePup) {
    constexpr float kAtTheEdge = 20;  ///< Pixels in from the side: within the band.
    rig::Rig rig{Register, {.width = 1080, .height = 2340}};
    rig.host.landscape = false;
    EnterTheClinic(rig);
    auto& table = rig.Find<MedicalTable>("DoctorTable");
    rig.Press("Pup");
    rig.MoveTo(rig.PositionOf("DoctorTable") + engine::Vec2{0, 40});
    rig.RunFor(0.1f);
    rig.Release();
    rig.RunFor(0.8f);
    ASSERT_TRUE(table.RequiredTool()) << rig.DescribeScreen();
    const std::string tool = table.RequiredTool()->name();

    // The wall dragged aside brings the tool into sight, away from the table.
    const float side = ScreenOf(rig.Find(tool).transform().position().xy()).x > 540 ? 1.f : -1.f;
    rig.Swipe(rig.ScreenPoint(side > 0 ? 0.95f : 0.05f, 0.6f), {-side * 900, 0}, 0.5f);
    rig.RunFor(0.5f);
    ASSERT_TRUE(rig.IsShown(tool));
    ASSERT_FALSE(rig.IsShown("Pup")) << "the pup is out of sight";

    rig.Press(tool);
    rig.MoveTo(rig.PositionOf(tool) + engine::Vec2{0, 60});
    rig.MoveTo(engine::Vec2{side > 0 ? kAtTheEdge : 1080 - kAtTheEdge, rig.PositionOf(tool).y}, 0.3f);
    // The child holds it there until the pup comes into sight, then brings it over.
    const auto pupInSight = [&] {
        const float x = ScreenOf(rig.Find("Pup").transform().position().xy()).x;
        return x > 200 && x < 880;
    };
    const bool scrolled = rig.TryRunUntil(pupInSight, 4);
    rig.Screenshot("playset-clinic-scrolled-upright");
    ASSERT_TRUE(scrolled) << "the room stays where it was";
    // A child who sees the pup come and takes a moment to stop still finds it in sight.
    constexpr float kAChildsMoment = 1.5f;
    rig.RunFor(kAChildsMoment);
    ASSERT_TRUE(pupInSight()) << "the room scrolled the pup away to "
                              << ScreenOf(rig.Find("Pup").transform().position().xy()).x << " within " << kAChildsMoment
                              << " s of its coming into sight";
    rig.MoveTo(rig.PositionOf("Pup"), 0.3f);
    rig.RunFor(0.7f);
    EXPECT_TRUE(table.Healed());
    rig.Release();
}

/// Drags the clinic's wall to its left end and then to its right end, where the scales and the dispenser stand, and
/// plays `steps` at each, with the end's name.
template <typename Steps>
void AtEitherEndOfTheClinic(rig::Rig& rig, const Steps& steps) {
    const float width = engine::Screen::Size().x;
    // Dragged high on the wall, clear of the board and of everything that a finger picks up.
    for (const auto& [end, towards, standing] : {std::tuple{"left", 1.f, "Scales"}, {"right", -1.f, "Dispenser"}}) {
        for (int drag = 0; drag < 3; ++drag)
            rig.Swipe(rig.ScreenPoint(0.5f - towards * 0.4f, 0.75f), {towards * width * 0.8f, 0}, 0.5f);
        rig.RunFor(1);
        ASSERT_TRUE(rig.IsShown(standing)) << "the wall dragged to the " << end << " end\n" << rig.DescribeScreen();
        steps(std::string_view(end));
    }
}

/// Nothing of `hung` on a room's wall, a poster or a lamp's shade, stands behind one of the room's buttons. A lamp's
/// shade is the foot of its picture, half as tall as the lamp is wide; its cord may run up behind.
void ExpectHungClearOfTheButtons(rig::Rig& rig, std::string_view where, std::initializer_list<std::string_view> all) {
    for (const std::string_view hung : all) {
        engine::SceneObject& object = rig.Find(std::string(hung));
        if (!rig::Sight::IsShown(object)) continue;
        engine::Rect area = rig::Sight::AreaOf(object).value_or(engine::Rect{});
        if (hung.ends_with("Lamp")) area.height = area.width / 2;
        for (const char* button : {"Back", "Wardrobe", "CharacterSelect"})
            EXPECT_FALSE(area.Overlaps(rig::Sight::AreaOf(rig.Find(button)).value_or(engine::Rect{})))
                << where << ": " << hung << " hangs behind " << button;
    }
}

/// Nothing hung on the wall towards the clinic's ends stands behind one of the room's buttons.
void ExpectTheClinicsEndsClearOfTheButtons(rig::Rig& rig, std::string_view where) {
    ExpectHungClearOfTheButtons(rig, where, {"BonePoster", "PillPoster", "LeftLamp", "RightLamp"});
}

/// Runs `look` on a fresh rig held upright, on a tablet and on a tall phone, with the shape's name ("1080x2340").
template <class Look>
void OnTheUprightShapes(Look look) {
    for (const rig::RigOptions shape :
         {rig::RigOptions{.width = 1536, .height = 2048}, {.width = 1080, .height = 2340}}) {
        const std::string name = fmt::format("{}x{}", shape.width, shape.height);
        SCOPED_TRACE(name);
        rig::Rig rig{Register, shape};
        rig.host.landscape = false;
        look(rig, name);
    }
}

// Held upright, the clinic as it opens shows the pup, both tools and the medicine cup on its floor, whole and apart,
// so that the tool the board asks for is in sight of a child who has not yet dragged the room.
TEST(PlayThroughUpright, TheClinicOpensWithItsToolsInSight) {
    OnTheUprightShapes([](rig::Rig& rig, const std::string& shape) {
        EnterTheClinic(rig);
        SCOPED_TRACE(shape);
        rig::ExpectWholeAndApart(rig, {"Pup", "Stethoscope", "Thermometer", "MedicineCup", "DoctorTable"});
    });
}

// Held upright, the clinic shows no band of bare wall across the screen, between the board and the table or above
// and below the room, taller than an eighth of its height: on a tablet and on a tall phone, entered afresh and with the
// wall dragged to either end of the room. What hangs there to break the wall stays clear of the room's buttons.
TEST(PlayThroughUpright, TheClinicsWallIsNoTallBareBand) {
    OnTheUprightShapes([](rig::Rig& rig, const std::string& shape) {
        EnterTheClinic(rig);
        rig.Screenshot("playset-clinic-upright-" + shape);
        ExpectNoTallBareBand(rig.Pixels(), "the clinic");
        AtEitherEndOfTheClinic(rig, [&](std::string_view end) {
            rig.Screenshot(fmt::format("playset-clinic-upright-{}-end-{}", end, shape));
            ExpectNoTallBareBand(rig.Pixels(), fmt::format("the clinic's {} end", end));
            ExpectTheClinicsEndsClearOfTheButtons(rig, fmt::format("the {} end", end));
        });
    });
}

// Held upright, the clinic's wall dragged a little at a time from end to end passes nothing that hangs on it, a lamp's
// shade or a poster, behind the room's buttons at the screen's top.
TEST(PlayThroughUpright, WhatHangsOnTheClinicsWallPassesClearOfTheButtons) {
    OnTheUprightShapes([](rig::Rig& rig, const std::string&) {
        EnterTheClinic(rig);
        const float width = engine::Screen::Size().x;
        constexpr int kStepsToAnEnd = 12;
        // Dragged high on the wall, clear of the board and of everything that a finger picks up.
        for (const auto& [end, towards] : {std::pair{"left", 1.f}, {"right", -1.f}}) {
            for (int step = 1; step <= 2 * kStepsToAnEnd && !testing::Test::HasFailure(); ++step) {
                rig.Swipe(rig.ScreenPoint(0.5f - towards * 0.15f, 0.75f), {towards * width * 0.3f, 0}, 0.3f);
                rig.RunFor(0.3f);
                ExpectHungClearOfTheButtons(
                    rig, fmt::format("dragged {} steps towards the {} end", step, end),
                    {"Lamp", "LeftLamp", "RightLamp", "HeartPoster", "PlasterPoster", "BonePoster", "PillPoster"});
            }
        }
    });
}

// Held upright, the bakery showed a band of bare wall above its balloons, a fifth of a tall phone's height. What hangs
// there to break it stays clear of the room's buttons, on a tablet too.
TEST(PlayThroughUpright, TheBakerysWallIsNoTallBareBand) {
    OnTheUprightShapes([](rig::Rig& rig, const std::string& shape) {
        rig.Launch("playset");
        EnterBakery(rig);
        rig.RunFor(0.5f);
        rig.Screenshot("playset-bakery-upright-" + shape);
        ExpectNoTallBareBand(rig.Pixels(), "the bakery");
        ExpectHungClearOfTheButtons(rig, "the bakery", {"WallClock", "BreadPoster"});
    });
}

// Held sideways, where the screen shows nearly the whole room, what hangs on the wall towards its ends stays clear of
// the room's buttons at the screen's top corners, on every shape of phone and tablet.
TEST(PlayThroughSideways, TheClinicsEndsHangClearOfTheRoomsButtons) {
    for (const engine::Vec2 size : rig::kLandscapeScreens) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        rig::Rig rig{Register, rig::ScreenOf(size)};
        EnterTheClinic(rig);
        ExpectTheClinicsEndsClearOfTheButtons(rig, "entered");
        AtEitherEndOfTheClinic(rig, [&](std::string_view end) {
            ExpectTheClinicsEndsClearOfTheButtons(rig, fmt::format("the {} end", end));
        });
    }
}

// From the title into the park: the map slid on to its door, and the park settled.
void EnterThePark(rig::Rig& rig) {
    rig.Launch("playset");
    rig.RunUntilShown("Play");
    rig.Tap("Play");
    rig.RunUntilShown("Enter");
    rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {-300, 0});
    rig.RunFor(0.6f);
    rig.Tap("Enter");
    rig.RunUntilShown("Ball");
    rig.RunFor(1);
}

void EnterTheParkHeldUpright(rig::Rig& rig) {
    rig.host.landscape = false;
    EnterThePark(rig);
}

/// Plays `steps` in the park entered afresh held upright, on a tall phone and on a tablet.
template <typename Steps>
void InTheParkHeldUprightOnAPhoneAndATablet(const Steps& steps) {
    for (const rig::RigOptions shape :
         {rig::RigOptions{.width = 1080, .height = 2340}, {.width = 1536, .height = 2048}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        rig::Rig rig{Register, shape};
        EnterTheParkHeldUpright(rig);
        steps(rig, shape);
    }
}

// Held upright on a tall phone, the screen shows the ground under the park's path: a lawn with no boards' seams drawn
// across it as under a room's floor, and with no band across the screen left one bare colour. Its tufts are drawn
// sharp, on the phone and on a tablet: somewhere a tuft's edge steps from the grass a quarter of the way to the tuft's
// shade between two neighbouring pixels, as a picture drawn at about its own size does, not over a blur of many.
TEST(PlayThroughUpright, UnderTheParksPathLiesALawn) {
    InTheParkHeldUprightOnAPhoneAndATablet([](rig::Rig& rig, const rig::RigOptions& shape) {
        rig.Screenshot(fmt::format("playset-park-lawn-upright-{}x{}", shape.width, shape.height));
        const engine::Bitmap screen = rig.Pixels();
        const engine::Color32 grass = screen.GetPixel(shape.width / 2, 2);
        const auto apart = [](engine::Color32 a, engine::Color32 b) {
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        };
        // The lawn lies below the room's wall, whose foot stands 5 units under the middle.
        constexpr int kStep = 20, kUnderTheWall = 4;
        const int lawnTop = static_cast<int>(ScreenOf({0, -5}).y) - kUnderTheWall;
        ASSERT_GT(lawnTop, shape.height / 20) << "no lawn shows under the park's path";
        int tuft = 0, steepest = 0;
        for (int y = 2; y < lawnTop; ++y) {
            int across = 0;
            for (int x = 0; x < shape.width; x += kStep) across += screen.GetPixel(x, y) != grass;
            ASSERT_LT(across, shape.width / kStep / 2)
                << "a seam runs across the lawn under the park's path, " << y << " pixels above the foot";
            for (int x = 1; x < shape.width; ++x) {
                tuft = std::max(tuft, apart(screen.GetPixel(x, y), grass));
                steepest = std::max(steepest, apart(screen.GetPixel(x, y), screen.GetPixel(x - 1, y)));
            }
        }
        EXPECT_GT(4 * steepest, tuft) << "the lawn's tufts are soft-edged: their shade lies " << tuft
                                      << " from the grass, and no step between two pixels is more than " << steepest;
        ExpectNoTallBareBand(screen, "the park");
    });
}

// A child drops the ball on the red landing at the ladder's top, where a rider starts down the chute: it rides the
// slide there, held sideways, upright and on a tablet, and is not left to fall past the ladder.
TEST(PlayThroughAtEveryShape, TheBallDroppedOnTheLaddersTopRidesTheSlide) {
    AtEveryFullSize([&](rig::Rig& rig) {
        EnterThePark(rig);
        const engine::Bounds picture = rig.Find<engine::SpriteRenderer>("SlideProp").bounds();
        const engine::Rect drawn = engine::Rect::MinMax(ScreenOf(picture.min().xy()), ScreenOf(picture.max().xy()));
        const engine::Rect ball = rig::Sight::AreaOf(rig.Find("Ball")).value_or(engine::Rect{});
        // The landing's top lies at 0.15 of the slide's picture across and 0.053 down from its top; the ball let go
        // there sits on it, its middle half its height higher.
        const engine::Vec2 landing{drawn.x + 0.15f * drawn.width, drawn.y + 0.947f * drawn.height + ball.height / 2};
        rig.Press("Ball");
        rig.MoveTo(landing, 0.5f);
        rig.RunFor(0.1f);
        rig.Release();
        rig.RunFor(0.3f);
        EXPECT_TRUE(rig.Find<Slide>("SlideProp").GetAttachedObject())
            << "the ball let go at " << landing.x << "," << landing.y << " on the ladder's top, the slide drawn at "
            << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height << ", did not ride it";
    });
}

// The park's doors, its drawing board and its picture frame hang on a wall, as a child expects a door or a picture to,
// not in the open sky: just above and just beside each one that shows, the screen is not the sky's blue.
TEST(PlayThroughAtEveryShape, TheParksDoorsAndPicturesHangOnAWall) {
    constexpr int kAround = 10;    // pixels out from the thing's edge
    constexpr int kSkyBluer = 24;  // how much bluer than red the screen is where open sky shows
    AtEveryFullSize([&](rig::Rig& rig) {
        EnterThePark(rig);
        const engine::Bitmap screen = rig.Pixels();
        int seen = 0;
        for (const char* name : {"DoorA", "DoorB", "BoardBack", "Frame"}) {
            const engine::Rect area = rig::Sight::AreaOf(rig.Find(name)).value_or(engine::Rect{});
            const int left = static_cast<int>(area.x) - kAround, right = static_cast<int>(area.xMax()) + kAround;
            const int above = static_cast<int>(area.yMax()) + kAround, middle = static_cast<int>(area.center().y);
            if (left < 0 || right >= screen.width() || above >= screen.height()) continue;
            ++seen;
            for (const auto [where, x, y] :
                 {std::tuple{"above", static_cast<int>(area.center().x), above}, std::tuple{"left of", left, middle},
                  std::tuple{"right of", right, middle}}) {
                const engine::Color32 ground = screen.GetPixel(x, y);
                EXPECT_LE(ground.b - ground.r, kSkyBluer)
                    << name << " hangs in the sky: " << where << " it, at " << x << "," << y << ", the screen is "
                    << int{ground.r} << "," << int{ground.g} << "," << int{ground.b};
            }
        }
        EXPECT_GT(seen, 0) << "none of the park's doors and pictures shows whole";
    });
}

// Each of the stage's props stands on its piece, not hovering over it: the lowest row of the screen that the prop
// changes meets the piece's top, the sunflower on the piece that is up at first, the duck and the kite on the pieces
// that the doors in sight bring up. The props are the ones on the pieces' spots: the picture frame may show a copy.
TEST(PlayThroughAtEveryShape, TheStagesPropsStandOnIt) {
    constexpr int kGapAllowed = 2;  // pixels between the prop's foot and the piece's top
    const auto lowestRowDrawnBy = [](rig::Rig& rig, engine::SpriteRenderer& sprite) {
        const engine::Bitmap with = rig.Pixels();
        sprite.SetEnabled(false);
        const engine::Bitmap without = rig.Pixels();
        sprite.SetEnabled(true);
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.GetPixel(x, y) != without.GetPixel(x, y)) return y;
            }
        }
        return -1;
    };
    AtEveryFullSize([&](rig::Rig& rig) {
        EnterThePark(rig);
        for (const auto [door, piece] :
             {std::pair{"", "PieceHome"}, std::pair{"DoorA", "PieceA"}, std::pair{"DoorB", "PieceB"}}) {
            if (*door) {
                if (!rig.IsShown(door)) continue;
                rig.Tap(door);
                rig.RunFor(1.5f);
            }
            const engine::Ref<FerritObject> prop =
                rig.Find<ObjectAttachPoint>(std::string(piece) + "Spot").GetAttachedObject();
            ASSERT_TRUE(prop) << piece << " holds no prop";
            const engine::Rect stage = rig::Sight::AreaOf(rig.Find(piece)).value_or(engine::Rect{});
            const int foot = lowestRowDrawnBy(rig, *prop->object().GetComponent<engine::SpriteRenderer>());
            const int top = static_cast<int>(std::lround(stage.yMax()));
            EXPECT_LE(std::abs(foot - top), kGapAllowed)
                << prop->object().name() << "'s foot is drawn at " << foot << " px, " << foot - top << " px over "
                << piece << "'s top at " << top;
        }
    });
}

// Held upright, the park opens with its stage whole in sight beside its first door, the sunflower on it; the door
// tapped, the piece that rises in its place stands whole in sight too, its duck on it, on a phone and on a tablet.
TEST(PlayThroughUpright, TheStageStandsWholeInSightBesideItsFirstDoor) {
    InTheParkHeldUprightOnAPhoneAndATablet([](rig::Rig& rig, const rig::RigOptions& shape) {
        const auto expectWhole = [&](const char* name) {
            const engine::Rect area = rig::Sight::AreaOf(rig.Find(name)).value_or(engine::Rect{});
            EXPECT_TRUE(area.width > 0 && area.x >= 0 && area.xMax() <= static_cast<float>(shape.width))
                << name << " stands from " << area.x << " to " << area.xMax() << " px, on a screen " << shape.width
                << " px wide";
        };
        for (const char* name : {"PieceHome", "Sunflower(Clone)", "DoorA"}) expectWhole(name);
        rig.Tap("DoorA");
        rig.RunFor(1.5f);
        rig.Screenshot(fmt::format("playset-park-stage-upright-{}x{}", shape.width, shape.height));
        ASSERT_TRUE(rig.IsShown("Duck(Clone)")) << rig.DescribeScreen();
        for (const char* name : {"PieceA", "Duck(Clone)"}) expectWhole(name);
    });
}

TEST(PlayThroughUpright, TheParkShowsOnlyTheStagePieceThatIsUp) {
    rig::Rig rig{Register, {.width = 720, .height = 1280}};
    EnterTheParkHeldUpright(rig);
    rig.Screenshot("playset-park-upright");
    EXPECT_TRUE(rig.IsShown("PieceHome"));
    EXPECT_TRUE(rig.IsShown("Sunflower(Clone)"));
    EXPECT_FALSE(rig.IsShown("PieceA"));
    EXPECT_FALSE(rig.IsShown("PieceB"));
    EXPECT_FALSE(rig.IsShown("Duck(Clone)"));
}

}  // namespace
}  // namespace Playset
