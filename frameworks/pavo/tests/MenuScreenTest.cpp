#include <gmock/gmock.h>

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

/// A menu that tells what reached it, and plays a sound for each press that counts.
class Menu final : public MenuScreen {
public:
    Menu(PressOn pressOn, int sound) : MenuScreen("menu", pressOn), sound(sound) {}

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

    int sound;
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
        tap.reset();
        rig.emplace(std::move(profile));
        tap.emplace();
        const int sound = rig->sample.AddSound("SND_PRESS", content::Tone(880));
        rig->screens.Add("first").Backdrop();
        constexpr int kStop = static_cast<int>(kOpeningSeconds * 30);
        rig->screens.Add("menu", {.stopFrame = kStop, .finishFrame = kStop + 2})
            .Backdrop()
            .Button("mcGo", "Go", {0, -200});
        rig->screens.Add("note").Panel({0, 150}, {300, 120});
        rig->makeScreen = [=](const std::string& id) -> engine::Owned<SScreen> {
            if (id == "menu") return MakeScreen<Menu>(pressOn, sound);
            return nullptr;
        };
        rig->Start();
        SApplication::guiManager()->GotoScreen("menu");
        rig->Step();
        return *rig->screen().As<Menu>();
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

}  // namespace
}  // namespace Pavo::test
