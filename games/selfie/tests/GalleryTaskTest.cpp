#include <filesystem>

#include <gtest/gtest.h>

#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "games/selfie/Register.h"
#include "platform/flow/FlowGraph.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/flow/Register.h"
#include "platform/render/Register.h"
#include "platform/scene/SceneReader.h"
#include "platform/storage/Files.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Flow.h"

namespace Selfie {
namespace {

using engine::Json;

struct GalleryTasks : testing::Test {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, engine::RegisterFlow, Register}};
    engine::Owned<engine::Asset> graph;

    engine::FlowGraphOwner& Run(const content::Flow& flow) {
        const Json file = Json{{"type", "FlowGraph"}}.Merge(flow.ToJson());
        graph = engine::CreateAssetFor(file);
        engine::ReadAsset(*graph, file, {"graph.asset", nullptr});
        auto& made = dynamic_cast<engine::FlowGraph&>(*graph);
        return engine::SceneObject::Create("Agent").AddComponent<engine::FlowGraphOwner>(
            [&](engine::FlowGraphOwner& owner) { owner.graph = made; });
    }
    std::string Picture(const std::string& name, engine::Color32 color) const {
        const std::string path = test.folder.path() + "/" + name;
        engine::Files::WriteBytes(path, engine::Bitmap(4, 2, color).EncodePng());
        return path;
    }
};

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
    test.RunUntil([&] { return owner.blackboard().Get<int>("count") >= 0; });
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
    engine::FlowGraphOwner& owner = Run(content::Flow("List")
                                            .Slot("max", "int", 7)
                                            .Slot("records", "texts")
                                            .Slot("thumbs", "texts")
                                            .Slot("videos", "texts")
                                            .Action("list", "Selfie.GetVideoMetadataFilenames",
                                                    {{"maxIndex", content::Flow::Bound("max")},
                                                     {"metadataFilenames", content::Flow::Bound("records")},
                                                     {"photoFilenames", content::Flow::Bound("thumbs")},
                                                     {"videoFilenames", content::Flow::Bound("videos")}}));
    test.Step(2);
    const auto& board = owner.blackboard();
    EXPECT_EQ(board.Get<std::vector<std::string>>("records"), std::vector<std::string>{folder + "/good"});
    EXPECT_EQ(board.Get<std::vector<std::string>>("videos"), std::vector<std::string>{"v.mp4"});
    EXPECT_EQ(board.Get<std::vector<std::string>>("thumbs"), std::vector<std::string>{"v_thumb"});
    EXPECT_EQ(board.Get<int>("max"), 0);
    EXPECT_FALSE(engine::Files::Exists(folder + "/bad"));
    EXPECT_EQ(Quillstep::ARSaveUtility::GetFileCount(folder), 1) << "it no longer counts towards the limit";
}

}  // namespace
}  // namespace Selfie
