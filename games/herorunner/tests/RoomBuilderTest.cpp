/*
 * Builds tracks out of ten-unit room templates and checks which rooms come, in what order and
 * where. A test fills in the level data, calls Build, then moves the main camera along z and
 * refreshes the builder, which keeps the track filled over a range around the camera. The level
 * data has to be complete before Build, since the builder is set up from it there. Equal room
 * lengths let each expected name, position and count be worked out by hand.
 */
#include <gmock/gmock.h>

#include "games/herorunner/Register.h"
#include "games/herorunner/level/RoomBuilder.h"
#include "games/herorunner/level/RoomObject.h"
#include "platform/render/Camera.h"
#include "testing/fixture/TestEngine.h"

namespace Kestro {
namespace {

constexpr float kRoomLength = 10;

/// Room templates of 10 units each, and a camera at the start of the track.
struct Rooms : testing::Test, rig::TestEngine {
    Rooms() : rig::TestEngine({Register}) {
        engine::SceneObject& camera = engine::SceneObject::Create("Camera");
        // Camera::Main finds the camera by this tag, and the tests move it through that call.
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        data = engine::MakeAsset<LevelData>();
        data->range = {-20, 45};
        data->startingRoom = Template("Start");
        data->endingRoom = Template("End");
    }

    engine::Ref<engine::SceneObject> Template(std::string name, Room::Type type = Room::Type::normal,
                                              std::initializer_list<const char*> items = {}) {
        engine::SceneObject& room = engine::SceneObject::Create(name);
        room.SetActive(false);
        // The kind serves both as the child's name, by which a test finds it again, and as the
        // collectible's type, by which the builder counts it.
        for (const char* kind : items) room.AddChild(kind).AddComponent<Collectible>().type = kind;
        Room& part = room.AddComponent<Room>();
        // The templates have no geometry, so this point alone makes a room ten units long: the
        // next one starts where it ends.
        part.localFront = {0, 0, kRoomLength};
        part.type = type;
        return room;
    }
    RoomBuilder Build() {
        // The builder gets the address of the room list, so the asset held by the fixture must
        // outlive it. The start room takes place 0, which is why the end room's place is the room
        // amount plus one: with two rooms, Start is 0, the rooms are 1 and 2, and End is 3.
        RoomBuilder builder({.prefabs = &data->rooms,
                             .range = data->range,
                             .container = engine::SceneObject::Create("Track").transform(),
                             .first = data->startingRoom,
                             .last = data->endingRoom,
                             .endingAt = data->levelRoomAmount + 1,
                             .isMain = true,
                             .levelData = data});
        builder.Initialize();
        return builder;
    }
    static std::vector<std::string> Names(const RoomBuilder& builder) {
        std::vector<std::string> names;
        for (const engine::Ref<Room>& room : builder.Rooms()) names.push_back(room->name());
        return names;
    }

    engine::Ref<LevelData> data;
};

TEST_F(Rooms, SpacersComeBetweenRoomsAndTheEndRoomFollowsOneDuringPlay) {
    data->levelRoomAmount = 2;
    data->rooms = {Template("A"), Template("B")};
    data->spacers = {Template("Gap", Room::Type::spacer)};
    RoomBuilder builder = Build();
    // Five rooms reach z 50, the first end past the range's 45. Either A or B may come first, so
    // only their places are fixed here; the next check makes sure that they differ.
    EXPECT_THAT(Names(builder), testing::ElementsAre("Start_0", "Gap_1", testing::_, "Gap_3", testing::_));
    EXPECT_NE(Names(builder)[2].front(), Names(builder)[4].front());
    EXPECT_EQ(builder.Rooms()[3]->Back().z, 30);
    EXPECT_EQ(builder.Rooms()[2]->NextRoom, builder.Rooms()[3]);
    // Already true while End is not on the track: Gap_5 still has to come before it.
    EXPECT_TRUE(builder.EndRoomSpawned());

    engine::Camera::Main()->transform().SetPosition({0, 0, 10});
    builder.Refresh();
    engine::Camera::Main()->transform().SetPosition({0, 0, 20});
    builder.Refresh();
    EXPECT_THAT(Names(builder),
                testing::ElementsAre("Start_0", "Gap_1", testing::_, "Gap_3", testing::_, "Gap_5", "End_6"));
    // Seven rooms stand on the track, but the three spacers are not counted: Start, A, B and End
    // make 4.
    EXPECT_EQ(builder.RoomSpawned, 4);
}

TEST_F(Rooms, ALevelWithoutSpacersGetsItsEndRoomWhenItsTurnComes) {
    data->levelRoomAmount = 6;
    data->rooms = {Template("A"), Template("B")};
    data->range = {-20, 25};
    RoomBuilder builder = Build();
    engine::Transform& camera = engine::Camera::Main()->transform();
    std::vector<std::string> seen = Names(builder);
    for (int step = 0; step < 12; ++step) {
        camera.SetPosition({0, 0, step * kRoomLength});
        builder.Refresh();
        // After step 0 each step of one room length adds one room, so every new room is last
        // exactly once and the end room cannot be noted twice.
        seen.push_back(builder.Last()->name());
    }
    // The end room is named after its place among the rooms kept at the time.
    EXPECT_EQ(std::ranges::count_if(seen, [](const std::string& name) { return name.starts_with("End_"); }), 1);
    // The camera ends at z 110 and sees 25 ahead, to 135, which takes fourteen rooms of ten units.
    // The track thus goes on after the end room, whose turn came at place 7.
    EXPECT_EQ(builder.RoomSpawned, 14);
    EXPECT_EQ(builder.GetRoomAt(camera.position().z + 5)->Back().z, camera.position().z);
    EXPECT_LT(builder.First()->Front().z, camera.position().z);
}

TEST_F(Rooms, CollectiblesAreCountedInTheChosenRoomsBeforeAnyIsPlaced) {
    // The window holds the start room alone: the totals are known before the rooms that hold the pick-ups come, so
    // the first canister cannot complete an objective of every canister.
    data->levelRoomAmount = 3;
    engine::Ref<engine::SceneObject> a = Template("A", Room::Type::normal, {"WebCanister", "Coin"});
    // The templates are switched off as a whole, so the count has to go by each pick-up's own
    // switch. That leaves out B's orber and keeps the one in C.
    a->FindChild("Coin")->SetActive(false);
    engine::Ref<engine::SceneObject> b = Template("B", Room::Type::normal, {"WebCanister", "ZaptorOrber"});
    b->FindChild("ZaptorOrber")->SetActive(false);
    data->rooms = {a, b, Template("C", Room::Type::normal, {"WebCanister", "ZaptorOrber"})};
    data->normalRoomSpawnAt = {{.min = 0.6f, .max = 1, .room = Template("Cut", Room::Type::normal, {"ZaptorOrber"})}};
    data->range = {-20, 5};
    data->endingRoom = Template("End", Room::Type::normal, {"WebCanister"});
    RoomBuilder builder = Build();
    ASSERT_EQ(builder.RoomSpawned, 1);
    // The three candidates; neither the forced room, the end room, nor what is switched off in a room.
    EXPECT_EQ(builder.NumberOfCanisters(), 3);
    EXPECT_EQ(builder.NumberOfZaptorZorbers(), 1);

    // Placing the rooms changes nothing.
    engine::Transform& camera = engine::Camera::Main()->transform();
    // Stops as soon as the end room is last; the limit of 20 only keeps a track that never ends
    // from looping forever, and the last check tells the two apart.
    for (int step = 1; step < 20 && !builder.Last()->name().starts_with("End_"); ++step) {
        camera.SetPosition({0, 0, step * kRoomLength});
        builder.Refresh();
    }
    EXPECT_EQ(builder.NumberOfCanisters(), 3);
    EXPECT_EQ(builder.NumberOfZaptorZorbers(), 1);
    EXPECT_TRUE(builder.Last()->name().starts_with("End_"));
}

TEST_F(Rooms, TutorialRoomsComeInOrderAndTheLastRepeats) {
    data->isTutorialLevel = true;
    data->levelRoomAmount = 5;
    data->startingRoom = nullptr;
    data->endingRoom = nullptr;
    data->rooms = {Template("Jump"), Template("Slide"), Template("Swipe")};
    data->range = {-20, 55};
    RoomBuilder builder = Build();
    // Without a start room the first tutorial room takes place 0. Six rooms reach z 60, past the
    // range's 55, and Swipe fills every place once the list has run out.
    EXPECT_THAT(Names(builder), testing::ElementsAre("Jump_0", "Slide_1", "Swipe_2", "Swipe_3", "Swipe_4", "Swipe_5"));
}

// Needs no engine or scene object, as the face is worked out from the bounds alone. Both corners
// lie on the edge at the lowest z, and the direction points from that edge along the room.
TEST(RoomFaces, TheTopFaceOfABox) {
    Room room;
    room.roomBounds = engine::Bounds::MinMax({0, 0, 0}, {2, 4, 6});
    const Room::FacePosition top = room.GetFacePosition(Room::Face::top);
    EXPECT_EQ(top.centre, (engine::Vec3{1, 4, 3}));
    EXPECT_EQ(top.direction, (engine::Vec3{0, 0, 1}));
    EXPECT_EQ(top.corner1, (engine::Vec3{0, 4, 0}));
    EXPECT_EQ(top.corner2, (engine::Vec3{2, 4, 0}));
}

}  // namespace
}  // namespace Kestro
