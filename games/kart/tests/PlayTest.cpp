#include <array>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <ranges>

#include <gmock/gmock.h>

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "games/kart/BundleNames.h"
#include "games/kart/Register.h"
#include "games/kart/race/ai/AIInstance.h"
#include "games/kart/race/cups/CupManager.h"
#include "games/kart/race/cutscenes/PodiumManager.h"
#include "games/kart/race/data/DataManager.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/race/save/DBDataManager.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/Hud.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/session/SandboxManager.h"
#include "games/kart/race/timetrial/TimeTrialManager.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/race/track/Waypoints.h"
#include "games/kart/race/trophies/TrophyManager.h"
#include "games/kart/race/tutorial/TutorialManager.h"
#include "games/kart/sample/KartSample.h"
#include "games/kart/screens/GuiCharSelect.h"
#include "games/kart/screens/GuiCupSelect.h"
#include "games/kart/screens/GuiEndLevel.h"
#include "games/kart/screens/GuiGame.h"
#include "games/kart/screens/GuiLeaderboard.h"
#include "games/kart/screens/GuiLoaders.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/GuiPopupHelp.h"
#include "games/kart/screens/GuiTurboButton.h"
#include "games/kart/screens/GuiUpgrades.h"
#include "games/kart/screens/MessagePopups.h"
#include "games/kart/world/effects/CarEffects.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/hazards/DelayedHazards.h"
#include "games/kart/world/hazards/DynamicHazard.h"
#include "games/kart/world/hazards/EffectHazard.h"
#include "games/kart/world/markers/EditorHazards.h"
#include "games/kart/world/missiles/HookMissiles.h"
#include "games/kart/world/missiles/Missile.h"
#include "games/kart/world/powerups/PowerupManager.h"
#include "games/kart/world/presentation/VfxController.h"
#include "games/kart/world/utils/Shaker.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/animation/Animator.h"
#include "platform/assets/BundleCache.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/net/Network.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"
#include "tools/content/Palette.h"

namespace Zipwick {
namespace {

using testing::Contains;

constexpr float kAtRest = 1;  ///< Seconds for a screen to come in.
constexpr int kFireAttempts = 5;
constexpr int kTrickTries = 3;
constexpr float kTrickRunUp = 40;               ///< Units before the ramp from which the child steers onto it.
constexpr int kWarningPatience = 2 * 60;        ///< Frames to wait for the warning of one thrown hot dog.
constexpr float kThrowFrom = 8, kThrowTo = 20;  ///< Units behind the child: a hot dog from there is warned of.

/// The first object of that name below `root`.
engine::Ref<engine::SceneObject> Below(engine::SceneObject& root, std::string_view name) {
    for (const engine::Ref<engine::Transform>& child : root.transform().Children()) {
        engine::SceneObject& object = child->object();
        if (object.name() == name) return object;
        if (const auto found = Below(object, name)) return found;
    }
    return nullptr;
}

/// Drives the child's kart by the steering buttons only, until `done` or the finish: the inner one is held while a
/// bend pushes outwards. `done` is asked once a frame.
template <class Done>
void DriveUntil(rig::Rig& rig, Done done) {
    bool holding = false;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        const auto race = RailsGame::instance();
        if (!race || race->RaceOver() || done(*race)) break;
        const auto player = race->Player();
        const bool bend = race->RaceStarted() && player && player->SignedCurvePushSpeed() != 0;
        if (bend != holding) {
            bend ? rig.Press(player->SignedCurvePushSpeed() > 0 ? "mcUIStickDirectionalL" : "mcUIStickDirectionalR")
                 : rig.Release();
            holding = bend;
        }
        rig.Step(1);
    }
    if (holding) rig.Release();
}

/// From the time trial's record card, through Next and the choice of a run, to the start of a solo run.
void FromTheRecordCardToASoloRun(rig::Rig& rig) {
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiBtnSoloRace", 30);
    rig.RunFor(kAtRest);
    rig.Tap(Below(rig.Find("mcGuiBtnSoloRace"), "mcGuiBtnRace"));
    rig.RunUntil([] { return RailsGame::instance() && RailsGame::instance()->RaceStarted(); }, 30);
}

/// Taps `button`, then waits up to `seconds` for `next` and lets it come to rest.
void TapAndRestOn(rig::Rig& rig, const std::string& button, const std::string& next, float seconds) {
    rig.Tap(button);
    rig.RunUntilShown(next, seconds);
    rig.RunFor(kAtRest);
}

/// From a time trial's end card, through Next and the main menu, back to the choice of modes.
void FromATimeTrialsEndToTheModes(rig::Rig& rig) {
    TapAndRestOn(rig, "mcGuiBtnNext", "mcGuiBtnMainmenu", 30);
    TapAndRestOn(rig, "mcGuiBtnMainmenu", "mcGuiBtnTimeTrial", 30);
}

/// Whether a computer's kart has a car effect of one of these ids now.
const Vehicle* OwnerOf(const Missile& missile) { return &missile.Owner(); }
const Vehicle* OwnerOf(const DelayedHazard& hazard) { return hazard.owner.Get(); }

/// The child's latest missile or hazard of type `T` on the track, or absent.
template <class T>
engine::Ref<T> PlayersObject() {
    const auto race = RailsGame::instance();
    if (!race) return nullptr;
    for (const engine::Owned<Interactable>& object : race->TemporaryObjects() | std::views::reverse) {
        auto* found = dynamic_cast<T*>(object.Get());
        if (found && !found->Deleted() && OwnerOf(*found) == race->Player().Get()) return *found;
    }
    return nullptr;
}

/// A kart in sight of the camera, about the child's or a little ahead, for which `shows` holds.
template <class Shows>
const Vehicle* InSight(const RailsGame& race, Shows shows) {
    for (const engine::Owned<Vehicle>& kart : race.Vehicles()) {
        const float ahead = race.Player()->LapDist().MinSignedDistance(kart->Distance());
        const bool near = kart->isPlayer || (ahead > -2 && ahead < 32);
        if (near && shows(*kart)) return kart.Get();
    }
    return nullptr;
}

/// A computer's kart between `from` and `to` units behind the child's, on its feet.
Vehicle* ComputerBehind(const RailsGame& race, float from, float to) {
    for (const engine::Owned<Vehicle>& kart : race.Vehicles()) {
        const float behind = -race.Player()->LapDist().MinSignedDistance(kart->Distance());
        if (!kart->isPlayer && !kart->Tumbling() && behind > from && behind < to) return kart.Get();
    }
    return nullptr;
}

/// A computer's kart that may use a power-up now: driving, and holding none.
Vehicle* ComputerFreeToUse(const RailsGame& race) {
    for (const engine::Owned<Vehicle>& kart : race.Vehicles()) {
        const bool driving = !kart->Tumbling() && !kart->Crashing();
        if (!kart->isPlayer && driving && kart->Powerups().CurrentPowerup() == Powerup::None) return kart.Get();
    }
    return nullptr;
}

bool AComputerHas(const RailsGame& race, std::initializer_list<std::string_view> ids) {
    return std::ranges::any_of(race.Vehicles(), [&](const engine::Owned<Vehicle>& kart) {
        return !kart->isPlayer && std::ranges::any_of(ids, [&](auto id) { return kart->Effects().HasEffect(id); });
    });
}

class KartPlay : public testing::Test {
protected:
    explicit KartPlay(rig::RigOptions screen = {}) : rig{Register, screen} {}

    /// From the first screen to the start of a free race on the only track.
    void ToTheRace() {
        ToTheTracks();
        rig.Tap("mcGuiBtnNext");
        rig.RunUntilShown("mcGuiBtnPause", 30);
    }

    /// From the first screen, through the tutorial, to the mode select.
    void ToTheModes() {
        rig.Launch("kart");
        rig.RunUntilShown("mcGuiBtnPlay");
        rig.RunFor(kAtRest);
        rig.Screenshot("kart-menu");
        rig.Tap("mcGuiBtnPlay");
        PassTheTutorial();  // on the first visit of the mode select
        rig.RunUntilShown("mcGuiBtnFreeRace");
        rig.RunFor(kAtRest);
    }

    /// From the first screen to the mode select, as a child who has raced the tutorial before.
    void ToTheModesOnceTheTutorialIsRaced() {
        rig.Launch("kart");
        rig.RunUntilShown("mcGuiBtnPlay");
        SaveManager::instance()->SetTutorialSeen(true);
        rig.RunFor(kAtRest);
        rig.Tap("mcGuiBtnPlay");
        rig.RunUntilShown("mcGuiBtnFreeRace", 30);
        rig.RunFor(kAtRest);
    }

    /// From a launch, through the title's trophies button, to the trophies at rest.
    void ToTheTrophies() {
        rig.Launch("kart");
        rig.RunUntilShown("mcGuiBtnPlay");
        rig.RunFor(kAtRest);
        rig.Tap("mcGuiBtnAchievements");
        rig.RunUntilShown("mcGuiTxtTrophyName", 30);
        rig.RunFor(kAtRest);
    }

    /// On the mode select, to the difficulty of the mode whose button that is.
    void ChooseMode(const std::string& mode) {
        rig.Tap(Below(rig.Find(mode), "mcGuiBtnRace"));
        rig.RunUntilShown("mcGuiBtnNormal");
    }

    /// From the first screen, as a child who has raced the tutorial before, into the time trial with the racer picked
    /// and past the news, until `button` shows.
    void ToTheTimeTrialOnceTheTutorialIsRaced(const char* button) {
        ToTheModesOnceTheTutorialIsRaced();
        rig.Tap(Below(rig.Find("mcGuiBtnTimeTrial"), "mcGuiBtnRace"));
        PickTheRacer();
        RestOnAndPassTheNews(button);
    }

    /// On the mode select, through a free race's normal difficulty, to the racers at rest.
    void ToTheRacersOfAFreeRace() {
        ChooseMode("mcGuiBtnFreeRace");
        rig.RunFor(kAtRest);
        rig.Tap(Below(rig.Find("mcGuiBtnNormal"), "mcGuiBtnDiff"));
        rig.RunUntilShown("mcGuiBarSpeed", 30);
        rig.RunFor(kAtRest);
    }

    /// On the mode select, through a grand prix's difficulty (normal unless named) and the saved racer, to the cup
    /// select at rest.
    void ToTheCups(const char* difficulty = "mcGuiBtnNormal") {
        ChooseMode("mcGuiBtnGrandPrix");
        rig.RunFor(kAtRest);
        rig.Tap(Below(rig.Find(difficulty), "mcGuiBtnDiff"));
        PickTheRacer();
        rig.RunUntilShown("mcGuiCup02", 30);
        rig.RunFor(kAtRest);
    }

    /// On the cup select, the stars won in the cup in front are drawn whole on the screen, under the cup and over its
    /// tracks, clear of both.
    void ExpectTheStarsDrawn() {
        const engine::Rect stars = DrawnPlaceOf(rig.Find("mcGuiStars"));
        ASSERT_GT(stars.width * stars.height, 0) << "no stars are drawn";
        const engine::Rect cup = DrawnPlaceOf(rig.Find("mcGuiCup02")), track = DrawnPlaceOf(rig.Find("mcGuiTrack01"));
        EXPECT_GT(stars.width, cup.width / 2) << "the row of stars is cut";  // three stars, as wide as the cup
        EXPECT_LT(stars.center().y, cup.center().y) << "the stars stand above the cup";
        EXPECT_GT(stars.center().y, track.center().y) << "the stars stand below the tracks";
        EXPECT_NEAR(stars.center().x, cup.center().x, stars.width / 2) << "the stars stand aside from the cup";
        EXPECT_FALSE(stars.Overlaps(cup)) << "the stars stand on the cup";
        for (const char* card : {"mcGuiTrack01", "mcGuiTrack02", "mcGuiTrack03"})
            EXPECT_FALSE(stars.Overlaps(DrawnPlaceOf(rig.Find(card)))) << "the stars stand on " << card;
    }

    /// On the first visit of the mode select, through the racers to the upgrades, past their first tip, until the
    /// hand of the second has shown for `seconds` (by default until it can be touched).
    void ToTheUpgradesHand(float seconds = GuiPopupTutUpgrades::kTouchAfterMs / 1000 + 0.1f) {
        ToTheRacersOfAFreeRace();
        rig.Tap("mcGuiBtnNext");
        rig.RunUntilHidden("mcGuiBarSpeed", 30);
        rig.RunUntilShown("mcCoins", 30);
        rig.RunFor(GuiPopupTutUpgrades::kTouchAfterMs / 1000 + 0.1f);
        rig.Tap("mcCoins");
        rig.RunUntilShown("mcHand", 5);
        rig.RunFor(seconds);
    }

    /// From the title, once the tutorial is raced, through the cup select into the cup's first race, made its last, so
    /// that its end leads to the podium; until the race starts.
    void ToTheStartOfACupsLastRace() {
        ToTheModesOnceTheTutorialIsRaced();
        ToTheCups();
        rig.Tap("mcGuiBtnNext");
        rig.RunUntilShown("mcGuiBtnPause", 30);
        CupManager& cup = *Global::Race().cupMan;
        cup.currentTrack = static_cast<int>(cup.trackIds.size()) - 1;
        rig.RunUntil([] { return RailsGame::instance()->RaceStarted(); }, 20);
    }

    /// Until the button shows and its screen rests, past the "what's new" note if one stands over it.
    void RestOnAndPassTheNews(const char* button) {
        rig.RunUntilShown(button, 30);
        rig.RunFor(kAtRest);
        if (!rig.IsShown("mcWhatsNew")) return;
        rig.Tap("mcWhatsNew");
        rig.RunUntilHidden("mcWhatsNew");
        rig.RunFor(kAtRest);
    }

    /// On the character select, the saved racer; `lookAtTip` sees each tip of the upgrades' first visit.
    void PickTheRacer(const std::function<void(const char* tip)>& lookAtTip = {}) {
        rig.RunUntilShown("mcGuiBarSpeed", 30);
        // A racer earned in the last race is unlocked first, once the screen is in, while the carousel turns to it.
        rig.RunFor(kAtRest);
        rig.RunUntil(
            [] {
                const auto router = GuiManager::instance();
                const auto select = router ? router->currentScreen().As<GuiCharSelect>() : nullptr;
                return !select || !select->IsUnlocking();
            },
            10);
        rig.RunFor(kAtRest);
        rig.Screenshot("kart-characters");
        const std::string name = rig.TextOf("mcGuiTxtCharacterName");
        // Each arrow turns the carousel by one racer; a touch while it still turns would stop it where it stands.
        rig.Tap("mcGuiButtonScrollR");
        rig.RunFor(kAtRest);
        rig.Screenshot("kart-characters-next");
        EXPECT_NE(rig.TextOf("mcGuiTxtCharacterName"), name);
        rig.Tap("mcGuiButtonScrollL");
        rig.RunFor(kAtRest);
        EXPECT_EQ(rig.TextOf("mcGuiTxtCharacterName"), name);
        rig.Tap("mcGuiBtnNext");
        rig.RunUntilHidden("mcGuiBarSpeed", 30);
        PassTheUpgrades(lookAtTip);
    }

    /// Each row's mark of how its place moved lies on the results' card, with some of the card to its left: the pixels
    /// there are those of the card between the mark and its row.
    void ExpectMarksOnTheCard() {
        constexpr float kMargin = 12;  ///< Of the card left of a mark, in the screens' units.
        const float margin = kMargin * engine::Screen::Size().y / Pavo::SApplication::height();
        const std::vector<engine::Ref<engine::SceneObject>> marks = rig.FindAll("mcGuiPosition");
        ASSERT_FALSE(marks.empty());
        for (const engine::Ref<engine::SceneObject>& mark : marks) {
            const engine::Rect place = DrawnPlaceOf(*mark);
            ASSERT_GT(place.width, 0);
            const engine::Bitmap screen = rig.Pixels();
            const int y = static_cast<int>(place.center().y);
            const engine::Color32 card = screen.GetPixel(static_cast<int>(place.xMax()) + 2, y);
            for (int x = static_cast<int>(place.x - margin); x < static_cast<int>(place.x) - 1; ++x) {
                ASSERT_EQ(screen.GetPixel(x, y), card) << "left of the mark at " << place.x << ", column " << x;
            }
        }
    }

    /// The podium stands on a meadow, not in the sky: the screen's bottom row, below the stand, is grass, greener than
    /// it is blue.
    void ExpectGroundBelow() {
        const engine::Bitmap screen = rig.Pixels();
        int sky = 0;
        for (int x = 0; x < screen.width(); ++x) sky += screen.GetPixel(x, 0).b >= screen.GetPixel(x, 0).g;
        EXPECT_EQ(sky, 0) << "pixels of the bottom row that show the sky";
    }

    /// The podium is one stand on which the child's racer stands alone, not steps of which it would take the top
    /// whatever its place: seen without the racer, the stand's top edge has no step from one column to the next.
    void ExpectOneStand() {
        const engine::Ref<engine::SceneObject> place =
            Below(rig.Find("CharacterPositions"), SaveManager::instance()->RacerId());
        ASSERT_TRUE(place);
        // The racer and the confetti, which stand in front of the stand's top, are hidden while it is measured.
        std::vector<engine::Ref<engine::SceneObject>> hidden{place};
        for (int stars = 1; stars <= 3; ++stars) hidden.push_back(rig.Find(fmt::format("Fx{}Star", stars)));
        for (const auto& part : hidden) part->SetActive(false);
        std::map<int, int> tops;  // the highest row drawn in each column
        ForEachDrawnPixel(rig.Find("PodiumSteps"), [&](int x, int y, engine::Color32) {
            tops[x] = std::max(tops.contains(x) ? tops[x] : y, y);
        });
        for (const auto& part : hidden) part->SetActive(true);
        ASSERT_GT(tops.size(), 100u);
        const int from = tops.begin()->first, width = tops.rbegin()->first - from;
        constexpr int kSmooth = 6;  // pixels between the tops of neighbouring columns
        for (auto [x, top] : tops) {
            const bool inner = x > from + width / 10 && x < from + width * 9 / 10;
            if (inner && tops.contains(x + 1)) EXPECT_LE(std::abs(tops[x + 1] - top), kSmooth) << "column " << x;
        }
    }

    /// The stars over the podium read as stars, gold as the cup's end draws them, and not as the track's coins: each
    /// covers well under the share of the box round it that a disc would, and its pixels are a bright yellow.
    void ExpectGoldStars(int won) {
        constexpr float kMostOfItsBox = 0.6f;  // a disc covers 0.79 of it, a five-pointed star about 0.4
        constexpr double kBright = 200, kMostBlue = 0.6;
        const engine::Ref<engine::SceneObject> stars = Below(rig.Find("PodiumPrefab"), fmt::format("{}Star", won));
        ASSERT_TRUE(stars);
        int seen = 0;
        for (const engine::Ref<engine::Transform>& child : stars->transform().Children()) {
            engine::SceneObject& star = child->object();
            if (!star.IsActive()) continue;
            constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
            int count = 0, left = kMost, right = kLeast, bottom = kMost, top = kLeast;
            double red = 0, green = 0, blue = 0;
            ForEachDrawnPixel(star, [&](int x, int y, engine::Color32 pixel) {
                ++count;
                left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y),
                top = std::max(top, y);
                red += pixel.r, green += pixel.g, blue += pixel.b;
            });
            ASSERT_GT(count, 100) << "star " << seen << " is not drawn";
            ++seen;
            const float box = static_cast<float>((right - left + 1) * (top - bottom + 1));
            EXPECT_LT(static_cast<float>(count) / box, kMostOfItsBox) << "star " << seen << " is a round";
            EXPECT_GT(red / count, kBright) << "star " << seen << " is dull";
            EXPECT_GT(green / count, kBright * 0.75) << "star " << seen << " is dull";
            EXPECT_LT(blue / count, kMostBlue * red / count) << "star " << seen << " is not yellow";
        }
        EXPECT_EQ(seen, won);
    }

    /// The trophies and new racers that an end screen announces, each seen by `lookAt` and closed by a touch, until
    /// its Next shows.
    void PassTheAnnouncements(const std::function<void(const char* popup)>& lookAt = {}) {
        for (int frame = 0; frame < 60 * 30 && !rig.IsShown("mcGuiBtnNext"); ++frame) {
            for (const char* popup : {"mcGuiAchievements", "mcGuiCharacter"}) {
                if (!rig.IsShown(popup)) continue;
                rig.RunFor(GuiPopupTrophy::kTouchAfterMs / 1000);
                if (lookAt) lookAt(popup);
                rig.Tap(popup);
            }
            rig.Step(1);
        }
    }

    /// The card of an announcement, `popup` naming its picture, stands over the middle of the card of the end screen
    /// `under`, its `card`-th piece of scenery: held sideways it stood where the cup's end stands its card, beside the
    /// podium, and so over the right edge of the time trial's card.
    void ExpectTheAnnouncementOver(const char* popup, const std::string& under, int card) {
        constexpr float kOffTheMiddle = 0.02f;  // of the width
        const bool trophy = popup == std::string_view("mcGuiAchievements");
        const std::string announcement = trophy ? "GuiPopupTrophy" : "GuiPopupCharUnlock";
        const std::optional<engine::Rect> shown =
            rig::Sight::PicturesArea(rig.Find("SScreen_" + announcement + "/scenery1"));
        const std::optional<engine::Rect> below =
            rig::Sight::PicturesArea(rig.Find(fmt::format("SScreen_{}/scenery{}", under, card)));
        ASSERT_TRUE(shown && below) << "no card of " << announcement << " or of " << under;
        EXPECT_NEAR(shown->center().x, below->center().x, kOffTheMiddle * engine::Screen::Size().x)
            << popup << "'s card stands with its middle at " << shown->center().x << " px, over the card of " << under
            << " with its middle at " << below->center().x << " px, on a screen " << engine::Screen::Size().x
            << " wide";
    }

    /// On the upgrades: the two tips of the first visit, each seen by `lookAtTip` once it may be touched, then Next.
    void PassTheUpgrades(const std::function<void(const char* tip)>& lookAtTip = {}) {
        rig.RunUntilShown("mcGuiBtnBuy01", 30);
        rig.RunFor(kAtRest);
        for (const char* tip : {"mcCoins", "mcHand"}) {
            if (!rig.TryRunUntil([&] { return rig.IsShown(tip); }, 1)) break;
            rig.Screenshot(std::string("kart-upgrades-") + tip);
            // The hand points at Start's button, and leaves its price readable.
            if (tip == std::string_view("mcHand"))
                rig::ExpectWholeAndApart(rig, {"mcGuiTxtCostAcceleration", "mcGuiBtnBuy02", "mcHand"});
            rig.RunFor(GuiPopupTutUpgrades::kTouchAfterMs / 1000 + 0.1f);
            if (lookAtTip) lookAtTip(tip);
            rig.Tap(tip);
            rig.RunUntilHidden(tip);
        }
        rig.RunUntil([] { return Upgrades() && Upgrades()->TouchEnabled() && !Upgrades()->popup(); });
        rig.Tap("mcGuiBtnNext");
        rig.RunUntilHidden("mcGuiBtnBuy01", 30);
    }

    /// Calls `see(x, y, colour)` for each pixel that `part` draws: those that change when it is hidden.
    template <class See>
    void ForEachDrawnPixel(engine::SceneObject& part, See see) {
        const engine::Bitmap shown = rig.Pixels();
        part.SetActive(false);
        const engine::Bitmap hidden = rig.Pixels();
        part.SetActive(true);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.GetPixel(x, y) != hidden.GetPixel(x, y)) see(x, y, shown.GetPixel(x, y));
            }
        }
    }

    /// How many pixels `part` draws with `cover` over it, and how many with `cover` hidden.
    std::pair<int, int> DrawnPixelsUnder(engine::SceneObject& part, engine::SceneObject& cover) {
        const auto drawnPixels = [&] {
            int count = 0;
            ForEachDrawnPixel(part, [&](int, int, engine::Color32) { ++count; });
            return count;
        };
        const int seen = drawnPixels();
        cover.SetActive(false);
        const int alone = drawnPixels();
        cover.SetActive(true);
        return {seen, alone};
    }

    /// Which way a drawn hand points, -1 to the left and 1 to the right: its fist weighs more than its one stretched
    /// finger, so of its skin's pixels, fewer lie on the side that it points to.
    int PointingSideOf(engine::SceneObject& hand) {
        const auto isSkin = [](engine::Color32 c) { return c.r > 200 && c.g > 150 && c.b < 120; };
        std::vector<int> columns;
        ForEachDrawnPixel(hand, [&](int x, int, engine::Color32 c) {
            if (isSkin(c)) columns.push_back(x);
        });
        if (columns.empty()) return 0;
        const auto [leftmost, rightmost] = std::ranges::minmax(columns);
        const auto onTheLeft = std::ranges::count_if(columns, [&](int x) { return 2 * x < leftmost + rightmost; });
        return 2 * onTheLeft < std::ssize(columns) ? -1 : 1;
    }

    /// What lies behind `part` shows through it: where it is drawn, its pixels change when the road and the child's
    /// kart behind it are hidden.
    void ExpectSeeThrough(engine::SceneObject& part) {
        std::vector<std::pair<int, int>> drawn;
        ForEachDrawnPixel(part, [&](int x, int y, engine::Color32) { drawn.emplace_back(x, y); });
        ASSERT_GT(drawn.size(), 100u) << part.name() << " is not in the picture";
        const engine::Bitmap before = rig.Pixels();
        const std::vector<engine::Ref<engine::SceneObject>> behind{&rig.Find("Road"),
                                                                   RailsGame::instance()->Player()->sceneObject};
        for (const auto& object : behind) object->SetActive(false);
        const engine::Bitmap after = rig.Pixels();
        for (const auto& object : behind) object->SetActive(true);
        const auto through = std::ranges::count_if(drawn, [&](auto at) {
            return before.GetPixel(at.first, at.second) != after.GetPixel(at.first, at.second);
        });
        EXPECT_GT(through, std::ssize(drawn) / 2) << part.name() << " hides what lies behind it";
    }

    /// Where `part` is drawn on the screen.
    engine::Rect DrawnPlaceOf(engine::SceneObject& part) {
        engine::Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, high{};
        ForEachDrawnPixel(part, [&](int x, int y, engine::Color32) {
            low = {std::min(low.x, float(x)), std::min(low.y, float(y))};
            high = {std::max(high.x, float(x + 1)), std::max(high.y, float(y + 1))};
        });
        return high.x > low.x ? engine::Rect::MinMax(low, high) : engine::Rect{};
    }

    /// The brightest pixel that `part` draws, as red + green + blue: its face that the light falls on.
    int BrightestOf(engine::SceneObject& part) {
        int brightest = 0;
        ForEachDrawnPixel(part, [&](int, int, engine::Color32 c) { brightest = std::max(brightest, c.r + c.g + c.b); });
        return brightest;
    }

    /// The hand's tip shades the screen as every popup does, but for the button that it points at.
    void ExpectTheTipToShadeAllButItsButton() {
        const auto brightness = [&](const engine::Bitmap& screen, const char* control) {
            const engine::Vec2 at = rig.PositionOf(control);
            const engine::Color32 c = screen.GetPixel(int(at.x), int(at.y));
            return c.r + c.g + c.b;
        };
        const engine::Bitmap withTip = rig.Pixels();
        rig.Tap("mcHand");
        rig.RunUntilHidden("mcHand");
        const engine::Bitmap without = rig.Pixels();
        EXPECT_LT(brightness(withTip, "mcGuiBtnBack"), brightness(without, "mcGuiBtnBack") * 0.6f);
        EXPECT_LT(brightness(withTip, "mcGuiBtnNext"), brightness(without, "mcGuiBtnNext") * 0.6f);
        EXPECT_GT(brightness(withTip, "mcGuiBtnBuy02"), brightness(without, "mcGuiBtnBuy02") * 0.9f);  // a glow on it
    }

    /// The racer's body on the upgrades stands whole in the left column, between its name and the Back button, and
    /// is drawn at the size of a kart rather than of a pixel.
    void ExpectTheBodyInView(const std::string& racer, const std::string& body) {
        const engine::Rect drawn = DrawnPlaceOf(rig.Find("ui_" + racer + "(Clone)/" + body));
        EXPECT_GT(drawn.width, 200) << body;
        EXPECT_GT(drawn.height, 60) << body;
        EXPECT_LT(drawn.xMax(), rig.PositionOf("mcStat0").x) << body;
        EXPECT_LT(drawn.yMax(), rig.PositionOf("mcGuiTxtCharacterName").y) << body;
        EXPECT_GT(drawn.y, rig.PositionOf("mcGuiBtnBack").y) << body;
    }

    /// A purchase sends a coin from the purse to the price, where it bursts: the size of a coin, not of the screen.
    void ExpectTheCoinToFlyAtItsSize() {
        rig.RunFor(0.05f);
        engine::SceneObject& coin = rig.Find("guiFxCoin(Clone)");
        const engine::Rect drawn = DrawnPlaceOf(coin);
        EXPECT_GT(drawn.width, 20);
        EXPECT_LT(drawn.width, 150);
        EXPECT_LT(drawn.height, 150);
        rig.RunUntil([this] { return rig.IsShown("guiFxCoinOut(Clone)"); }, 5);
        rig.RunFor(0.1f);
        engine::SceneObject& burst = rig.Find("guiFxCoinOut(Clone)");
        const engine::Rect spread = DrawnPlaceOf(burst);
        EXPECT_LT(spread.width, 500);
        EXPECT_LT(spread.height, 500);
    }

    static engine::Ref<GuiUpgrades> Upgrades() {
        const auto router = GuiManager::instance();
        return router ? router->currentScreen().As<GuiUpgrades>() : nullptr;
    }

    void ToTheTracks() {
        ToTheModes();
        rig.Screenshot("kart-modes");
        ChooseMode("mcGuiBtnFreeRace");
        rig.RunFor(kAtRest);
        rig.Screenshot("kart-difficulty");
        rig.Tap(Below(rig.Find("mcGuiBtnNormal"), "mcGuiBtnDiff"));
        PickTheRacer();
        rig.RunUntilShown("mcWhatsNew");  // on the first visit only
        rig.RunFor(kAtRest);
        rig.Screenshot("kart-news");
        rig.Tap("mcWhatsNew");
        rig.RunUntilHidden("mcWhatsNew");
        rig.RunFor(kAtRest);
        rig.Screenshot("kart-tracks");
    }

    /// Plays the tutorial race by touches as its prompts ask, and keeps the kart near the middle of the road
    /// between them, where the coins and the boxes lie.
    void PassTheTutorial() {
        rig.RunUntilShown("mcGuiBtnSkip", 30);
        rig.RunFor(kAtRest);
        rig.Screenshot("kart-tutorial");
        rig.Tap("mcGuiBtnSkip");
        std::string holding;
        bool tappedTurbo = false, tappedPowerup = false, threwHotDog = false, sawMissile = false;
        engine::Rect lastCurtain;
        for (int frame = 0; frame < 60 * 120; ++frame) {
            const auto race = RailsGame::instance();
            if (!race || !race->Tutorial() || !race->Tutorial()->Phase()) break;
            using State = TutorialPhase::State;
            const State state = race->Tutorial()->Phase()->CurrentState();
            const float h = race->Player()->horizontal, push = race->Player()->SignedCurvePushSpeed();
            std::string want;
            if (state == State::SteerRight) want = "mcUIStickDirectionalR";
            if (state == State::SteerLeft) want = "mcUIStickDirectionalL";
            if (state != State::SteerRight && state != State::SteerLeft) {
                if (h > 0.8f || push > 0) want = "mcUIStickDirectionalL";
                if (h < -0.8f || push < 0) want = "mcUIStickDirectionalR";
            }
            if (want != holding) {
                if (!holding.empty()) rig.Release();
                if (!want.empty()) rig.Press(want);
                holding = want;
            }
            if (state == State::Boost && !std::exchange(tappedTurbo, true)) {
                rig.Screenshot("kart-tutorial-turbo");
                if (!holding.empty()) rig.Release();
                holding.clear();
                rig.Tap("mcGuiBtnAction");
            }
            if (state == State::Powerup && !std::exchange(tappedPowerup, true)) {
                if (!holding.empty()) rig.Release();
                holding.clear();
                rig.Tap("mcGuiBtnPowerup");
            }
            // The second box gives a hot dog, which flies ahead of the kart.
            if (tappedPowerup && race->Player()->Powerups().CurrentPowerup() == Powerup::HotDog &&
                rig.IsShown("mcGuiBtnPowerup") && !std::exchange(threwHotDog, true)) {
                if (!holding.empty()) rig.Release();
                holding.clear();
                rig.Tap("mcGuiBtnPowerup");
            }
            if (threwHotDog && !sawMissile && PlayersObject<Missile>()) {
                sawMissile = true;
                rig.Step(30);
                rig.Screenshot("kart-missile");
            }
            // Where the closing curtain is drawn, up to the last frame before the mode select.
            for (const auto& curtain : rig.FindAll("KINETRA_gui_transition_In")) lastCurtain = DrawnPlaceOf(*curtain);
            rig.Step(1);
        }
        if (!holding.empty()) rig.Release();
        EXPECT_TRUE(tappedTurbo);
        EXPECT_TRUE(tappedPowerup);
        EXPECT_TRUE(sawMissile);
        // The curtain has come down over the whole screen before the mode select shows.
        const engine::Vec2 screen = engine::Screen::Size();
        EXPECT_EQ(lastCurtain, engine::Rect::MinMax({0, 0}, screen));
        EXPECT_TRUE(SaveManager::instance()->TutorialSeen());
    }

    /// Steers the child's kart onto the track's ramp and, near its end, touches the screen: the kart spins in the air,
    /// and its landing pays the trick's boost. A crash or a bend on the way can spoil a try; the next lap tries again.
    bool TrickOffTheRamp() {
        const auto race = RailsGame::instance();
        const auto& ramp = race->Track().GetStatic(race->Track().Ramps().at(0));
        const engine::Ref<Vehicle> player = race->Player();
        for (int lap = 0; lap < kTrickTries && !race->RaceOver(); ++lap) {
            DriveUntil(rig, [&](const RailsGame&) {
                const float ahead = player->LapDist().MinSignedDistance(ramp.Distance());
                return ahead > kTrickRunUp / 2 && ahead < kTrickRunUp;
            });
            // A press that begins in a crash does not steer: wait for the kart to drive again.
            rig.RunUntil([&] { return !player->Crashing() && !player->Tumbling(); }, 5);
            rig.Press(ramp.horizontal < player->horizontal ? "mcUIStickDirectionalL" : "mcUIStickDirectionalR");
            const bool lined =
                rig.TryRunUntil([&] { return std::abs(player->horizontal - ramp.horizontal) < ramp.halfWidth / 2; }, 5);
            rig.Release();
            if (!lined || !rig.TryRunUntil([&] { return player->IsInAirtrickWindow(); }, 3)) continue;
            rig.Tap("mcGuiBasePlace");  // any new touch asks for a trick
            if (!player->AirTrickActive()) continue;
            rig.RunFor(player->Common().airtrickTime / 2);
            rig.Screenshot("kart-airtrick");
            return rig.TryRunUntil([&] { return player->Effects().HasEffect("AirTrickBoost"); }, 3);
        }
        return false;
    }

    rig::Rig rig;
};

// A first run to the title, as the host starts it with no leaderboard, warns only in the framework's and the game's
// own words: the build stamp, the game address asked for by message and the tables' version. The leaderboard that
// the host does not give is noted once, not warned of.
TEST_F(KartPlay, AFirstRunWarnsOnlyOfTheBuildTheAddressAndTheTables) {
    rig.Launch("kart");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(kAtRest);
    const std::string_view expected[] = {"PAVO_BUILD[", "You are trying to get GameURL via SendMessage",
                                         "Asset Version: "};
    for (const engine::LogEntry& entry : rig.log.entries) {
        if (entry.level != engine::LogLevel::Warning) continue;
        EXPECT_TRUE(std::ranges::any_of(expected, [&](std::string_view part) {
            return entry.text.find(part) != std::string::npos;
        })) << entry.text;
    }
    EXPECT_EQ(rig.log.Count("The leaderboard is not set up"), 1);
}

/// How far apart the pixels that the object draws lie in lightness, on the mean, from what they hide, of 255. Each
/// pixel counts by its own distance: a dark rim and light letters both stand apart from a ground between them.
float LightnessApart(rig::Rig& rig, engine::SceneObject& object) {
    const auto [with, without] = rig::DrawnWithAndWithout(rig, object);
    const auto lightness = [](engine::Color32 c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; };
    double apart = 0;
    int pixels = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.GetPixel(x, y) == without.GetPixel(x, y)) continue;
            apart += std::abs(lightness(with.GetPixel(x, y)) - lightness(without.GetPixel(x, y))), ++pixels;
        }
    }
    return pixels == 0 ? 0.f : static_cast<float>(apart / pixels);
}

TEST_F(KartPlay, RacesThreeLapsAgainstTheComputersAndKeepsTheCoins) {
    ToTheRace();
    rig.Screenshot("kart-grid");
    rig.RunUntil([] { return RailsGame::instance() && RailsGame::instance()->RaceStarted(); });
    rig.RunFor(2);
    rig.Screenshot("kart-race");
    ASSERT_EQ(RailsGame::instance()->Vehicles().size(), 6u);

    // The computers fire their turbos, and use what the boxes give them: on themselves, thrown ahead, dropped behind.
    bool turbos = false, pads = false, powerups = false, missiles = false, hazards = false, seen = false,
         warned = false;
    // What hazards and power-ups do to the karts shows on them: the mud's dust, the super charge's glow, a tumble.
    struct Look {
        const char* screenshot;
        std::function<bool(const Vehicle&)> shows;
        bool happened = false, seen = false;  // anywhere, and in sight of the camera
    };
    Look looks[] = {
        {"kart-mud", [](const Vehicle& kart) { return kart.SteppingOnMud() && kart.Vfx().IsActive("FxDustL"); }},
        {"kart-ice", [](const Vehicle& kart) { return kart.SteppingOnIce(); }},
        {"kart-supercharge",
         [](const Vehicle& kart) {
             return kart.Effects().HasEffect("SuperCharge") && kart.Vfx().IsActive("aniFxSuperCharged");
         }},
        {"kart-tumble", [](const Vehicle& kart) { return kart.Tumbling() && kart.Vfx().IsActive("aniFxSpin"); }},
        {"kart-coin-taken",
         [](const Vehicle& kart) {
             return kart.isPlayer && kart.relativeY && Below(*kart.relativeY, "aniFxPickCoin(Clone)");
         }},
        // Three tokens on the first straight ready the child's aura; the gate after them opens the secret.
        {"kart-magical-secret",
         [](const Vehicle& kart) {
             return kart.isPlayer && kart.GetIsMagicalAuraActivate() && kart.GetIsDiscoSpotLightActivate();
         }},
        // Past the gate the secret puts the track's own stars on the kart.
        {"kart-secret-stars",
         [](const Vehicle& kart) {
             return kart.isPlayer && kart.relativeY && Below(*kart.relativeY, "fxSecretStars(Clone)");
         }},
    };
    bool secretShown = false;  // the race screen's message at the secret's gate
    // Yellow letters alone over the road, the grass and the sky: as light as the sky, they read as a smudge there.
    constexpr float kLeastLighter = 48;  // of 255
    const auto expectStandsOut = [&](const char* words, const char* says) {
        rig.RunFor(0.5f);
        EXPECT_GT(LightnessApart(rig, rig.Find(words)), kLeastLighter) << says << " is as light as what lies behind it";
    };
    bool lapShown = false;
    bool tokensSeen = false;
    bool rewarded = false;                 // the third token: the full set's coins and sparkle on the child's kart
    int coinsBefore = 0;                   // the child's, a frame ago
    bool hooked = false;                   // whether a hook hits in sight, the computers' draws and aims decide
    bool tumbling = false, shook = false;  // the child's kart; a tumble shakes the camera
    bool computerTricked = false;          // off the ramp, if a computer drives over it and its skill's draw says so
    int sinceThrow = kWarningPatience;     // frames
    int sinceHandOut = kWarningPatience;   // frames
    int silentWarnings = 0;                // frames
    const auto happened = [&](std::string_view screenshot) {
        return std::ranges::find(looks, screenshot, &Look::screenshot)->happened;
    };
    DriveUntil(rig, [&](const RailsGame& race) {
        for (Look& look : looks) {
            look.happened = look.happened ||
                            std::ranges::any_of(race.Vehicles(), [&](const auto& kart) { return look.shows(*kart); });
            if (look.seen || !InSight(race, look.shows)) continue;
            look.seen = true;
            rig.Screenshot(look.screenshot);
        }
        for (const engine::Owned<Interactable>& object : race.TemporaryObjects()) {
            const auto* hook = dynamic_cast<const StuckHookshot*>(object.Get());
            const auto victim = hook && !hook->Deleted() ? hook->Victim() : nullptr;
            if (hooked || !victim || !InSight(race, [&](const Vehicle& kart) { return &kart == victim.Get(); }))
                continue;
            hooked = true;
            rig.Screenshot("kart-hooked");
        }
        if (!computerTricked &&
            InSight(race, [](const Vehicle& kart) { return !kart.isPlayer && kart.AirTrickActive(); })) {
            computerTricked = true;
            rig.Screenshot("kart-airtrick-computer");
        }
        if (!std::exchange(tumbling, race.Player()->Tumbling()) && tumbling) {
            EXPECT_TRUE(race.Camera()->Shaker()->Shaking());
            if (!std::exchange(shook, true)) rig.Screenshot("kart-shake");
        }
        // A computer's missile from behind: the warning shows where it comes from. Whether a computer throws one from
        // just behind the child, the traffic decides; from the second lap on, the next computer that drives a little
        // behind the child throws a hot dog at it, and again after each miss, until it has been warned of one and a
        // kart has tumbled.
        if (!tokensSeen && race.Player()->Lap() == 0 && race.Player()->Distance() > 72) {
            tokensSeen = true;
            rig.Screenshot("kart-magical-tokens");
        }
        const Vehicle& child = *race.Player();
        if (!rewarded && child.GetIsMagicalAuraIsReadyActivated()) {
            rewarded = true;
            EXPECT_GE(child.totalCoins - coinsBefore, child.coinsByMagicalTokens + child.numPsDiamonts);
            const auto sparkle = child.carCenter ? child.carCenter->FindChild("FxDiamontsReward") : nullptr;
            EXPECT_TRUE(sparkle && sparkle->IsActive() && sparkle->GetComponent<engine::ParticleSystem>() &&
                        sparkle->GetComponent<engine::ParticleSystem>()->IsAlive());
            rig.Screenshot("kart-diamonds-reward");
        }
        coinsBefore = child.totalCoins;
        if (!secretShown && rig.IsShown("mcSecret")) {
            secretShown = true;
            expectStandsOut("mcSecret", "\"A magical secret!\"");
            rig.Screenshot("kart-magical-secret-coins");
        }
        if (!lapShown && rig.IsShown("mcLap")) {
            lapShown = true;
            expectStandsOut("mcLap", "\"Lap 2\"");
        }
        if (!warned && rig.IsShown("mcGuiSignal")) {
            warned = true;
            rig.Screenshot("kart-warning");
        }
        // The alarm sounds on for as long as the warning shows.
        if (rig.IsShown("mcGuiSignal") && !race.Paused()) {
            silentWarnings += race.Player()->IsPlayingSfx(Global::SND_POWER_UP_ALARM) ? 0 : 1;
        }
        const bool tumbled = happened("kart-tumble");
        if ((!warned || !tumbled) && race.Player()->Lap() >= 1 && ++sinceThrow > kWarningPatience) {
            if (Vehicle* thrower = ComputerBehind(race, kThrowFrom, kThrowTo)) {
                thrower->Powerups().SetPowerup(Powerup::HotDog);
                thrower->ActivatePowerup();
                sinceThrow = 0;
            }
        }
        // The boxes' draws decide what the computers get. From the second lap, a power-up that no computer has used
        // yet is handed to one, every two seconds until it shows: what is under test is its use, not the draw.
        const struct HandOut {
            Powerup powerup;
            bool used;
        } handOuts[] = {{Powerup::SuperCharge, powerups && happened("kart-supercharge")},
                        {Powerup::Gumball, hazards},
                        {Powerup::HotDog, missiles}};
        if (race.Player()->Lap() >= 1 && ++sinceHandOut > kWarningPatience) {
            const auto wanted = std::ranges::find(handOuts, false, &HandOut::used);
            if (Vehicle* user = ComputerFreeToUse(race); user && wanted != std::end(handOuts)) {
                user->Powerups().SetPowerup(wanted->powerup);
                user->ActivatePowerup();
                sinceHandOut = 0;
            }
        }
        // A computer's gum-balls on the road a little ahead of the child's kart, in sight of the camera.
        for (const engine::Owned<Interactable>& object : race.TemporaryObjects()) {
            const auto* gumballs = dynamic_cast<const GumballHazard*>(object.Get());
            if (seen || !gumballs || !gumballs->Landed() || gumballs->owner == race.Player()) continue;
            const float ahead = race.Player()->LapDist().MinSignedDistance(gumballs->Distance());
            if (ahead > 6 && ahead < 15 && !race.RaceOver()) {
                seen = true;
                rig.Screenshot("kart-hazard-ahead");
            }
        }
        turbos = turbos || AComputerHas(race, {"TurboBoost"});
        pads = pads || AComputerHas(race, {"BoostPadBoost"});
        powerups = powerups || AComputerHas(race, {"SuperCharge", "Mirror", "BofflinGas", "Graffiti", "Keytar"});
        for (const engine::Owned<Interactable>& object : race.TemporaryObjects()) {
            const auto* missile = dynamic_cast<const Missile*>(object.Get());
            const auto* gumballs = dynamic_cast<const GumballHazard*>(object.Get());
            missiles = missiles || (missile && !missile->Owner().isPlayer);
            hazards = hazards || (gumballs && gumballs->owner && !gumballs->owner->isPlayer);
        }
        return false;
    });
    EXPECT_TRUE(turbos);
    EXPECT_TRUE(pads);
    EXPECT_TRUE(powerups);
    EXPECT_TRUE(missiles);
    EXPECT_TRUE(hazards);
    EXPECT_TRUE(warned);
    EXPECT_EQ(silentWarnings, 0);
    EXPECT_TRUE(secretShown);
    EXPECT_TRUE(rewarded);
    // The HUD holds the tokens collected, and every kart the looks of every hit.
    EXPECT_FALSE(rig.log.Has("Control not found: mcGuiBaseGem"));
    EXPECT_FALSE(rig.log.Has("Didn't find the VFX"));
    // The opened gate's stones glow in the track's own secret material.
    const auto stones = engine::SceneObject::Find("SecretStones");
    const auto stone = stones ? stones->GetComponentInChildren<engine::Renderer>() : nullptr;
    ASSERT_TRUE(stone && !stone->sharedMaterials.empty() && stone->sharedMaterials[0]);
    EXPECT_EQ(stone->sharedMaterials[0]->name(), "SecretStone_BC_MS");
    EXPECT_THAT(rig.host.events, Contains("ZPW_MagicalSecrets_Oval"));  // the saucer beside the secret's road
    for (const Look& look : looks) EXPECT_TRUE(look.happened) << look.screenshot;
    ASSERT_TRUE(RailsGame::instance()->RaceOver());
    EXPECT_TRUE(lapShown);
    ASSERT_TRUE(rig.TryRunUntil([&] { return rig.IsShown("mcFinish"); }, 2));
    expectStandsOut("mcFinish", "\"Finish!\"");
    rig.RunFor(0.5f);
    rig.Screenshot("kart-outro");
    EXPECT_EQ(engine::SceneObject::Find("OutroCutscene")->transform().ChildCount(), 7);  // cutscene, "Car", 5 copies
    // The child's driver takes the pose of its place: the winner's, a place on the podium's, or the rest's.
    const auto driver = Below(*engine::SceneObject::Find("OutroCutscene"), "charModel");
    ASSERT_TRUE(driver);
    const int place = Global::Race().playerPlace;
    EXPECT_EQ(driver->GetComponent<engine::Animator>()->GetInteger("Animation"), place == 0 ? 3 : place <= 2 ? 2 : 1);
    // Two of the sample's racers are to be earned: the new save's coins earn one after the first race, which gives
    // no trophy of all racers.
    rig.RunUntilShown("mcGuiCharacter", 30);
    rig.RunFor(GuiPopupTrophy::kTouchAfterMs / 1000);
    rig.Screenshot("kart-new-racer");
    rig.Tap("mcGuiCharacter");
    rig.RunUntilShown("mcGuiBtnNext", 30);
    EXPECT_FALSE(rig.IsShown("mcGuiAchievements"));
    EXPECT_EQ(SaveManager::instance()->GetTrophy(static_cast<int>(TrophyManager::Trophy::AllRacers)), 0);
    EXPECT_EQ(SaveManager::instance()->GetRacersInState(DataVehicle::State::Locked).size(), 1u);
    const RacerState* first = SaveManager::instance()->GetRacerState("Bofflin");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->nextState, DataVehicle::State::Unlocked) << "coins always earn Bofflin first";
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-results");
    // A free race counts up the coins that it won, from none.
    EXPECT_EQ(rig.TextOf("mcGuiTxtCoins"), fmt::format("Coins: {}", GuiEndLevel::Results().coins));
    EXPECT_FALSE(rig.IsShown("mcGuiTxtExtraCoins"));
    EXPECT_THAT(rig.host.events, Contains("ZPW_Mode_SingleRace"));
    EXPECT_THAT(rig.host.events, Contains("ZPW_Track_Oval"));

    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiBtnMainmenu");
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-options");
    rig.Tap("mcGuiBtnMainmenu");
    rig.RunUntilShown("mcGuiBtnFreeRace", 30);
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnBack");
    rig.RunUntilShown("mcGuiBtnPlay");

    const int won = GuiEndLevel::Results().coins;
    EXPECT_GT(won, 0);  // coins lie across the road on both straights
    const SaveObject& saved = SaveManager::instance()->data();
    EXPECT_EQ(saved.dataVersion, SaveManager::DATA_VERSION);
    EXPECT_EQ(saved.coins, SaveManager::kStartingCoins + won);
    rig.Relaunch();
    rig.RunUntilShown("mcGuiBtnPlay");
    EXPECT_EQ(SaveManager::instance()->Coins(), SaveManager::kStartingCoins + won);
}

// On the grid every icon of the race bar stands on one spot: the child's is drawn over the computers'. The countdown
// counts 3, 2, 1 and goes as "Go!" comes, also on a phone that draws 20 frames a second, on which every clip of the
// screens plays slower than its time.
TEST_F(KartPlay, StartsWithTheChildsIconOnTopAndCountsDownToGoAlone) {
    constexpr float kSlowPhone = 3;  // frame steps of 50 ms at the rig's 60 frames a second
    ToTheRace();
    const auto hud = Hud::instance();
    ASSERT_TRUE(hud);
    const auto orderOf = [&](int icon) {
        return hud->GetControl(fmt::format("mcGuiRacebarCharacter{:02}", icon))
            ->gameObject()
            ->transform()
            .SiblingIndex();
    };
    for (int computer = 2; computer <= 8; ++computer) EXPECT_GT(orderOf(1), orderOf(computer)) << computer;

    // Which third of the numbers' clip shows: 0 for "3" to 2 for "1".
    const auto counted = [&]() -> std::optional<int> {
        for (const engine::Owned<Pavo::GuiEffect>& effect : hud->guiEffects) {
            if (!effect->canvas() || !effect->ExistsControl("mcCount")) continue;
            const auto numbers = effect->GetControl<Pavo::GuiClip>("mcCount")->clip();
            return numbers->currentFrame() * 3 / numbers->totalFrames();
        }
        return std::nullopt;
    };
    engine::Time::SetScale(kSlowPhone);
    rig.RunUntilShown("mcCount", 30);
    rig.Screenshot("kart-countdown");
    std::vector<int> shown;
    for (int frames = 0; !rig.IsShown("mcGo") && frames < 60 * 10; ++frames) {
        if (const auto number = counted(); number && (shown.empty() || shown.back() != *number))
            shown.push_back(*number);
        rig.Step(1);
    }
    EXPECT_THAT(shown, ::testing::ElementsAre(0, 1, 2));
    ASSERT_TRUE(rig.IsShown("mcGo"));
    EXPECT_FALSE(rig.IsShown("mcCount"));
    EXPECT_TRUE(RailsGame::instance()->RaceStarted());
    rig.Screenshot("kart-go");
}

// The sample's cup races the oval three times: its rows count up each race's points, and its end gives the stars of
// the player's final place.
TEST_F(KartPlay, RacesAGrandPrixToItsStandings) {
    ToTheModes();
    ChooseMode("mcGuiBtnGrandPrix");
    rig.RunFor(kAtRest);
    rig.Tap(Below(rig.Find("mcGuiBtnNormal"), "mcGuiBtnDiff"));
    PickTheRacer();
    rig.RunUntilShown("mcGuiCup02");
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-cups");
    // The glow behind the cup in front comes once the ring stops, here after a turn onto the same, only cup.
    EXPECT_FALSE(rig.IsShown("guiFxCupGlow"));
    rig.Tap("mcGuiButtonScrollR");
    rig.RunFor(kAtRest);
    EXPECT_TRUE(rig.IsShown("guiFxCupGlow"));
    rig.Screenshot("kart-cups-glow");
    rig.Tap("mcGuiBtnNext");
    const int races = static_cast<int>(Global::Race().cupMan->trackIds.size());
    EXPECT_EQ(races, 3);
    for (int race = 0; race < races; ++race) {
        rig.RunUntilShown("mcGuiBtnPause", 30);
        rig.RunUntil([] { return RailsGame::instance() && RailsGame::instance()->RaceStarted(); });
        DriveUntil(rig, [](const RailsGame&) { return false; });
        rig.RunUntilShown("mcGuiTextPointsTotal", 30);
        rig.RunFor(6);  // the points count up; after a later race the rows move to the new standings
        rig.Screenshot(fmt::format("kart-cup-race{}", race + 1));
        if (race > 0) ExpectMarksOnTheCard();
        const std::shared_ptr<CupManager> cup = Global::Race().cupMan;
        ASSERT_TRUE(cup);
        int points = 0;
        for (const CupManager::CupRacer& racer : cup->Standings()) points += racer.points;
        EXPECT_EQ(points, (race + 1) * (100 + 80 + 70 + 60 + 50 + 40));
        EXPECT_EQ(cup->CupComplete(), race == races - 1);
        if (race == races - 1) {
            const auto standings = cup->Standings();
            const auto mine = std::ranges::find(standings, cup->PlayerId(), &CupManager::CupRacer::racerId);
            const int expected = CupManager::StarsFor(static_cast<int>(mine - standings.begin()));
            EXPECT_EQ(SaveManager::instance()->GetCupStars(cup->cupId, Global::Race().difficulty), expected);
        }
        rig.Tap("mcGuiBtnNext");
    }
    // The podium: a curtain comes down, the racer stands on the podium, and the end of the cup shows after it.
    rig.RunUntil([] { return RailsGame::instance() && RailsGame::instance()->Podium(); }, 10);
    const PodiumManager* podium = RailsGame::instance()->Podium();
    rig.RunUntil([&] { return podium && podium->state() == PodiumManager::State::Cutscene; }, 10);
    rig.RunFor(1);
    ExpectOneStand();
    ExpectGroundBelow();
    ASSERT_GT(podium->Stars(), 0) << "the cup was not won on the podium";
    ExpectGoldStars(podium->Stars());
    rig.Screenshot("kart-podium");
    EXPECT_TRUE(rig.IsShown("PodiumSteps"));
    EXPECT_FALSE(rig.IsShown("mcGuiTextMessage"));  // not before the podium's end
    rig.RunUntilShown("mcGuiTextMessage", 30);
    EXPECT_EQ(podium->state(), PodiumManager::State::Finished);
    EXPECT_EQ(rig.TextOf("mcGuiTextMessage"), "Acorn Cup");
    EXPECT_FALSE(Global::Race().cupMan);
    // The trophies and new racers come first, each until a touch closes it.
    PassTheAnnouncements();
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-cup-end");
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiBtnFreeRace", 30);
    EXPECT_THAT(rig.host.events, Contains("ZPW_Mode_GrandPrix"));
    EXPECT_THAT(rig.host.events, Contains("ZPW_Cup_Acorn"));

    // Back on the cup select, the cup shows the stars that it won.
    rig.RunFor(kAtRest);
    ASSERT_GT(SaveManager::instance()->GetCupStars(Settings::data().GetCups().at(0).id, 1), 0);
    ToTheCups();
    rig.Screenshot("kart-cups-stars");
    ExpectTheStarsDrawn();
}

// A child who wins every race of the sample's cup ends it with enough points for the trophy of the first cup, which
// the end of the cup announces.
TEST_F(KartPlay, WinningEveryRaceOfTheCupEarnsTheFirstCup) {
    ToTheModes();
    ToTheCups("mcGuiBtnEasy");
    rig.Tap("mcGuiBtnNext");
    const std::shared_ptr<CupManager> cup = Global::Race().cupMan;
    ASSERT_TRUE(cup);
    for (int race = 0; race < 10 && !cup->CupComplete(); ++race) {
        rig.RunUntilShown("mcGuiBtnPause", 30);
        rig.RunUntil([] { return RailsGame::instance() && RailsGame::instance()->RaceStarted(); });
        // The other karts wait on the grid, so that the child wins.
        for (const engine::Owned<Vehicle>& kart : RailsGame::instance()->Vehicles()) {
            if (!kart->isPlayer) kart->Stopped(true);
        }
        DriveUntil(rig, [](const RailsGame&) { return false; });
        EXPECT_EQ(Global::Race().playerPlace, 0) << "race " << race + 1;
        rig.RunUntilShown("mcGuiTextPointsTotal", 30);
        rig.RunFor(6);
        rig.Tap("mcGuiBtnNext");
    }
    ASSERT_TRUE(cup->CupComplete());
    EXPECT_EQ(cup->Standings().front().racerId, cup->PlayerId());
    EXPECT_GE(cup->Standings().front().points, TrophyManager::kFirstRacePoints) << "the cup has too few races";
    rig.RunUntilShown("mcGuiTextMessage", 40);
    std::vector<std::string> trophies;
    PassTheAnnouncements([&](const char* popup) {
        if (popup == std::string_view("mcGuiAchievements"))
            trophies.push_back(rig.TextOf(Below(rig.Find(popup).transform().parent()->object(), "mcGuiTextName")));
    });
    EXPECT_THAT(trophies, Contains("First cup"));
    EXPECT_GT(SaveManager::instance()->GetTrophy(static_cast<int>(TrophyManager::Trophy::FirstRace)), 0);
}

// After a cup's first race a row's mark tells how its racer's place moved in the standings: up, kept or down. After
// the first race there is no mark at all.
TEST_F(KartPlay, MarksHowEachCupRowsPlaceMoved) {
    ToTheRace();
    const std::string racer = SaveManager::instance()->RacerId();
    const struct {
        int before, after;
        std::optional<int> mark;  ///< Its frame, from 1: up, kept, down.
    } cases[] = {{4, 2, 1}, {3, 3, 2}, {1, 1, 2}, {2, 5, 3}, {-1, 3, std::nullopt}};
    for (const auto& [before, after, mark] : cases) {
        const engine::Owned<GuiEndLevelCupItem> row =
            Pavo::MakeScreen<GuiEndLevelCupItem>(after, before, 10, 100, racer, false);
        ASSERT_EQ(row->ExistsControl("mcGuiPosition"), mark.has_value()) << before;
        if (!mark) continue;
        const auto moved = row->GetControl<Pavo::GuiClip>("mcGuiPosition");
        EXPECT_FALSE(moved->visible()) << "before the rows are put in their new order";
        row->UpdatePosition(after);
        EXPECT_TRUE(moved->visible());
        EXPECT_EQ(moved->clip()->currentFrame() + 1, *mark) << before << " to " << after;
    }
}

/// The screen pixels that a part of a screen shows: its pictures, or a label's lines.
engine::Rect ShownArea(engine::SceneObject& part) {
    return rig::Sight::PicturesArea(part).value_or(rig::InkedArea(part));
}

/// The tallest stretch of the screen's height between two parts of a popup that none of the parts beside them covers.
/// The popup's scenery, its card and shade, covers it all and does not count.
float WidestEmptyBand(rig::Rig& rig, const std::string& popup, const std::string& upper, const std::string& lower) {
    engine::SceneObject& first = rig.Find(popup + "/" + upper);
    const engine::Rect a = ShownArea(first), b = ShownArea(rig.Find(popup + "/" + lower));
    const float from = std::min(a.yMax(), b.yMax()), to = std::max(a.y, b.y);
    std::vector<std::pair<float, float>> covered;
    for (const engine::Ref<engine::Transform>& child : first.transform().parent()->Children()) {
        engine::SceneObject& part = child->object();
        if (part.name().starts_with("scenery") || !rig::Sight::IsShown(part)) continue;
        const engine::Rect area = ShownArea(part);
        if (area.height > 0) covered.emplace_back(area.y, area.yMax());
    }
    std::ranges::sort(covered);
    float widest = 0, reached = from;
    for (const auto& [low, high] : covered) {
        if (high <= reached) continue;
        if (low >= to) break;
        widest = std::max(widest, low - reached);
        reached = high;
    }
    return std::max(widest, to - reached);
}

/// The child's kart bodies drawn now, wherever they stand: the race's kart, the outro's copy or any other.
std::vector<std::string> KartBodiesShown(rig::Rig& rig) {
    std::vector<std::string> shown;
    for (int lod = 0; lod < 3; ++lod) {
        for (const char* body : {"CarNormalLOD{}", "CarSuperChargeLOD{}"}) {
            for (const auto& part : rig.FindAll(fmt::vformat(body, fmt::make_format_args(lod)))) {
                const auto renderer = part->GetComponent<engine::Renderer>();
                if (renderer && renderer->enabled() && renderer->IsVisible()) shown.push_back(part->Path());
            }
        }
    }
    return shown;
}

// The boxes can give every power-up that the karts carry: the hook to a racer of its series far behind the leader,
// the keytar and the spray to racers of theirs.
TEST_F(KartPlay, TheBoxesGiveTheHookTheKeytarAndTheSprayToTheirRacers) {
    ToTheRace();
    rig.RunUntil([] { return RailsGame::instance() && RailsGame::instance()->RaceStarted(); });
    const auto race = RailsGame::instance();
    for (const Powerup powerup : {Powerup::Hookshot, Powerup::Keytar, Powerup::Graffiti}) {
        bool given = false;
        for (const auto& kart : race->Vehicles()) {
            for (const float behind : {0.f, 30.f, 60.f, 120.f}) {
                for (const auto& [candidate, weight] :
                     race->Powerups().Candidates(behind, kart->series, kart->isPlayer, false, 0))
                    given = given || (candidate == powerup && weight > 0);
            }
        }
        EXPECT_TRUE(given) << PowerupName(static_cast<int>(powerup))
                           << " comes from no box, for no racer, however far behind the leader";
    }
}

// The power-up button shows the frisbee that the driver holds in the frisbee's own colour.
TEST_F(KartPlay, ThePowerupButtonShowsTheHeldFrisbeeInItsColour) {
    ToTheRace();
    rig.RunUntil([] { return RailsGame::instance() && RailsGame::instance()->RaceStarted(); });
    const auto race = RailsGame::instance();
    race->Player()->Powerups().SetPowerup(Powerup::Frisbee);
    rig.RunFor(0.5f);
    rig.Screenshot("kart-frisbee-held");
    const auto colourOf = [&](engine::SceneObject& part) {
        engine::Vec3 sum;
        int count = 0;
        ForEachDrawnPixel(part, [&](int, int, engine::Color32 pixel) {
            sum += engine::Vec3{static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b)};
            ++count;
        });
        return count > 0 ? sum / static_cast<float>(count) : sum;
    };
    const auto strongest = [](engine::Vec3 colour) {
        return colour.x >= colour.y && colour.x >= colour.z ? "red" : colour.y >= colour.z ? "green" : "blue";
    };
    const engine::Ref<engine::SceneObject> held = Below(*race->Player()->relativeY, "MissileFrisbee(Clone)");
    ASSERT_TRUE(held) << "the driver holds no frisbee";
    const engine::Vec3 button = colourOf(rig.Find("mcGuiPowerups")), frisbee = colourOf(*held);
    ASSERT_GT(frisbee.x + frisbee.y + frisbee.z, 0) << "the frisbee in the driver's hand is not in sight";
    EXPECT_STREQ(strongest(button), strongest(frisbee))
        << "the button's frisbee is " << button.x << ", " << button.y << ", " << button.z << "; the driver's "
        << frisbee.x << ", " << frisbee.y << ", " << frisbee.z;
}

// Whatever power-up the child fires as a solo time trial ends, one kart of the child's stands at the finish.
TEST_F(KartPlay, EachPowerUpFiredAtATimeTrialsFinishLeavesOneKart) {
    ToTheModes();
    for (const Powerup powerup :
         {Powerup::HotDog, Powerup::Frisbee, Powerup::Gumball, Powerup::SuperCharge, Powerup::Mirror, Powerup::Hookshot,
          Powerup::BofflinGas, Powerup::Keytar, Powerup::Graffiti}) {
        SCOPED_TRACE(std::string(PowerupName(static_cast<int>(powerup))));
        rig.Tap(Below(rig.Find("mcGuiBtnTimeTrial"), "mcGuiBtnRace"));
        PickTheRacer();
        RestOnAndPassTheNews("mcGuiBtnNext");
        FromTheRecordCardToASoloRun(rig);
        const auto left = [](const RailsGame& race) {
            return race.numLaps * race.Track().TotalLapDistance() - race.Player()->TotalRaceDistance();
        };
        for (const float before : {40.f, 25.f, 12.f, 4.f, 1.f}) {
            DriveUntil(rig, [&](const RailsGame& race) { return left(race) < before; });
            const auto race = RailsGame::instance();
            if (!race || race->RaceOver()) break;
            race->Player()->Powerups().SetPowerup(powerup);
            rig.Step(1);
            rig.Tap("mcGuiBtnPowerup");
        }
        DriveUntil(rig, [](const RailsGame&) { return false; });
        std::size_t most = 0;
        std::vector<std::string> seen;
        for (int look = 0; look < 20; ++look) {
            const std::vector<std::string> bodies = KartBodiesShown(rig);
            if (bodies.size() > most) most = bodies.size(), seen = bodies;
            rig.RunFor(0.2f);
        }
        std::string paths;
        for (const std::string& path : seen) paths += path + "; ";
        EXPECT_EQ(most, 1u) << paths;
        rig.Screenshot(fmt::format("kart-finish-{}", PowerupName(static_cast<int>(powerup))));
        rig.RunUntilShown("mcGuiTextFullTimeP1", 30);
        rig.RunFor(kAtRest);
        PassTheAnnouncements();
        rig.RunUntilShown("mcGuiBtnNext");
        rig.RunFor(kAtRest);
        FromATimeTrialsEndToTheModes(rig);
    }
}

// A solo run beats the track's par record and is kept with its ghost; the next run races that ghost.
TEST_F(KartPlay, RacesTheClockThenItsGhost) {
    ToTheModes();
    for (const char* race : {"mcGuiBtnSoloRace", "mcGuiBtnRaceGhost"}) {
        rig.Tap(Below(rig.Find("mcGuiBtnTimeTrial"), "mcGuiBtnRace"));
        PickTheRacer();
        RestOnAndPassTheNews("mcGuiBtnNext");  // the track select
        rig.Tap("mcGuiBtnNext");
        rig.RunUntilShown(race, 30);
        rig.RunFor(kAtRest);
        rig.Screenshot(std::string("kart-timetrial-") + race);
        if (std::string(race) == "mcGuiBtnRaceGhost") {
            // A record set by another racer: its ghost drives that racer's kart, whose bundle the race loads.
            const std::vector<std::string> racers = Settings::data().GetRacerIds();
            const auto other = std::ranges::find_if(
                racers, [](const std::string& id) { return id != SaveManager::instance()->RacerId(); });
            ASSERT_NE(other, racers.end());
            SaveManager::instance()->GetGhostData(Global::Race().track)->racerId = *other;
        }
        rig.Tap(Below(rig.Find(race), "mcGuiBtnRace"));
        rig.RunUntil([] { return RailsGame::instance() && RailsGame::instance()->RaceStarted(); }, 30);
        const engine::Ref<TimeTrialManager> trial = RailsGame::instance()->TimeTrial();
        ASSERT_TRUE(trial);
        EXPECT_EQ(RailsGame::instance()->Vehicles().size(), 1u);
        EXPECT_EQ(static_cast<bool>(trial->Ghost()), std::string(race) == "mcGuiBtnRaceGhost");
        rig.RunFor(3);
        rig.Screenshot(std::string("kart-timetrial-race-") + race);
        if (trial->Ghost()) ExpectSeeThrough(*trial->Ghost());
        DriveUntil(rig, [](const RailsGame&) { return false; });
        // The first run beats the track's par: the finish says so.
        if (std::string(race) == "mcGuiBtnSoloRace") {
            EXPECT_TRUE(rig.TryRunUntil([&] { return rig.IsShown("mcNewRecord"); }, 2));
            rig.RunFor(0.3f);
            rig.Screenshot("kart-timetrial-record");
        }
        rig.RunUntilShown("mcGuiTextFullTimeP1", 30);
        rig.RunFor(kAtRest);
        rig.Screenshot(std::string("kart-timetrial-end-") + race);
        const GhostData* record = SaveManager::instance()->GetGhostData(Global::Race().track);
        ASSERT_TRUE(record);
        EXPECT_TRUE(record->HasFrames());
        EXPECT_EQ(record->lapTimes.size(), 3u);
        EXPECT_FALSE(record->postedOnline);  // no leaderboard address: nothing is sent
        PassTheAnnouncements([&](const char* popup) {
            rig.Screenshot(fmt::format("kart-timetrial-{}-{}", popup, race));
            ExpectTheAnnouncementOver(popup, "GuiEndLevelTT", 1);
        });
        rig.RunUntilShown("mcGuiBtnNext");
        rig.RunFor(kAtRest);
        rig.Screenshot(std::string("kart-timetrial-next-") + race);
        // A solo run hides the ghost's row.
        if (std::string(race) == "mcGuiBtnSoloRace") {
            EXPECT_LT(WidestEmptyBand(rig, "SScreen_GuiEndLevelTT", "mcGuiBaseCharacterP1", "mcGuiBtnNext"),
                      ShownArea(rig.Find("mcGuiBaseCharacterP1")).height)
                << "an empty band where the ghost's row is hidden";
        }
        FromATimeTrialsEndToTheModes(rig);
    }
    EXPECT_THAT(rig.host.events, Contains("ZPW_Mode_TimeTrial"));

    // The time trial's menu leads to the track's leaderboard, whose header holds the new record, and back.
    rig.Tap(Below(rig.Find("mcGuiBtnTimeTrial"), "mcGuiBtnRace"));
    PickTheRacer();
    rig.RunUntilShown("mcGuiBtnNext", 30);
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiBtnLeaderboard", 30);
    rig.RunFor(kAtRest);
    const std::string record = rig.TextOf("mcGuiTxtTimeRecord");
    rig.Tap("mcGuiBtnLeaderboard");
    rig.RunUntilShown("mcGuiRecordPlayer", 30);
    rig.RunFor(kAtRest);
    EXPECT_EQ(rig.TextOf("mcGuiRecordPlayer"), record);
    rig.Screenshot("kart-timetrial-leaderboard");
    rig.Tap("mcGuiBtnBack");
    rig.RunUntilShown("mcGuiBtnSoloRace", 30);
}

// The racers' Next, the upgrades' Next and the tracks' and cups' Next stand in one place, so a child taps again as soon
// as the next of them comes. A screen takes no press until it has come in, and these came in standing still: a tap on
// Next as soon as it showed did nothing. Their buttons now come in moving, and a tap once Next stands still leaves.
struct QuickNext {
    const char* mode;      ///< The mode select's button that leads through the racers.
    bool pastTheUpgrades;  ///< Whether Next is tapped on the screen after the upgrades rather than on the upgrades.
    const char* shows;     ///< What stands on that screen alone.
};

class KartQuickNext : public KartPlay, public testing::WithParamInterface<QuickNext> {};

TEST_P(KartQuickNext, ATapOnNextOnceItStandsStillLeavesTheScreen) {
    const QuickNext& next = GetParam();
    ToTheModesOnceTheTutorialIsRaced();
    // A later visit: no tip opens over the upgrades, and no news over the tracks.
    SaveManager::instance()->SetFirstUpgrade(false);
    SaveManager::instance()->SetNewContentId(1);
    ChooseMode(next.mode);
    rig.RunFor(kAtRest);
    rig.Tap(Below(rig.Find("mcGuiBtnNormal"), "mcGuiBtnDiff"));
    rig.RunUntilShown("mcGuiBarSpeed", 30);
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiBtnBuy01", 30);
    if (next.pastTheUpgrades) {
        rig.RunFor(kAtRest);
        rig.RunUntil([] { return Upgrades() && Upgrades()->TouchEnabled() && !Upgrades()->popup(); });
        rig.Tap("mcGuiBtnNext");
        rig.RunUntilShown(next.shows, 30);
    }
    // Still to the eye: in the same place for a fifteenth of a second, two of the clip's frames.
    constexpr int kStillFrames = 4;
    int frames = 0;
    for (int still = 0; still < kStillFrames && frames < 60; ++frames) {
        const engine::Rect before = rig::InkedArea(rig.Find("mcGuiBtnNext"));
        rig.Step(1);
        const bool moved = rig::InkedArea(rig.Find("mcGuiBtnNext")) != before;
        still = rig.IsShown("mcGuiBtnNext") && !moved ? still + 1 : 0;
    }
    rig.Screenshot(std::string("kart-next-still-") + next.shows);
    rig.Tap(rig.PositionOf("mcGuiBtnNext"));
    EXPECT_TRUE(rig.TryRunUntil([&] { return !rig.IsShown(next.shows); }, 5))
        << "a tap on Next, " << frames << " frames after " << next.shows << " showed, once it stood still, did nothing";
}

INSTANTIATE_TEST_SUITE_P(, KartQuickNext,
                         testing::Values(QuickNext{"mcGuiBtnFreeRace", false, "mcGuiBtnBuy01"},
                                         QuickNext{"mcGuiBtnFreeRace", true, "mcGuiTrack02"},
                                         QuickNext{"mcGuiBtnGrandPrix", true, "mcGuiCup02"}),
                         [](const testing::TestParamInfo<QuickNext>& info) {
                             return std::string(info.param.shows).substr(5);
                         });

// Twelve purchases bring a racer to its top: every fourth gives it a new paint job, and the first of those brings a
// tip, once. A stat at its top shows no price and no button.
TEST_F(KartPlay, UpgradesARacerToItsTopWithANewPaintJobEveryFourthPurchase) {
    ToTheModes();
    constexpr int kAllUpgrades = 4 * (10 + 20 + 30);
    SaveManager::instance()->SetCoins(kAllUpgrades);
    ToTheRacersOfAFreeRace();
    const std::string racer = SaveManager::instance()->RacerId();
    const std::string body = "ui_" + racer + "(Clone)/CarNormalLOD0";
    const int onTheCarousel = BrightestOf(rig.Find(body));
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilHidden("mcGuiBarSpeed", 30);
    rig.RunUntilShown("mcGuiBtnBuy01", 30);
    for (const char* tip : {"mcCoins", "mcHand"}) {
        rig.RunUntilShown(tip, 2);
        rig.RunFor(GuiPopupTutUpgrades::kTouchAfterMs / 1000 + 0.1f);
        if (tip == std::string_view("mcHand")) {
            ExpectTheTipToShadeAllButItsButton();
            continue;
        }
        rig.Tap(tip);
        rig.RunUntilHidden(tip);
    }
    // The racer is lit on the upgrades as on the carousel, not by the ambient light alone. The two poses turn other
    // faces to the light.
    EXPECT_GT(BrightestOf(rig.Find(body)), onTheCarousel * 3 / 4);
    const UpgradeData& bought = SaveManager::instance()->GetUpgradeData(racer);
    ExpectTheBodyInView(racer, "CarNormalLOD0");
    // The body's mean colour on the screen, which a new paint job changes.
    const auto paint = [&] {
        std::array<double, 3> sum{};
        int count = 0;
        ForEachDrawnPixel(rig.Find(body), [&](int, int, engine::Color32 pixel) {
            sum[0] += pixel.r;
            sum[1] += pixel.g;
            sum[2] += pixel.b;
            ++count;
        });
        for (double& channel : sum) channel /= std::max(count, 1);
        return sum;
    };
    constexpr double kNewPaint = 15;  // of the three channels' differences together, out of 765
    std::array<double, 3> painted = paint();
    int tips = 0;
    for (int purchase = 1; purchase <= 12; ++purchase) {
        rig.RunUntil([] { return Upgrades()->TouchEnabled() && !Upgrades()->popup(); }, 30);
        rig.Tap(fmt::format("mcGuiBtnBuy0{}", (purchase - 1) % 4 + 1));
        if (purchase == 1) ExpectTheCoinToFlyAtItsSize();
        rig.RunUntil([] { return Upgrades()->TouchEnabled(); }, 30);
        if (purchase == 1) rig.Screenshot("kart-upgrades");
        if (rig.IsShown("mcCoins")) {
            ++tips;
            EXPECT_EQ(purchase, 4);
            EXPECT_EQ(rig.TextOf("mcGuiTextInfo"), "Every fourth upgrade gives your kart a new paint job!");
            rig.RunFor(GuiPopupTutUpgrades::kTouchAfterMs / 1000 + 0.1f);
            rig.Tap("mcCoins");
            rig.RunUntilHidden("mcCoins");
        }
        EXPECT_EQ(bought.Level(), purchase / 4) << "purchase " << purchase;
        // The paint jobs of the first two levels show on the normal body; the last one's on the charged body.
        if (purchase == 4 || purchase == 8) {
            const std::array<double, 3> now = paint();
            double change = 0;
            for (std::size_t channel = 0; channel < now.size(); ++channel)
                change += std::abs(now[channel] - painted[channel]);
            EXPECT_GT(change, kNewPaint) << "purchase " << purchase << " shows no new paint job";
            painted = now;
        }
    }
    EXPECT_EQ(tips, 1);
    EXPECT_TRUE(bought.IsMaxed());
    EXPECT_EQ(SaveManager::instance()->Coins(), 0);
    for (const char* cost :
         {"mcGuiTxtCostSpeed", "mcGuiTxtCostAcceleration", "mcGuiTxtCostHandling", "mcGuiTxtCostWeight"}) {
        EXPECT_EQ(rig.TextOf(cost), "Top!");
    }
    for (int button = 1; button <= 4; ++button) EXPECT_FALSE(rig.IsShown(fmt::format("mcGuiBtnBuy0{}", button)));
    ExpectTheBodyInView(racer, "CarSuperChargeLOD0");
    rig.Screenshot("kart-upgrades-top");
    rig.Tap("mcGuiBtnBack");
    rig.RunUntilShown("mcGuiBarSpeed", 30);  // the character select

    // The purchases were saved as they were made.
    rig.Relaunch();
    rig.RunUntilShown("mcGuiBtnPlay");
    EXPECT_TRUE(SaveManager::instance()->GetUpgradeData(racer).IsMaxed());
    EXPECT_EQ(SaveManager::instance()->Coins(), 0);
    EXPECT_FALSE(SaveManager::instance()->FirstUpgrade());
    EXPECT_FALSE(SaveManager::instance()->FirstPaintjob());
}

// The main menu's two other buttons: the trophies, none earned yet, and the board of the oval that the server sent,
// into which the child's record, never raced, is not merged.
TEST_F(KartPlay, ShowsTheTrophiesAndTheLeaderboardFromTheMainMenu) {
    using engine::StoredSettings;
    StoredSettings::SetString(DBDataManager::kSigningKeySetting, "0123456789abcdef");
    for (const auto setting : {DBDataManager::kProductionUrlSetting, DBDataManager::kStageUrlSetting}) {
        StoredSettings::SetString(setting, rig.server.Url("/board"));
    }
    rig.server.Serve("/board/api/scores/putUserHash", "ok");
    rig.server.Serve("/board/json/leaderboard1.json", R"({"updated": "now", "size": 3, "ids": ["a", "b", "c"],
        "names": ["Ada", "Bo", "Cy"], "avatars": ["", "", ""], "characters": [1, 2, 3],
        "scores": [61230, 65000, 70010], "tokens": [12, 9, 4]})");
    ToTheTrophies();
    EXPECT_EQ(rig.TextOf("mcGuiTxtTrophyName"), "First cup");
    rig.Tap("mcGuiTCollision03");
    rig.RunFor(0.5f);
    rig.Screenshot("kart-trophies");
    EXPECT_EQ(rig.TextOf("mcGuiTxtTrophyName"), "Hit hard");
    EXPECT_EQ(rig.TextOf("mcGuiTxtInfo"), "Hit the other karts with power-ups.");
    rig.Tap("mcGuiBtnBack");
    rig.RunUntilShown("mcGuiBtnPlay", 30);
    rig.RunFor(kAtRest);

    rig.Tap("mcGuiBtnLeaderboard");
    rig.RunUntilShown("mcGuiUsernamePlayer", 30);
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-leaderboard");
    const engine::Ref<GuiLeaderboard> board = GuiManager::instance()->currentScreen().As<GuiLeaderboard>();
    ASSERT_TRUE(board);
    const auto rowText = [&](int row, std::string_view control) {
        return rig.TextOf(Below(*board->Item(row)->gameObject(), control));
    };
    EXPECT_EQ(rig.TextOf("mcGuiUsernamePlayer"), "Player");
    const std::pair<const char*, const char*> shown[] = {{"Ada", "1:01.23"}, {"Bo", "1:05.00"}, {"Cy", "1:10.01"}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(rowText(row, "mcGuiPosition01"), std::to_string(row + 1));
        EXPECT_EQ(rowText(row, "mcGuiUsername01"), shown[row].first);
        EXPECT_EQ(rowText(row, "mcGuiRecord01"), shown[row].second);
    }
    EXPECT_EQ(rowText(3, "mcGuiUsername01"), "");
    // Rows with no entry, and the child's record before any time trial, show nothing.
    EXPECT_FALSE(rig.IsShown(Below(*board->Item(3)->gameObject(), "mcGuiRecord01")));
    EXPECT_FALSE(rig.IsShown(Below(*board->Item(3)->gameObject(), "mcGuiPosition01")));
    EXPECT_FALSE(rig.IsShown("mcGuiRecordPlayer"));
    EXPECT_FALSE(rig.IsShown("mcGuiCharacterPlayer"));
    // A finger lifts the rows; holding the handle, it pulls them the other way, faster, and no further than the end.
    rig.Swipe(Below(*board->Item(1)->gameObject(), "mcGuiUsername01"), {0, 120});
    rig.Step(2);
    const float lifted = board->ScrollOffset();
    EXPECT_GT(lifted, 60);
    EXPECT_LT(lifted, GuiLeaderboard::SCROLL_MAX_Y);
    rig.Swipe("mcGuiButtonScroll", {0, -400});
    rig.Step(2);
    EXPECT_EQ(board->ScrollOffset(), GuiLeaderboard::SCROLL_MAX_Y);
    rig.Screenshot("kart-leaderboard-scrolled");
    rig.Tap("mcGuiButtonScrollR");  // the oval is the only track: it shows again
    rig.Step(2);
    EXPECT_EQ(rowText(0, "mcGuiUsername01"), "Ada");
    rig.Tap("mcGuiBtnBack");
    rig.RunUntilShown("mcGuiBtnPlay", 30);
}

// The chosen trophy's large picture stood on a yellow disc, on which the yellow of the star, the bolt, the cup and the
// crown was lost: each earned trophy's picture stands out of the face round it.
TEST_F(KartPlay, EachEarnedTrophysLargePictureStandsOutOfItsFace) {
    constexpr float kEmoji = 0.6f;                      // of the picture's half width: the emoji's part of it
    constexpr float kFaceFrom = 0.68f, kFaceTo = 0.8f;  // of it, the face between the emoji and the picture's edge
    constexpr int kApart = 120;                         // red + green + blue, from the face's colour
    constexpr float kStandsOut = 0.2f;                  // of the emoji's part's pixels
    const auto key = [](engine::Color32 c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; };
    rig.Launch("kart");
    rig.RunUntilShown("mcGuiBtnPlay");
    for (int trophy = 0; trophy < TrophyManager::kTrophies; ++trophy) SaveManager::instance()->UnlockTrophy(trophy);
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnAchievements");
    rig.RunUntilShown("mcGuiTxtTrophyName", 30);
    rig.RunFor(kAtRest);
    for (int trophy = 1; trophy <= TrophyManager::kTrophies; ++trophy) {
        rig.Tap(fmt::format("mcGuiTCollision{:02}", trophy));
        rig.RunFor(kAtRest);
        std::optional<engine::Rect> area;
        ForEachDrawnPixel(rig.Find("mcGuiTrophy"), [&](int x, int y, engine::Color32) {
            const engine::Vec2 at{float(x), float(y)};
            area = area ? engine::Rect::MinMax(engine::Min(area->min(), at), engine::Max(area->max(), at))
                        : engine::Rect::MinMax(at, at);
        });
        ASSERT_TRUE(area && area->width > 50) << "trophy " << trophy << " shows no picture";
        const engine::Vec2 middle = area->center();
        const float half = area->width / 2;
        const engine::Bitmap shown = rig.Pixels();
        std::map<std::uint32_t, int> faceColours;
        std::vector<engine::Color32> emoji;
        for (int y = int(area->y); y <= int(area->yMax()); ++y) {
            for (int x = int(area->x); x <= int(area->xMax()); ++x) {
                const float from = (engine::Vec2{float(x), float(y)} - middle).Length() / half;
                const engine::Color32 c = shown.GetPixel(x, y);
                if (from < kEmoji) emoji.push_back(c);
                if (from > kFaceFrom && from < kFaceTo) ++faceColours[key(c)];
            }
        }
        const std::uint32_t face =
            std::ranges::max_element(faceColours, {}, [](const auto& entry) { return entry.second; })->first;
        const auto apart = std::ranges::count_if(emoji, [&](engine::Color32 c) {
            const std::uint32_t k = key(c);
            int sum = 0;
            for (const int shift : {16, 8, 0}) sum += std::abs(int((k >> shift) & 0xff) - int((face >> shift) & 0xff));
            return sum > kApart;
        });
        EXPECT_GT(float(apart), float(emoji.size()) * kStandsOut)
            << "the picture of " << rig.TextOf("mcGuiTxtTrophyName") << " stands out of its face in " << apart
            << " of its emoji's " << emoji.size() << " pixels";
    }
    rig.Screenshot("kart-trophies-earned");
}

// The mode select's other ways: the board of a track chosen on the track select, whose Back leads to the main menu;
// and the racers, which lead back to the modes while the mode is still the tutorial's, through the upgrades on the
// first visit and straight when no upgrade can be bought.
TEST_F(KartPlay, TheModeSelectLeadsToABoardAndToTheRacersAndBack) {
    // The pixels of a screen's Next, and where they lie.
    const auto drawnNext = [&] {
        engine::SceneObject& next = rig.Find("mcGuiBtnNext");
        const engine::Rect place = DrawnPlaceOf(next);
        std::vector<engine::Color32> face;
        ForEachDrawnPixel(next, [&](int, int, engine::Color32 pixel) { face.push_back(pixel); });
        return std::pair{place, face};
    };
    ToTheModes();
    rig.Tap("mcGuiBtnLeaderboard");
    RestOnAndPassTheNews("mcGuiBtnNext");
    // The track select leads to a race, a time trial or, here, a board: its button is the racers' Next.
    const auto [trackNextAt, trackNext] = drawnNext();
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiUsernamePlayer", 30);
    rig.RunFor(kAtRest);
    // Back from the board returns to the mode select whose button led to it.
    rig.Tap("mcGuiBtnBack");
    EXPECT_TRUE(rig.TryRunUntil([&] { return rig.IsShown("mcGuiBtnFreeRace"); }, 30))
        << "Back from the board led elsewhere than to the mode select";
    ASSERT_TRUE(rig.IsShown("mcGuiBtnFreeRace"));
    rig.RunFor(kAtRest);

    ASSERT_EQ(Global::Race().gameMode, RaceMode::Tutorial);
    SaveManager& save = *SaveManager::instance();
    const int coins = save.Coins();
    save.SetCoins(0);
    rig.Tap("mcGuiBtnCharacter");
    rig.RunUntilShown("mcGuiBarSpeed", 30);
    rig.RunFor(kAtRest);
    const auto [racersNextAt, racersNext] = drawnNext();
    EXPECT_EQ(trackNextAt, racersNextAt) << "the track select's button is not the racers' Next";
    EXPECT_TRUE(trackNext == racersNext) << "the track select's button says another word than Next";
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiBtnFreeRace", 30);
    EXPECT_FALSE(rig.IsShown("mcGuiBtnBuy01"));
    rig.RunFor(kAtRest);
    save.SetCoins(coins);
    rig.Tap("mcGuiBtnCharacter");
    PickTheRacer();
    rig.RunUntilShown("mcGuiBtnFreeRace", 30);
    // The mode select lets go of the menus' scenes as it goes, never of the one that the game started in.
    EXPECT_FALSE(rig.log.Has("cannot be unloaded"));
    EXPECT_TRUE(GuiManager::instance()->StartScene());
}

// The hand of the first visit points at the start's button: a tap on that button closes the tip and buys, the
// child's first, from the moment the screen takes presses again, 200 ms after the hand came, as after the tip's own
// wait for a touch.
class KartHandTap : public KartPlay, public testing::WithParamInterface<float> {};

TEST_P(KartHandTap, ATapOnTheButtonThatTheHandShowsBuysAtOnce) {
    const float shownFor = GetParam();
    ToTheModes();
    ToTheUpgradesHand(shownFor);
    SaveManager& save = *SaveManager::instance();
    const int coins = save.Coins();
    rig.Tap(rig.PositionOf("mcGuiBtnBuy02"));  // through the shade, which the button shows through
    EXPECT_TRUE(rig.TryRunUntil([&] { return !rig.IsShown("mcHand"); }, 2))
        << "a tap on the button " << shownFor << " s after the hand came left the tip standing";
    rig.RunFor(kAtRest);
    EXPECT_EQ(save.GetUpgradeData(save.RacerId()).GetUpgrade(DataVehicle::Stat::Accel), 1)
        << "the first tap on the button " << shownFor << " s after the hand came bought nothing";
    EXPECT_LT(save.Coins(), coins);
}

INSTANTIATE_TEST_SUITE_P(, KartHandTap, testing::Values(0.3f, GuiPopupTutUpgrades::kTouchAfterMs / 1000 + 0.1f),
                         [](const testing::TestParamInfo<float>& info) {
                             return fmt::format("After{}ms", static_cast<int>(info.param * 1000));
                         });

// "How fast?" closed by its X leaves the mode's button as it was: it opens the popup again.
TEST_F(KartPlay, AModeButtonOpensTheDifficultyAgainOnceItWasClosed) {
    ToTheModes();
    for (int time = 0; time < 2; ++time) {
        ChooseMode("mcGuiBtnFreeRace");
        rig.RunFor(kAtRest);
        rig.Tap(Below(rig.Find("SScreen_GuiPopupDifficulty"), "mcGuiBtnBack"));
        rig.RunUntilHidden("mcGuiBtnNormal");
        rig.RunFor(kAtRest);
    }
    EXPECT_TRUE(rig.IsShown("mcGuiBtnFreeRace"));
}

// Once "How fast?" has gone, the mode's button comes in again, and takes no press until it stands still.
TEST_F(KartPlay, AModeButtonTakesNoPressWhileItComesInAgain) {
    ToTheModes();
    ChooseMode("mcGuiBtnFreeRace");
    rig.RunFor(kAtRest);
    rig.Tap(Below(rig.Find("SScreen_GuiPopupDifficulty"), "mcGuiBtnBack"));
    for (int frame = 0; frame < 60 * 10 && !rig.FindAll("SScreen_GuiPopupDifficulty").empty(); ++frame) rig.Step();
    ASSERT_TRUE(rig.FindAll("SScreen_GuiPopupDifficulty").empty());
    rig.Tap(Below(rig.Find("mcGuiBtnFreeRace"), "mcGuiBtnRace"));
    rig.RunFor(kAtRest);
    EXPECT_TRUE(rig.FindAll("SScreen_GuiPopupDifficulty").empty()) << "the button took a press in its intro";
    ChooseMode("mcGuiBtnFreeRace");
}

// A picture that arrives for a board no longer shown goes nowhere: the row shows the new board's entry without it.
TEST_F(KartPlay, DropsTheAvatarsOfABoardNoLongerShown) {
    using engine::StoredSettings;
    StoredSettings::SetString(DBDataManager::kSigningKeySetting, "0123456789abcdef");
    for (const auto setting : {DBDataManager::kProductionUrlSetting, DBDataManager::kStageUrlSetting}) {
        StoredSettings::SetString(setting, rig.server.Url("/board"));
    }
    rig.server.Serve("/board/api/scores/putUserHash", "ok");
    const std::vector<std::uint8_t> png = engine::Bitmap(4, 4, {200, 60, 60, 255}).EncodePng();
    rig.server.Serve("/faces/ada.png", std::string(png.begin(), png.end()));
    rig.server.Serve("/board/json/leaderboard1.json",
                     fmt::format(R"({{"updated": "now", "size": 1, "ids": ["a"], "names": ["Ada"], "avatars": ["{}"],
                                    "characters": [1], "scores": [61230], "tokens": [12]}})",
                                 rig.server.Url("/faces/ada.png")));
    rig.Launch("kart");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(kAtRest);
    // Ada's picture is held on its way. A stalled server would not do: the frame that waits for it would wait until
    // the download fails, and no picture would ever come.
    engine::Network& network = engine::Use<engine::Network>();
    network.virtualLatency = engine::Math::kInfinity;
    rig.Tap("mcGuiBtnLeaderboard");
    rig.RunUntilShown("mcGuiUsernamePlayer", 30);
    rig.RunFor(kAtRest);
    const engine::Ref<GuiLeaderboard> board = GuiManager::instance()->currentScreen().As<GuiLeaderboard>();
    ASSERT_TRUE(board);
    engine::SceneObject& row = *board->Item(0)->gameObject();
    ASSERT_EQ(rig.TextOf(Below(row, "mcGuiUsername01")), "Ada");
    // The loopback server hears of the request on a thread of its own, in real time.
    const auto asked = [&] {
        return std::ranges::any_of(rig.server.requests(),
                                   [](const rig::ServedRequest& request) { return request.path == "/faces/ada.png"; });
    };
    ASSERT_TRUE(rig.TryRunUntil(asked, 5)) << "Ada's picture is on its way";

    // Before Ada's picture, a new board of the track comes, whose first entry has none.
    Settings::instance()->leaderboards["oval"] = DataScores{.updated = "later",
                                                            .size = 1,
                                                            .ids = {"b"},
                                                            .names = {"Bo"},
                                                            .avatars = {""},
                                                            .characters = {2},
                                                            .scores = {65000},
                                                            .tokens = {9}};
    rig.Tap("mcGuiButtonScrollR");  // the oval is the only track: it shows again
    rig.Step(2);
    ASSERT_EQ(rig.TextOf(Below(row, "mcGuiUsername01")), "Bo");
    network.virtualLatency = 0;
    rig.Step(2);
    const auto avatar = Below(row, "mcGuiAvatar1")->GetComponent<engine::Image>();
    EXPECT_TRUE(!avatar || !avatar->enabled()) << "Ada's picture on Bo's row";
}

TEST_F(KartPlay, FiresTheTurboAndAPowerupByTouch) {
    ToTheTracks();
    rig.Tap("mcGuiBtnNext");
    rig.RunUntil([] { return static_cast<bool>(RailsGame::instance()); }, 30);
    // The intro presents the child's driver, who fidgets, long before a driver standing still would.
    const auto driver = Below(*RailsGame::instance()->Player()->sceneObject, "charModel");
    ASSERT_TRUE(driver);
    const auto fidgets = [&] { return driver->GetComponent<engine::Animator>()->CurrentState(0).name == "Idle"; };
    EXPECT_TRUE(rig.TryRunUntil(fidgets, 1));
    // The intro empties the child's meter, and the start charge fills it again before the countdown ends.
    const auto fill = [] { return RailsGame::instance()->Hud()->TurboButton()->FillFrame(); };
    ASSERT_TRUE(rig.TryRunUntil([&] { return fill() > 1 && fill() < 6; }, 10));
    EXPECT_FALSE(RailsGame::instance()->RaceStarted());
    rig.RunUntil([] { return RailsGame::instance() && RailsGame::instance()->RaceStarted(); });
    const engine::Ref<Vehicle> player = RailsGame::instance()->Player();
    ASSERT_TRUE(player->IsTurboFull());
    EXPECT_EQ(RailsGame::instance()->Hud()->TurboButton()->FillFrame(), 6);  // five sections, all full
    rig.Tap("mcGuiBtnAction");
    rig.Step(2);
    EXPECT_TRUE(player->Effects().HasEffect("TurboBoost"));
    EXPECT_EQ(player->Turbo().GetCurrCharge(), 0);
    EXPECT_EQ(RailsGame::instance()->Hud()->TurboButton()->FillFrame(), 1);
    EXPECT_GT(player->GetMaxSpeed(), player->maxSpeed);
    rig.Screenshot("kart-turbo");
    rig.RunFor(0.4f);
    EXPECT_TRUE(player->Vfx().IsActive(player->Vfx().BoostName())) << "the flames of the boost";
    rig.Screenshot("kart-boost");
    EXPECT_TRUE(TrickOffTheRamp());

    // The boxes lie across both straights. Each power-up is fired by its button: a boost or shield works on the
    // kart, a hot dog or frisbee flies ahead, the gum-balls land behind.
    bool shown = false, threw = false, dropped = false, glided = false;
    while (!(threw && dropped)) {
        DriveUntil(rig,
                   [](const RailsGame& race) { return race.Player()->Powerups().CurrentPowerup() != Powerup::None; });
        if (!player || RailsGame::instance()->RaceOver()) break;
        const Powerup held = player->Powerups().CurrentPowerup();
        rig.Step(1);
        if (!std::exchange(shown, true)) rig.Screenshot("kart-powerup");
        // A glide puts the power-up aside and hides its button and picture; the first glide shows how to steer.
        if (!std::exchange(glided, true)) {
            EXPECT_FALSE(SaveManager::instance()->GlidingTutorialSeen());
            player->IsGliding(true);
            rig.Step(2);
            EXPECT_FALSE(rig.IsShown("mcGuiBtnPowerup"));
            EXPECT_FALSE(rig.IsShown("mcGuiPowerups"));
            EXPECT_TRUE(SaveManager::instance()->GlidingTutorialSeen());
            // The steering lesson hangs from the screen's corner: its finger is drawn whole, across the middle.
            const engine::Rect lesson = DrawnPlaceOf(rig.Find("KINETRA_mcGuiTutorialsSteer"));
            const engine::Bitmap screen = rig.Pixels();
            EXPECT_GT(lesson.x, 0);
            EXPECT_GT(lesson.y, 0);
            EXPECT_LT(lesson.xMax(), screen.width());
            EXPECT_LT(lesson.yMax(), screen.height());
            EXPECT_NEAR(lesson.center().x, screen.width() * 0.5f, screen.width() * 0.05f);
            rig.Screenshot("kart-gliding");
            player->IsGliding(false);
            rig.Step(2);
            EXPECT_TRUE(rig.IsShown("mcGuiPowerups"));
            ASSERT_EQ(player->Powerups().CurrentPowerup(), held);
        }
        // Earlier gum-balls may still lie on the road: the throw is a new object.
        const engine::Ref<Missile> lastMissile = PlayersObject<Missile>();
        const engine::Ref<GumballHazard> lastGumballs = PlayersObject<GumballHazard>();
        // A kart that tumbles or is pushed aside by a crash keeps its power-up: the child fires again once it is back
        // on its wheels.
        const auto spent = [&] { return player->Powerups().CurrentPowerup() == Powerup::None; };
        for (int attempt = 0; attempt < kFireAttempts && !spent(); ++attempt) {
            rig.RunUntil([&] { return !player->Tumbling() && !player->Crashing(); }, 5);
            rig.Tap("mcGuiBtnPowerup");
            (void)rig.TryRunUntil(spent, 0.5f);
        }
        ASSERT_TRUE(spent()) << PowerupManager::GetName(held);
        const auto thrown = [&] {
            const auto missile = PlayersObject<Missile>();
            const auto gumballs = PlayersObject<GumballHazard>();
            return (missile && missile != lastMissile) || (gumballs && gumballs != lastGumballs);
        };
        if (held == Powerup::HotDog || held == Powerup::Frisbee || held == Powerup::Gumball ||
            held == Powerup::Hookshot) {
            ASSERT_TRUE(rig.TryRunUntil(thrown, 1)) << PowerupManager::GetName(held);
            if (held == Powerup::Gumball) {
                if (std::exchange(dropped, true)) continue;  // the first gum-balls may still lie on the road
                const auto gumballs = PlayersObject<GumballHazard>();
                EXPECT_LT(gumballs->Distance(), player->Distance());
                EXPECT_TRUE(rig.TryRunUntil([&] { return !gumballs || gumballs->Landed(); }, 1));
                if (!gumballs) {  // a kart ran into them first: the next ones are watched
                    dropped = false;
                    continue;
                }
                rig.Screenshot("kart-hazard");
            } else {
                threw = true;
                rig.RunFor(0.2f);
                rig.Screenshot(held == Powerup::Hookshot ? "kart-hook" : "kart-missile-race");
            }
        } else if (const DataCarEffect& effect =
                       *Settings::data().GetDataCarEffect(std::string(PowerupManager::GetName(held)));
                   effect.maxTargets > 0) {
            // A spray works a moment later on the nearest rivals ahead or just behind that have no shield.
            const auto inReach = [&](const Vehicle& rival) {
                const float d = player->LapDist().MinSignedDistance(rival.Distance());
                return &rival != player.Get() && -effect.distBackward < d && d < effect.distForward &&
                       !rival.Effects().HasShield();
            };
            const auto sprayed = [&] {
                return std::ranges::any_of(RailsGame::instance()->Vehicles(), [&](const engine::Owned<Vehicle>& rival) {
                    return rival->Effects().HasEffect(effect.targetEffect);
                });
            };
            const bool anyInReach =
                std::ranges::any_of(RailsGame::instance()->Vehicles(),
                                    [&](const engine::Owned<Vehicle>& rival) { return inReach(*rival); });
            if (anyInReach) EXPECT_TRUE(rig.TryRunUntil(sprayed, effect.delay + 0.5f)) << effect.targetEffect;
        } else {
            rig.RunFor(0.3f);
            EXPECT_TRUE(player->Effects().HasEffect(PowerupManager::GetName(held))) << PowerupManager::GetName(held);
            rig.Screenshot(std::string("kart-child-") + std::string(PowerupManager::GetName(held)));
        }
        // The button goes with the power-up, unless the next box has given another meanwhile.
        if (spent()) EXPECT_FALSE(rig.IsShown("mcGuiBtnPowerup"));
    }
    EXPECT_TRUE(threw || dropped);  // which, the boxes' draws decide; the tutorial throws its hot dog
}

// A kart with motor oil leaves a patch behind it every 1.4 units, each a hazard of its own for six seconds.
TEST_F(KartPlay, TheRaceCameraShowsTheWaterVignetteWhileItIsInTheWater) {
    ToTheRace();
    // The sample's track has no water: the test gives the HUD canvas a vignette, a HUD that finds it, the camera
    // a trigger volume, and the track a pool, and then a box of another name beside it.
    engine::SceneObject& canvas = *GuiGame::instance()->canvasHud()->gameObject();
    engine::SceneObject& vignette = canvas.AddChild("WaterPanel");
    const engine::Owned<Hud> hud = Pavo::MakeScreen<Hud>(*RailsGame::instance());
    ASSERT_EQ(Hud::instance().Get(), hud.Get());
    EXPECT_FALSE(vignette.activeSelf());
    engine::SceneObject& camera = RailsGame::instance()->Camera()->object();
    camera.AddComponent<engine::SphereCollider>().isTrigger = true;
    const auto pool = [&](const std::string& name) -> engine::SceneObject& {
        engine::SceneObject& water = engine::SceneObject::Create(name);
        water.transform().SetPosition({0, 1000, 0});
        engine::BoxCollider& box = water.AddComponent<engine::BoxCollider>();
        box.size = {500, 500, 500};
        box.isTrigger = true;
        return water;
    };
    engine::SceneObject& puddle = pool("Puddle");
    engine::SceneObject& water = pool("WaterCollision");

    for (engine::SceneObject* wet : {&puddle, &water}) {
        wet->transform().SetPosition(camera.transform().position());
        rig.Step(2);
        EXPECT_EQ(vignette.activeSelf(), wet == &water) << wet->name();
        wet->transform().SetPosition({0, 1000, 0});
        rig.Step(2);
        EXPECT_FALSE(vignette.activeSelf()) << wet->name();
    }
}

TEST_F(KartPlay, MotorOilLeavesATrailOfPatchesThatLastSixSeconds) {
    ToTheRace();
    rig.RunUntil([] { return RailsGame::instance() && RailsGame::instance()->RaceStarted(); });
    const engine::Ref<RailsGame> race = RailsGame::instance();
    const engine::Ref<Vehicle> player = race->Player();
    const auto patches = [&] {
        std::vector<const EffectHazard*> found;
        for (const engine::Owned<Interactable>& object : race->TemporaryObjects()) {
            const auto* patch = dynamic_cast<const EffectHazard*>(object.Get());
            if (patch && !patch->Deleted() && patch->owner.Get() == player.Get()) found.push_back(patch);
        }
        return found;
    };
    player->Effects().ApplyEffect("MotorOil", Powerup::MotorOil);
    rig.RunFor(1);
    const std::vector<const EffectHazard*> trail = patches();
    ASSERT_GE(trail.size(), 3u);
    const float step = player->currentSpeed / 60;
    for (std::size_t i = 0; i < trail.size(); ++i) {
        EXPECT_EQ(trail[i]->effectId, "MotorOilVictim");
        ASSERT_TRUE(trail[i]->sceneObject);
        EXPECT_EQ(trail[i]->sceneObject->name(), fmt::format("Oil {}", i + 1));
        if (i == 0) continue;
        const float apart = trail[i - 1]->LapDist().MinSignedDistance(trail[i]->Distance());
        EXPECT_GE(apart, PatchTrailEffect::DISTANCE_BETWEEN_PATCHES - 0.01f) << i;
        EXPECT_LT(apart, PatchTrailEffect::DISTANCE_BETWEEN_PATCHES + step + 0.01f) << i;
    }
    rig.Screenshot("kart-oil");
    rig.RunFor(7.5f);  // the oil's two seconds, then the last patch's six
    EXPECT_TRUE(patches().empty());
}

// The steering buttons steer while held, also when the press lands while the kart is thrown aside or tumbles: then
// from the moment that it drives again.
TEST_F(KartPlay, SteersWhileAButtonIsHeldAlsoFromACrashOnceItEnds) {
    ToTheRace();
    rig.RunUntil([] { return RailsGame::instance() && RailsGame::instance()->RaceStarted(); });
    const engine::Ref<Vehicle> player = RailsGame::instance()->Player();
    const auto driving = [&] { return !player->Crashing() && !player->Tumbling(); };
    const struct {
        const char* name;
        std::function<void()> knock;
    } knocks[] = {{"driving", [] {}},
                  {"crash", [&] { player->SetCrashPushDistanceNoCurve(2, player->horizontal < 0); }},
                  {"tumble", [&] { player->Tumble(); }}};
    for (const auto& [name, knock] : knocks) {
        rig.RunUntil(driving, 5);
        rig.RunFor(1);
        knock();
        const bool knocked = !driving();
        const bool toTheRight = player->horizontal < 0;
        rig.Press(toTheRight ? "mcUIStickDirectionalR" : "mcUIStickDirectionalL");
        EXPECT_EQ(player->InputHandler().GetHorizontalInput(), toTheRight ? 1 : -1) << name;
        EXPECT_EQ(!driving(), knocked) << name << ": the press came after the crash";
        rig.RunUntil(driving, 5);
        const float from = player->horizontal;
        rig.RunFor(0.5f);
        EXPECT_EQ(player->horizontal > from, toTheRight) << name << " from " << from << " to " << player->horizontal;
        rig.Release();
        EXPECT_EQ(player->InputHandler().GetHorizontalInput(), 0) << name;
    }
}

// The prompts time out for a child who does not steer or tap; the turbo prompt waits for a full meter, which the coins
// in the middle of the road fill, and the end waits for the zone.
TEST_F(KartPlay, TheTutorialMovesOnWithoutTheChildsControls) {
    rig.Launch("kart");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiBtnSkip", 30);
    EXPECT_TRUE(RailsGame::instance()->Paused());
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnSkip");
    rig.RunUntil([] {
        const auto race = RailsGame::instance();
        return race && race->Tutorial()->Phase()->CurrentState() == TutorialPhase::State::SteerRight;
    });
    rig.RunFor(4.9f);  // the right prompt gives up after 5 s
    EXPECT_EQ(RailsGame::instance()->Tutorial()->Phase()->CurrentState(), TutorialPhase::State::SteerRight);
    rig.RunFor(0.2f);
    EXPECT_EQ(RailsGame::instance()->Tutorial()->Phase()->CurrentState(), TutorialPhase::State::Wait);
    rig.RunUntilShown("mcGuiBtnFreeRace", 90);
    EXPECT_TRUE(SaveManager::instance()->TutorialSeen());
    EXPECT_THAT(rig.host.events, testing::Not(Contains("ZPW_Track_Oval")));  // a tutorial race sends no track
}

// The drift and power-up lessons, which the tutorial race does not play, run in a race of their own: each step waits
// for its touch or its time, with the race stopped while a dialogue asks, and the last step ends the tutorial.
TEST_F(KartPlay, TeachesDriftsAndPowerupsInLessonsOfTheirOwn) {
    ToTheRace();
    rig.RunUntil([] { return RailsGame::instance()->RaceStarted(); });
    RailsGame& race = *RailsGame::instance();
    Vehicle& player = *race.Player();
    using Phases = TutorialManager::Phases;
    using State = TutorialPhase::State;
    const auto lesson = engine::MakeOwned<TutorialManager>(race, player, std::vector{Phases::Drift, Phases::Powerup});
    lesson->Start();
    const auto state = [&] { return lesson->Phase() ? lesson->Phase()->CurrentState() : State::Finished; };
    const auto runUntil = [&](std::function<bool()> done, float seconds) {
        for (int frame = 0; frame < seconds * 60 && lesson->Phase() && !done(); ++frame) {
            rig.Step(1);
            if (lesson->Phase()) lesson->Update(1.f / 60);
        }
        return done();
    };
    const auto runFor = [&](float seconds) { (void)runUntil([] { return false; }, seconds); };
    const float lap = race.Track().TotalLapDistance();

    // The drift lesson: every control blocked, two dialogues that a touch closes, then steering alone.
    EXPECT_EQ(player.InputHandler().BlockedInputs, Inputs::All);
    EXPECT_NEAR(player.Distance(), std::fmod(220.f, lap), 1);
    for (int dialogue = 0; dialogue < 2; ++dialogue) {
        ASSERT_TRUE(runUntil([&] { return state() == State::Dialogue; }, 2.1f)) << dialogue;
        EXPECT_TRUE(race.Paused());
        rig.RunUntilShown("mcGuiTextContinue");
        runFor(kAtRest);
        if (dialogue == 1) rig.Screenshot("kart-lesson-drift");
        rig.Tap("mcGuiTextTitle");
        ASSERT_TRUE(runUntil([&] { return state() == State::Wait; }, 2)) << dialogue;
        EXPECT_FALSE(race.Paused());
    }
    EXPECT_EQ(player.InputHandler().BlockedInputs, Inputs::Powerup | Inputs::AirTrick | Inputs::Drift);

    // The power-up lesson: held for half a second, the power-up button is asked for; then the zone, a trick, and the
    // turbo once full.
    ASSERT_TRUE(runUntil([&] { return state() == State::PowerupWait; }, 5));
    EXPECT_EQ(player.InputHandler().BlockedInputs, Inputs::All);
    EXPECT_FALSE(player.useCurvePush);
    player.Powerups().SetPowerup(Powerup::HotDog);
    EXPECT_FALSE(runUntil([&] { return state() == State::Powerup; }, 0.45f));
    ASSERT_TRUE(runUntil([&] { return state() == State::Powerup; }, 0.1f));
    EXPECT_TRUE(race.Paused());
    EXPECT_TRUE(engine::SceneObject::Find("gui_fade_prefab(Clone)")) << "the highlight";
    runFor(kAtRest + 0.1f);
    rig.Screenshot("kart-lesson-powerup");
    lesson->OnUserInput(TutorialPhase::UserInput::Powerup);  // what the button tells a tutorial race
    ASSERT_TRUE(runUntil([&] { return state() == State::WaitZone; }, 0.1f));
    EXPECT_FALSE(race.Paused());
    rig.Step(1);
    EXPECT_FALSE(engine::SceneObject::Find("gui_fade_prefab(Clone)"));
    lesson->OnPlayerReachZone();
    ASSERT_TRUE(runUntil([&] { return state() == State::AirTrick; }, 0.1f));
    EXPECT_TRUE(race.Paused());
    EXPECT_EQ(player.InputHandler().BlockedInputs,
              Inputs::LeftSteer | Inputs::RightSteer | Inputs::Powerup | Inputs::Drift);
    rig.Press("mcGuiTextTitle");  // a new touch asks for a trick, in the frame that it lands
    lesson->Update(1.f / 60);
    ASSERT_TRUE(runUntil([&] { return state() == State::BoostWait; }, 0.1f));
    rig.Release();
    player.FillTurbo();
    ASSERT_TRUE(runUntil([&] { return state() == State::Boost; }, 0.1f));
    lesson->OnUserInput(TutorialPhase::UserInput::Turbo);
    ASSERT_TRUE(runUntil([&] { return state() == State::Wait; }, 0.1f));
    EXPECT_FALSE(race.Paused());
    ASSERT_TRUE(runUntil([&] { return !lesson->Phase(); }, 5));
    EXPECT_TRUE(SaveManager::instance()->TutorialSeen());
    rig.RunUntilShown("mcGuiBtnFreeRace", 30);
}

// The counters that came before the save are the developers': they run, in milliseconds, only under the console.
TEST_F(KartPlay, KeepsTheLegacyCountersOnlyWhileTheDebugConsoleIsOn) {
    rig.Launch("kart");
    rig.RunUntilShown("mcGuiBtnPlay");
    EXPECT_FALSE(Global::data());
    rig.Exit();
    rig.Launch("kart", "?debug_enable");
    rig.RunUntilShown("mcGuiBtnPlay");
    ASSERT_TRUE(Global::data());
    DataManager::Counters& counters = DataManager::counters();
    EXPECT_EQ(counters.coins, 320);
    counters.heart = DataManager::MAX_HEART - 1;
    rig.RunFor(1);
    EXPECT_NEAR(counters.currentTime, DataManager::MAX_TIME - 1000, 50);
}

// A developer's sandbox panel shows the child's kart as a race begins, with the decimals of each field: what it
// shows must not be written back into the kart, rounded. Its curve push is what the karts feel and what the
// computers plan with.
TEST_F(KartPlay, ASandboxPanelShowsTheKartsTuningWithoutChangingIt) {
    ToTheRace();
    const engine::Ref<Vehicle> kart = RailsGame::instance()->Player();
    ASSERT_TRUE(kart);
    const auto tuning = [&] { return std::array{kart->accel, kart->maxSpeed, kart->handling, kart->durability}; };
    const auto before = tuning();
    engine::SceneObject& root = engine::SceneObject::Create("SandboxUI");
    const engine::Ref<SandboxManager> panel = root.AddComponent<SandboxManager>([&](SandboxManager& made) {
        const auto number = [&](std::string name, engine::Ref<engine::InputField>& field,
                                engine::Ref<engine::Slider>& slider) {
            field = root.AddChild(name).AddComponent<engine::InputField>();
            slider = root.AddChild(name + "Slider").AddComponent<engine::Slider>();
            slider->maxValue = 1000;
        };
        number("Accel", made.inumAccel, made.sldAccel);
        number("Speed", made.inumSpeed, made.sldSpeed);
        number("Handling", made.inumHandling, made.sldHandling);
        number("Durability", made.inumDurability, made.sldDurability);
        number("CurvePush", made.inumCurvePush, made.sldCurvePush);
    });
    rig.Step(2);
    EXPECT_EQ(panel->inumSpeed->text(), fmt::format("{:.3f}", kart->maxSpeed));
    EXPECT_EQ(panel->inumAccel->text(), fmt::format("{:.2f}", kart->accel));
    EXPECT_EQ(panel->sldSpeed->value(), kart->maxSpeed);
    EXPECT_EQ(tuning(), before);
    // What a developer types is applied at once.
    panel->inumSpeed->SetText("12.5");
    EXPECT_EQ(kart->maxSpeed, 12.5f);

    const Track& track = RailsGame::instance()->Track();
    int bend = 0;
    while (bend < track.rails().spline.ControlPointCount() && track.CurvePush(bend) == 0) ++bend;
    ASSERT_LT(bend, track.rails().spline.ControlPointCount()) << "the track should bend somewhere";
    panel->inumCurvePush->SetText("7.5");
    EXPECT_FLOAT_EQ(track.CurvePush(bend), track.sections().CurvePush(bend, 7.5f));
    AIBrain& computer = RailsGame::instance()->AiPlayers().front()->Brain();
    EXPECT_FLOAT_EQ(computer.GetPushAndDistanceUntilStraight(bend).curvePush,
                    track.sections().PushUntilStraight(bend, 7.5f).curvePush);
    engine::DestroyNow(root);
}

// A track scene without its waypoints has no lap to race on: the child goes back to the menu, and plays once the
// content is whole again.
/// Spoils each track as it loads; the race that it refuses says `refusal`, and once the spoiling ends, a race starts.
void RefusedThenRaced(rig::Rig& rig, std::function<void()> spoil, const std::string& refusal) {
    rig.log.AllowError(refusal);
    rig.Launch("kart");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(kAtRest);
    engine::SceneObject& spoiler = engine::SceneObject::Create("Spoiler");
    engine::Scenes::KeepAcrossLoads(spoiler);
    engine::Scenes::Loaded().Add(spoiler, [spoil](engine::Scene&, engine::LoadMode) { spoil(); });
    rig.Tap("mcGuiBtnPlay");  // the tutorial race
    rig.RunUntil([&] { return rig.log.Has(refusal); }, 60);
    rig.RunUntilShown("mcGuiBtnPlay", 10);
    EXPECT_FALSE(RailsGame::instance());
    EXPECT_EQ(GuiManager::instance()->currentScreenName(), GuiManager::SC_MAIN_MENU);

    engine::DestroyNow(spoiler);
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiBtnPause", 60);
    EXPECT_TRUE(RailsGame::instance());
}

TEST_F(KartPlay, ATrackWithoutItsWaypointsTakesTheChildBackToTheMenu) {
    RefusedThenRaced(
        rig,
        [] {
            if (const engine::Ref<engine::SceneObject> ring = engine::SceneObject::Find("Waypoints"))
                engine::DestroyNow(*ring);
        },
        "The track has no waypoints");
}

TEST_F(KartPlay, ATrackWhoseWaypointsLapFarBeyondAnyTrackTakesTheChildBackToTheMenu) {
    RefusedThenRaced(
        rig,
        [] {
            // The ring measures its lap as it is made: a copy of it, with one waypoint far off, is the track's.
            const engine::Ref<engine::SceneObject> ring = engine::SceneObject::Find("Waypoints");
            const engine::Ref<WaypointManager> waypoints = ring ? ring->GetComponent<WaypointManager>() : nullptr;
            if (!waypoints || waypoints->points.size() < 2) return;
            waypoints->points[1]->transform().SetPosition({1e9f, 0, 0});
            engine::SceneObject& far = engine::Clone(*ring);
            far.SetName("Waypoints");
            engine::Scenes::MoveToScene(far, *ring->scene());
            engine::DestroyNow(*ring);
        },
        "The track's waypoints make a lap");
}

TEST_F(KartPlay, StartsAgainFromTheSettings) {
    rig.Launch("kart");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnPlay");
    PassTheTutorial();
    rig.RunUntilShown("mcGuiBtnSettings");
    rig.RunFor(kAtRest);
    SaveManager::instance()->SetCoins(99);
    rig.Tap("mcGuiBtnSettings");
    rig.RunUntilShown("mcGuiButtonReset");
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-settings");
    rig.Tap("mcGuiButtonReset");
    rig.RunUntilShown("mcGuiBtnYes");
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnYes");
    rig.RunUntilShown("mcGuiBtnPlay");
    EXPECT_EQ(SaveManager::instance()->Coins(), SaveManager::kStartingCoins);
}

// The loading background comes switched off in the start scene; the router switches its picture on, and the loaders
// with a clip show it behind them.
TEST_F(KartPlay, ShowsTheLoadingBackgroundBehindALoadersClip) {
    rig.Launch("kart");
    rig.RunUntil([] {
        const auto router = GuiManager::instance();
        return router && router->currentScreenName() == GuiManager::SC_MAIN_MENU &&
               dynamic_cast<GuiLoader*>(router->currentScreen().Get());
    });
    const engine::Ref<engine::SceneObject> background = engine::SceneObject::Find("MainCanvas/LoaderBg");
    ASSERT_TRUE(background);
    EXPECT_TRUE(background->GetComponent<engine::RawImage>()->enabled());
    rig.RunUntilShown("mcGuiBtnPlay");
    EXPECT_FALSE(background->IsActive());
}

// The menus are drawn on the interface layer, a hundred units in front of the interface's camera, and above the
// canvases of the first order.
TEST_F(KartPlay, DrawsTheMenusOnTheInterfaceLayerAHundredUnitsInFrontOfItsCamera) {
    rig.Launch("kart");
    rig.RunUntilShown("mcGuiBtnPlay");
    engine::SceneObject& main = rig.Find("MainCanvas");
    EXPECT_EQ(main.layer(), Global::LAYER_UI);
    const engine::Canvas& canvas = main.RequireComponent<engine::Canvas>();
    EXPECT_EQ(canvas.renderMode(), engine::RenderMode::Camera);
    EXPECT_EQ(canvas.worldCamera(), engine::Camera::Main());
    EXPECT_EQ(canvas.planeDistance(), 100);
    EXPECT_EQ(canvas.sortingOrder, 1);
}

// A group loader spends a step waiting for the urls, one for its groups and one for its scene, even when all are in,
// then counts down ten: counting the step it takes as it is made, it hands over on its fourteenth, with a clip or
// without.
TEST_F(KartPlay, AGroupLoaderSpendsAStepInEachOfItsWaitsAndTenMoreBeforeItHandsOver) {
    rig.Launch("kart");
    rig.RunUntilShown("mcGuiBtnPlay");
    for (const char* clip : {"mcGuiScreenLoader", ""}) {
        const engine::Owned<GuiLoader> loader = Pavo::MakeScreen<GuiLoader>(
            clip, Pavo::SLoaderScreen::Groups{"media_content"}, std::string(GuiManager::SC_MAIN_MENU));
        int steps = 1;
        while (loader->phase() != Pavo::RetryingLoader::Phase::Left && steps < 30) {
            loader->Update(16);
            ++steps;
        }
        EXPECT_EQ(steps, 14) << "'" << clip << "'";
        loader->Free();
    }
}

// In a developer's build the sandbox panel comes with the first load that completes, and outlasts the scenes that
// load and go: here the scene that is active as it comes. The whole panel is kept, also where its manager sits below
// the panel's root.
TEST_F(KartPlay, KeepsTheSandboxPanelAcrossSceneLoads) {
    content::Game game("kart");
    samples::Kart(game);
    content::Bundle& init = game.AddBundle(BundleNames::AB_INIT_ASSETS);
    init.AddTemplate(content::Node("SandboxUI").Holding({content::Node("Widgets").With("Zipwick.SandboxManager")}));
    init.AddScene("Elsewhere");
    rig.Launch(game);
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(kAtRest);
    Pavo::SApplication::instance()->isSandbox = true;  // as a developer's scene has it
    const std::shared_ptr<engine::SceneLoad> elsewhere =
        engine::Scenes::LoadAsync("Elsewhere", engine::LoadMode::Additive);
    rig.RunUntil([&] { return static_cast<bool>(elsewhere->scene); });
    engine::Scenes::SetActive(*elsewhere->scene);

    rig.Tap("mcGuiBtnAchievements");  // the trophies' group loads first
    rig.RunUntil([] { return static_cast<bool>(SandboxManager::instance()); });
    engine::Scenes::UnloadAsync(elsewhere->scene);
    rig.RunUntilShown("mcGuiBtnBack");
    ASSERT_FALSE(engine::Scenes::Find("Elsewhere"));
    EXPECT_TRUE(SandboxManager::instance());
    EXPECT_TRUE(engine::SceneObject::Find("SandboxUI(Clone)/Widgets"));
}

// The loop of a moving hazard is heard further off than the race's other sounds, and, for one that shows when it
// hits, only then. One without a loop keeps the race's roll-off for its cues.
TEST_F(KartPlay, AMovingHazardsLoopIsHeardOnlyWhileItHits) {
    ToTheRace();
    rig.RunUntil([] { return RailsGame::instance()->RaceStarted(); });
    RailsGame& race = *RailsGame::instance();
    const auto sweeper = [&](const char* loop) {
        engine::SceneObject& object = engine::SceneObject::Create("Sweeper");
        EditorDynamicHazard& marker = object.AddComponent<EditorDynamicHazard>([&](EditorDynamicHazard& made) {
            made.points.isCircuit = true;
            made.points.list = {{.H = -2, .W = 1, .T = 2, .X = true}, {.H = 2, .W = 1, .T = 2, .X = false}};
            made.splinePos = 0.5f;
            made.width = 2;
            made.sfxLoop = loop;
            if (*loop) made.hitboxFx = object.AddChild("Sparks").AddComponent<engine::ParticleSystem>();
        });
        return engine::MakeOwned<DynamicHazard>(race.Track(), marker, true);
    };
    const float reach = race.Config().GetSpatialSoundConfig().maxDistance;
    const engine::Owned<DynamicHazard> silent = sweeper("");
    EXPECT_EQ(silent->sceneObject->GetComponent<Pavo::MultiAudioSource>()->data.maxDistance, reach);

    const engine::Owned<DynamicHazard> rolling = sweeper("SND_BROOK");
    EXPECT_FLOAT_EQ(rolling->sceneObject->GetComponent<Pavo::MultiAudioSource>()->data.maxDistance, reach * 1.3f);
    const auto loudness = [&] {
        const auto sources = rolling->sceneObject->GetComponents<engine::AudioSource>();
        return sources.size() == 1 && sources[0]->IsPlaying() ? sources[0]->volume : -1.f;
    };
    const float heard = loudness();
    EXPECT_GT(heard, 0);
    rolling->Update(3.5f);  // at its second point, whose hitbox is off
    EXPECT_FALSE(rolling->ActiveHitbox());
    EXPECT_EQ(loudness(), 0);
    rolling->Update(2.5f);  // back at the first
    EXPECT_TRUE(rolling->ActiveHitbox());
    EXPECT_EQ(loudness(), heard);
}

TEST_F(KartPlay, PausesAndGoesOnByTouch) {
    ToTheRace();
    rig.RunUntil([] { return RailsGame::instance()->RaceStarted(); });
    // The track's own sounds start with the race.
    const auto brook = rig.Find("Brook").GetComponent<Pavo::MultiAudioSource>();
    ASSERT_TRUE(brook);
    EXPECT_TRUE(brook->IsPlaying("SND_BROOK"));
    rig.Tap("mcGuiBtnPause");
    rig.RunUntilShown("mcGuiBtnResume");
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-pause");
    const float at = RailsGame::instance()->Player()->Distance();
    rig.RunFor(1);
    EXPECT_EQ(RailsGame::instance()->Player()->Distance(), at);
    rig.Tap("mcGuiButtonHelp");
    rig.RunUntilShown("mcGuiBtnScrollR");
    rig.RunFor(kAtRest);
    ASSERT_GT(DrawnPlaceOf(rig.Find("mcGuiTutorials")).width, 100);
    // Each page's hand points at the button that its words ask for.
    EXPECT_EQ(PointingSideOf(rig.Find("mcGuiTutorials")), -1) << "the hand of steering left points right";
    rig.Tap("mcGuiBtnScrollR");
    rig.RunFor(0.5f);
    rig.Screenshot("kart-help");
    EXPECT_EQ(PointingSideOf(rig.Find("mcGuiTutorials")), 1) << "the hand of steering right points left";
    EXPECT_EQ(rig.TextOf("mcGuiTextInfo"), "Hold the right button to steer right.");
    rig.Tap("mcGuiBtnPowerups");  // opens on the power-ups' first page
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.IsShown("mcGuiTextPUTitle"));
    // The power-up's name stands over its picture, clear of it.
    EXPECT_FALSE(rig::InkedArea(rig.Find("mcGuiTextPUTitle")).Overlaps(DrawnPlaceOf(rig.Find("mcGuiTutorials"))))
        << "the power-up's name runs into its picture";
    EXPECT_EQ(rig.TextOf("mcGuiTextInfo"), "Drive through a box to get a power-up.");
    // Each power-up's page shows a picture of its own: past the hot dog's, every page showed the hot dog again.
    const engine::Rect picture = DrawnPlaceOf(rig.Find("mcGuiTutorials"));
    const auto pictureNow = [&] {
        const engine::Bitmap screen = rig.Pixels();
        std::vector<engine::Color32> pixels;
        for (int y = static_cast<int>(picture.y); y < static_cast<int>(picture.yMax()); ++y) {
            for (int x = static_cast<int>(picture.x); x < static_cast<int>(picture.xMax()); ++x)
                pixels.push_back(screen.GetPixel(x, y));
        }
        return pixels;
    };
    std::vector<std::pair<std::string, std::vector<engine::Color32>>> pages{
        {rig.TextOf("mcGuiTextPUTitle"), pictureNow()}};
    for (int page = 1; page <= Settings::data().GetPowerupsAvailable(); ++page) {
        rig.Tap("mcGuiBtnScrollR");
        rig.RunFor(0.3f);
        const std::string title = rig.TextOf("mcGuiTextPUTitle");
        const std::vector<engine::Color32> shown = pictureNow();
        for (const auto& [earlier, seen] : pages)
            EXPECT_NE(seen, shown) << "the help's page of " << title << " shows the picture of " << earlier;
        pages.emplace_back(title, shown);
    }
    rig.Tap("mcGuiBtnInstructions");
    rig.RunFor(0.5f);
    EXPECT_EQ(rig.TextOf("mcGuiTextInfo"), "Hold the left button to steer left.");
    // Of six karts the first three win: every racing page that speaks of winning says so.
    for (int page = 1; page < GuiPopupHelp::MAX_ITEMS; ++page) {
        rig.Tap("mcGuiBtnScrollR");
        rig.RunFor(0.3f);
        const std::string info = rig.TextOf("mcGuiTextInfo");
        if (info.find("win") != std::string::npos)
            EXPECT_NE(info.find("first three"), std::string::npos)
                << "the help's page " << page + 1 << " says \"" << info << "\"";
    }
    rig.Tap("mcGuiBtnBack");
    rig.RunUntilHidden("mcGuiBtnScrollR");
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnResume");
    rig.RunFor(1);
    EXPECT_FALSE(RailsGame::instance()->Paused());
    EXPECT_NE(RailsGame::instance()->Player()->Distance(), at);
}

/// A bundle of the race that cannot be fetched, and how.
struct BrokenBundle {
    const char* bundle;
    rig::Fault fault;
    const char* name;
};

class KartBrokenBundle : public KartPlay, public testing::WithParamInterface<BrokenBundle> {};

// What the failed load brought in goes with it: a track scene left standing made the next try race at once, without
// the racer's kart, which was missing.
TEST_P(KartBrokenBundle, TakesTheChildBackToTheMenuAndTheNextTryRaces) {
    const auto [bundle, fault, name] = GetParam();
    rig.log.AllowError(bundle);
    rig.server.Break(bundle, fault);
    rig.Launch("kart");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnPlay");  // the tutorial race, on the track that cannot be fetched, or in the kart
    const std::string failure = fmt::format("The bundle \"{}\" could not be loaded", bundle);
    rig.RunUntil([&] { return rig.log.Has(failure); }, 60);
    rig.RunUntilShown("mcGuiBtnPlay", 60);
    rig.RunFor(kAtRest);
    EXPECT_FALSE(engine::SceneObject::Find("Waypoints"));

    rig.server.Heal();
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiBtnPause", 60);
    EXPECT_TRUE(RailsGame::instance());
}

INSTANTIATE_TEST_SUITE_P(, KartBrokenBundle,
                         testing::Values(BrokenBundle{"zpw_gameplay_track_oval_scene", rig::Fault::NotFound,
                                                      "MissingTrack"},
                                         BrokenBundle{"zpw_gameplay_kart_pip", rig::Fault::Truncate, "ShortKart"},
                                         BrokenBundle{"zpw_gameplay_kart_pip", rig::Fault::Corrupt, "CorruptedKart"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The racer's bundle comes whole, and is another racer's: the race cannot be built without the child's kart.
TEST_F(KartPlay, ARacerBundleWithoutItsKartTakesTheChildBackToTheMenuAndTheNextTryRaces) {
    const std::string served = "/kart/Android/" + std::string(BundleNames::AB_GAME_KART);
    const std::string otherRacers = engine::Files::ReadText(rig::SamplesFolder() + served + "quill");
    const std::string missing = "The race cannot start: The kart of \"Pip\" is missing";
    rig.log.AllowError(missing);
    rig.server.Serve(served + "pip", otherRacers);
    rig.Launch("kart");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnPlay");  // the tutorial race, in Pip's kart
    rig.RunUntil([&] { return rig.log.Has(missing); }, 60);
    rig.RunUntilShown("mcGuiBtnPlay", 10);
    EXPECT_FALSE(RailsGame::instance());
    EXPECT_EQ(GuiManager::instance()->currentScreenName(), GuiManager::SC_MAIN_MENU);

    // The cache keeps what came whole under its version: the mended bundle comes under a new one.
    rig.server.Serve(served + "pip", engine::Files::ReadText(rig::SamplesFolder() + served + "pip"));
    ASSERT_TRUE(engine::BundleCache::RemoveAllVersions(std::string(BundleNames::AB_GAME_KART) + "pip"));
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiBtnPause", 60);
    EXPECT_TRUE(RailsGame::instance());
}

/// The race's HUD at shapes other than the reference's.
class KartHud : public KartPlay, public testing::WithParamInterface<engine::Vec2> {
protected:
    KartHud() : KartPlay(rig::ScreenOf(GetParam())) {}
};

// Centred as laid out, the HUD left a band empty at the top of a tablet, and its steering buttons sat on the road.
TEST_P(KartHud, LiesAlongTheScreensEdges) {
    ToTheRace();
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-hud");
    const std::vector<std::string> corners{"mcGuiBasePlace", "mcGuiBtnPause", "mcUIStickDirectionalL",
                                           "mcUIStickDirectionalR", "mcGuiBtnAction"};
    rig::ExpectWholeAndApart(rig, corners);
    const float height = engine::Screen::Size().y, nearEdge = height * 0.1f;
    for (const std::string& name : corners) {
        const engine::Rect area = rig::InkedArea(rig.Find(name));
        EXPECT_LT(std::min(area.y, height - area.yMax()), nearEdge) << name << " is far from the top and the bottom";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, KartHud, testing::Values(engine::Vec2{2048, 1536}, engine::Vec2{2732, 2048}),
                         rig::SizeName);

/// The menus at a phone's, an upright phone's and a tablet's shape.
using KartMenus = KartHud;

TEST_P(KartMenus, FillTheScreen) {
    rig.host.landscape = GetParam().x > GetParam().y;  // The host app says how the phone is held.
    rig.Launch("kart");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(kAtRest);
    rig.Screenshot(fmt::format("kart-menu-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectMenuFillsTheScreen(rig, {"mcGuiBtnAchievements", "mcGuiBtnPlay", "mcGuiBtnLeaderboard"}, {"mcTitle"});
    // The title's karts are painted at their size: glyphs enlarged to it showed the red car soft.
    engine::SceneObject& karts = rig.Find("mcKarts").GetComponentInChildren<engine::Image>()->object();
    rig::ExpectCrispOutline(karts, "the title's karts");
    rig::ExpectDrawnSharp(karts, "the title's karts", 1);
    // Held upright, the title's karts stood small in the middle of a tall empty sky.
    constexpr float kKartsAcross = 0.7f;  // of the width, upright
    if (!rig.host.landscape) {
        const std::optional<engine::Rect> karts = rig::Sight::PicturesArea(rig.Find("mcKarts"));
        ASSERT_TRUE(karts) << "the title shows no karts";
        EXPECT_GT(karts->width, engine::Screen::Size().x * kKartsAcross) << "the title's karts are small";
        // Nor did a wide band of plain grass part the karts from Play and the buttons at the foot.
        constexpr float kWidestBand = 0.2f;  // of the height
        const float height = engine::Screen::Size().y;
        const engine::Rect foot = rig::InkedArea(rig, {"mcGuiBtnAchievements", "mcGuiBtnPlay", "mcGuiBtnLeaderboard"});
        const int band = rig::TallestPlainBand(rig, static_cast<int>(foot.yMax()) + 1, static_cast<int>(karts->y));
        EXPECT_LT(static_cast<float>(band), height * kWidestBand)
            << "a plain band " << band << " pixels tall stands between the karts and Play, of " << height;
        // Nor a band of plain sky between the title's words at the top and the karts.
        const engine::Rect words = rig::InkedArea(rig.Find("mcTitle"));
        const int sky = rig::TallestPlainBand(rig, static_cast<int>(karts->yMax()) + 1, static_cast<int>(words.y));
        EXPECT_LT(static_cast<float>(sky), height * kWidestBand)
            << "a plain band " << sky << " pixels tall stands between the title and the karts, of " << height;
        // The road that parts neither is a road with grass beside it, not a grey area over most of the screen.
        constexpr float kMostRoad = 0.4f;  // of the screen
        constexpr int kNear = 6;           // in each of red, green and blue
        const engine::Color32 grey = engine::Color32::From(content::kGrey);
        const engine::Bitmap screen = rig.Pixels();
        int road = 0;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                const engine::Color32 pixel = screen.GetPixel(x, y);
                if (std::abs(pixel.r - grey.r) <= kNear && std::abs(pixel.g - grey.g) <= kNear &&
                    std::abs(pixel.b - grey.b) <= kNear)
                    ++road;
            }
        }
        const float covered = static_cast<float>(road) / static_cast<float>(screen.width() * screen.height());
        EXPECT_LT(covered, kMostRoad) << "the title's road covers " << covered << " of the screen in grey";
    }
    rig.Tap("mcGuiBtnPlay");
    PassTheTutorial();
    rig.RunUntilShown("mcGuiBtnFreeRace");
    rig.RunFor(kAtRest);
    rig.Screenshot(fmt::format("kart-modes-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectMenuFillsTheScreen(rig, {"mcGuiBtnBack", "mcGuiBtnCharacter", "mcGuiBtnLeaderboard", "mcGuiBtnSettings"},
                                  {"mcTitle"});
    // On a tablet held sideways too, the sky stood in plain bands between the title, the races and the buttons.
    rig::ExpectNoTallBareBand(rig.Pixels(), "\"Choose a race\"");

    // The racers on the carousel stand whole in its picture: none is cut by the picture's edge, which held upright
    // is the screen's.
    rig.Tap("mcGuiBtnCharacter");
    rig.RunUntilShown("mcGuiBarSpeed", 30);
    rig.RunFor(kAtRest);
    rig.Screenshot(fmt::format("kart-characters-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectNoTallBareBand(rig.Pixels(), "\"Choose a racer\"");
    engine::SceneObject& picture = rig.Find("CarouselRender");
    const engine::Rect frame = rig::InkedArea(picture), racers = DrawnPlaceOf(picture);
    ASSERT_GT(racers.width, 0);
    constexpr float kClear = 2;  // pixels
    EXPECT_GT(racers.x, std::max(frame.x, 0.f) + kClear) << "a racer is cut at the left";
    EXPECT_LT(racers.xMax(), std::min(frame.xMax(), engine::Screen::Size().x) - kClear)
        << "a racer is cut at the right";
    // Held upright, where the stats stand above them, the racers and the name under them stood left of the middle.
    if (!rig.host.landscape) {
        const float middle = engine::Screen::Size().x / 2, aside = engine::Screen::Size().x * 0.05f;
        EXPECT_NEAR(racers.center().x, middle, aside) << "the carousel stands aside from the middle";
        EXPECT_NEAR(rig::InkedArea(rig.Find("mcGuiTxtCharacterName")).center().x, middle, aside)
            << "the racer's name stands aside from the middle";
    }
}

// Held upright, the shade of the first upgrade's tip was a picture with bands of shade above and below it, which met
// it in a line of a pixel, lighter or darker than the rest.
TEST_P(KartMenus, TheUpgradeTipShadesTheScreenEvenlyFromTopToBottom) {
    rig.host.landscape = GetParam().x > GetParam().y;
    ToTheModes();
    ToTheUpgradesHand();
    rig.Screenshot(fmt::format("kart-upgrades-tip-{}x{}", GetParam().x, GetParam().y));
    const engine::Bitmap shaded = rig.Pixels();
    rig.Tap("mcHand");
    rig.RunUntilHidden("mcHand");
    const engine::Bitmap plain = rig.Pixels();

    // Down a column by the left edge, away from the window round the button: what the shade leaves of each row.
    const int x = shaded.width() / 20;
    constexpr int kReadable = 60;    // red + green + blue, below which a row says little
    constexpr float kStep = 0.06f;   // the most that what is left may change from one row to the next
    constexpr float kShaded = 0.7f;  // at most this much is left under the shade
    std::vector<int> unshaded, seams;
    float above = -1;
    for (int y = 0; y < shaded.height(); ++y) {
        const auto sum = [&](const engine::Bitmap& screen) {
            const engine::Color32 c = screen.GetPixel(x, y);
            return c.r + c.g + c.b;
        };
        if (sum(plain) < kReadable) {
            above = -1;
            continue;
        }
        const float left = static_cast<float>(sum(shaded)) / static_cast<float>(sum(plain));
        if (left > kShaded) unshaded.push_back(y);
        if (above >= 0 && std::abs(left - above) > kStep) seams.push_back(y);
        above = left;
    }
    EXPECT_THAT(unshaded, testing::IsEmpty()) << "rows that the shade leaves bright";
    EXPECT_THAT(seams, testing::IsEmpty()) << "rows where the shade changes at once";
}

// The first visit's hand pointed up at Start's button from under it, and so lay over Steering's button below: a child
// saw a hand on the wrong "+", and Steering's sign hidden. It stands beside its button and points at it, clear of
// every other button and price.
TEST_P(KartMenus, TheUpgradeLessonsHandPointsAtItsButtonAndCoversNoOther) {
    rig.host.landscape = GetParam().x > GetParam().y;
    ToTheModes();
    ToTheUpgradesHand();
    rig.Screenshot(fmt::format("kart-upgrades-hand-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(rig, {"mcHand", "mcGuiBtnBuy01", "mcGuiBtnBuy02", "mcGuiBtnBuy03", "mcGuiBtnBuy04",
                                   "mcGuiTxtCostSpeed", "mcGuiTxtCostAcceleration", "mcGuiTxtCostHandling"});
    const engine::Rect hand = rig::InkedArea(rig.Find("mcHand")), button = rig::InkedArea(rig.Find("mcGuiBtnBuy02"));
    EXPECT_LT(std::abs(hand.center().y - button.center().y), button.height / 2)
        << "the hand stands above or below Start's button, not beside it";
    EXPECT_EQ(PointingSideOf(rig.Find("mcHand")), hand.center().x < button.center().x ? 1 : -1)
        << "the hand points away from Start's button";
}

/// From a launch to the tutorial's welcome, at rest: Play tapped on the title.
void LaunchToTheTutorialsWelcome(rig::Rig& rig) {
    rig.Launch("kart");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(kAtRest);
    TapAndRestOn(rig, "mcGuiBtnPlay", "mcGuiBtnSkip", 30);
}

// The tutorial's hand that asks to hold right stands by the right of the screen, and the button that steers right
// stood at the left, beside the other: a child held the hand, or nothing. Held upright, both hands floated over the
// middle of the road, far above the buttons in the lower corners. Each hand points the way that it asks for.
TEST_P(KartMenus, TheTutorialsSteeringHandsStandByTheButtonsTheyAskFor) {
    rig.host.landscape = GetParam().x > GetParam().y;
    LaunchToTheTutorialsWelcome(rig);
    rig.Tap("mcGuiBtnSkip");
    using State = TutorialPhase::State;
    const struct {
        State state;
        const char *hand, *button;
        int side;
    } prompts[] = {{State::SteerRight, "KINETRA_mcGuiTutorialsPressandholdRight/finger", "mcUIStickDirectionalR", 1},
                   {State::SteerLeft, "KINETRA_mcGuiTutorialsPressandholdLeft/finger", "mcUIStickDirectionalL", -1}};
    for (const auto& [state, hand, button, side] : prompts) {
        rig.RunUntil([state] { return RailsGame::instance()->Tutorial()->Phase()->CurrentState() == state; });
        rig.RunFor(0.5f);
        rig.Screenshot(fmt::format("kart-tutorial-{}-{}x{}", button, GetParam().x, GetParam().y));
        const engine::Rect finger = rig::InkedArea(rig.Find(hand)), target = rig::InkedArea(rig.Find(button));
        ASSERT_GT(finger.width, 0) << hand << " is not drawn";
        constexpr float kNear = 2;  // button heights between the hand's middle and the button's
        EXPECT_LT(std::abs(finger.center().x - target.center().x), target.width)
            << hand << " stands far from " << button;
        EXPECT_LT(std::abs(finger.center().y - target.center().y), target.height * kNear)
            << hand << " stands far above or below " << button;
        EXPECT_EQ(PointingSideOf(rig.Find(hand)), side) << hand << " points the other way";
    }
}

// The cup select shows a card for each race of the cup in front: every card whole, in one row under the cup, and
// clear of Back and of the button that starts the cup.
TEST_P(KartMenus, TheCupsTrackCardsLieBetweenBackAndTheStart) {
    rig.host.landscape = GetParam().x > GetParam().y;
    ToTheModesOnceTheTutorialIsRaced();
    ToTheCups();
    rig.Screenshot(fmt::format("kart-cups-{}x{}", GetParam().x, GetParam().y));
    std::vector<std::string> cards;
    const std::size_t races = Settings::data().GetCups().at(0).tracks.size();
    for (std::size_t card = 1; card <= races; ++card) cards.push_back(fmt::format("mcGuiTrack{:02}", card));
    ASSERT_EQ(cards.size(), 3u);
    std::vector<std::string> controls = cards;
    controls.insert(controls.end(), {"mcGuiBtnBack", "mcGuiBtnNext"});
    rig::ExpectWholeAndApart(rig, controls);
    const engine::Rect first = rig::InkedArea(rig.Find(cards.front()));
    for (const std::string& card : cards) {
        EXPECT_TRUE(Below(rig.Find(card), "mcGuiTrack")) << card << " holds no track";
        EXPECT_NEAR(rig::InkedArea(rig.Find(card)).center().y, first.center().y, 1) << card << " is out of the row";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, KartMenus,
                         testing::Values(engine::Vec2{2400, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

/// The menus laid out sideways at the shapes of a phone and a tablet held upright.
using KartUprightMenus = KartHud;

/// Each of the buttons is of a finger's size on a screen held upright.
void ExpectFingerSized(rig::Rig& rig, const std::vector<std::string>& buttons) {
    constexpr float kFinger = 0.085f;  // of the screen's width, the least side of a button
    const engine::Vec2 screen = engine::Screen::Size();
    for (const std::string& button : buttons) {
        const engine::Rect area = rig::InkedArea(rig.Find(button));
        EXPECT_GT(std::min(area.width, area.height), screen.x * kFinger) << button << " is too small for a finger";
    }
}

/// Held upright, each of the words reads as large as on a sideways phone: its line stands as high as a share of the
/// width that the sideways phone's height gives it.
void ExpectReadableWords(rig::Rig& rig, const std::vector<std::string>& words) {
    constexpr float kReadable = 0.04f;  // of the width
    const float width = engine::Screen::Size().x;
    for (const std::string& word : words) {
        const engine::Rect line = rig::InkedArea(rig.Find(word));
        EXPECT_GT(line.height, width * kReadable) << word << " stands " << line.height << " pixels high";
    }
}

/// A screen laid out for the upright shape: its parts whole and apart, its buttons of a finger's size, and the parts
/// between its top and bottom edges, `middle`, standing over the height rather than in a band across its middle.
void ExpectUprightLayout(rig::Rig& rig, const std::vector<std::string>& middle, const std::vector<std::string>& buttons,
                         const std::vector<std::string>& others) {
    constexpr float kReach = 1 / 3.f;  // of the height, from the top and from the bottom
    std::vector<std::string> names = middle;
    for (const std::vector<std::string>* list : {&buttons, &others}) {
        for (const std::string& name : *list)
            if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    rig::ExpectWholeAndApart(rig, names);
    ExpectFingerSized(rig, buttons);
    const engine::Vec2 screen = engine::Screen::Size();
    // Where the parts are drawn: the control of a picture stands at a point of it.
    engine::Rect spread = rig::InkedArea(rig, middle);
    for (const std::string& name : middle) {
        if (const std::optional<engine::Rect> drawn = rig::Sight::PicturesArea(rig.Find(name)))
            spread =
                engine::Rect::MinMax(engine::Min(spread.min(), drawn->min()), engine::Max(spread.max(), drawn->max()));
    }
    EXPECT_GT(spread.yMax(), screen.y * (1 - kReach)) << "the parts begin far below the top";
    EXPECT_LT(spread.y, screen.y * kReach) << "the parts end far above the bottom";
}

// Held upright, "Choose a race", "Choose a racer" and the upgrades kept their sideways layout: a band across the
// middle of the screen, with buttons of 65 to 90 pixels on a phone 1080 wide. Spread down the screen, they still left
// bands of plain sky between their parts: above and below the racer in front, between the racer and its upgrades.
TEST_P(KartUprightMenus, TheRacesTheRacersAndTheUpgradesStandOverTheHeight) {
    rig.host.landscape = false;
    const std::string shape = fmt::format("{}x{}", GetParam().x, GetParam().y);
    ToTheModes();
    rig.Screenshot("kart-upright-modes-" + shape);
    ExpectUprightLayout(rig, {"mcGuiBtnGrandPrix", "mcGuiBtnFreeRace", "mcGuiBtnTimeTrial"},
                        {"mcGuiBtnBack", "mcGuiBtnCharacter", "mcGuiBtnLeaderboard", "mcGuiBtnSettings"},
                        {"mcTitle", "mcGuiTxtCoins"});
    ExpectReadableWords(rig, {"mcGuiTxtCoins"});
    // Nor did the three races stand as a column in the middle, with bands of bare sky above and below them.
    rig::ExpectSpreadDownTheScreen(rig, "\"Choose a race\"");
    rig::ExpectNoTallBareBand(rig.Pixels(), "\"Choose a race\"");
    ToTheRacersOfAFreeRace();
    rig.Screenshot("kart-upright-characters-" + shape);
    ExpectUprightLayout(rig, {"mcStat0", "mcGuiBarWeight", "mcGuiTxtCharacterName"},
                        {"mcGuiButtonScrollL", "mcGuiButtonScrollR", "mcGuiBtnNext", "mcGuiBtnBack"},
                        {"mcTitle", "mcStat3", "mcGuiBarAcceleration", "mcGuiTxtCoins"});
    ExpectReadableWords(rig, {"mcGuiTxtCoins"});
    rig::ExpectSpreadDownTheScreen(rig, "\"Choose a racer\"");
    rig::ExpectNoTallBareBand(rig.Pixels(), "\"Choose a racer\"");
    // The racers in the carousel's picture stand clear of the stats above them and of the name under them.
    const engine::Rect racers = DrawnPlaceOf(rig.Find("CarouselRender"));
    ASSERT_GT(racers.width, 0);
    for (const char* part : {"mcStat0", "mcGuiBarAcceleration", "mcGuiTxtCharacterName", "mcGuiButtonScrollL"})
        EXPECT_FALSE(racers.Overlaps(rig::InkedArea(rig.Find(part)))) << "the racers stand over " << part;
    // And the racer in front stands large in the room between them, not small in a wide band of sky.
    {
        const auto select = GuiManager::instance()->currentScreen().As<GuiCharSelect>();
        ASSERT_TRUE(select);
        const engine::Rect front = DrawnPlaceOf(rig.Find("ui_" + select->Front().vehicleId + "(Clone)"));
        constexpr float kFrontShareOfTheWidth = 0.34f;
        EXPECT_GE(front.width, engine::Screen::Size().x * kFrontShareOfTheWidth)
            << "the racer in front is drawn " << front.width << " of " << engine::Screen::Size().x << " pixels wide";
        // The closer camera draws a locked racer's picture larger: it is drawn at that size, not enlarged soft.
        const auto expectLockedPicturesSharp = [&] {
            int seen = 0;
            for (int i = 0; i < 6; ++i) {
                engine::SceneObject& canvas = rig.Find("PreviewCanvas(Clone)" + std::to_string(i));
                const auto picture = canvas.GetComponentInChildren<engine::Image>();
                if (!picture || !picture->material || picture->material->name() != "Select_Char_2D_Lock") continue;
                const engine::Rect drawn = DrawnPlaceOf(picture->object());
                if (drawn.width <= 0) continue;
                ++seen;
                const engine::Rect pixels = picture->activeSprite()->rect();
                EXPECT_LE(drawn.width, pixels.width) << "a locked racer's picture " << pixels.width
                                                     << " pixels wide is drawn " << drawn.width << " wide";
                rig::ExpectCrispOutline(picture->object(), "a locked racer's picture");
            }
            return seen;
        };
        if (expectLockedPicturesSharp() == 0) {
            rig.Tap("mcGuiButtonScrollR");
            rig.RunFor(kAtRest);
            EXPECT_GT(expectLockedPicturesSharp(), 0) << "no locked racer is in sight";
        }
    }

    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiBtnBuy01", 30);
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-upright-upgrades-" + shape);
    ExpectUprightLayout(
        rig, {"mcGuiTxtCharacterName", "mcStage", "mcStat0", "mcStat3"},
        {"mcGuiBtnBuy01", "mcGuiBtnBuy02", "mcGuiBtnBuy03", "mcGuiBtnBuy04", "mcGuiBtnNext", "mcGuiBtnBack"},
        {"mcTitle", "mcGuiCoinsBase", "mcGuiTxtCoins", "mcGuiTxtCostSpeed", "mcGuiTxtCostWeight"});
    ExpectReadableWords(rig, {"mcGuiTxtCoins"});
    rig::ExpectNoTallBareBand(rig.Pixels(), "the upgrades");
}

// Held upright, the track select, the time trial's menu and its leaderboard kept their sideways layout too: a band
// across the middle of the screen, with buttons of 60 to 85 pixels on a phone 1080 wide, and the leaderboard's Back
// off the foot of the band. Spread down the screen, the track select and the time trial's menu still left a quarter
// of its height in plain sky above the track and below the races.
TEST_P(KartUprightMenus, TheTracksTheTimeTrialAndItsBoardStandOverTheHeight) {
    rig.host.landscape = false;
    const std::string shape = fmt::format("{}x{}", GetParam().x, GetParam().y);
    ToTheTimeTrialOnceTheTutorialIsRaced("mcGuiTrack02");
    rig.Screenshot("kart-upright-tracks-" + shape);
    SCOPED_TRACE("the track select");
    ExpectUprightLayout(rig, {"mcGuiTrack02", "mcGuiButtonScrollL"},
                        {"mcGuiButtonScrollL", "mcGuiButtonScrollR", "mcGuiBtnNext", "mcGuiBtnBack"},
                        {"mcGuiTxtCupName", "mcGuiTxtCoins"});
    ExpectReadableWords(rig, {"mcGuiTxtCoins"});
    rig::ExpectNoTallBareBand(rig.Pixels(), "the track select");

    // A tap opens the next screen; once it is at rest, its picture is taken and its layout looked at.
    const auto openAndLookAt = [&](const char* button, const char* shows, const std::string& screen) {
        rig.Tap(button);
        rig.RunUntilShown(shows, 30);
        rig.RunFor(kAtRest);
        rig.Screenshot("kart-upright-" + screen + "-" + shape);
    };
    openAndLookAt("mcGuiBtnNext", "mcGuiTxtTimeRecord", "timetrial");
    SCOPED_TRACE("the time trial's menu");
    ExpectUprightLayout(rig, {"mcGuiTrack", "mcGuiTxtTimeRecord", "mcGuiBtnSoloRace"},
                        {"mcGuiBtnSoloRace", "mcGuiBtnLeaderboard", "mcGuiBtnBack"},
                        {"mcGuiTrackName", "mcGuiTextLapTime01", "mcGuiTxtName", "mcGuiTxtGemsRecord"});
    rig::ExpectNoTallBareBand(rig.Pixels(), "the time trial's menu");

    openAndLookAt("mcGuiBtnLeaderboard", "mcGuiScrollBar", "leaderboard");
    SCOPED_TRACE("the leaderboard");
    ExpectUprightLayout(rig, {"mcGuiTrack", "mcGuiUsernamePlayer", "mcGuiScrollBar"},
                        {"mcGuiButtonScrollL", "mcGuiButtonScrollR", "mcGuiBtnBack"}, {"mcGuiTrackName"});
    // Nor does the sky stand in tall bands between Back, the rows, the child's record and the track: the rows'
    // window keeps its sideways height, and it stood in the middle, with bands above and below it.
    constexpr float kWidestBand = 0.15f;  // of the height
    const float height = engine::Screen::Size().y;
    const std::optional<engine::Rect> track = rig::Sight::PicturesArea(rig.Find("mcGuiTrack"));
    ASSERT_TRUE(track) << "the leaderboard shows no track";
    const float back = rig::InkedArea(rig.Find("mcGuiBtnBack")).yMax();
    const int band = rig::TallestPlainBand(rig, static_cast<int>(back) + 1, static_cast<int>(track->y));
    EXPECT_LT(static_cast<float>(band), height * kWidestBand)
        << "a plain band " << band << " pixels tall stands between Back and the track, of " << height;
}

// Held upright, the track select of a free race shows the difficulty in the top corner, grown to be read, beside the
// track's name across the top: grown a little more, the panel stood over "Meadow Oval" on a tablet.
TEST_P(KartUprightMenus, TheTracksDifficultyStandsClearOfTheTracksName) {
    rig.host.landscape = false;
    ToTheModesOnceTheTutorialIsRaced();
    ChooseMode("mcGuiBtnFreeRace");
    rig.RunFor(kAtRest);
    rig.Tap(Below(rig.Find("mcGuiBtnNormal"), "mcGuiBtnDiff"));
    PickTheRacer();
    RestOnAndPassTheNews("mcGuiTrack02");
    rig.Screenshot(fmt::format("kart-upright-free-tracks-{}x{}", GetParam().x, GetParam().y));
    ASSERT_EQ(rig.TextOf("mcGuiTxtCupName"), "Meadow Oval");
    // The panel's picture is drawn larger than its control.
    const std::optional<engine::Rect> panel = rig::Sight::PicturesArea(rig.Find("mcGuiBaseDifficulty"));
    ASSERT_TRUE(panel) << "the track select shows no difficulty panel";
    const engine::Rect name = rig::InkedArea(rig.Find("mcGuiTxtCupName"));
    const engine::Rect coins = rig::InkedArea(rig.Find("mcGuiTxtCoins"));
    EXPECT_GT(panel->x, -0.5f) << "the difficulty panel at " << panel->x << " is cut by the screen's left edge";
    EXPECT_LT(panel->xMax(), name.x) << "the difficulty panel reaching to " << panel->xMax()
                                     << " stands over the track's name from " << name.x;
    EXPECT_LT(name.xMax(), coins.x) << "the track's name stands over the coins";
    rig::ExpectWholeAndApart(rig, {"mcGuiTxtCupName", "mcGuiTxtDifficulty", "mcGuiTxtCoins"});
    ExpectReadableWords(rig, {"mcGuiTxtDifficulty"});
}

// Held upright, "How fast?" and the cup select kept their sideways layout: a small card, and a band across the middle
// of the screen.
TEST_P(KartUprightMenus, HowFastAndTheCupsStandOverTheHeight) {
    rig.host.landscape = false;
    ToTheModesOnceTheTutorialIsRaced();
    ChooseMode("mcGuiBtnGrandPrix");
    rig.RunFor(kAtRest);
    rig.Screenshot(fmt::format("kart-upright-difficulty-{}x{}", GetParam().x, GetParam().y));
    const std::vector<std::string> speeds{"mcGuiBtnEasy", "mcGuiBtnNormal", "mcGuiBtnHard"};
    rig::ExpectWholeAndApart(rig, speeds);
    ExpectFingerSized(rig, speeds);
    rig.Tap(Below(rig.Find("mcGuiBtnNormal"), "mcGuiBtnDiff"));
    PickTheRacer();
    rig.RunUntilShown("mcGuiCup02", 30);
    rig.RunFor(kAtRest);
    rig.Screenshot(fmt::format("kart-upright-cups-{}x{}", GetParam().x, GetParam().y));
    ExpectUprightLayout(rig, {"mcGuiCup02", "mcGuiTrack01", "mcGuiTrack02", "mcGuiTrack03"},
                        {"mcGuiButtonScrollL", "mcGuiButtonScrollR", "mcGuiBtnNext", "mcGuiBtnBack"},
                        {"mcGuiTxtCupName", "mcGuiTxtDifficulty", "mcGuiTxtCoins"});
    ExpectReadableWords(rig, {"mcGuiTxtCoins", "mcGuiTxtDifficulty"});
    // Before the cup is won it has no stars, and the place that holds them stood as a wide band of plain sky between
    // the cup and its tracks; and the sky stood in bands nearly as wide above the cup, under the cup's name, and
    // below the tracks, over Back and Race!.
    ASSERT_FALSE(rig.IsShown("mcGuiStars"));
    constexpr float kWidestBand = 0.15f;  // of the height
    const float height = engine::Screen::Size().y;
    const std::optional<engine::Rect> cup = rig::Sight::PicturesArea(rig.Find("mcGuiCup02"));
    ASSERT_TRUE(cup) << "the cup select shows no cup";
    const engine::Rect name = rig::InkedArea(rig.Find("mcGuiTxtCupName"));
    const engine::Rect tracks = rig::InkedArea(rig, {"mcGuiTrack01", "mcGuiTrack02", "mcGuiTrack03"});
    const engine::Rect buttons = rig::InkedArea(rig, {"mcGuiBtnBack", "mcGuiBtnNext"});
    const struct {
        const char* what;
        float low, high;
    } gaps[] = {{"the cup's name and the cup", cup->yMax(), name.y},
                {"the cup and its tracks", tracks.yMax(), cup->y},
                {"the tracks and Back and Race!", buttons.yMax(), tracks.y}};
    for (const auto& gap : gaps) {
        const int band = rig::TallestPlainBand(rig, static_cast<int>(gap.low) + 1, static_cast<int>(gap.high));
        EXPECT_LT(static_cast<float>(band), height * kWidestBand)
            << "a plain band " << band << " pixels tall stands between " << gap.what << ", of " << height;
    }
    rig::ExpectNoTallBareBand(rig.Pixels(), "the cup select");
    // The cup and the white disc behind it are painted at the size they show: the emoji font's glyph and a small disc,
    // grown there, showed soft.
    for (const char* part : {"mcGuiIcon", "mcGuiBase"}) {
        const engine::Ref<engine::SceneObject> control = Below(rig.Find("mcGuiCup02"), part);
        ASSERT_TRUE(control) << "the cup has no " << part;
        engine::SceneObject& picture = control->GetComponentInChildren<engine::Image>()->object();
        rig::ExpectDrawnSharp(picture, fmt::format("the cup's {}", part), 1);
        rig::ExpectCrispOutline(picture, fmt::format("the cup's {}", part));
    }
}

// Held upright, the trophies kept their sideways layout too: their row and the chosen one's card in a band across the
// middle, and a Back of 76 pixels beside it on a phone 1080 wide.
TEST_P(KartUprightMenus, TheTrophiesStandOverTheHeight) {
    rig.host.landscape = false;
    ToTheTrophies();
    rig.Screenshot(fmt::format("kart-upright-trophies-{}x{}", GetParam().x, GetParam().y));
    ExpectUprightLayout(rig, {"mcGuiTrophy01", "mcGuiTrophy06", "mcGuiTxtTrophyName", "mcGuiTxtInfo"}, {"mcGuiBtnBack"},
                        {"mcTitle", "mcGuiTrophy03", "mcGuiTrophy04"});
    ExpectFingerSized(rig, {"mcGuiTCollision01", "mcGuiTCollision06"});
    rig::ExpectNoTallBareBand(rig.Pixels(), "the trophies");
    // A trophy of the second row is chosen by a tap.
    rig.Tap("mcGuiTCollision05");
    rig.RunFor(kAtRest);
    EXPECT_EQ(rig.TextOf("mcGuiTxtTrophyName"), "All racers");
}

// Held upright, the race's row along the top edge kept the size that the reference's width gives it: "Coins" about
// 26 pixels high and the pause button about 76 pixels across on a phone 1080 wide.
TEST_P(KartUprightMenus, TheRacesPlaceCoinsAndPauseStandLargeAlongTheTop) {
    rig.host.landscape = false;
    ToTheRace();
    rig.RunFor(kAtRest);
    rig.Screenshot(fmt::format("kart-upright-hud-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(rig, {"mcGuiBasePlace", "mcGuiRacebar", "mcGuiTxtCoins", "mcGuiBtnPause"});
    ExpectFingerSized(rig, {"mcGuiBtnPause"});
    ExpectReadableWords(rig, {"mcGuiTxtCoins", "mcGuiTxtPlaceNumber1"});
}

// Held upright, the race showed a wide band of plain sky between the top row and the horizon, and the plain road under
// the child's kart, which a tall screen shows from edge to edge, another below it: about a fifth of a phone's height
// each, at every moment of a lap.
TEST_P(KartUprightMenus, TheRacesSkyAndTheRoadUnderTheKartLeaveNoTallBareBand) {
    constexpr int kEverySeconds = 4;
    constexpr int kLooks = 5;
    rig.host.landscape = false;
    ToTheRace();
    rig.RunUntil([] { return RailsGame::instance()->RaceStarted(); }, 20);
    for (int look = 0; look < kLooks; ++look) {
        int frames = 0;
        DriveUntil(rig, [&](const RailsGame&) { return ++frames > kEverySeconds * 60; });
        rig.Screenshot(fmt::format("kart-upright-race-{}-{}x{}", look, GetParam().x, GetParam().y));
        rig::ExpectNoTallBareBand(rig.Pixels(), fmt::format("the race after {} s", (look + 1) * kEverySeconds));
    }
}

// Held upright, the title's Play kept its sideways size: about a quarter of the width, at the foot of a tall screen,
// the smallest first button of the games held so.
TEST_P(KartUprightMenus, TheTitlesPlayTakesNearHalfTheWidth) {
    rig.host.landscape = false;
    rig.Launch("kart");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(kAtRest);
    rig.Screenshot(fmt::format("kart-upright-title-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(rig,
                             {"mcTitle", "mcKarts", "mcGuiBtnPlay", "mcGuiBtnAchievements", "mcGuiBtnLeaderboard"});
    constexpr float kLeastShareOfTheWidth = 0.45f;
    const engine::Rect play = rig::InkedArea(rig.Find("mcGuiBtnPlay"));
    EXPECT_GE(play.width, kLeastShareOfTheWidth * engine::Screen::Size().x)
        << "Play stands " << play.width << "x" << play.height << " px on a screen " << engine::Screen::Size().x
        << " wide";
}

INSTANTIATE_TEST_SUITE_P(Shapes, KartUprightMenus, testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// The popups at the shapes of a phone and a tablet held upright.
using KartUprightPopups = KartHud;

/// A popup held upright, grown round the middle of the screen: its card over half the width, its parts whole and
/// apart, and its buttons of a finger's size. The parts are found below the root of the popup's `screen`.
void ExpectGrownPopup(rig::Rig& rig, const std::string& screen, const std::vector<std::string>& buttons,
                      const std::vector<std::string>& others) {
    constexpr float kCard = 0.5f;  // of the screen's width
    SCOPED_TRACE(screen);
    const auto below = [&](const std::vector<std::string>& parts) {
        std::vector<std::string> paths;
        for (const std::string& part : parts) paths.push_back("SScreen_" + screen + "/" + part);
        return paths;
    };
    std::vector<std::string> parts = below(buttons);
    for (const std::string& other : below(others)) parts.push_back(other);
    rig::ExpectWholeAndApart(rig, parts);
    ExpectFingerSized(rig, below(buttons));
    const std::optional<engine::Rect> card = rig::Sight::PicturesArea(rig.Find("SScreen_" + screen + "/scenery1"));
    ASSERT_TRUE(card) << "no card is shown";
    EXPECT_GT(card->width, engine::Screen::Size().x * kCard) << "the card is narrow";
}

// Held upright, the settings, the upgrades' first tip and the track select's news kept their sideways size: small
// cards in a band across the middle of the screen, with buttons of 70 to 80 pixels on a phone 1080 wide.
TEST_P(KartUprightPopups, TheSettingsTheTipAndTheNewsGrowToTheWidth) {
    rig.host.landscape = false;
    ToTheModesOnceTheTutorialIsRaced();
    rig.Tap("mcGuiBtnSettings");
    rig.RunUntilShown("mcGuiButtonReset", 30);
    rig.RunFor(kAtRest);
    rig.Screenshot(fmt::format("kart-upright-settings-{}x{}", GetParam().x, GetParam().y));
    ExpectGrownPopup(
        rig, "GuiPopupSettings",
        {"mcGuiButtonTrophies", "mcGuiButtonSound", "mcGuiButtonLeaderboard", "mcGuiButtonReset", "mcGuiButtonBack"},
        {"mcTitle"});
    rig.Tap("mcGuiButtonBack");
    rig.RunUntilHidden("mcGuiButtonReset", 30);
    rig.RunFor(kAtRest);
    rig.Tap(Below(rig.Find("mcGuiBtnTimeTrial"), "mcGuiBtnRace"));
    PickTheRacer([&](const char* tip) {
        if (tip != std::string_view("mcCoins")) return;
        rig.Screenshot(fmt::format("kart-upright-tip-{}x{}", GetParam().x, GetParam().y));
        ExpectGrownPopup(rig, "GuiPopupTutUpgrades", {}, {"mcCoins", "mcGuiTextInfo"});
    });
    rig.RunUntilShown("mcWhatsNew", 30);
    rig.RunFor(kAtRest);
    rig.Screenshot(fmt::format("kart-upright-news-{}x{}", GetParam().x, GetParam().y));
    ExpectGrownPopup(rig, "GuiPopupWhatIsNew", {}, {"mcTitle", "mcNews", "mcWhatsNew"});
}

// Held upright, the tutorial's welcome kept its sideways size: a card in a band over the kart, its OK 74 pixels
// high on a phone 1080 wide.
TEST_P(KartUprightPopups, TheTutorialsWelcomeGrowsToTheWidth) {
    rig.host.landscape = false;
    LaunchToTheTutorialsWelcome(rig);
    rig.Screenshot(fmt::format("kart-upright-welcome-{}x{}", GetParam().x, GetParam().y));
    ExpectGrownPopup(rig, "GuiPopupTutDialogue", {"mcGuiBtnSkip"}, {"mcGuiTxtDialog"});
}

// Held upright, the pause, its help and its question, the time trial's end, the trophies and racers it announces and
// "What next?" kept their sideways size too.
TEST_P(KartUprightPopups, ThePauseTheTimeTrialsEndItsNewsAndWhatNextGrowToTheWidth) {
    rig.host.landscape = false;
    const std::string shape = fmt::format("{}x{}", GetParam().x, GetParam().y);
    ToTheTimeTrialOnceTheTutorialIsRaced("mcGuiBtnNext");
    FromTheRecordCardToASoloRun(rig);

    rig.Tap("mcGuiBtnPause");
    rig.RunUntilShown("mcGuiBtnResume");
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-upright-pause-" + shape);
    ExpectGrownPopup(rig, "GuiPopupPause", {"mcGuiBtnResume", "mcGuiButtonHelp", "mcGuiButtonHome", "mcGuiButtonSound"},
                     {"mcTitle"});
    // Its switch turns the sound off, and on again.
    for (const bool muted : {true, false}) {
        rig.Tap("mcGuiButtonSound");
        rig.RunFor(kAtRest);
        EXPECT_EQ(Pavo::SApplication::GetMuteBg(), muted);
    }
    rig.Tap("mcGuiButtonHelp");
    rig.RunUntilShown("mcGuiBtnScrollR");
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-upright-help-" + shape);
    ExpectGrownPopup(rig, "GuiPopupHelp",
                     {"mcGuiBtnScrollL", "mcGuiBtnScrollR", "mcGuiBtnInstructions", "mcGuiBtnPowerups", "mcGuiBtnBack"},
                     {"mcTitle", "mcGuiTutorials", "mcGuiTextInfo"});
    rig.Tap("mcGuiBtnBack");
    rig.RunUntilHidden("mcGuiBtnScrollR");
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiButtonHome");
    rig.RunUntilShown("mcGuiBtnNo");
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-upright-leave-" + shape);
    ExpectGrownPopup(rig, "GuiPopupConfirm", {"mcGuiBtnYes", "mcGuiBtnNo"}, {"mcGuiTextTitle", "mcGuiTextInfo"});
    rig.Tap("mcGuiBtnNo");
    rig.RunUntilHidden("mcGuiBtnNo");
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnResume");

    DriveUntil(rig, [](const RailsGame&) { return false; });
    rig.RunUntilShown("mcGuiTextFullTimeP1", 30);
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-upright-timetrial-end-" + shape);
    ExpectGrownPopup(
        rig, "GuiEndLevelTT", {},
        {"mcTitle", "mcGuiCharacterIconP1", "mcGuiTextNameP1", "mcGuiTextLapTime1P1", "mcGuiTextFullTimeP1"});
    int announced = 0;
    PassTheAnnouncements([&](const char* popup) {
        ++announced;
        rig.Screenshot(fmt::format("kart-upright-{}-{}", popup, shape));
        const bool trophy = popup == std::string_view("mcGuiAchievements");
        ExpectGrownPopup(rig, trophy ? "GuiPopupTrophy" : "GuiPopupCharUnlock", {},
                         {"mcTitle", popup, trophy ? "mcGuiTextName" : "mcGuiTextInfo"});
    });
    EXPECT_GT(announced, 0) << "the first record announces nothing";
    rig.RunFor(kAtRest);
    ExpectFingerSized(rig, {"mcGuiBtnNext"});
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiBtnMainmenu");
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-upright-what-next-" + shape);
    ExpectGrownPopup(rig, "GuiPopupQuit",
                     {"mcGuiBtnRetry", "mcGuiBtnChangeTrack", "mcGuiBtnChangeCharacter", "mcGuiBtnMainmenu"},
                     {"mcTitle"});
    // Of the four ways on, "Racer" goes back to choosing a racer.
    rig.Tap("mcGuiBtnChangeCharacter");
    rig.RunUntilShown("mcGuiBarSpeed", 30);
}

INSTANTIATE_TEST_SUITE_P(Shapes, KartUprightPopups, testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// The kart racer on a phone held upright.
// The podium's mown stripes, which lie far beyond the track, drew a faint dashed line along the race's horizon: at the
// start the chase camera looks straight at them.
TEST_F(KartPlay, TheRacesHorizonShowsNothingOfThePodiumsLawn) {
    ToTheRace();
    rig.RunUntil([] { return RailsGame::instance()->RaceStarted(); }, 20);
    engine::Ref<engine::SceneObject> lawn;
    for (const engine::Ref<engine::SceneObject>& root : engine::Scenes::AllRoots()) {
        lawn = root->name() == "PodiumLawn" ? root : Below(*root, "PodiumLawn");
        if (lawn) break;
    }
    ASSERT_TRUE(lawn) << "there is no podium lawn";
    int drawn = 0, highest = 0;
    ForEachDrawnPixel(*lawn, [&](int, int y, engine::Color32) { ++drawn, highest = std::max(highest, y); });
    EXPECT_EQ(drawn, 0) << "the race shows the podium's lawn in " << drawn << " pixels, up to row " << highest;
}

// Each lane line of a bend was one straight piece from one waypoint to the next, an eighth of a half turn: seen from
// above, the lines bent at each join and sagged inwards between them.
TEST_F(KartPlay, TheBendsLaneLinesFollowTheirCurve) {
    constexpr engine::Vec3 kBendCentre{0, 0, 60};
    constexpr float kOuterLane = 40 + 14.f / 6;  ///< The centre line's radius, and a third of the road's half width.
    constexpr float kSeen = 50;                  ///< Half of the height that the view from above takes in.
    constexpr float kSearch = 1.5f;              ///< Units each side of the line where its pixels are looked for.
    constexpr float kMostWander = 1.5f;          ///< Pixels the line's middle may stray from one angle to another.
    ToTheRace();
    rig.RunUntil([] { return RailsGame::instance()->RaceStarted(); }, 20);
    engine::Camera& above = engine::SceneObject::Create("Above").AddComponent<engine::Camera>();
    above.orthographic = true;
    above.orthographicSize = kSeen;
    above.depth = 10;
    above.clearMode = engine::ClearMode::SolidColor;
    above.backgroundColor = engine::Color::Black;
    above.cullingMask = engine::Layers::Bit(rig.Find("Road").layer());
    above.transform().SetPosition(kBendCentre + engine::Vec3{0, 100, 0});
    above.transform().SetRotation(engine::Quat::Euler(90, 0, 0));
    const engine::Bitmap picture = rig.Pixels();
    const float perUnit = static_cast<float>(picture.height()) / (2 * kSeen);
    const auto isWhite = [](engine::Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; };

    std::vector<float> middles;  // of the outer lane line, in pixels from the bend's centre, at each angle
    for (float degrees = 10; degrees <= 170; degrees += 0.5f) {
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        const engine::Vec2 out{std::cos(angle), std::sin(angle)};
        float sum = 0;
        int count = 0;
        for (float r = (kOuterLane - kSearch) * perUnit; r < (kOuterLane + kSearch) * perUnit; r += 0.25f) {
            const int x = static_cast<int>(picture.width() / 2 + out.x * r);
            const int y = static_cast<int>(picture.height() / 2 + out.y * r);
            if (isWhite(picture.GetPixel(x, y))) sum += r, ++count;
        }
        if (count > 0) middles.push_back(sum / count);
    }
    ASSERT_GT(middles.size(), 300u) << "the outer lane line of the bend is not seen from above";
    const auto [nearest, furthest] = std::ranges::minmax(middles);
    EXPECT_LT(furthest - nearest, kMostWander) << "the lane line strays " << furthest - nearest
                                               << " pixels across its bend, drawn " << perUnit << " pixels a unit";
}

class KartUpright : public KartPlay {
protected:
    KartUpright() : KartPlay(rig::ScreenOf({1080, 2400})) { rig.host.landscape = false; }

    /// The body of the child's kart is drawn whole, clear of the screen's sides. (The sparkles of what it picks up
    /// fly wider.)
    void ExpectTheKartWhole(const std::string& when) {
        const engine::Ref<engine::SceneObject> body =
            Below(*RailsGame::instance()->Player()->sceneObject, "CarNormalLOD0");
        ASSERT_TRUE(body);
        const engine::Rect kart = DrawnPlaceOf(*body);
        EXPECT_GT(kart.width, 0) << "no kart in the picture " << when;
        EXPECT_GT(kart.x, 0) << "the kart cut at the left " << when;
        EXPECT_LT(kart.xMax(), engine::Screen::Size().x) << "the kart cut at the right " << when;
    }
};

// The race camera kept its height of view on a narrow screen, which left it so little width that a kart steered to
// the side of the road, or pushed out in a bend, stood cut by the screen's edge.
TEST_F(KartUpright, KeepsTheChildsKartWholeInThePictureAtEitherSideOfTheRoad) {
    constexpr float kAside = 4;  // of the road's half width of 7, from its middle
    constexpr float kSteerPatience = 8;
    ToTheRace();
    rig.RunUntil([] { return RailsGame::instance()->RaceStarted(); }, 20);
    const engine::Ref<Vehicle> player = RailsGame::instance()->Player();
    for (const auto& [button, side] : {std::pair{"mcUIStickDirectionalL", -1.f}, {"mcUIStickDirectionalR", 1.f}}) {
        rig.Press(button);
        const bool aside = rig.TryRunUntil([&] { return side * player->horizontal > kAside; }, kSteerPatience);
        rig.Screenshot(std::string("kart-upright-") + button);
        EXPECT_TRUE(aside) << button << " steered only to " << player->horizontal;
        ExpectTheKartWhole(std::string("held by ") + button);
        rig.Release();
    }
}

// From the grid held upright the finish arch's posts stand out of the picture and only its bar shows across the sky:
// a bar of one dark colour read as a plain band over the track rather than as the chequered flags of a finish.
TEST_F(KartUpright, TheFinishArchsBarReadsChequeredFromTheGrid) {
    constexpr float kShare = 0.25f;  // of the arch's drawn pixels, each of the light and the dark squares at least
    ToTheRace();
    rig.RunUntil([] { return RailsGame::instance()->RaceStarted(); }, 20);
    int light = 0, dark = 0, all = 0;
    ForEachDrawnPixel(rig.Find("FinishArch"), [&](int, int, engine::Color32 pixel) {
        const int lightness = (pixel.r + pixel.g + pixel.b) / 3;
        light += lightness > 170;
        dark += lightness < 90;
        ++all;
    });
    rig.Screenshot("kart-upright-finish-arch");
    ASSERT_GT(all, 0) << "the finish arch is not in the picture from the grid";
    EXPECT_GT(static_cast<float>(light) / all, kShare) << light << " light pixels of " << all << ": a plain dark band";
    EXPECT_GT(static_cast<float>(dark) / all, kShare) << dark << " dark pixels of " << all;
}

// Held upright, the race camera kept the width that a kart at the road's edge needs by seeing nearly 90 degrees from
// top to bottom: the child's kart stood in the middle of the picture over a wide band of the road just under the lens,
// and what passed by it, the ramp on the road and the arch overhead, filled the screen as it went. A camera that only
// stood far back would shrink the child's kart with the rest.
TEST_F(KartUpright, WhatPassesByTheCameraTakesLittleOfThePictureAndTheChildsKartStaysLarge) {
    constexpr float kLittle = 0.16f;     // of the screen's pixels
    constexpr float kKartWidth = 0.15f;  // of the screen's width
    constexpr float kNear = 14;          // units in front of the camera, from which something passing by is measured
    constexpr float kBehind = -3;        // units behind the camera, where what is long may still show
    constexpr int kEveryFrames = 6;
    ToTheRace();
    rig.RunUntil([] { return RailsGame::instance()->RaceStarted(); }, 20);
    const engine::Rect kart = DrawnPlaceOf(*Below(*RailsGame::instance()->Player()->sceneObject, "CarNormalLOD0"));
    EXPECT_GT(kart.width, kKartWidth * engine::Screen::Size().x) << "the child's kart is small";
    rig.Screenshot("kart-upright-start");

    const engine::Camera& camera = rig.Find<engine::Camera>("VehicleCamera");
    const float screen = engine::Screen::Size().x * engine::Screen::Size().y;
    std::map<std::string, float> largest{{"FinishArch", 0.f}, {"Ramp", 0.f}};
    int frame = 0;
    DriveUntil(rig, [&](const RailsGame&) {
        bool ahead = false;
        for (auto& [name, share] : largest) {
            engine::SceneObject& part = rig.Find(name);
            const float depth = camera.WorldToViewportPoint(part.transform().position()).z;
            ahead = ahead || depth > kBehind;
            if (depth < kBehind || depth > kNear || frame % kEveryFrames != 0) continue;
            int pixels = 0;
            ForEachDrawnPixel(part, [&](int, int, engine::Color32) { ++pixels; });
            if (static_cast<float>(pixels) / screen > share) rig.Screenshot("kart-upright-passing-" + name);
            share = std::max(share, static_cast<float>(pixels) / screen);
        }
        ++frame;
        return !ahead;
    });
    for (const auto& [name, share] : largest) {
        EXPECT_GT(share, 0) << name << " never passed in the picture";
        EXPECT_LT(share, kLittle) << name << " takes that much of the picture as it passes by";
    }
}

// The ice on the back straight was the pale blue of the sky's horizon, which is also the fog's colour: seen from the
// kart it read as a wedge of sky through the road. A deeper cyan was the blue of the sky higher up, and still did.
TEST_F(KartUpright, TheIceOnTheRoadStandsApartFromTheSky) {
    constexpr float kNear = 0.15f, kFar = 0.4f;  // of the screen's height, where the ice lies big in the picture
    constexpr float kIceSide = 2;                // of the road's half width of 7, right of its middle
    constexpr int kApart = 80;                   // red + green + blue
    ToTheRace();
    rig.RunUntil([] { return RailsGame::instance()->RaceStarted(); }, 20);
    // Into the right-hand lane, where the ice lies, so that the narrow picture holds it.
    rig.Press("mcUIStickDirectionalR");
    rig.RunUntil([] { return RailsGame::instance()->Player()->horizontal > kIceSide; }, 8);
    rig.Release();
    engine::SceneObject& ice = rig.Find("Ice_patch");
    const engine::Camera& camera = rig.Find<engine::Camera>("VehicleCamera");
    DriveUntil(rig, [&](const RailsGame&) {
        const engine::Vec3 at = camera.WorldToViewportPoint(ice.transform().position());
        return at.z > 0 && at.y > kNear && at.y < kFar;
    });
    rig.Screenshot("kart-upright-ice");
    engine::Vec3 sum;
    int pixels = 0;
    ForEachDrawnPixel(ice, [&](int, int, engine::Color32 c) {
        sum += engine::Vec3{float(c.r), float(c.g), float(c.b)};
        ++pixels;
    });
    ASSERT_GT(pixels, 0) << "no ice in the picture";
    // The sky's colours run from its horizon's, which is also the fog's, to its top's.
    const engine::Environment& environment = rig.Find<engine::Environment>("Environment");
    ASSERT_TRUE(environment.skybox);
    const engine::Color horizon = environment.skybox->GetColor("_HorizonColor");
    const engine::Color top = environment.skybox->GetColor("_SkyColor");
    EXPECT_EQ(horizon, environment.fogColor);
    const engine::Vec3 mean = sum / float(pixels);
    constexpr int kSkySteps = 32;
    for (int step = 0; step <= kSkySteps; ++step) {
        const float t = static_cast<float>(step) / kSkySteps;
        const engine::Color32 sky = engine::Color32::From(engine::Lerp(horizon, top, t));
        const float apart =
            std::abs(mean.x - float(sky.r)) + std::abs(mean.y - float(sky.g)) + std::abs(mean.z - float(sky.b));
        EXPECT_GT(apart, kApart) << "the ice's colour is the sky's " << t << " of the way from its horizon to its top";
    }
}

// The intro's camera kept its height of view on a narrow screen, so that it showed only a close slice of the karts; and
// from the back of the grid, where a free race starts the child, the kart in front stood between it and the child's.
// Then, keeping the width that it sees sideways, it filled the narrow picture with the child's kart.
TEST_F(KartUpright, TheIntroShowsTheChildsKartWholeAndInSight) {
    constexpr float kIntoTheIntro = 0.5f;  // of its 1.6 s
    constexpr float kInSight = 0.9f;       // of the kart's pixels with no other kart on the track
    constexpr float kCloseLook = 0.6f;     // of the screen's width
    ToTheTracks();
    rig.Tap("mcGuiBtnNext");
    rig.RunUntil([&] { return RailsGame::instance() && rig.IsShown("IntroCam"); }, 30);
    rig.RunFor(kIntoTheIntro);
    rig.Screenshot("kart-upright-intro");
    ExpectTheKartWhole("in the intro");

    const RailsGame& race = *RailsGame::instance();
    engine::SceneObject& body = *Below(*race.Player()->sceneObject, "CarNormalLOD0");
    EXPECT_LT(DrawnPlaceOf(body).width, kCloseLook * engine::Screen::Size().x) << "the child's kart fills the width";
    const auto drawnPixels = [&] {
        int count = 0;
        ForEachDrawnPixel(body, [&](int, int, engine::Color32) { ++count; });
        return count;
    };
    const auto showOthers = [&](bool shown) {
        for (const engine::Owned<Vehicle>& kart : race.Vehicles())
            if (!kart->isPlayer) kart->sceneObject->SetActive(shown);
    };
    const int seen = drawnPixels();
    showOthers(false);
    const int alone = drawnPixels();
    showOthers(true);
    EXPECT_GT(static_cast<float>(seen), kInSight * static_cast<float>(alone)) << "another kart hides the child's";
}

/// The intro at the shapes of a phone held upright and held sideways.
using KartIntro = KartHud;

// The intro's camera stood in front of the child's kart, above the row ahead: from the back of the grid a kart of the
// front row stood just under it, and a close slice of that kart filled the foot of the picture. Whatever its place on
// the grid, the child's kart is the one the intro shows: whole, and bigger than any other kart in the picture.
TEST_P(KartIntro, ShowsNoKartBiggerThanTheChildsFromAnyPlaceOnTheGrid) {
    constexpr float kIntoTheIntro = 0.5f;  // of its 1.6 s
    rig.host.landscape = GetParam().x > GetParam().y;
    ToTheTracks();
    rig.Tap("mcGuiBtnNext");
    rig.RunUntil([&] { return RailsGame::instance() && rig.IsShown("IntroCam"); }, 30);
    rig.RunFor(kIntoTheIntro);

    const RailsGame& race = *RailsGame::instance();
    Vehicle& child = *race.Player();
    // Its body, wheels and driver, whatever meshes its distance chooses, without what the intro hangs on it.
    const auto body = [](const Vehicle& kart) { return Below(*kart.sceneObject, "Car"); };
    // Where each kart is drawn: the pixels that change when it alone is hidden.
    const auto drawnBodies = [&] {
        const engine::Bitmap shown = rig.Pixels();
        std::map<const Vehicle*, engine::Rect> places;
        for (const engine::Owned<Vehicle>& kart : race.Vehicles()) {
            engine::SceneObject& part = *body(*kart);
            part.SetActive(false);
            const engine::Bitmap hidden = rig.Pixels();
            part.SetActive(true);
            engine::Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, high{};
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    if (shown.GetPixel(x, y) == hidden.GetPixel(x, y)) continue;
                    low = engine::Min(low, engine::Vec2{float(x), float(y)});
                    high = engine::Max(high, engine::Vec2{float(x + 1), float(y + 1)});
                }
            }
            places[kart.Get()] = high.x > low.x ? engine::Rect::MinMax(low, high) : engine::Rect{};
        }
        return places;
    };
    const auto swapPlaces = [](Vehicle& a, Vehicle& b) {
        const float horizontal = a.horizontal, distance = a.Distance();
        a.horizontal = b.horizontal;
        a.Distance(b.Distance());
        b.horizontal = horizontal;
        b.Distance(distance);
        a.RefreshVisuals(0);
        b.RefreshVisuals(0);
    };
    // The child's kart takes each kart's place on the grid in turn, and that kart the child's; the intro's camera goes
    // with the child's kart.
    const engine::Vec2 screen = engine::Screen::Size();
    for (const engine::Owned<Vehicle>& slot : race.Vehicles()) {
        ASSERT_TRUE(body(*slot));
        if (!slot->isPlayer) swapPlaces(child, *slot);
        const std::string place = slot->sceneObject->name();
        rig.Screenshot(fmt::format("kart-intro-{}-{}x{}", place, GetParam().x, GetParam().y));
        const std::map<const Vehicle*, engine::Rect> drawn = drawnBodies();
        const engine::Rect own = drawn.at(&child);
        ASSERT_GT(own.width, 0) << "no kart of the child's in the picture from the place of " << place;
        EXPECT_TRUE(own.x > 0 && own.y > 0 && own.xMax() < screen.x && own.yMax() < screen.y)
            << "the child's kart is cut from the place of " << place;
        for (const auto& [kart, area] : drawn) {
            EXPECT_LE(area.height, own.height) << kart->sceneObject->name() << " stands bigger than the child's kart ("
                                               << area.height << " against " << own.height << " pixels) from the "
                                               << "place of " << place;
        }
        if (!slot->isPlayer) swapPlaces(child, *slot);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, KartIntro, testing::Values(engine::Vec2{1080, 2400}, engine::Vec2{2400, 1080}),
                         rig::SizeName);

/// The start of a race at the shapes of a phone held upright and held sideways.
using KartCountdown = KartHud;

// Held upright, the countdown's numbers stood in the middle of the picture, over the karts on the grid.
TEST_P(KartCountdown, TheNumbersStandClearOfTheKarts) {
    rig.host.landscape = GetParam().x > GetParam().y;
    ToTheModesOnceTheTutorialIsRaced();
    ChooseMode("mcGuiBtnFreeRace");
    rig.RunFor(kAtRest);
    rig.Tap(Below(rig.Find("mcGuiBtnNormal"), "mcGuiBtnDiff"));
    PickTheRacer();
    RestOnAndPassTheNews("mcGuiBtnNext");
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcCount", 30);
    rig.RunFor(0.5f);
    rig.Screenshot(fmt::format("kart-countdown-{}x{}", GetParam().x, GetParam().y));
    const engine::Rect count = DrawnPlaceOf(rig.Find("mcCount"));
    ASSERT_GT(count.width, 0);
    for (const engine::Owned<Vehicle>& kart : RailsGame::instance()->Vehicles()) {
        const engine::Rect drawn = DrawnPlaceOf(*Below(*kart->sceneObject, "Car"));
        EXPECT_FALSE(count.Overlaps(drawn)) << "the countdown stands over " << kart->sceneObject->name()
                                            << (kart->isPlayer ? ", the child's kart" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, KartCountdown, testing::Values(engine::Vec2{1080, 2400}, engine::Vec2{2400, 1080}),
                         rig::SizeName);

/// The end of a cup at the shapes of a phone and a tablet, each held sideways and upright.
using KartCupEnd = KartHud;

// The end of the cup's card, which shows once the podium has played, lay over the racer on the podium: held upright,
// and on the tablet held sideways, where only the stars showed above it. And held upright, back on the cup select, the
// stars that the cup won stood cut at the screen's corner.
TEST_P(KartCupEnd, TheCardLeavesTheRacerOnThePodiumInSightAndTheCupShowsItsStarsAfter) {
    constexpr float kInSight = 0.9f;  // of the racer's pixels without the card
    rig.host.landscape = GetParam().x > GetParam().y;
    ToTheStartOfACupsLastRace();
    DriveUntil(rig, [](const RailsGame&) { return false; });
    rig.RunUntilShown("mcGuiTextPointsTotal", 30);
    rig.RunFor(6);  // the points count up
    // On the way, held upright, the race's results are grown to a finger's size, as held sideways.
    if (!rig.host.landscape) ExpectFingerSized(rig, {"mcGuiBtnNext"});
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiTextMessage", 40);
    PassTheAnnouncements();
    rig.RunFor(kAtRest);
    rig.Screenshot(fmt::format("kart-cup-end-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(rig, {"mcGuiTextMessage", "mcGuiBaseCharacter01", "mcGuiBaseCharacter06", "mcGuiBtnNext"});
    // Held upright, the podium fills the screen above the card, rather than standing small under a bare sky.
    if (!rig.host.landscape) rig::ExpectNoTallBareBand(rig.Pixels(), "the podium");

    engine::SceneObject& racer = *Below(rig.Find("CharacterPositions"), SaveManager::instance()->RacerId());
    engine::SceneObject& card = rig.Find("mcGuiTextMessage").transform().parent()->object();
    // The racer, and the stand under it: on the upright tablet the card covered the stand, and the racer stood on a
    // white disc at the card's top edge.
    for (engine::SceneObject* part : {&racer, &rig.Find("PodiumSteps")}) {
        const auto [seen, alone] = DrawnPixelsUnder(*part, card);
        ASSERT_GT(alone, 100) << part->name() << " is not on the podium";
        EXPECT_GT(static_cast<float>(seen), kInSight * static_cast<float>(alone))
            << "the card hides " << part->name() << ": " << seen << " of its " << alone << " pixels show";
    }
    // The podium is the card's backdrop: the racer on it is as bright beside the card as without it.
    const auto brightness = [&] {
        double sum = 0;
        int count = 0;
        ForEachDrawnPixel(racer, [&](int, int, engine::Color32 pixel) {
            sum += pixel.r + pixel.g + pixel.b;
            ++count;
        });
        return count > 0 ? sum / count : 0.0;
    };
    engine::SceneObject& screen = rig.Find("SScreen_GuiEndCup");
    const double beside = brightness();
    screen.SetActive(false);
    const double without = brightness();
    screen.SetActive(true);
    EXPECT_GT(beside, kInSight * without) << "the card dims the racer on the podium";
    // The racer on the podium looks at the child, who sees its eyes, not the back of its head.
    constexpr std::uint8_t kEyeWhite = 180;
    int eyes = 0;
    ForEachDrawnPixel(racer, [&](int, int, engine::Color32 pixel) {
        eyes += pixel.r > kEyeWhite && pixel.g > kEyeWhite && pixel.b > kEyeWhite;
    });
    EXPECT_GT(eyes, 20) << "the racer on the podium shows " << eyes << " pixels of its eyes";

    // Back on the cup select, the cup shows the stars that it won.
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiBtnFreeRace", 30);
    rig.RunFor(kAtRest);
    ASSERT_GT(SaveManager::instance()->GetCupStars(Settings::data().GetCups().at(0).id, 1), 0);
    ToTheCups();
    rig.Screenshot(fmt::format("kart-cups-stars-{}x{}", GetParam().x, GetParam().y));
    ExpectTheStarsDrawn();
}

INSTANTIATE_TEST_SUITE_P(Shapes, KartCupEnd,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536},
                                         engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// A cup won at the shapes of a phone and a tablet, each held sideways and upright.
using KartCupWon = KartHud;

// Held sideways, the podium's camera stood aside for the card of the cup's end from the cutscene's start, so that the
// racer stood left of an empty meadow until the card came; and the winner's trophy beside it was a plain gold block.
TEST_P(KartCupWon, TheWinnerStandsInTheMiddleBesideACupUntilTheCardComesBesideThem) {
    constexpr float kNearTheMiddle = 0.1f;  // of the width
    constexpr float kBowlOverStem = 2.5f;   // of the cup's widest row above its middle, over its narrowest below
    constexpr float kInSight = 0.9f;        // of the pixels without the card
    rig.host.landscape = GetParam().x > GetParam().y;
    ToTheStartOfACupsLastRace();
    // The other karts wait on the grid, so that the child wins the cup.
    for (const engine::Owned<Vehicle>& kart : RailsGame::instance()->Vehicles()) {
        if (!kart->isPlayer) kart->Stopped(true);
    }
    DriveUntil(rig, [](const RailsGame&) { return false; });
    rig.RunUntilShown("mcGuiTextPointsTotal", 30);
    rig.RunFor(6);  // the points count up
    rig.Tap("mcGuiBtnNext");
    rig.RunUntil([] { return RailsGame::instance() && RailsGame::instance()->Podium(); }, 10);
    const PodiumManager* podium = RailsGame::instance()->Podium();
    rig.RunUntil([&] { return podium->state() == PodiumManager::State::Cutscene; }, 10);
    ASSERT_EQ(podium->Stars(), CupManager::kMostStars) << "the cup was not won";
    rig.RunFor(1);
    rig.Screenshot(fmt::format("kart-podium-won-{}x{}", GetParam().x, GetParam().y));
    ASSERT_FALSE(rig.IsShown("mcGuiTextMessage"));
    // Until the card comes, the podium's ground fills the screen under the stand: held upright, a plain field stood
    // there for a few seconds.
    rig::ExpectNoTallBareBand(rig.Pixels(), "the podium before the card");

    const std::string id = SaveManager::instance()->RacerId();
    engine::SceneObject& place = *Below(rig.Find("CharacterPositions"), id);
    engine::SceneObject& racer = *Below(place, "podium_" + id + "_figure");
    engine::SceneObject& trophy = *Below(place, "PodiumAcorn");
    const float width = engine::Screen::Size().x;
    const engine::Rect standing = DrawnPlaceOf(racer);
    ASSERT_GT(standing.width, 0) << "the racer is not on the podium";
    EXPECT_NEAR(standing.center().x, width / 2, width * kNearTheMiddle)
        << "before the card comes, the racer stands at " << standing.center().x / width << " of the width";

    // The cup reads as a cup: its bowl, handles and all, stands wide over a narrow stem.
    std::map<int, std::pair<int, int>> rows;  // from the bottom: the leftmost and rightmost column drawn
    ForEachDrawnPixel(trophy, [&](int x, int y, engine::Color32) {
        auto [at, added] = rows.try_emplace(y, x, x);
        at->second = {std::min(at->second.first, x), std::max(at->second.second, x)};
    });
    ASSERT_GT(rows.size(), 20u) << "no cup stands beside the winner";
    const int bottom = rows.begin()->first, height = rows.rbegin()->first - bottom;
    int bowl = 0, stem = std::numeric_limits<int>::max();
    for (const auto& [y, span] : rows) {
        const int across = span.second - span.first + 1;
        if (y > bottom + height / 2) bowl = std::max(bowl, across);
        if (y > bottom + height / 5 && y <= bottom + height / 2) stem = std::min(stem, across);
    }
    EXPECT_GT(static_cast<float>(bowl), kBowlOverStem * static_cast<float>(stem))
        << "the trophy is a block: " << bowl << " pixels across above its middle, " << stem
        << " at its narrowest below";
    // And it stands tall beside the racer, a prize to be proud of rather than a toy at its feet.
    constexpr float kCupOverRacer = 1.1f;  // of the drawn heights
    const float racerHeight = DrawnPlaceOf(racer).height;
    EXPECT_GT(static_cast<float>(height), kCupOverRacer * racerHeight)
        << "the cup stands " << height << " pixels tall beside a racer " << racerHeight << " tall";

    // The card comes beside them, and leaves both in sight; so do the cards of the trophies and the racer earned.
    rig.RunUntilShown("mcGuiTextMessage", 30);
    int announced = 0;
    PassTheAnnouncements([&](const char* popup) {
        ++announced;
        rig.Screenshot(fmt::format("kart-cup-won-{}-{}x{}", popup, GetParam().x, GetParam().y));
        ExpectTheAnnouncementOver(popup, "GuiEndCup", 0);
        engine::SceneObject& announcement = rig.Find(popup).transform().parent()->object();
        for (engine::SceneObject* part : {&racer, &trophy}) {
            const auto [seen, alone] = DrawnPixelsUnder(*part, announcement);
            EXPECT_GT(static_cast<float>(seen), kInSight * static_cast<float>(alone))
                << popup << "'s card hides " << part->name() << ": " << seen << " of its " << alone << " pixels show";
        }
    });
    EXPECT_GT(announced, 0) << "winning the cup announced nothing";
    rig.RunFor(kAtRest);
    rig.Screenshot(fmt::format("kart-cup-won-{}x{}", GetParam().x, GetParam().y));
    engine::SceneObject& card = rig.Find("mcGuiTextMessage").transform().parent()->object();
    for (engine::SceneObject* part : {&racer, &trophy}) {
        const auto [seen, alone] = DrawnPixelsUnder(*part, card);
        EXPECT_GT(static_cast<float>(seen), kInSight * static_cast<float>(alone))
            << "the card hides " << part->name() << ": " << seen << " of its " << alone << " pixels show";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, KartCupWon,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536},
                                         engine::Vec2{1536, 2048}),
                         rig::SizeName);

// Held upright, the upgrades' buy buttons ran to a few pixels of the screen's right edge, nearer than any other button.
TEST_F(KartUpright, TheUpgradesBuyButtonsStandAsFarInFromTheEdgeAsNext) {
    ToTheModes();
    ToTheRacersOfAFreeRace();
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiBtnBuy01", 30);
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-upright-upgrades");
    const float edge = rig::InkedArea(rig.Find("mcGuiBtnNext")).xMax();
    for (const char* buy : {"mcGuiBtnBuy01", "mcGuiBtnBuy02", "mcGuiBtnBuy03", "mcGuiBtnBuy04"})
        EXPECT_LE(rig::InkedArea(rig.Find(buy)).xMax(), edge + 1) << buy;
}

// Held upright, the upgrades' coins stayed in the middle while their title stood at the top, as no other screen's do.
TEST_F(KartUpright, TheUpgradesCoinsStandLevelWithTheTitle) {
    ToTheModes();
    ToTheRacersOfAFreeRace();
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiBtnBuy01", 30);
    rig.RunFor(kAtRest);
    const engine::Rect title = rig::InkedArea(rig.Find("mcTitle"));
    for (const char* coins : {"mcGuiCoinsBase", "mcGuiTxtCoins"}) {
        const engine::Rect area = rig::InkedArea(rig.Find(coins));
        EXPECT_TRUE(area.y < title.yMax() && area.yMax() > title.y) << coins << " is not level with the title";
    }
}

/// Whether the router's screen is the loader of bundles, as before every race.
bool LoadingBundles() {
    const auto router = GuiManager::instance();
    return router && dynamic_cast<const GuiABLoader*>(router->currentScreen().Get());
}

// The track's scene loads, and becomes the active scene, while the loading screen still shows: until the race's first
// frame, nothing moves on the screen but the loader's bar.
TEST_F(KartPlay, ShowsTheLoadingScreenAloneUntilTheRace) {
    constexpr float kBarRows = 0.04f;  ///< Of the screen's height, above and below the bar's middle.
    rig.Launch("kart");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(kAtRest);
    rig.Tap("mcGuiBtnPlay");  // the tutorial race
    rig.RunUntil([] { return LoadingBundles(); });
    const float barY = rig.PositionOf("mcTrack").y;  // the bar runs along it
    const engine::Bitmap loading = rig.Pixels();
    const auto onTheBar = [&](int y) { return std::abs(static_cast<float>(y) - barY) < kBarRows * loading.height(); };
    bool trackLoaded = false;
    for (int frame = 0; LoadingBundles(); ++frame) {
        trackLoaded = trackLoaded || engine::Scenes::Find("Track" + Global::Race().track);
        const engine::Bitmap shown = rig.Pixels();
        int changed = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width() && !onTheBar(y); ++x)
                changed += shown.GetPixel(x, y) != loading.GetPixel(x, y);
        }
        ASSERT_EQ(changed, 0) << "pixels changed beside the bar on the loader's frame " << frame;
        rig.Step(1);
    }
    EXPECT_TRUE(trackLoaded) << "the track's scene came in while the loader showed";
    rig.RunUntilShown("mcGuiBtnSkip");
}

}  // namespace
}  // namespace Zipwick
