#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/Register.h"
#include "games/party/core/Achievements.h"
#include "games/party/core/Global.h"
#include "games/party/core/SaveManager.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiTrophies.h"
#include "games/party/tests/ScreenRig.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"

namespace QEL::Gui {
namespace {

using namespace ScreenRig;

/// From the title to the trophies, with these trophies (bits by index) earned in the save; `beforeOpening` runs on
/// the mode selection, just before the tap.
void OpenTrophies(rig::Rig& rig, int earned, const std::function<void()>& beforeOpening = {}) {
    rig.Launch("party");
    rig.RunUntilShown("mcGuiBtnPlay", kPatience);
    SaveManager::instance()->SetRegister(SaveManager::REG_ACHIEVEMENTS, earned);
    rig.RunFor(2);
    rig.Tap("mcGuiBtnPlay");
    RunUntilScreen(rig, GuiManager::SC_SELECT_MODE);
    rig.RunFor(1.5f);
    if (beforeOpening) beforeOpening();
    rig.Tap("mcGuiBtnAchievement");
    RunUntilScreen(rig, GuiManager::SC_TROPHIES);
}

engine::Ref<GuiTrophies> Trophies() { return Screen().As<GuiTrophies>(); }

/// Whether the strip's picture of trophy `id` is the full one.
bool ShownInFull(int id) {
    const engine::Ref<GuiContentScrollTrophy> strip = Trophies()->srollTrophy();
    const engine::Ref<GuiContentItemTrophy> item = strip->itemList.at(static_cast<std::size_t>(id - 1)).ref();
    return !item->GetControl("mcGuiSkin")->clip()->GetData()->name.ends_with("_off");
}

int PanelFrame() { return Trophies()->GetControl("mcGuiAchievement")->clip()->currentFrame() + 1; }

engine::Ref<engine::SceneObject> ItemOf(int id) {
    return Trophies()
        ->srollTrophy()
        ->itemList.at(static_cast<std::size_t>(id - 1))
        ->GetControl("mcGuiCollision")
        ->gameObject();
}

TEST(PartyTrophies, RevealsTheTrophiesEarnedSinceTheLastVisitOneByOneAndOnlyOnce) {
    rig::Rig rig(QEL::Register);
    OpenTrophies(rig, 1 << 2 | 1 << 6);
    const engine::Ref<GuiTrophies> screen = Trophies();
    ASSERT_TRUE(screen);
    // Counted as seen at once, before the reveal.
    EXPECT_EQ(SaveManager::instance()->GetRegister(SaveManager::REG_NEW_TROPHIES), 1 << 2 | 1 << 6);
    EXPECT_EQ(screen->unlockState(), GuiTrophies::ST_UNLOCK_WAITING);
    EXPECT_FALSE(ShownInFull(3));

    // Trophy 3 after 1000 and 800 ms; back does nothing meanwhile.
    rig.RunUntilShown("mcGuiBtnBack", kPatience);
    rig.Tap("mcGuiBtnBack");
    for (int step = 0; step < 40 && !ShownInFull(3); ++step) rig.RunFor(0.05f);
    ASSERT_TRUE(ShownInFull(3));
    EXPECT_EQ(PanelFrame(), 3);
    EXPECT_EQ(ScreenName(), GuiManager::SC_TROPHIES);
    rig.Screenshot("party-trophies-reveal");
    // Then the strip slides to its end, and trophy 7 is revealed 1000 and 800 ms later.
    rig.RunFor(1.2f);
    EXPECT_EQ(screen->srollTrophy()->currentPage, 2);
    EXPECT_FALSE(ShownInFull(7));
    rig.RunFor(0.8f);
    EXPECT_TRUE(ShownInFull(7));
    EXPECT_EQ(screen->srollTrophy()->ContentX(), -134);
    EXPECT_EQ(screen->unlockState(), GuiTrophies::ST_UNLOCK_NONE);
    rig.Screenshot("party-trophies-page-2");
    rig.RunFor(0.5f);
    rig.Tap("mcGuiBtnBack");
    RunUntilScreen(rig, GuiManager::SC_SELECT_MODE);

    // Back again: both are shown in full from the start, with nothing to reveal.
    rig.RunFor(1.5f);
    rig.Tap("mcGuiBtnAchievement");
    RunUntilScreen(rig, GuiManager::SC_TROPHIES);
    EXPECT_EQ(Trophies()->unlockState(), GuiTrophies::ST_UNLOCK_NONE);
    EXPECT_TRUE(ShownInFull(3));
    EXPECT_TRUE(ShownInFull(7));
    EXPECT_FALSE(ShownInFull(4));
}

TEST(PartyTrophies, AnExactTapShowsATrophyAndADragMovesTheStripWithinItsEnds) {
    rig::Rig rig(QEL::Register);
    OpenTrophies(rig, 0);
    const engine::Ref<GuiTrophies> screen = Trophies();
    ASSERT_TRUE(screen);
    rig.RunUntilShown("mcGuiBtnBack", kPatience);
    rig.RunFor(1.5f);
    for (int id = 1; id <= 10; ++id) EXPECT_FALSE(ShownInFull(id)) << "trophy " << id;
    EXPECT_EQ(PanelFrame(), 11) << "trophy 1, greyed";
    EXPECT_EQ(screen->unlockState(), GuiTrophies::ST_UNLOCK_NONE);
    rig.Screenshot("party-trophies");

    rig.Tap(ItemOf(4));
    rig.RunFor(1);
    EXPECT_EQ(PanelFrame(), 14);
    EXPECT_EQ(rig.TextOf("mcGuiTextSubTitle2"), "Game explorer");
    // Off by one pixel, the release is a drag and not a tap.
    rig.Swipe(ItemOf(2), {1, 0});
    rig.RunFor(1);
    EXPECT_EQ(PanelFrame(), 14);

    // A drag of 100 pixels moves the strip by 10; far drags stop at its ends.
    rig.Swipe(ItemOf(3), {-100, 0}, 0.3f);
    rig.RunFor(0.2f);
    EXPECT_NEAR(screen->srollTrophy()->ContentX(), -10, 0.01);
    EXPECT_TRUE(rig.IsShown("mcGuiBtnScrollLeft"));
    rig.Swipe(ItemOf(3), {-3000, 0}, 0.5f);
    rig.RunFor(0.2f);
    EXPECT_EQ(screen->srollTrophy()->ContentX(), -134);
    EXPECT_FALSE(rig.IsShown("mcGuiBtnScrollRight"));
    rig.Tap("mcGuiBtnScrollLeft");
    rig.RunFor(1);
    EXPECT_EQ(screen->srollTrophy()->ContentX(), 0);
    EXPECT_EQ(screen->srollTrophy()->currentPage, 1);
    EXPECT_FALSE(rig.IsShown("mcGuiBtnScrollLeft"));
    rig.Tap("mcGuiBtnScrollRight");
    rig.RunFor(1);
    EXPECT_EQ(screen->srollTrophy()->ContentX(), -134);
    EXPECT_EQ(screen->srollTrophy()->currentPage, 2);
}

TEST(PartyTrophies, ShowTheGlowWhereItsTemplateStandsUnderItsControl) {
    rig::Rig rig(QEL::Register);
    const engine::Vec3 offOrigin{24, -36, 150};
    OpenTrophies(rig, 0, [&] {
        const engine::Ref<engine::SceneObject> glow =
            Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, "guiFxAchieveGlow");
        ASSERT_TRUE(glow);
        glow->transform().SetLocalPosition(offOrigin);
    });
    ASSERT_TRUE(Trophies());
    const engine::Ref<engine::SceneObject> shown =
        Trophies()->GetControl("mcGuiContFx")->gameObject()->FindChild("guiFxAchieveGlow(Clone)");
    ASSERT_TRUE(shown);
    const engine::Vec3 at = shown->transform().localPosition();
    EXPECT_EQ(at, offOrigin) << at.x << "," << at.y << "," << at.z;
}

/// "All stars" reads "Win with every character": parties won again and again with one character, or with all but one,
/// leave it to be earned by the last.
TEST(PartyTrophies, AllStarsComesOnlyOnceAPartyIsWonWithEveryCharacter) {
    rig::Rig rig(QEL::Register);
    rig.Launch("party");
    rig.RunUntilShown("mcGuiBtnPlay", kPatience);
    Achievements& trophies = *Achievements::instance();
    const int characters = Global::Shared().TOTAL_CHARACTERS;
    ASSERT_GT(characters, 1);
    for (int win = 0; win < 3; ++win)
        EXPECT_TRUE(trophies.RegisterEvent(Achievements::WIN_GENERIC_MATCH, 1).empty()) << "a win with the first";
    for (int character = 2; character < characters; ++character)
        EXPECT_TRUE(trophies.RegisterEvent(Achievements::WIN_GENERIC_MATCH, character).empty())
            << "a win with character " << character;
    EXPECT_EQ(trophies.RegisterEvent(Achievements::WIN_GENERIC_MATCH, characters),
              std::vector<int>{Achievements::WIN_MATCH_ALL_CHARACTERS});
}

/// Held upright, the trophies' strip and panel stood in a band across the middle of a plain sky, bare over a third of
/// the height above them and below them.
struct TrophiesHeldUpright : testing::TestWithParam<engine::Vec2> {
    /// Opens the trophy room held upright at the test's shape and lets it settle, its picture kept as `picture`.
    static void OpenUpright(rig::Rig& rig, std::string_view picture) {
        rig.host.landscape = false;
        OpenTrophies(rig, 0);
        rig.RunUntilShown("mcGuiBtnBack", kPatience);
        rig.RunFor(1.5f);
        rig.Screenshot(fmt::format("{}-{}x{}", picture, GetParam().x, GetParam().y));
    }
};

/// The part that shows a control's picture: the first shown image under it.
engine::SceneObject& PictureOf(engine::SceneObject& control) {
    const engine::Ref<engine::Image> image = control.GetComponentInChildren<engine::Image>();
    if (!image) throw std::runtime_error(control.name() + " shows no picture");
    return image->object();
}

TEST_P(TrophiesHeldUpright, LeaveNoBareBandAboveOrBelowTheirStrip) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    OpenUpright(rig, "party-upright-trophies");
    ExpectNoTallBareBand(rig);
    // The strip's pictures and the panel's grow over an upright sheet: each must be a picture drawn at that size,
    // not a small one enlarged, which shows soft however large it is drawn.
    for (const int id : {1, 2}) {
        const engine::Ref<engine::SceneObject> skin = Trophies()
                                                          ->srollTrophy()
                                                          ->itemList.at(static_cast<std::size_t>(id - 1))
                                                          ->GetControl("mcGuiSkin")
                                                          ->gameObject();
        rig::ExpectCrispOutline(PictureOf(*skin), fmt::format("the strip's trophy {}", id));
    }
    rig::ExpectCrispOutline(PictureOf(*Trophies()->GetControl("mcGuiAchievement")->gameObject()), "the panel's trophy");
}

/// Held upright, the strip and the panel stood small across the middle of the height, the strip's arrows too small for
/// a finger and the right one against the screen's edge.
TEST_P(TrophiesHeldUpright, StandDownTheHeightWithTheirArrowsClearOfTheEdges) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    OpenUpright(rig, "party-upright-trophies-rows");
    ExpectUprightLayout(rig, {"TrophyStrip", "TrophyPanel"}, {"mcGuiBtnScrollRight", "mcGuiBtnBack"},
                        {"mcGuiTextTitle"});
    constexpr float kOffTheEdge = 0.03f;  // of the width, at the least
    const float width = GetParam().x;
    const engine::Rect arrow = rig::InkedArea(rig.Find("mcGuiBtnScrollRight"));
    EXPECT_LT(arrow.xMax(), width * (1 - kOffTheEdge))
        << "the right arrow at " << Describe(arrow) << " stands against the screen's edge";
    // The strip and the panel take the width that the screen leaves them.
    constexpr float kAcross = 0.85f;  // of the width
    for (const std::string& part : {"TrophyStrip", "TrophyPanel"})
        EXPECT_GT(rig::DrawnArea(rig, part).width, width * kAcross) << "the " << part << " stands small";
}

/// The dice strewn over the trophies' sky showed through the strip's and the panel's see-through ground, among the
/// trophies and behind the words.
struct TrophiesOnEveryShape : testing::TestWithParam<engine::Vec2> {};

/// The part that shows the strewn dice behind the screen's parts.
engine::SceneObject& StrewnDice() {
    const auto find = [](const auto& self, engine::SceneObject& part) -> engine::SceneObject* {
        if (Trophies()->ExistsControl(part.name())) {
            const engine::Ref<Pavo::SAnimation> clip = Trophies()->GetControl(part.name())->clip();
            if (clip && clip->GetData()->name == "modes_dice") return clip->gameObject().Get();
        }
        for (const engine::Ref<engine::Transform>& child : part.transform().Children())
            if (engine::SceneObject* found = self(self, child->object())) return found;
        return nullptr;
    };
    engine::SceneObject* dice = find(find, *Trophies()->gameObject());
    if (!dice) throw std::runtime_error("the trophies strew no dice");
    return *dice;
}

TEST_P(TrophiesOnEveryShape, HideTheDiceBehindTheirStripAndPanel) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    OpenTrophies(rig, 0);
    rig.RunUntilShown("mcGuiBtnBack", kPatience);
    rig.RunFor(1.5f);
    const engine::Vec2 screen = GetParam();
    ASSERT_GT(rig::PixelsShownWithin(rig, StrewnDice(), {0, 0, screen.x, screen.y}), 0) << "the dice show nowhere";
    for (const std::string& part : {"TrophyStrip", "TrophyPanel"}) {
        // In from its rounded corners.
        constexpr float kInFromTheEdges = 0.1f;  // of its width and of its height, each side
        const engine::Rect area = rig::DrawnArea(rig, part);
        const engine::Rect middle{area.x + kInFromTheEdges * area.width, area.y + kInFromTheEdges * area.height,
                                  (1 - 2 * kInFromTheEdges) * area.width, (1 - 2 * kInFromTheEdges) * area.height};
        EXPECT_EQ(rig::PixelsShownWithin(rig, StrewnDice(), middle), 0) << "the dice show through the " << part;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TrophiesOnEveryShape,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{2048, 1536}, engine::Vec2{1080, 2340}),
                         rig::SizeName);

INSTANTIATE_TEST_SUITE_P(Shapes, TrophiesHeldUpright,
                         testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}), rig::SizeName);

}  // namespace
}  // namespace QEL::Gui
