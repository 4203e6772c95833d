#include <gtest/gtest.h>

#include <string>

#include "frameworks/pavo/gui/GuiControl.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/Register.h"
#include "games/party/core/Global.h"
#include "games/party/core/SaveManager.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupAchievementUnlock.h"
#include "games/party/gui/GuiPopupBuy.h"
#include "games/party/gui/GuiSelectCharacter.h"
#include "games/party/tests/ScreenRig.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "testing/rig/Rig.h"

namespace QEL::Gui {
namespace {

using namespace ScreenRig;

constexpr int kPriced = 5;  ///< The sample's first character with a price: 250 gems.
constexpr int kCharacters = 24;

/// The party's character selection, with this many gems in the save.
void OpenSelectionWithGems(rig::Rig& rig, int gems) {
    if (ScreenName() != GuiManager::SC_PARTYRUSH_MODE) OpenPartySetUp(rig);
    SaveManager::instance()->SetGems(gems);
    rig.Tap("mcGuiBtnCheck");
    RunUntilScreen(rig, GuiManager::SC_SELECT_CHAR);
    rig.RunFor(1);
}

/// The gem panels in the selection's holder, showing or sliding out.
int GemPanels() {
    const engine::Ref<Pavo::GuiControl> holder = Screen()->GetControl("mcGuiContentGem");
    const engine::Ref<engine::SceneObject> under = holder->clip() ? holder->clip()->gameObject() : holder->gameObject();
    int count = 0;
    for (const engine::Ref<engine::Transform>& child : under->transform().Children()) {
        if (child->object().name().starts_with("SScreen_")) ++count;
    }
    return count;
}

/// Waits for the popup of the selection to be gone.
void RunUntilNoPopup(rig::Rig& rig) {
    for (int step = 0; step < 50 && Screen()->popup(); ++step) rig.RunFor(0.1f);
    ASSERT_FALSE(Screen()->popup());
}

TEST(PartyShop, ALockedCharacterShowsItsPriceAndTooFewGemsBuyNothing) {
    rig::Rig rig(QEL::Register);
    OpenSelectionWithGems(rig, 100);
    rig.Tap("mcGuiSlot5");
    rig.RunFor(1);
    EXPECT_TRUE(rig.IsShown("mcGuiBtnShop1"));
    EXPECT_FALSE(rig.IsShown("mcGuiBtnCheck1"));
    EXPECT_EQ(rig.TextOf("mcGuiContentGem/mcGuiTextGems"), "100");
    rig.Screenshot("party-shop-locked");

    rig.Tap("mcGuiBtnShop1");
    rig.RunFor(0.6f);
    ASSERT_TRUE(Popup<GuiPopupNoGems>());
    rig.Screenshot("party-shop-no-gems");
    rig.Tap("mcGuiBtnNo");
    RunUntilNoPopup(rig);
    EXPECT_EQ(SaveManager::instance()->GetGems(), 100);
    EXPECT_FALSE(SaveManager::instance()->IsCharacterUnlocked(kPriced));

    // A free character while the panel slides out, then the locked one at once: one panel stays.
    rig.Tap("mcGuiSlot1");
    rig.RunFor(0.2f);
    rig.Tap("mcGuiSlot5");
    rig.RunFor(1.5f);
    EXPECT_EQ(GemPanels(), 1);
    rig.Tap("mcGuiSlot1");
    rig.RunFor(1.5f);
    EXPECT_EQ(GemPanels(), 0) << "a free character keeps the gem panel";
    EXPECT_TRUE(rig.IsShown("mcGuiBtnCheck1"));
}

// The grid's slots call the selection as they are tapped: a tap counts while the pages glide, not under a popup.
TEST(PartyShop, ASlotsTapCountsWhileThePagesGlideButNotUnderAPopup) {
    rig::Rig rig(QEL::Register);
    OpenSelectionWithGems(rig, 100);
    const engine::Ref<GuiSelectCharacter> selection = Screen().As<GuiSelectCharacter>();
    ASSERT_TRUE(selection);
    const int chosen = Global::Shared().avatar[0];
    rig.Tap("mcGuiSlot5");
    rig.RunFor(1);
    ASSERT_EQ(selection->shownCharacter(), kPriced);
    rig.Tap("mcGuiBtnShop1");
    rig.RunFor(0.6f);
    ASSERT_TRUE(Popup<GuiPopupNoGems>());
    selection->OnSelectCharacter(2);
    selection->OnActiveBuy(kPriced + 1, 500);
    EXPECT_EQ(selection->shownCharacter(), kPriced);
    EXPECT_EQ(Global::Shared().avatar[0], chosen);

    rig.Tap("mcGuiBtnNo");
    RunUntilNoPopup(rig);
    rig.Tap("mcGuiBtnScrollR");
    rig.RunFor(0.1f);
    ASSERT_TRUE(selection->scrolling());
    selection->OnSelectCharacter(2);
    EXPECT_EQ(selection->shownCharacter(), 2);
    EXPECT_EQ(Global::Shared().avatar[0], 2);
}

TEST(PartyShop, BuysALockedCharacterOnlyOnYesAndKeepsItAcrossALaunch) {
    rig::Rig rig(QEL::Register);
    OpenPartySetUp(rig);
    // The characters after this one are bought already, so that it is the last.
    for (int id = kPriced + 1; id <= kCharacters; ++id) SaveManager::instance()->SetCharacterUnlocked(id);
    OpenSelectionWithGems(rig, 300);
    rig.Tap("mcGuiSlot5");
    rig.RunFor(1);

    // No, and a tap outside the buttons, buy nothing.
    rig.Tap("mcGuiBtnShop1");
    rig.RunFor(0.6f);
    ASSERT_TRUE(Popup<GuiPopupConfirmBuy>());
    EXPECT_EQ(rig.TextOf("SScreen_GuiPopupConfirmBuy/mcGuiTextGems"), "300");
    rig.Screenshot("party-shop-confirm");
    rig.Tap("mcGuiBtnNo");
    RunUntilNoPopup(rig);
    rig.Tap("mcGuiBtnShop1");
    rig.RunFor(0.6f);
    ASSERT_TRUE(Popup<GuiPopupConfirmBuy>());
    rig.Tap(rig.ScreenPoint(0.5f, 0.95f));
    rig.RunFor(0.05f);
    rig.Tap("mcGuiBtnYes");  // Too late: the popup is closing.
    RunUntilNoPopup(rig);
    EXPECT_EQ(SaveManager::instance()->GetGems(), 300);
    EXPECT_FALSE(SaveManager::instance()->IsCharacterUnlocked(kPriced));

    rig.Tap("mcGuiBtnShop1");
    rig.RunFor(0.6f);
    rig.Tap("mcGuiBtnYes");
    for (int step = 0; step < 50 && Popup<GuiPopupConfirmBuy>(); ++step) rig.RunFor(0.1f);
    // The gems go at once; the character unlocks, and the save is written, once its slot has stopped shaking.
    EXPECT_FALSE(SaveManager::instance()->IsCharacterUnlocked(kPriced));
    for (int step = 0; step < 50 && !Popup<GuiPopupAchievementUnlock>(); ++step) rig.RunFor(0.05f);
    EXPECT_EQ(SaveManager::instance()->GetGems(), 50);
    EXPECT_TRUE(SaveManager::instance()->IsCharacterUnlocked(kPriced));
    EXPECT_EQ(Global::Shared().avatar[0], kPriced);
    // Every character is now unlocked, which earns a trophy.
    ASSERT_TRUE(Popup<GuiPopupAchievementUnlock>());
    rig.RunUntilShown("mcGuiBtnCheck", kPatience);
    rig.Tap("mcGuiBtnCheck");
    RunUntilNoPopup(rig);
    EXPECT_TRUE(rig.IsShown("mcGuiBtnCheck1"));
    EXPECT_FALSE(rig.IsShown("mcGuiBtnShop1"));
    rig.Screenshot("party-shop-bought");

    rig.Relaunch();
    rig.RunUntilShown("mcGuiBtnPlay", kPatience);
    EXPECT_EQ(SaveManager::instance()->GetGems(), 50);
    EXPECT_TRUE(SaveManager::instance()->IsCharacterUnlocked(kPriced));
}

}  // namespace
}  // namespace QEL::Gui
