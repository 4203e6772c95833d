/*
 * Shows loading progress and quits the game when loading is given up. The loading itself is left
 * to the base classes GroupsLoader and StagedLoader, to which GuiLoader and GuiABLoader add the
 * display and the way out. Both report through ShowPercent, and GuiABLoader adds a bar and a text.
 */
#include "games/blocks/shell/screens/Loaders.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "platform/core/Application.h"
#include "platform/core/Strings.h"

namespace Plinkett {
namespace {

using namespace Pavo;

constexpr float kPercentForBundles = 70;

void LeaveTheGame() {
    SApplication::Error("Loading failed. Leaving the game.");
    engine::Application::Quit();
}

// The percentage doubles as the frame number, so 40 goes to frame 40. A screen without the clip
// still gets the log line.
void ShowPercent(SScreen& screen, float value) {
    SApplication::Info("GuiLoader::SetPercentLoaded [" + engine::Strings::Of(value) + "% ]");
    if (!screen.ExistsControl("mcGuiLoader")) return;
    if (const auto clip = screen.GetControl<GuiClip>("mcGuiLoader")) clip->GotoAndStop(engine::Math::ToInt(value));
}

}  // namespace

GuiLoader::GuiLoader(std::string clipName, std::string nextScreen, Groups assetsGroup, float start, float end)
    : GroupsLoader(std::move(clipName), std::move(nextScreen), std::move(assetsGroup), start, end) {}

void GuiLoader::OnCreate() {
    GroupsLoader::OnCreate();
    // The display begins at m_start, which need not be 0, since the caller chooses the range.
    SetPercentLoaded(m_start);
}

void GuiLoader::SetPercentLoaded(float value) { ShowPercent(*this, value); }
void GuiLoader::GiveUp() { LeaveTheGame(); }

GuiABLoader::GuiABLoader(std::string screenName, std::string nextScreen, Groups assetsToLoad,
                         std::vector<ABLoadItem> loadItems)
    : StagedLoader(std::move(screenName), std::move(nextScreen), std::move(loadItems), std::move(assetsToLoad),
                   {.bundleShare = kPercentForBundles,
                    .groupsAlongside = true,
                    .waitsForUrls = false,
                    .groupsCanFail = true,
                    .rest = Kind::Bundles}) {}

void GuiABLoader::OnCreate() {
    StagedLoader::OnCreate();
    SetPercentLoaded(0);
}

void GuiABLoader::GiveUp() { LeaveTheGame(); }
void GuiABLoader::ShowLoaded() { SetPercentLoaded(m_end); }

void GuiABLoader::SetPercentLoaded(float value) {
    ShowPercent(*this, value);
    // A value of 40 scales the bar to 0.4. The bar and the text are each optional in the layout.
    if (ExistsControl("mcGuiBar")) GetControl("mcGuiBar")->SetScaleX(value * 0.01f);
    if (ExistsControl("mcGuiLoading"))
        SetControlTextReplace("mcGuiLoading", "STR_LOADING_PERCENT", "N", engine::Math::ToInt(value));
}

}  // namespace Plinkett
