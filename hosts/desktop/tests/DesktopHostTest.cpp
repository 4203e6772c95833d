#include <fmt/format.h>
#include <gmock/gmock.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/Lobby.h"
#include "platform/render/Bitmap.h"
#include "platform/storage/Files.h"
#include "testing/fixture/TempFolder.h"
#include "tools/content/Game.h"

namespace {

using namespace testing;
namespace Files = engine::Files;

/// Runs a copy of the real program, beside one sample of its own, and one of a game that the module does not list.
struct DesktopHost : Test {
    DesktopHost() {
        for (const auto& [name, colour] : {std::pair{"green", "#00FF00"}, {"purple", "#FF00FF"}}) {
            content::Game game(name);
            game.Portrait().MainScene().Add("Camera").With("Camera", {{"backgroundColor", colour}});
            game.Write(folder / (std::string("my games/samples/") + name));
        }
        std::ofstream(folder / "my games/samples/listed.txt") << "green\n";
        Files::MakeFolder(folder / "my games/bin");
        std::filesystem::copy_file(ORVANT_PROGRAM, folder / "my games/bin/orvant");
    }

    /// Whether it succeeded. What it printed is in `output`.
    bool Play(const std::string& arguments) {
        const std::string command =
            fmt::format("cd '{}' && ASAN_OPTIONS=detect_leaks=0 'my games/bin/orvant' --data-dir user {} >output 2>&1",
                        folder.path(), arguments);
        const int status = std::system(command.c_str());
        output = Files::ReadText(folder / "output");
        return status == 0;
    }

    rig::TempFolder folder;
    std::string output;
};

TEST_F(DesktopHost, PlaysASampleByNameWithAndWithoutAWindow) {
    for (const std::string mode : {"--headless", ""}) {
        Files::Delete(folder / "last.png");
        ASSERT_TRUE(Play("green --frames 5 --screenshot last.png " + mode)) << output;
        EXPECT_THAT(output, AllOf(HasSubstr("host: gameLoaderReady\n"), HasSubstr("host: firstSceneLoaded\n")));
        const auto picture = engine::Bitmap::Decode(Files::ReadBytes(folder / "last.png"));
        EXPECT_GT(picture.height(), picture.width());
        EXPECT_EQ(picture.GetPixel(100, 100), (engine::Color32{0, 255, 0, 255}));
    }
}

TEST_F(DesktopHost, HoldsAScreenOfTheSizeAsked) {
    ASSERT_TRUE(Play("green --headless --frames 2 --screenshot last.png --picture card.png --size 2340x1080"))
        << output;
    const auto picture = engine::Bitmap::Decode(Files::ReadBytes(folder / "last.png"));
    EXPECT_EQ(picture.width(), 1080) << "the sample is played upright";
    EXPECT_EQ(picture.height(), 2340);
    const auto card = engine::Bitmap::Decode(Files::ReadBytes(folder / "card.png"));
    EXPECT_EQ(card.width(), 79) << "the picker's picture is made at the size of its card";
    EXPECT_EQ(card.height(), 172);

    ASSERT_TRUE(Play("green --frames 5 --screenshot last.png --size 3000x6000")) << output;
    const auto large = engine::Bitmap::Decode(Files::ReadBytes(folder / "last.png"));
    EXPECT_EQ(large.width(), 3000) << "a screen larger than the display keeps the phone's pixels, shown scaled";
    EXPECT_EQ(large.height(), 6000);

    for (const std::string size : {"2340", "2340x", "x1080", "2340x1080x", "0x1080", "-5x1080", "99999x1080", "wide"}) {
        EXPECT_FALSE(Play("green --headless --size " + size)) << size;
        EXPECT_THAT(output, HasSubstr("WIDTHxHEIGHT")) << size;
    }
}

TEST_F(DesktopHost, OffersOnlyTheSamplesOfListedGamesAndSaysWhyItCannotPlay) {
    ASSERT_TRUE(Play("--list")) << output;
    EXPECT_EQ(output, "green\n");
    EXPECT_FALSE(Play("purple --headless"));
    EXPECT_THAT(output, HasSubstr("no sample is named \"purple\". There are: green\n"));

    Files::Delete(folder / "my games/samples/green/Android/green");
    EXPECT_FALSE(Play("green --headless"));
    EXPECT_THAT(output, HasSubstr("Asset Bundle loading error. green - "));
}

// The picker keeps each game's picture at the card's size: forty games' first screens cost no more than a few.
TEST(DesktopLobby, KeepsEachPictureNoLargerThanItsCard) {
    const struct {
        int width, height, cardWidth, cardHeight;
    } cases[] = {{1280, 720, 300, 168}, {480, 270, 300, 168}, {270, 480, 96, 172}, {200, 100, 200, 100}};
    for (const auto [width, height, cardWidth, cardHeight] : cases) {
        const engine::Bitmap card = desktop::CardPicture(engine::Bitmap(width, height));
        EXPECT_EQ(card.width(), cardWidth) << width << "x" << height;
        EXPECT_EQ(card.height(), cardHeight) << width << "x" << height;
    }
}

// The picker's first frame comes before any picture is read: a card shows its title until its picture is there. A
// headless run shows the pictures asked for in one frame in the next, however slow the workers.
TEST_F(DesktopHost, ThePickerShowsItsCardsBeforeTheirPicturesAndThenThePictures) {
    const engine::Color32 red{255, 0, 0, 255};
    Files::WriteBytes(folder / "my games/samples/green/Picture.png", engine::Bitmap(300, 168, red).EncodePng());
    const auto redPixels = [&](const std::string& frames) {
        EXPECT_TRUE(Play("--headless --frames " + frames + " --screenshot picker.png")) << output;
        const auto picker = engine::Bitmap::Decode(Files::ReadBytes(folder / "picker.png"));
        return std::ranges::count(picker.pixels(), red);
    };
    EXPECT_EQ(redPixels("1"), 0);
    EXPECT_GT(redPixels("2"), 200 * 100) << "the card shows its picture once a worker has read it";
}

TEST_F(DesktopHost, EscapeInThePickerQuits) {
    // With no count of frames the picker runs until it is closed: unless Escape quits, the test never ends.
    desktop::Options options{.dataDir = folder / "user"};
    desktop::DesktopHost host(options, desktop::Samples(folder / "my games/samples"));
    // A child presses Escape every so often, until the host has gone.
    std::atomic<bool> isOver = false;
    std::jthread child([&] {
        while (!isOver) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            SDL_Event escape{};
            escape.type = SDL_KEYDOWN;
            escape.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&escape);
        }
    });
    EXPECT_EQ(host.Run(), EXIT_SUCCESS);
    isOver = true;
}

// A desktop session, a terminal's Ctrl+C or a script ends the program with a signal: it closes as when its window is
// closed, telling the game that the app quits (a game that saves then keeps its progress), rather than dying.
TEST_F(DesktopHost, ASignalToEndClosesAsTheWindowDoes) {
    desktop::Options options{.dataDir = folder / "user"};
    desktop::DesktopHost host(options, desktop::Samples(folder / "my games/samples"));
    for (const int signal : {SIGTERM, SIGINT}) {
        std::jthread session([signal] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            std::raise(signal);
        });
        EXPECT_EQ(host.Run(), EXIT_SUCCESS) << "signal " << signal;
    }
}

}  // namespace
