// The gallery's paging, face names, video listing and texture reads, as tables of exact values.
#include <gmock/gmock.h>

#include <deque>
#include <filesystem>
#include <thread>

#include "frameworks/variables/values/Types.h"
#include "games/selfie/Register.h"
#include "games/selfie/capture/GallerySaving.h"
#include "games/selfie/gallery/GalleryManager.h"
#include "games/selfie/gallery/GalleryPages.h"
#include "games/selfie/gallery/TextureReads.h"
#include "games/selfie/gallery/VideoListing.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TempFolder.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

using ::testing::ElementsAre;
using Bytes = TextureReads::Bytes;

// A page holds 12 photos and a part page counts as one, so 13 photos need 2. The cap is reported
// only once photos no longer fit: 72 fill exactly 6 pages uncapped, while 73 still give 6 but are
// capped.
TEST(GalleryPages, CountsPagesOfTwelveUpToSix) {
    const struct {
        int photos, pages;
        bool capped;
    } cases[] = {{0, 0, false}, {1, 1, false}, {12, 1, false}, {13, 2, false}, {72, 6, false}, {73, 6, true}};
    for (auto [photos, pages, capped] : cases) {
        EXPECT_EQ(GalleryPages::PhotoPageCount(photos), pages) << photos;
        EXPECT_EQ(GalleryPages::PhotoPagesCapped(photos), capped) << photos;
    }
}

// The third number is how many were deleted. Index 3 of 5 stays, since a later photo moves into
// its place. Index 5 of 5 steps back to 4, and 1 of 1 less 3 would be -2, so it stops at 0.
TEST(GalleryPages, StepsTheSelectionBackOnlyFromTheLastIndex) {
    const struct {
        int current, maxIndex, diff, after;
    } cases[] = {{5, 5, 1, 4}, {0, 0, 1, 0}, {3, 5, 1, 3}, {1, 1, 3, 0}};
    for (auto [current, maxIndex, diff, after] : cases)
        EXPECT_EQ(GalleryPages::IndexAfterDelete(current, maxIndex, diff), after) << current << " of " << maxIndex;
}

// The scale is the ratio between filling the cell and fitting inside it. For 1280 x 720 in 400 x
// 300 the sides need 0.3125 and 0.4167, and 0.4167 / 0.3125 gives 1.3333. A picture of no size
// gets 1 instead of a division by zero.
TEST(FaceThumbnail, GrowsUntilThePictureFillsItsCell) {
    const struct {
        engine::Vec2 cell, picture;
        float scale;
    } cases[] = {
        {{400, 300}, {1280, 720}, 1.3333333f},
        {{400, 300}, {720, 1280}, 2.3703704f},
        {{180, 180}, {720, 1280}, 1.7777778f},
        {{180, 180}, {500, 500}, 1},
        {{400, 300}, {0, 0}, 1},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(FaceThumbnailScale(c.cell, c.picture), c.scale) << c.picture.x << " x " << c.picture.y;
}

// A face kept on a screen of another shape shows its middle, unstretched, in the frame where the child keeps it.
TEST(KeptFace, ShowsTheMiddleOfAPictureOfAnotherShapeUnstretched) {
    const struct {
        engine::Vec2 frame, picture;
        engine::Rect shown;
    } cases[] = {
        {{480, 853}, {720, 1280}, {0, 0, 1, 1}},            // the phone's own shape
        {{480, 853}, {1536, 2048}, {0.125f, 0, 0.75f, 1}},  // a tablet's wider picture
        {{400, 400}, {400, 800}, {0, 0.25f, 1, 0.5f}},      // a taller one
        {{480, 853}, {0, 0}, {0, 0, 1, 1}},
    };
    // The shown part is the ratio of the two shapes, centred. The frame is 0.563 wide per height
    // and the tablet's picture 0.75, so 0.75 of its width shows, starting at 0.125. The tolerance
    // is there because 480 x 853 is not exactly 720 x 1280.
    for (const auto& c : cases) {
        const engine::Rect shown = CoverUVRect(c.frame, c.picture);
        EXPECT_NEAR(shown.x, c.shown.x, 0.01f) << c.picture.x << " x " << c.picture.y;
        EXPECT_NEAR(shown.y, c.shown.y, 0.01f) << c.picture.x << " x " << c.picture.y;
        EXPECT_NEAR(shown.width, c.shown.width, 0.01f) << c.picture.x << " x " << c.picture.y;
        EXPECT_NEAR(shown.height, c.shown.height, 0.01f) << c.picture.x << " x " << c.picture.y;
    }
}

// The whole name has to match: both numbers present, no sign, and nothing before the prefix or
// after the extension. Parsing sets no upper limit on the slot, so 15 is accepted here and it is
// left to the page to drop it.
TEST(FaceName, ParsesPageAndSlotFromTheFileNameOnly) {
    const struct {
        const char* path;
        std::optional<FaceName> face;
    } cases[] = {
        {"/save/face_photos_1920_1080/face_page1_face2.jpg", FaceName{1, 2}},
        {"face_page10_face0.jpg", FaceName{10, 0}},  // not page 1
        {"face_page0_face15.jpg", FaceName{0, 15}},
        {"/save/face_page3_x/face_page0_face1.jpg", FaceName{0, 1}},  // a folder's name does not count
        {"face_page_face1.jpg", std::nullopt},
        {"face_page-1_face1.jpg", std::nullopt},
        {"face_page1_face.jpg", std::nullopt},
        {"face_page1_face1.jpg_thumb", std::nullopt},
        {"face_page1_face1x.jpg", std::nullopt},
        {"selfie_page1_face1.jpg", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [path, face] : cases) EXPECT_EQ(FaceName::Parse(path), face) << path;
}

// Pages come back once each and in numeric order, so 10 follows 1. The extra page is one past the
// highest, not the first gap: faces on 0 and 2 add 3 and leave 1 out. With no faces the extra page
// is 0.
TEST(FacePageIds, AddsOneEmptyPageUntilThereAreSix) {
    EXPECT_THAT(FacePageIds({}), ElementsAre(0));
    EXPECT_THAT(FacePageIds({{0, 0}, {2, 1}, {0, 3}}), ElementsAre(0, 2, 3));
    EXPECT_THAT(FacePageIds({{10, 0}, {1, 0}}), ElementsAre(1, 10, 11));
    EXPECT_THAT(FacePageIds({{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}), ElementsAre(0, 1, 2, 3, 4, 5));
}

// A page has six slots, and a slot without a file keeps its blank so that position still means
// slot number. Slots 9 and 30 of page 1 are dropped, and page 10's face must not turn up on page
// 1. The order of the paths does not matter.
TEST(FacePagePhotos, FillsEachSlotFromItsOwnPageAndSlot) {
    const std::vector<std::string> paths = {
        "f/face_page10_face0.jpg", "f/face_page1_face3.jpg", "f/face_page1_face0.jpg",
        "f/face_page1_face30.jpg", "f/face_page1_face9.jpg", "f/face_page0_face1.jpg",
    };
    EXPECT_THAT(FacePagePhotos(paths, 1),
                ElementsAre("f/face_page1_face0.jpg", "", "", "f/face_page1_face3.jpg", "", ""));
    EXPECT_THAT(FacePagePhotos(paths, 10), ElementsAre("f/face_page10_face0.jpg", "", "", "", "", ""));
    EXPECT_THAT(FacePagePhotos(paths, 0), ElementsAre("", "f/face_page0_face1.jpg", "", "", "", ""));
    EXPECT_THAT(FacePagePhotos(paths, 2), ElementsAre("", "", "", "", "", ""));
}

// The three lists run in parallel, so a bad record has to leave all of them at once or later
// indices would pair one video with another's thumbnail.
TEST(VideoListing, LeavesAnUnreadableRecordOutOfEveryList) {
    const auto read = [](const std::string& path) -> std::optional<VideoListing::Record> {
        if (path == "bad") return std::nullopt;
        return VideoListing::Record{path + ".mp4", path + "_thumb"};
    };
    const VideoListing listing = VideoListing::Of({"new", "bad", "old"}, read);
    EXPECT_THAT(listing.metadataFilenames, ElementsAre("new", "old"));
    EXPECT_THAT(listing.videoFilenames, ElementsAre("new.mp4", "old.mp4"));
    EXPECT_THAT(listing.photoFilenames, ElementsAre("new_thumb", "old_thumb"));
    // The highest index is counted after the bad record is dropped: two good records of three give
    // 1.
    EXPECT_EQ(listing.maxIndex, 1);
    EXPECT_THAT(listing.unreadable, ElementsAre("bad"));

    const VideoListing none = VideoListing::Of({"bad"}, read);
    EXPECT_TRUE(none.metadataFilenames.empty());
    // An empty listing also gives 0, the same as a listing of one, so callers have to look at the
    // lists to tell them apart.
    EXPECT_EQ(none.maxIndex, 0);
}

/// Jobs that run only when the test says, in the order it picks.
struct HeldJobs {
    std::deque<std::function<void()>> jobs;
    TextureReads::Queue Queue() {
        // The returned queue keeps a pointer to this object, which therefore has to outlive it and
        // stay where it is.
        return [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
    }
    void RunLastFirst() {
        while (!jobs.empty()) {
            // The job is moved out and removed before it runs, so a job that queues another
            // changes the deque without harm, and the loop then runs that one too.
            auto job = std::move(jobs.back());
            jobs.pop_back();
            job();
        }
    }
};

// Stands in for the disk: a file's bytes are its own path, so a result shows which path it came
// from. The two prefixes give the two ways a read can fail, an empty result and an exception.
std::optional<Bytes> ReadName(const std::string& path) {
    if (path.starts_with("missing")) return std::nullopt;
    if (path.starts_with("throws")) throw std::runtime_error("disk gone");
    return Bytes(path.begin(), path.end());
}

Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(TextureReads, HandsBackExactlyTheFilesReadInPathOrder) {
    const struct {
        std::vector<std::string> paths;
        std::vector<Bytes> files;
    } cases[] = {
        {{"a", "b", "c"}, {B("a"), B("b"), B("c")}},
        {{"missing", "b", "c"}, {B("b"), B("c")}},  // the failed first file does not push out the last
        {{"a", "throws", "c", "missing"}, {B("a"), B("c")}},
        {{"missing"}, {}},
        {{}, {}},
    };
    for (const auto& [paths, files] : cases) {
        HeldJobs pool;
        TextureReads reads;
        reads.Start(paths, ReadName, pool.Queue());
        // With no paths there is nothing to wait for and the run is finished at once. Asking here
        // would use up its single report, so the empty case skips this check.
        if (!paths.empty()) EXPECT_FALSE(reads.Finished()) << "reads outstanding";
        // Running the jobs backwards makes completion order differ from path order, so results
        // stored as they arrive would fail the comparison below.
        pool.RunLastFirst();
        EXPECT_EQ(reads.Loaded(), int(files.size()));
        // A thrown error counts as a failure just like a missing file: four paths with two files
        // read leave 2 failed.
        EXPECT_EQ(reads.Failed(), int(paths.size() - files.size()));
        // A run in which every read failed still finishes, with an empty list, which differs from
        // the no-value answer of a run still going.
        EXPECT_EQ(reads.Finished(), files) << paths.size() << " paths";
        EXPECT_FALSE(reads.Finished()) << "a run reports once";
    }
}

TEST(TextureReads, DropsLateResultsOfAStoppedOrRestartedRun) {
    // Each run gets its own queue, so the first run's jobs can be held back until the second has
    // started.
    HeldJobs first, second;
    TextureReads reads;
    reads.Start({"old1", "old2"}, ReadName, first.Queue());
    reads.Start({"missing", "new"}, ReadName, second.Queue());
    // Both old reads succeed, so if they were counted in the new run, the loaded count would be 2
    // here.
    first.RunLastFirst();
    EXPECT_EQ(reads.Loaded(), 0);
    EXPECT_EQ(reads.Failed(), 0) << "a restart counts from 0";
    EXPECT_FALSE(reads.Finished());
    second.RunLastFirst();
    EXPECT_EQ(reads.Finished(), std::vector<Bytes>{B("new")});

    HeldJobs stopped;
    reads.Start({"a"}, ReadName, stopped.Queue());
    reads.Stop();
    stopped.RunLastFirst();
    // A stopped run never reports, even after its held job has run.
    EXPECT_FALSE(reads.Finished());
    EXPECT_EQ(reads.Loaded(), 0);
}

TEST(TextureReads, WorkersOnOtherThreadsFinishIntoTheirOwnRun) {
    std::vector<std::thread> workers;
    const auto onThread = [&](std::function<void()> job) { workers.emplace_back(std::move(job)); };
    TextureReads reads;
    reads.Start({"old", "older"}, ReadName, onThread);
    reads.Start({"a", "missing", "b"}, ReadName, onThread);
    // Joining comes before the question because Finished is asked only once, and because
    // destroying a thread that is still joinable ends the program.
    for (std::thread& worker : workers) worker.join();
    EXPECT_EQ(reads.Finished(), (std::vector<Bytes>{B("a"), B("b")}));
}

// The host names the data folder, as long as the file system lets a path be: the face that either saver writes is
// said to be saved by the beginning of its path.
TEST(FaceSaving, InALongDataFolderQuotesTheBeginningOfTheFacesPath) {
    rig::TempFolder root;
    std::string deep = root.Deep(3'600, 'd');
    std::filesystem::create_directories(deep);
    rig::TestEngine test({Register}, {.dataFolder = deep});
    test.log.AllowError("No loading screen");  // the gallery that each opens next is no scene here
    // The quoted 100 characters all come from the folder, so both savers log the same line and the
    // count below goes from 1 to 2.
    const std::string said = "Face photo saved to " + deep.substr(0, 100) + "…";

    DecoratePhoto& decorator = engine::SceneObject::Create("Decorator").AddComponent<DecoratePhoto>();
    decorator.Decorate(engine::Texture::Create(64, 48, engine::Color::Red));
    decorator.ConfirmPhoto();
    EXPECT_EQ(test.log.Count(said), 1);

    SaveFacePhotoVariable& saver = engine::SceneObject::Create("Saver").AddComponent<SaveFacePhotoVariable>();
    saver.m_photoVariable = engine::MakeAsset<Variables::Texture2DVariable>();
    saver.m_photoVariable->SetValue(engine::Texture::Create(64, 48, engine::Color::Blue));
    saver.SavePhoto();
    EXPECT_EQ(test.log.Count(said), 2);
    // Guards the other side: a log line that quoted the whole path would be longer than this
    // limit.
    EXPECT_EQ(test.log.LineOfAtLeast(400), "");
}

}  // namespace
}  // namespace Selfie
