#include <set>

#include <fmt/ranges.h>

#include "games/selfie/meme/FrameSelection.h"
#include "games/selfie/microgames/BalancingMinigame.h"
#include "games/selfie/microgames/FlyCatchingMicrogame.h"
#include "games/selfie/microgames/FlyingMinigame.h"
#include "games/selfie/microgames/MouthCatchMicrogame.h"
#include "games/selfie/microgames/ScreechingMicrogame.h"
#include "games/selfie/microgames/SingingMicrogame.h"
#include "games/selfie/microgames/SortingHatMicrogame.h"
#include "games/selfie/microgames/TorviMicrogame.h"
#include "games/selfie/tests/SelfieRig.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace Selfie {
namespace {

using Microgame = SelfieRig;

constexpr float kLean = 25;  ///< Degrees: the head leaning to its own right slides what is on the hat to the right.
constexpr float kLeanPerUnit = 30;  ///< A gentle lean for what is near.
float LeanTowards(float from, float to) { return to > from ? kLean : -kLean; }

// Leaving through the exit button keeps the score reached so far; a lower score later leaves the best as it was; each
// game has an interface of its own.
TEST_F(Microgame, KeepsTheBestScoreAndStartsEachGameAfresh) {
    OpenSelfieMode();
    // The screen's graph chose each tray game for its start screen, which shows its title before it is ever opened.
    const struct {
        const char *prefix, *game, *title;
    } chosen[] = {{"Song", "SongGame", "Beat buddies"},      {"Flight", "FlightGame", "Sky flyer"},
                  {"Frog", "FrogGame", "Froggy flies"},      {"Moon", "MoonGame", "Moon howl"},
                  {"Sing", "SingGame", "Sing along"},        {"Treat", "TreatGame", "Treat catch"},
                  {"Balance", "BalanceGame", "Hat balance"}, {"Sorting", "SortingGame", "Sorting hat"}};
    for (const auto& [prefix, game, title] : chosen) {
        const MiniGameHandler& start = rig.Find<MiniGameHandler>(std::string(prefix) + "MicrogameStart");
        ASSERT_TRUE(start.minigame()) << prefix;
        EXPECT_EQ(start.minigame()->titleText(), title) << prefix;
        EXPECT_EQ(rig.TextOf(std::string(prefix) + "MicrogameTitle"), title) << prefix;
    }
    rig.Tap(AccessoryLook("MouthGameData"));
    rig.RunUntilShown("PlayMicrogame");
    EXPECT_EQ(rig.TextOf("BestScore"), "0");
    EXPECT_FALSE(rig.IsShown("LastScorePanel"));
    // The scores stand in the card's middle, under Play: the best alone, or the best and the last either side.
    const auto middleOf = [&](const char* name) { return rig::InkedArea(rig.Find(name)).center().x; };
    EXPECT_NEAR(middleOf("BestScorePanel"), middleOf("PlayMicrogame"), 1) << "the best score stands aside alone";

    rig.Tap("PlayMicrogame");
    EXPECT_FALSE(rig.IsShown("Shutter")) << "the selfie's buttons make way";
    RunUntilPlaying("");
    OpenMouth(2);
    rig.RunFor(1);  // A mouth held shut scores nothing.
    EXPECT_EQ(rig.TextOf("LiveScore"), "2");
    rig.Tap("ExitMicrogame");
    rig.RunUntilShown("LastScorePanel");
    EXPECT_EQ(rig.TextOf("LastScore"), "2");
    EXPECT_EQ(rig.TextOf("BestScore"), "2");
    EXPECT_NEAR((middleOf("BestScorePanel") + middleOf("LastScorePanel")) / 2, middleOf("PlayMicrogame"), 1);
    rig::ExpectWholeAndApart(rig, {"BestScorePanel", "LastScorePanel", "PlayMicrogame"});
    EXPECT_TRUE(rig.IsShown("Shutter"));

    rig.Tap("PlayMicrogame");
    RunUntilPlaying("");
    EXPECT_EQ(rig.TextOf("LiveScore"), "0") << "a fresh interface";
    OpenMouth(1);
    phone.face->mouthOpen = 1;  // Left open as the game ends.
    rig.RunFor(0.3f);
    rig.Tap("ExitMicrogame");
    rig.RunUntilShown("PlayMicrogame");
    EXPECT_EQ(rig.TextOf("LastScore"), "2");
    EXPECT_EQ(rig.TextOf("BestScore"), "2");

    // The mouth held open into the next game scores only after it has shut and opened again.
    rig.Tap("PlayMicrogame");
    RunUntilPlaying("");
    rig.RunFor(0.3f);
    EXPECT_EQ(rig.TextOf("LiveScore"), "0");
    phone.face->mouthOpen = 0;
    rig.RunFor(0.3f);
    OpenMouth(1);
    EXPECT_EQ(rig.TextOf("LiveScore"), "1");
    rig.Tap("ExitMicrogame");
    rig.RunUntilShown("PlayMicrogame");
}

// The song is one a child can play: some twenty seconds or more, with beats on both side drums, none closer than a
// child's tap. Every beat tapped as its marker reaches its button is perfect, and the total is kept as the best.
TEST_F(Microgame, EveryBeatOfTheSongOnTimeScoresPerfect) {
    constexpr float kLongEnough = 20, kChildsPace = 0.6f;  // Seconds.
    constexpr std::size_t kEnoughBeats = 15;
    OpenSelfieMode();
    const TorviMicrogame& game = *rig.Find("SongGame").GetComponent<TorviMicrogame>();
    const engine::AudioSource& music = *rig.Find("SongMusic").GetComponent<engine::AudioSource>();
    const std::vector<Beat> beats = game.m_song1Data->songData.beats;
    const int rate = music.clip()->frequency();
    EXPECT_GE(music.clip()->length(), kLongEnough);
    ASSERT_GE(beats.size(), kEnoughBeats);
    std::set<int> drums;
    for (std::size_t i = 0; i < beats.size(); ++i) {
        drums.insert(beats[i].position);
        EXPECT_LT(beats[i].sampleTime, music.clip()->samples()) << "beat " << i << " comes after the song";
        if (i > 0) EXPECT_GE(beats[i].sampleTime - beats[i - 1].sampleTime, kChildsPace * rate) << "beat " << i;
    }
    EXPECT_TRUE(drums.count(0) && drums.count(3)) << fmt::format("{}", drums);

    rig.Tap("SongWearMicrogame");
    rig.RunUntilShown("SongPlayMicrogame");
    rig.Tap("SongPlayMicrogame");
    rig.RunUntilShown("Song1");
    rig.Screenshot("selfie-song-choice");
    rig.Tap("Song1");
    // A perfect beat's sparkle, which content may turn as it likes, comes without its template's turn.
    engine::SceneObject& sparkle = engine::SceneObject::Create("Sparkle");
    sparkle.transform().SetEulerAngles({0, 0, 90});
    rig.Find("SongGame").GetComponent<TorviMicrogame>()->m_perfectScoreParticle = sparkle;
    constexpr int kLead = 600;  // In samples: a tap lands a frame or two on.
    for (const Beat& beat : beats) {
        rig.RunUntil([&] { return music.IsPlaying() && music.timeSamples() >= beat.sampleTime - kLead; }, 30);
        rig.Tap(std::to_string(beat.position));
    }
    const std::vector<engine::Ref<engine::SceneObject>> sparkles = rig.FindAll("Sparkle(Clone)");
    ASSERT_FALSE(sparkles.empty()) << "the last beats' sparkles are still up";
    for (const engine::Ref<engine::SceneObject>& made : sparkles)
        EXPECT_EQ(made->transform().rotation(), engine::Quat::Identity);
    const std::string perfect = std::to_string(10 * beats.size());
    EXPECT_EQ(rig.TextOf("SongLiveScore"), perfect);
    rig.Screenshot("selfie-song");
    rig.RunUntilShown("SongLastScorePanel", 20);
    EXPECT_EQ(rig.TextOf("SongLastScore"), perfect);
    EXPECT_EQ(rig.TextOf("SongBestScore"), perfect);
}

// Leaving before a song was chosen has no song to stop, and the start screen comes back.
TEST_F(Microgame, LeavingBeforeTheSongIsChosenIsSafe) {
    OpenSelfieMode();
    rig.Tap("SongWearMicrogame");
    rig.RunUntilShown("SongPlayMicrogame");
    rig.Tap("SongPlayMicrogame");
    rig.RunUntilShown("Song1");
    rig.Tap("ExitSongGame");
    rig.RunUntilShown("SongPlayMicrogame");
    EXPECT_EQ(rig.TextOf("SongLastScore"), "0");
}

// The flight, steered by a finger: the clouds fall down the middle, where the flyer stays unless held to the left,
// where the stars fall. A point a second and five a star; the third cloud ends it, and its score is kept.
TEST_F(Microgame, TheFlightScoresItsSecondsAndStarsUntilTheThirdCloud) {
    OpenSelfieMode();
    rig.Tap("FlightWearMicrogame");
    rig.RunUntilShown("FlightPlayMicrogame");
    EXPECT_EQ(rig.TextOf("FlightMicrogameTitle"), "Sky flyer");
    rig.Tap("FlightPlayMicrogame");
    rig.RunUntilShown("FlightLiveScore");
    const FlyingMinigame& game = *rig.Find("FlightGame").GetComponent<FlyingMinigame>();
    // The finger that steers is the flight's: a swipe across the sky leaves the selfie's frame as it was.
    const FrameSelectionUI& frames = rig.Find<FrameSelectionUI>("Frames");
    rig.Swipe(rig.ScreenPoint(0.8f, 0.6f), {-400, 0});
    rig.RunFor(0.5f);
    EXPECT_EQ(frames.index(), 1) << "the frames moved under the steering finger";
    engine::Transform& clouds = rig.Find("FlightClouds").transform();
    const auto starComing = [&] {
        for (int i = 0; i < clouds.ChildCount(); ++i) {
            engine::Transform& falling = clouds.Child(i);
            const float y = falling.position().y;
            if (falling.object().GetComponent<FlyingMinigame_Collectable>() &&
                falling.object().GetComponent<engine::Collider2D>()->enabled() && y < 1 && y > -5)
                return true;
        }
        return false;
    };
    bool holding = false, seen = false;
    int livesSeen = 3;
    for (int frame = 0; frame < 60 * 60 && !rig.IsShown("FlightFinalScore"); ++frame) {
        if (starComing() != holding) {
            holding = !holding;
            if (holding)
                rig.Press(rig.ScreenPoint(0.02f, 0.5f));
            else
                rig.Release();
        }
        if (game.lives() < livesSeen && !seen) {
            rig.Screenshot("selfie-flight");
            seen = true;
        }
        livesSeen = game.lives();
        rig.RunFor(1.f / 60);
    }
    if (holding) rig.Release();
    ASSERT_TRUE(rig.IsShown("FlightFinalScore"));
    EXPECT_EQ(game.lives(), 0);
    EXPECT_FALSE(rig.IsShown("FlightLife0") || rig.IsShown("FlightLife1") || rig.IsShown("FlightLife2"));
    EXPECT_FALSE(rig.IsShown("FlightLiveScore"));
    const int score = game.GetScore();
    EXPECT_GE(score, 5) << "at least one star";
    EXPECT_EQ(rig.TextOf("FlightFinalScoreText"), std::to_string(score));
    rig.Screenshot("selfie-flight-score");
    rig.RunUntilShown("FlightLastScorePanel", 10);
    EXPECT_EQ(rig.TextOf("FlightLastScore"), std::to_string(score));
    EXPECT_EQ(rig.TextOf("FlightBestScore"), std::to_string(score));
    rig.RunFor(4);
    EXPECT_EQ(game.GetScore(), score) << "a flight that failed stays ended";
}

// The flyer wears the child's face, cut from the live picture round the nose, once the flight starts.
TEST_F(Microgame, TheFlyerWearsTheChildsFace) {
    OpenSelfieMode();
    // Before the flight, nothing lies over the picture's middle, where the face's skin shows.
    const engine::Vec2 faceMiddle = rig.ScreenPoint(0.5f, phone.face->center.y);
    const engine::Color32 skin = rig.Pixels().GetPixel(int(faceMiddle.x), int(faceMiddle.y));
    rig.Tap("FlightWearMicrogame");
    rig.RunUntilShown("FlightPlayMicrogame");
    rig.Tap("FlightPlayMicrogame");
    rig.RunUntilShown("FlightLiveScore");
    rig.RunFor(2);
    rig.Screenshot("selfie-flyer-face");
    const engine::Vec2 flyer = rig.PositionOf("Flyer");
    const engine::Color32 worn = rig.PixelAt("Flyer");
    const auto near = [](engine::Color32 a, engine::Color32 b) {
        constexpr int kNear = 24;
        return std::abs(a.r - b.r) <= kNear && std::abs(a.g - b.g) <= kNear && std::abs(a.b - b.b) <= kNear;
    };
    EXPECT_TRUE(near(worn, skin)) << fmt::format("the flyer at {},{} shows {},{},{}, not the face's skin {},{},{}",
                                                 flyer.x, flyer.y, worn.r, worn.g, worn.b, skin.r, skin.g, skin.b);
}

// The frog: each opening of the mouth shoots the tongue once, and a fly hovering where it reaches is ten points and
// brings the next fly in from the side. When the time is up the flies go, and the score is kept.
TEST_F(Microgame, TheFrogCatchesAHoveringFlyWithEachOpeningOfTheMouth) {
    OpenSelfieMode();
    EXPECT_FALSE(rig.IsShown("TongueTip")) << "no tongue on the selfie";
    PlayTheMicrogame("Frog");
    const FlyCatchingMicrogame& game = *rig.Find("FrogGame").GetComponent<FlyCatchingMicrogame>();
    const auto flyHovers = [&] {
        return rig.IsShown("Fly(Clone)") &&
               engine::Distance(rig.Find("Fly(Clone)").transform().position(), game.tongueTarget()) < 0.05f;
    };
    for (const char* score : {"10", "20"}) {
        rig.RunUntil(flyHovers, 10);
        phone.face->mouthOpen = 1;
        rig.RunFor(0.8f);  // Held open: one shot only.
        EXPECT_FALSE(game.tongueActive());
        EXPECT_EQ(rig.TextOf("FrogLiveScore"), score);
        if (std::string(score) == "10") rig.Screenshot("selfie-frog");
        phone.face->mouthOpen = 0;
        rig.RunFor(0.3f);
    }
    rig.RunUntilShown("FrogFinalScore", 30);
    EXPECT_EQ(rig.TextOf("FrogFinalScoreText"), "20");
    rig.RunFor(0.1f);
    EXPECT_FALSE(rig.IsShown("Fly(Clone)")) << "the flies go when the time is up";
    rig.Screenshot("selfie-frog-score");
    rig.RunUntilShown("FrogLastScorePanel", 10);
    EXPECT_EQ(rig.TextOf("FrogLastScore"), "20");
    EXPECT_EQ(rig.TextOf("FrogBestScore"), "20");
    rig.Tap("FrogCloseMicrogame");
    rig.RunFor(0.1f);
    EXPECT_FALSE(rig.IsShown("TongueTip"));
}

// Treats: a mouth opened under one takes it but scores only as it shuts; a face too near is asked to move back, and
// the clock waits for it.
TEST_F(Microgame, ATreatTakenByAnOpenMouthScoresAsItShuts) {
    OpenSelfieMode();
    PlayTheMicrogame("Treat");
    const MouthCatchMicrogame& game = *rig.Find("TreatGame").GetComponent<MouthCatchMicrogame>();
    const engine::Transform& mouth = rig.Find("MouthZone").transform();
    // A new treat starts out of sight, above the picture and the live score, and falls in.
    const std::size_t before = game.spawnedPickups().size();
    rig.RunUntil([&] { return game.spawnedPickups().size() > before; }, 5);
    const engine::Bounds newest = game.spawnedPickups().back()->GetComponent<engine::SpriteRenderer>()->bounds();
    EXPECT_GT(rig.Find<engine::Camera>("TreatsCamera").WorldToViewportPoint(newest.min()).y, 1);
    const auto treatAtTheMouth = [&] {
        for (const auto& treat : game.spawnedPickups()) {
            const engine::Vec3 at = treat->transform().position();
            if (std::abs(at.x) < 2 && at.y > mouth.position().y && at.y < mouth.position().y + 2) return true;
        }
        return false;
    };
    rig.RunUntil(treatAtTheMouth, 15);
    const std::size_t falling = game.spawnedPickups().size();
    phone.face->mouthOpen = 1;
    rig.RunUntil([&] { return game.holding(); }, 1);
    EXPECT_EQ(game.spawnedPickups().size(), falling - 1) << "taken out of the sky";
    EXPECT_EQ(rig.TextOf("TreatLiveScore"), "0") << "nothing until it is crunched";
    rig.Screenshot("selfie-treats");
    phone.face->mouthOpen = 0;
    rig.RunFor(0.2f);
    EXPECT_EQ(rig.TextOf("TreatLiveScore"), "3");

    const float interval = game.currentCooldown();
    phone.face->height = 0.45f;  // Nearer the camera.
    rig.RunUntilShown("TreatTooClose");
    const float left = game.timeLeft();
    rig.RunFor(1);
    EXPECT_EQ(game.timeLeft(), left) << "the clock waits";
    EXPECT_EQ(game.currentCooldown(), interval);
    phone.face->height = 0.28f;
    rig.RunUntilHidden("TreatTooClose");
    EXPECT_LT(game.currentCooldown(), interval) << "the treats come more often again";
    rig.RunUntilShown("TreatFinalScore", 30);
    EXPECT_EQ(rig.TextOf("TreatFinalScoreText"), "3");
    rig.RunFor(0.1f);
    EXPECT_TRUE(game.spawnedPickups().empty()) << "the treats go when the time is up";
}

// The howl: the mouth open while the moon is full scores, and is shut otherwise; the moon turns hidden after its
// full time, and back.
TEST_F(Microgame, HowlingAtTheFullMoonScores) {
    OpenSelfieMode();
    rig.Tap("MoonWearMicrogame");
    rig.RunUntilShown("MoonPlayMicrogame");
    rig.Tap("MoonPlayMicrogame");
    rig.RunUntilShown("MoonTutorialText");
    EXPECT_FALSE(rig.IsShown("MoonCountdown")) << "the countdown waits for the tutorial's voice";
    rig.RunUntilShown("MoonCountdown");
    RunUntilPlaying("Moon");
    EXPECT_FALSE(rig.IsShown("MoonTutorialText")) << "the tutorial's caption goes as the game starts";
    EXPECT_TRUE(rig.IsShown("Moon"));
    const ScreechingMicrogame& game = *rig.Find("MoonGame").GetComponent<ScreechingMicrogame>();
    bool sawHidden = false, shot = false;
    for (int frame = 0; frame < 60 * 30 && !rig.IsShown("MoonFinalScore"); ++frame) {
        phone.face->mouthOpen = game.moon() == MoonStates::Full ? 1 : 0;
        sawHidden = sawHidden || game.moon() == MoonStates::Hidden;
        if (!shot && frame == 60) rig.Screenshot("selfie-moon"), shot = true;
        rig.RunFor(1.f / 60);
    }
    phone.face->mouthOpen = 0;
    EXPECT_TRUE(sawHidden);
    ASSERT_TRUE(rig.IsShown("MoonFinalScore"));
    const int score = game.GetScore();
    EXPECT_GT(score, 0);
    EXPECT_EQ(rig.TextOf("MoonFinalScoreText"), std::to_string(score));
    rig.RunUntilShown("MoonLastScorePanel", 10);
    EXPECT_EQ(rig.TextOf("MoonBestScore"), std::to_string(score));
}

// The song: a mouth opened as each of its three lines begins sings it, a point each, and the song's end finishes the
// game with that score kept.
TEST_F(Microgame, EachLineSungAsItBeginsIsAPoint) {
    OpenSelfieMode();
    rig.Tap("SingWearMicrogame");
    rig.RunUntilShown("SingPlayMicrogame");
    rig.Tap("SingPlayMicrogame");
    rig.RunUntilShown("SingLyrics");
    const engine::AudioSource& music = *rig.Find("SingMusic").GetComponent<engine::AudioSource>();
    const SingingMicrogame& game = *rig.Find("SingGame").GetComponent<SingingMicrogame>();
    for (const auto& [starts, lyrics] : {std::pair{0.6f, "Twin-"}, {1.5f, "kle"}, {2.7f, "star!"}}) {
        rig.RunUntil([&] { return music.time() >= starts - 0.1f; }, 5);
        phone.face->mouthOpen = 1;
        rig.RunFor(0.3f);
        EXPECT_EQ(rig.TextOf("SingLyrics"), lyrics);
        if (std::string(lyrics) == "kle") rig.Screenshot("selfie-sing");
        phone.face->mouthOpen = 0;
        rig.RunFor(0.1f);
    }
    EXPECT_EQ(game.GetScore(), 3);
    rig.RunUntilShown("SingLastScorePanel", 5);
    EXPECT_EQ(rig.TextOf("SingLastScore"), "3");
    EXPECT_EQ(rig.TextOf("SingBestScore"), "3");
}

// The tray offers one game at a time: choosing another puts away the start screen and the hat of the one before.
TEST_F(Microgame, ChoosingAnotherTrayGamePutsTheFirstAway) {
    OpenSelfieMode();
    rig.Tap("BalanceWearMicrogame");
    rig.RunUntilShown("BalancePlayMicrogame");
    EXPECT_TRUE(rig.IsShown("BalanceHatPicture"));
    rig.Tap("SortingWearMicrogame");
    rig.RunUntilShown("SortingPlayMicrogame");
    EXPECT_FALSE(rig.IsShown("BalanceMicrogameCard"));
    EXPECT_FALSE(rig.IsShown("BalanceHatPicture"));
    EXPECT_TRUE(rig.IsShown("SortingHatPicture"));
    rig.Tap("TreatWearMicrogame");
    rig.RunUntilShown("TreatPlayMicrogame");
    EXPECT_FALSE(rig.IsShown("SortingMicrogameCard"));
    EXPECT_FALSE(rig.IsShown("SortingHatPicture"));
    rig.Tap("TreatPlayMicrogame");
    RunUntilPlaying("Treat");
}

// What the face wears waits out of sight while a hat game's own hat is on the head, and is back once its screen is
// closed or a game without a hat is chosen.
TEST_F(Microgame, AHatGamesHatTakesThePlaceOfWhatTheFaceWears) {
    OpenSelfieMode();
    rig.Tap(AccessoryLook("CrownData"));
    rig.RunUntilShown("Crown(Clone)");
    const struct {
        const char* tap;
        bool crownShows;
    } steps[] = {{"BalanceWearMicrogame", false},
                 {"SortingWearMicrogame", false},
                 {"FrogWearMicrogame", true},
                 {"SortingWearMicrogame", false},
                 {"SortingCloseMicrogame", true}};
    for (const auto& [tap, crownShows] : steps) {
        rig.Tap(tap);
        rig.RunFor(0.2f);
        EXPECT_EQ(rig.IsShown("Crown(Clone)"), crownShows) << "after " << tap;
    }
    EXPECT_TRUE(rig.IsShown(AccessoryLook("CrownData", true))) << "still worn";
}

// A photo taken with a tray game's card open is kept on a screen of its own: the card waits behind it, out of reach,
// and is there again once the child goes back to the camera.
TEST_F(Microgame, ATrayGamesCardWaitsBehindTheKeptPhoto) {
    OpenSelfieMode();
    rig.Tap("FrogWearMicrogame");
    rig.RunUntilShown("FrogPlayMicrogame");
    rig.Tap("Shutter");
    rig.RunUntilShown("SaveToGallery");
    for (const char* onTheCard : {"FrogPlayMicrogame", "FrogCloseMicrogame"}) {
        const rig::Sight::Reach reach = rig::Sight::TryToReach(rig.Find(onTheCard));
        EXPECT_FALSE(reach.point) << onTheCard << " stands over the kept photo, at " << reach.point->x << ","
                                  << reach.point->y;
    }
    rig.Screenshot("selfie-photo-kept-with-a-card-open");
    rig.Tap("KeepBack");
    rig.RunUntilShown("Shutter");
    EXPECT_TRUE(rig::Sight::TryToReach(rig.Find("FrogPlayMicrogame")).point) << "the card is back over the camera";
}

// The mouth game worn on the face sits at the mouth, not under a hat: a hat game's card leaves it in play. One card
// shows at a time: the worn game's card waits behind a tray game's until that one closes.
TEST_F(Microgame, ATrayGamesCardLeavesTheWornMouthGameInPlayAndItsCardBehind) {
    OpenSelfieMode();
    rig.Tap(AccessoryLook("MouthGameData"));
    rig.RunUntilShown("PlayMicrogame");
    const struct {
        const char* tap;
        bool mouthCardShows;
    } steps[] = {{"SongWearMicrogame", false},    {"BalanceWearMicrogame", false}, {"SortingWearMicrogame", false},
                 {"SortingCloseMicrogame", true}, {"FrogWearMicrogame", false},    {"FrogCloseMicrogame", true}};
    for (const auto& [tap, mouthCardShows] : steps) {
        rig.Tap(tap);
        rig.RunFor(0.2f);
        EXPECT_TRUE(rig.IsShown("MouthGame(Clone)")) << "after " << tap;
        EXPECT_EQ(rig.IsShown("MicrogameCard"), mouthCardShows) << "after " << tap;
        if (std::string_view(tap) == "SortingWearMicrogame") rig.Screenshot("selfie-hat-card-over-mouth-game");
    }
    rig.Tap("PlayMicrogame");
    RunUntilPlaying("");
}

// The mouth game worn while a tray game's card is open puts that card, and its world, away: its own card shows, and
// its Play plays it.
TEST_F(Microgame, TheMouthGameWornOverATrayGamesCardShowsItsOwnCard) {
    OpenSelfieMode();
    const struct {
        const char* prefix;
        const char* world;  ///< What the tray game shows with its card.
    } cards[] = {{"Sorting", "SortingHatPicture"}, {"Frog", "FrogGame"}, {"Song", nullptr}};
    for (const auto& [prefix, world] : cards) {
        const std::string game = prefix;
        rig.Tap(game + "WearMicrogame");
        rig.RunUntilShown(game + "PlayMicrogame");
        rig.Tap(AccessoryLook("MouthGameData"));
        rig.RunFor(0.2f);
        EXPECT_FALSE(rig.IsShown(game + "MicrogameCard")) << "the mouth game worn over " << game << "'s card";
        EXPECT_TRUE(rig.IsShown("MicrogameCard")) << "the mouth game worn over " << game << "'s card";
        if (world) EXPECT_FALSE(rig.IsShown(world)) << "the mouth game worn over " << game << "'s card";
        if (game == "Song") break;
        rig.Tap(AccessoryLook("MouthGameData", true));
        rig.RunFor(0.2f);
    }
    rig.Tap("PlayMicrogame");
    RunUntilPlaying("");
}

// The balancing game by touches and leans: the hat leans with the head as the mirrored picture shows it, a lean rolls
// the hamster to its candy, which scores and brings the next; when the time is up the candy goes, and the best score
// is kept.
TEST_F(Microgame, ALeanRollsTheHamsterOnTheHatToItsCandy) {
    OpenSelfieMode();
    rig.Tap("BalanceWearMicrogame");
    rig.RunUntilShown("BalancePlayMicrogame");
    // The hat game's own line, then the hand at the play button of the first start card of the save.
    const engine::AudioSource& line = rig.Find<engine::AudioSource>("BalanceMicrogameStart");
    EXPECT_TRUE(line.IsPlaying());
    EXPECT_EQ(line.clip()->name(), "balance_intro");
    EXPECT_FALSE(rig.IsShown("BalancePlayHintHand"));
    rig.RunUntilShown("BalancePlayHintHand", line.clip()->length() + 1.5f);
    rig.Screenshot("selfie-balance-tip");
    const engine::Transform& hat = rig.Find("BalanceHat").transform();
    phone.face->roll = kLean;
    rig.RunFor(0.1f);
    EXPECT_NEAR(Balance::RollOf(hat.eulerAngles().z), -kLean, 0.01f) << "leaning to its right as the picture shows it";
    phone.face->roll = 0;
    rig.RunFor(0.1f);
    rig.Screenshot("selfie-balance-start");

    rig.Tap("BalancePlayMicrogame");
    RunUntilPlaying("Balance");
    const BalancingMinigame& game = rig.Find<BalancingMinigame>("BalanceGame");
    // Both on the hat, held level, and apart: they stay so.
    rig.RunUntil([&] { return game.plimsy()->isColliding && game.candy() && game.candy()->isColliding; }, 5);
    rig.RunFor(1);
    const int before = game.GetScore();
    ASSERT_TRUE(game.plimsy()->isColliding && game.candy()->isColliding);
    EXPECT_NEAR(game.plimsy()->rigidBody->velocity().x, 0, 0.1f);
    const auto leanToTheCandy = [&] {
        const bool bothOnTheHat =
            game.candy() && game.candy()->isColliding && game.plimsy() && game.plimsy()->isColliding;
        phone.face->roll = 0;  // Held level while either falls.
        if (bothOnTheHat)
            phone.face->roll = engine::Math::Clamp(
                kLeanPerUnit * (game.candy()->transform().position().x - game.plimsy()->transform().position().x),
                -kLean, kLean);
        return game.GetScore() > before;
    };
    leanToTheCandy();
    rig.RunFor(0.3f);
    rig.Screenshot("selfie-balance");
    rig.RunUntil(leanToTheCandy, 12);
    EXPECT_EQ(game.GetScore() % 10, 0);
    EXPECT_TRUE(game.candy()) << "the next candy";
    phone.face->roll = 0;
    rig.RunUntilShown("BalanceFinalScore", 25);
    const std::string score = std::to_string(game.GetScore());
    EXPECT_EQ(rig.TextOf("BalanceFinalScoreText"), score);
    rig.RunFor(0.1f);
    EXPECT_FALSE(game.candy()) << "the candy goes when the time is up";
    rig.RunUntilShown("BalanceLastScorePanel", 5);
    EXPECT_EQ(rig.TextOf("BalanceBestScore"), score);
    EXPECT_FALSE(game.plimsy()) << "the hamster goes with the game";
}

// The sorting hat by touches and leans: each treat leant off to the one who wants it is eaten; one leant the other
// way is knocked away, and the next comes once it has fallen out; a face too near stops the clock.
TEST_F(Microgame, ATreatLeantOffTheHatToTheOneWhoWantsItScores) {
    OpenSelfieMode();
    rig.Tap("SortingWearMicrogame");
    rig.RunUntilShown("SortingPlayMicrogame");
    EXPECT_FALSE(rig.IsShown("SortingWantsMonkey"));
    rig.Tap("SortingPlayMicrogame");
    EXPECT_TRUE(rig.IsShown("SortingWantsMonkey"));
    EXPECT_TRUE(rig.IsShown("SortingWantsBunny"));
    RunUntilPlaying("Sorting");
    const SortingHatMicrogame& game = rig.Find<SortingHatMicrogame>("SortingGame");
    const float monkey = rig.Find("SortingMonkey").transform().position().x;
    const float bunny = rig.Find("SortingBunny").transform().position().x;
    const auto leanTo = [&](bool wanted) {
        if (!game.treat() || !game.treat()->isColliding) return;
        const bool banana = game.treat()->m_ID == 0;
        const float x = game.treat()->transform().position().x;
        phone.face->roll = LeanTowards(x, banana == wanted ? monkey : bunny);
    };
    rig.RunUntil(
        [&] {
            leanTo(true);
            return game.GetScore() >= 20;
        },
        12);
    rig.Screenshot("selfie-sorting");

    phone.face->roll = 0;
    rig.RunUntil([&] { return game.treat() && game.treat()->isColliding; }, 3);
    const engine::Ref<SortingHatMicrogame_Treat> wrong = game.treat();
    rig.RunUntil(
        [&] {
            leanTo(false);
            return !wrong->object().GetComponent<engine::Collider2D>();
        },
        5);
    phone.face->roll = 0;
    rig.RunUntil([&] { return game.treat() != wrong; }, 10);
    EXPECT_EQ(game.GetScore(), 20) << "knocked away, for nothing";

    phone.face->height = 0.45f;  // Nearer the camera.
    rig.RunUntilShown("SortingTooClose");
    const float left = game.timeLeft();
    rig.RunFor(1);
    EXPECT_EQ(game.timeLeft(), left) << "the clock waits";
    phone.face->height = 0.28f;
    rig.RunUntilHidden("SortingTooClose");

    rig.RunUntilShown("SortingFinalScore", 25);
    const std::string score = std::to_string(game.GetScore());
    EXPECT_EQ(rig.TextOf("SortingFinalScoreText"), score);
    rig.RunUntilShown("SortingLastScorePanel", 5);
    EXPECT_EQ(rig.TextOf("SortingBestScore"), score);
}

// The tray's tutorial shows the first time the selfie mode opens, for its three seconds, and never again.
TEST_F(Microgame, TheTraysTutorialShowsOnTheFirstVisitOnly) {
    OpenSelfieMode();
    EXPECT_TRUE(rig.IsShown("TrayHint"));
    rig.Screenshot("selfie-tray-tutorial");
    rig.RunFor(3);
    EXPECT_FALSE(rig.IsShown("TrayHint"));
    rig.Exit();
    OpenSelfieMode();
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("TrayHint"));
}

/// The hands that a first visit to the selfie mode can show: the tray's, the buddy button's and the frog card's.
constexpr const char* kFirstVisitHands[] = {"TrayHintHand", "BuddyButtonHint", "FrogPlayHintHand"};

/// Runs for a while, failing at the first moment that more than one hint's hand shows; gives the hands seen.
std::set<std::string> ExpectOneHandAtATime(rig::Rig& rig, float seconds) {
    constexpr float kStep = 1 / 30.f;
    std::set<std::string> seen;
    for (float t = 0; t < seconds; t += kStep) {
        rig.RunFor(kStep);
        std::vector<std::string> shown;
        for (const char* hand : kFirstVisitHands)
            if (rig.IsShown(hand)) shown.push_back(hand);
        seen.insert(shown.begin(), shown.end());
        if (shown.size() > 1) {
            ADD_FAILURE() << fmt::format("{} show at once, {:.2f} s in", fmt::join(shown, " and "), t);
            break;
        }
    }
    return seen;
}

// A first visit's hints come one at a time: the tray's "Tap to play!", then the hand at the buddy button.
TEST_F(Microgame, AFirstVisitsHintsShowOneAtATime) {
    OpenSelfieMode();
    EXPECT_TRUE(rig.IsShown("TrayHintHand"));
    EXPECT_THAT(ExpectOneHandAtATime(rig, 8), testing::IsSupersetOf({"TrayHintHand", "BuddyButtonHint"}));
}

// A tray game tapped while the tray's hint shows, as that hint asks, puts it away, and the buddy's hint waits out of
// sight while the game's card points at its Play button alone.
TEST_F(Microgame, ATrayGameTappedDuringTheTraysHintOpensItsCardWithTheOnlyHand) {
    OpenSelfieMode();
    ASSERT_TRUE(rig.IsShown("TrayHintHand"));
    rig.Tap("FrogWearMicrogame");
    EXPECT_THAT(ExpectOneHandAtATime(rig, 8), testing::ElementsAre("FrogPlayHintHand"));
}

}  // namespace
}  // namespace Selfie
