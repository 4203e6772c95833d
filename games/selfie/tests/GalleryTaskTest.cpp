#include <filesystem>

#include <gtest/gtest.h>

#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/variables/values/Types.h"
#include "games/selfie/Register.h"
#include "games/selfie/gallery/Collections.h"
#include "games/selfie/gallery/FacePrompt.h"
#include "games/selfie/gallery/GalleryTasks.h"
#include "platform/core/FunctionRef.h"
#include "platform/core/WorkerPool.h"
#include "platform/flow/FlowGraph.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/flow/Register.h"
#include "platform/render/Register.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneReader.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TempFolder.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Flow.h"

namespace Selfie {
namespace {

using engine::Json;

struct GalleryTasks : testing::Test {
    explicit GalleryTasks(engine::EngineSettings settings = {})
        : test({engine::RegisterRender, engine::RegisterUi, engine::RegisterFlow, Register}, std::move(settings)) {}

    rig::TestEngine test;
    engine::Owned<engine::Asset> graph;

    /// Steps until the workers' results have come back: each frame first waits for the files under way, however long
    /// the machine takes to read them, and a few frames hand the results on.
    void StepUntil(engine::FunctionRef<bool()> condition) {
        for (int frame = 0; frame < 10 && !condition(); ++frame) {
            engine::Use<engine::WorkerPool>().WaitForJobs();
            test.Step();
        }
        ASSERT_TRUE(condition());
    }

    engine::FlowGraphOwner& Run(const content::Flow& flow) {
        const Json file = Json{{"type", "FlowGraph"}}.Merge(flow.ToJson());
        graph = engine::CreateAssetFor(file);
        engine::ReadAsset(*graph, file, {"graph.asset", nullptr});
        auto& made = dynamic_cast<engine::FlowGraph&>(*graph);
        return engine::SceneObject::Create("Agent").AddComponent<engine::FlowGraphOwner>(
            [&](engine::FlowGraphOwner& owner) { owner.graph = made; });
    }
    /// Lists the saved videos into the slots "records", "thumbs", "videos" and "max".
    engine::FlowGraphOwner& ListVideos() {
        return Run(content::Flow("List")
                       .Slot("max", "int", 7)
                       .Slot("records", "texts")
                       .Slot("thumbs", "texts")
                       .Slot("videos", "texts")
                       .Action("list", "Selfie.GetVideoMetadataFilenames",
                               {{"maxIndex", content::Flow::Bound("max")},
                                {"metadataFilenames", content::Flow::Bound("records")},
                                {"photoFilenames", content::Flow::Bound("thumbs")},
                                {"videoFilenames", content::Flow::Bound("videos")}}));
    }
    std::string Picture(const std::string& name, engine::Color32 color) const {
        const std::string path = test.folder.path() + "/" + name;
        engine::Files::WriteBytes(path, engine::Bitmap(4, 2, color).EncodePng());
        return path;
    }
};

// The prompt's picture goes with the face slot chosen last, counted round its list; without a picture or a list it
// says so and changes nothing.
TEST_F(GalleryTasks, TheFacePromptShowsThePictureOfTheChosenSlotRoundItsList) {
    std::vector<engine::Ref<engine::Sprite>> sprites;
    for (int i = 0; i < 3; ++i) sprites.emplace_back(engine::Sprite::Create(*engine::Texture::Create(2, 2)));
    FaceCollectionManager::SetCurrentFaceSlot(7);
    engine::SceneObject& prompt = engine::SceneObject::Create("Prompt");
    engine::Image& image = prompt.AddComponent<engine::Image>();
    prompt.AddComponent<FacePrompt>([&](FacePrompt& c) {
        c.m_faceImage = image;
        c.m_faceSprites = sprites;
    });
    EXPECT_EQ(image.sprite, sprites[1]);

    test.log.ExpectError("m_faceImage is null");
    test.log.ExpectError("m_faceSprites is empty");
    engine::SceneObject& bare = engine::SceneObject::Create("Bare");
    engine::Image& unchanged = bare.AddComponent<engine::Image>([&](engine::Image& c) { c.sprite = sprites[0]; });
    bare.AddComponent<FacePrompt>([&](FacePrompt& c) { c.m_faceSprites = sprites; });
    bare.AddComponent<FacePrompt>([&](FacePrompt& c) { c.m_faceImage = unchanged; });
    EXPECT_EQ(unchanged.sprite, sprites[0]);
}

// The files that were read are decoded in path order, and only those: the last file is not lost to a failed one.
TEST_F(GalleryTasks, LoadTexturesDecodesExactlyTheFilesThatWereRead) {
    const std::vector<std::string> paths = {Picture("a.png", {255, 0, 0, 255}), test.folder.path() + "/missing.png",
                                            Picture("c.png", {0, 0, 255, 255})};
    test.log.AllowError("missing.png");
    Json listed = Json::Array();
    for (const std::string& path : paths) listed.Add(path);
    engine::FlowGraphOwner& owner = Run(content::Flow("Load")
                                            .Slot("paths", "texts", listed)
                                            .Slot("textures", "objects")
                                            .Slot("count", "int", -1)
                                            .Action("load", "Selfie.LoadTextures",
                                                    {{"filePaths", content::Flow::Bound("paths")},
                                                     {"textures", content::Flow::Bound("textures")},
                                                     {"numTextures", content::Flow::Bound("count")}}));
    engine::ObjectList slots;
    for (int i = 0; i < 3; ++i) slots.emplace_back(engine::Texture::Create(1, 1, engine::Color::White));
    owner.blackboard().Set("textures", slots);
    StepUntil([&] { return owner.blackboard().Get<int>("count") >= 0; });
    EXPECT_EQ(owner.blackboard().Get<int>("count"), 2);
    EXPECT_EQ(slots[0].As<engine::Texture>()->GetPixel(0, 0), engine::Color::Red);
    EXPECT_EQ(slots[1].As<engine::Texture>()->GetPixel(0, 0), engine::Color::Blue);
    EXPECT_EQ(slots[2].As<engine::Texture>()->width(), 1) << "nothing for the third slot";
}

// An unreadable record would still count towards the 24 videos and could never be deleted: it is left out of every
// list and set aside.
TEST_F(GalleryTasks, AnUnreadableVideoRecordIsLeftOutAndSetAside) {
    const std::string folder = Quillstep::ARSaveUtility::GetPathToVideoMetadataFolder();
    std::filesystem::create_directories(folder);
    engine::Files::WriteText(folder + "/good", R"({"m_videoPath": "v.mp4", "m_thumbnailPath": "v_thumb"})");
    engine::Files::WriteText(folder + "/bad", "{not json");
    test.log.AllowError("bad");
    engine::FlowGraphOwner& owner = ListVideos();
    test.Step(2);
    const auto& board = owner.blackboard();
    EXPECT_EQ(board.Get<std::vector<std::string>>("records"), std::vector<std::string>{folder + "/good"});
    EXPECT_EQ(board.Get<std::vector<std::string>>("videos"), std::vector<std::string>{"v.mp4"});
    EXPECT_EQ(board.Get<std::vector<std::string>>("thumbs"), std::vector<std::string>{"v_thumb"});
    EXPECT_EQ(board.Get<int>("max"), 0);
    EXPECT_FALSE(engine::Files::Exists(folder + "/bad"));
    EXPECT_EQ(Quillstep::ARSaveUtility::GetFileCount(folder), 1) << "it no longer counts towards the limit";
}

/// The host names the data folder, as long as the file system lets a path be.
struct LongDataFolder {
    rig::TempFolder root;
    std::string path = [this] {
        std::string deep = root.Deep(3'600, 'd');
        std::filesystem::create_directories(deep);
        return deep;
    }();
};

struct GalleryTasksInALongDataFolder : LongDataFolder, GalleryTasks {
    GalleryTasksInALongDataFolder() : GalleryTasks({.dataFolder = LongDataFolder::path}) {}
};

// A plain file stands where the damaged records' folder would be made: the record that could not be set aside is
// quoted by its beginning.
TEST_F(GalleryTasksInALongDataFolder, AVideoRecordThatCannotBeSetAsideIsQuotedByItsBeginning) {
    const std::string folder = Quillstep::ARSaveUtility::GetPathToVideoMetadataFolder();
    std::filesystem::create_directories(folder);
    engine::Files::WriteText(folder + "/bad", "{not json");
    engine::Files::WriteText(folder + "_damaged", "");
    test.log.AllowError("Failed to keep the save " + folder.substr(0, 100) + "…");
    test.log.ExpectError("Could not set aside the video record " + folder.substr(0, 100) +
                         "…: Cannot make the folder " + folder.substr(0, 100) + "…: ");
    ListVideos();
    test.Step(2);
    EXPECT_EQ(test.log.LineOfAtLeast(400), "");
}

// The first items show the first photos, each in its own copy of the variables, with its video and record; the rest
// hide.
TEST_F(GalleryTasks, TheVideoScrapbookShowsAsManyItemsAsThereAreVideos) {
    auto& sprite = engine::MakeAsset<Variables::SpriteVariable>();
    auto& video = engine::MakeAsset<Variables::StringVariable>();
    auto& record = engine::MakeAsset<Variables::StringVariable>();
    engine::ObjectList items, sprites;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& item = engine::SceneObject::Create("Item" + std::to_string(i));
        item.AddComponent<Variables::InstanceVariables>();
        items.emplace_back(item);
    }
    sprites.emplace_back(engine::Sprite::Create(*engine::Texture::Create(2, 2)));
    sprites.emplace_back(engine::Sprite::Create(*engine::Texture::Create(2, 2)));
    engine::FlowGraphOwner& owner = Run(content::Flow("Scrapbook")
                                            .Slot("items", "objects")
                                            .Slot("sprites", "objects")
                                            .Slot("sprite", "object")
                                            .Slot("video", "object")
                                            .Slot("record", "object")
                                            .Action("show", "Selfie.UpdateScrapbookVideos",
                                                    {{"sprites", content::Flow::Bound("sprites")},
                                                     {"numTextures", 2},
                                                     {"photoGameObjects", content::Flow::Bound("items")},
                                                     {"photoVariable", content::Flow::Bound("sprite")},
                                                     {"videoVariable", content::Flow::Bound("video")},
                                                     {"metadataVariable", content::Flow::Bound("record")},
                                                     {"videoPaths", Json::Array({"a.mp4", "b.mp4"})},
                                                     {"metadataPaths", Json::Array({"a", "b"})}}));
    engine::Blackboard& board = owner.blackboard();
    board.Set("items", items);
    board.Set("sprites", sprites);
    board.Set("sprite", engine::Ref<engine::Object>(sprite));
    board.Set("video", engine::Ref<engine::Object>(video));
    board.Set("record", engine::Ref<engine::Object>(record));
    test.Step(2);
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& item = *items[static_cast<std::size_t>(i)].As<engine::SceneObject>();
        auto& own = *item.GetComponent<Variables::InstanceVariables>();
        EXPECT_EQ(item.activeSelf(), i < 2) << i;
        if (i >= 2) continue;
        EXPECT_EQ(own.InstanceOf(engine::Ref(&video))->Value(), i == 0 ? "a.mp4" : "b.mp4");
        EXPECT_EQ(own.InstanceOf(engine::Ref(&record))->Value(), i == 0 ? "a" : "b");
        EXPECT_EQ(own.InstanceOf(engine::Ref(&sprite))->Value(),
                  sprites[static_cast<std::size_t>(i)].As<engine::Sprite>());
    }
    EXPECT_EQ(video.Value(), "") << "the shared variable is left alone";
}

// Stepping through the scrapbook reads only the new neighbour: the photo already read next becomes the current one.
TEST_F(GalleryTasks, TheScrapbookKeepsThePhotoAndItsNeighboursRead) {
    const engine::Color colors[] = {engine::Color::Red, engine::Color::Green, engine::Color::Blue};
    auto& files = engine::MakeAsset<Variables::StringArrayVariable>();
    files.SetLength(3);
    for (int i = 0; i < 3; ++i)
        files.SetItem(i, Picture("photo" + std::to_string(i), engine::Color32::From(colors[i])));
    auto& index = engine::MakeAsset<Variables::IntVariable>();
    auto& current = engine::MakeAsset<Variables::Texture2DVariable>();
    auto& previous = engine::MakeAsset<Variables::Texture2DVariable>();
    auto& next = engine::MakeAsset<Variables::Texture2DVariable>();
    auto& hasPrevious = engine::MakeAsset<Variables::BoolVariable>();
    auto& hasNext = engine::MakeAsset<Variables::BoolVariable>();
    engine::SceneObject::Create("Scrapbook")
        .AddComponent<LoadTexturesForScrapbook>([&](LoadTexturesForScrapbook& made) {
            made.m_filenames.m_variable = files;
            made.m_currentIndex.m_variable = index;
            made.m_currentImage.m_variable = current;
            made.m_previousImage.m_variable = previous;
            made.m_nextImage.m_variable = next;
            made.m_isPreviousImageLoaded.m_variable = hasPrevious;
            made.m_isNextImageLoaded.m_variable = hasNext;
        });
    const auto colorOf = [](Variables::Texture2DVariable& image) { return image.Value()->GetPixel(0, 0); };
    EXPECT_EQ(colorOf(current), engine::Color::Red);
    EXPECT_EQ(colorOf(next), engine::Color::Green);
    EXPECT_TRUE(hasNext.Value());
    EXPECT_FALSE(hasPrevious.Value()) << "the first photo has none before it";

    engine::Files::Delete(files.Item(1));
    test.log.AllowError("photo1");
    index.SetValue(1);
    EXPECT_EQ(colorOf(current), engine::Color::Green) << "taken over, not read again";
    EXPECT_EQ(colorOf(next), engine::Color::Blue);
    EXPECT_EQ(colorOf(previous), engine::Color::Red);
    EXPECT_TRUE(hasNext.Value() && hasPrevious.Value());

    index.SetValue(2);
    EXPECT_EQ(colorOf(current), engine::Color::Blue);
    EXPECT_FALSE(hasNext.Value()) << "the last photo has none after it";
    EXPECT_FALSE(hasPrevious.Value()) << "the photo before it is gone";
}

}  // namespace
}  // namespace Selfie
