#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "frameworks/pavo/tests/ScreenRig.h"
#include "frameworks/pavo/tests/TestProfiles.h"
#include "platform/audio/AudioTap.h"
#include "tools/content/Sound.h"

namespace Pavo::test {
namespace {

using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kOpeningSeconds = 2;  ///< Long enough for a whole tap, and a late click, inside it.
constexpr int kGameSound = 1;         ///< The handle of "SND_GAME", the sample's second sound.

/// A menu that tells what reached it, and plays its sound, if it has one, for each press that counts.
class Menu final : public MenuScreen {
public:
    Menu(PressOn pressOn, std::optional<int> sound) : MenuScreen("menu", pressOn), sound(sound) {}

    /// A tap on the menu's own area, which closes it.
    bool TapToClose() { return TakeClosingTap("mcTap"); }
    /// A press from a button that the menu does not hold itself.
    bool PressFromElsewhere() { return TakePress({}); }
    const std::string& lastPressed() const { return LastPressed(); }

    std::vector<std::string> heard;  ///< "press NAME" and "end NAME".
    mutable int soundsAsked = 0;

private:
    void OnPress(const std::string& name) override { heard.push_back("press " + name); }
    void OnPressEnd(const std::string& name) override { heard.push_back("end " + name); }
    std::optional<int> PressSound(const std::string&) const override {
        ++soundsAsked;
        return sound;
    }

    std::optional<int> sound;
};

/// A menu that names no sound of its own.
class PlainMenu final : public MenuScreen {
public:
    PlainMenu() : MenuScreen("menu") {}

    std::vector<std::string> heard;  ///< "press NAME".

private:
    void OnPress(const std::string& name) override { heard.push_back("press " + name); }
};

/// The loudest sample played since the last call.
float Loudest(engine::AudioTap& tap) {
    float peak = 0;
    for (const float sample : tap.Take()) peak = std::max(peak, std::abs(sample));
    return peak;
}

class MenuPresses : public testing::Test {
protected:
    /// Opens the menu, still in its opening transition, with a note above it that leaves its button free.
    Menu& OpenMenu(Profile profile, MenuScreen::PressOn pressOn) {
        Open(std::move(profile), [=](int sound) { return MakeScreen<Menu>(pressOn, sound); });
        return *rig->screen().As<Menu>();
    }

    /// Opens the menu that `makeMenu` makes, given the handle of "SND_PRESS". The sample also holds "SND_GAME", a
    /// quarter as loud.
    void Open(Profile profile, std::function<engine::Owned<SScreen>(int sound)> makeMenu) {
        tap.reset();
        rig.emplace(std::move(profile));
        tap.emplace();
        const int sound = rig->sample.AddSound("SND_PRESS", content::Tone(880));
        content::Sound quieter = content::Tone(880);
        for (float& sample : quieter.samples) sample /= 4;
        EXPECT_EQ(rig->sample.AddSound("SND_GAME", quieter), kGameSound);
        rig->screens.Add("first").Backdrop();
        constexpr int kStop = static_cast<int>(kOpeningSeconds * 30);
        rig->screens.Add("menu", {.stopFrame = kStop, .finishFrame = kStop + 2})
            .Backdrop()
            .Button("mcGo", "Go", {0, -200});
        rig->screens.Add("note").Panel({0, 150}, {300, 120});
        rig->makeScreen = [=](const std::string& id) -> engine::Owned<SScreen> {
            if (id == "menu") return makeMenu(sound);
            return nullptr;
        };
        rig->Start();
        SApplication::guiManager()->GotoScreen("menu");
        rig->Step();
    }

    void TapGo() {
        rig->Tap("mcGo");
        rig->RunFor(0.4f);  // Past every game's click delay.
    }

    /// Asks `press` of the menu in its opening and under a note, where it is refused, then leaves the menu at rest
    /// with nothing over it.
    template <class Press>
    void ExpectRefusedUntilAtRest(Menu& menu, Press press) {
        EXPECT_FALSE(press()) << "in the opening";
        rig->RunUntilAtRest("menu");
        menu.AddPopup(MakeScreen("note"));
        EXPECT_FALSE(press()) << "under a popup";
        rig->RunFor(0.3f);  // As long as a sound that the press asked for would play.
        menu.DropPopup();
        rig->Step(2);
    }

    std::optional<ScreenRig> rig;
    std::optional<engine::AudioTap> tap;  ///< Made after the rig's engine.
};

TEST_F(MenuPresses, CountOnlyAtRestWithNoPopupAndSoundOnceEach) {
    for (Profile (*profile)() : {test::QEL, test::TrvHidden, test::Plinkett, test::Zipwick, test::Kz9Tower}) {
        SCOPED_TRACE(profile().name);
        Menu& menu = OpenMenu(profile(), MenuScreen::PressOn::Click);

        TapGo();
        EXPECT_NE(menu.state(), SScreen::ST_MAINFRAME) << "the tap came too late to test the transition";
        rig->RunUntilAtRest("menu");
        menu.AddPopup(MakeScreen("note"));
        rig->RunFor(0.3f);
        TapGo();
        EXPECT_THAT(menu.heard, IsEmpty());
        EXPECT_EQ(menu.soundsAsked, 0);
        EXPECT_EQ(Loudest(*tap), 0);

        menu.DropPopup();
        rig->Step(2);
        for (int press = 0; press < 2; ++press) TapGo();
        EXPECT_THAT(menu.heard, ElementsAre("press mcGo", "press mcGo"));
        EXPECT_EQ(menu.soundsAsked, 2);
        EXPECT_GT(Loudest(*tap), 0);
        tap.reset();
        rig.reset();
    }
}

// Only the party game's copy tells a screen of a finger coming down.
TEST_F(MenuPresses, OnTheWayDownSendTheLiftToTheEndOfThePress) {
    Menu& menu = OpenMenu(test::QEL(), MenuScreen::PressOn::Down);
    TapGo();
    rig->RunUntilAtRest("menu");
    menu.AddPopup(MakeScreen("note"));
    rig->RunFor(0.3f);
    TapGo();
    EXPECT_THAT(menu.heard, IsEmpty());
    EXPECT_EQ(Loudest(*tap), 0);

    menu.DropPopup();
    rig->Step(2);
    rig->Press("mcGo");
    EXPECT_THAT(menu.heard, ElementsAre("press mcGo"));
    rig->Release();
    rig->RunFor(0.4f);
    // The click that follows the lift is not a second press.
    EXPECT_THAT(menu.heard, ElementsAre("press mcGo", "end mcGo"));
    EXPECT_EQ(menu.soundsAsked, 1);
    EXPECT_GT(Loudest(*tap), 0);
}

TEST_F(MenuPresses, AClosingTapCountsOnceAtRestAndEndsThePresses) {
    Menu& menu = OpenMenu(test::Zipwick(), MenuScreen::PressOn::Click);
    ExpectRefusedUntilAtRest(menu, [&] { return menu.TapToClose(); });

    EXPECT_TRUE(menu.TapToClose());
    EXPECT_FALSE(menu.TapToClose());
    TapGo();
    EXPECT_THAT(menu.heard, IsEmpty());
    EXPECT_EQ(menu.lastPressed(), "mcTap");
}

TEST_F(MenuPresses, APressFromElsewhereIsGuardedAndSoundsButIsNotRemembered) {
    Menu& menu = OpenMenu(test::Kz9Tower(), MenuScreen::PressOn::Click);
    ExpectRefusedUntilAtRest(menu, [&] { return menu.PressFromElsewhere(); });
    EXPECT_EQ(menu.soundsAsked, 0);
    EXPECT_EQ(Loudest(*tap), 0);

    EXPECT_TRUE(menu.PressFromElsewhere());
    rig->RunFor(0.3f);
    EXPECT_EQ(menu.soundsAsked, 1);
    EXPECT_GT(Loudest(*tap), 0);
    EXPECT_THAT(menu.heard, IsEmpty());
    EXPECT_EQ(menu.lastPressed(), "");

    EXPECT_TRUE(menu.TapToClose());
    EXPECT_FALSE(menu.PressFromElsewhere());
    EXPECT_EQ(menu.soundsAsked, 1);
}

TEST_F(MenuPresses, SoundTheGamesPressSoundWhereTheScreenNamesNoneOfItsOwn) {
    enum class Heard { Nothing, Own, Games };
    enum class Says { Nothing, Silence, Own };  ///< What the screen's own `PressSound` says, if it has one.
    const struct {
        const char* what;
        decltype(ScreenTraits::pressSound) row;
        Says says;
        Heard heard;
    } cases[] = {
        {"a row that names none", {}, Says::Nothing, Heard::Nothing},
        {"the game's, by id", std::string("SND_GAME"), Says::Nothing, Heard::Games},
        {"the game's, by handle", kGameSound, Says::Nothing, Heard::Games},
        {"the screen's own, over the game's", kGameSound, Says::Own, Heard::Own},
        {"the screen's own, in a game without one", {}, Says::Own, Heard::Own},
        {"the screen's silence, over the game's", std::string("SND_GAME"), Says::Silence, Heard::Nothing},
    };
    std::map<Heard, float> peaks;  ///< The first case's of each kind; the others must match it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile profile = test::Plinkett();
        profile.screens.pressSound = c.row;
        Open(profile, [&](int sound) -> engine::Owned<SScreen> {
            if (c.says == Says::Nothing) return MakeScreen<PlainMenu>();
            return MakeScreen<Menu>(MenuScreen::PressOn::Click,
                                    c.says == Says::Own ? std::optional(sound) : std::nullopt);
        });
        rig->RunUntilAtRest("menu");
        TapGo();
        if (const auto plain = rig->screen().As<PlainMenu>()) EXPECT_THAT(plain->heard, ElementsAre("press mcGo"));
        if (const auto menu = rig->screen().As<Menu>()) EXPECT_THAT(menu->heard, ElementsAre("press mcGo"));
        const float peak = Loudest(*tap);
        if (c.heard == Heard::Nothing) {
            EXPECT_EQ(peak, 0);
        } else if (const auto [first, isFirst] = peaks.try_emplace(c.heard, peak); !isFirst) {
            EXPECT_NEAR(peak, first->second, first->second / 20) << "one sound alone";
        }
        tap.reset();
        rig.reset();
    }
    EXPECT_GT(peaks.at(Heard::Games), 0);
    EXPECT_LT(peaks.at(Heard::Games), peaks.at(Heard::Own) / 2);
}

}  // namespace
}  // namespace Pavo::test
