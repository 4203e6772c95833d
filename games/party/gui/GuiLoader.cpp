/*
 * Gives the staged loader its face and its exits: it shows progress on a bar and in a text, and
 * decides where to go on success or on final failure. The constructor first completes the list of
 * items with the bundles that the content groups need, then leaves the loading itself to
 * StagedLoader, which calls back into the overrides here.
 */
#include "games/party/gui/GuiLoader.h"

#include <algorithm>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/core/Global.h"
#include "platform/core/Strings.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

/// The items, and the bundle of each group that they do not list yet.
std::vector<LoadItem> WithGroupBundles(std::vector<LoadItem> items, const SLoaderScreen::Groups& groups) {
    // The search covers entries added earlier in this loop too, so two groups that share a bundle
    // add it once. A group without a bundle adds nothing.
    for (const std::string& group : groups) {
        const std::string bundle = SApplication::GetKinetraAssetBundle(group);
        const bool listed =
            std::ranges::any_of(items, [&](const LoadItem& item) { return item.assetBundle == bundle; });
        if (!bundle.empty() && !listed) items.push_back({bundle});
    }
    return items;
}

}  // namespace

// The groups are handed on twice, so they are copied and not moved: arguments are evaluated in no
// fixed order, and a move could empty the list before WithGroupBundles reads it.
GuiLoader::GuiLoader(std::string clipName, std::string nextScreen, std::vector<LoadItem> itemsToLoad,
                     Groups kinetraBundles)
    : StagedLoader(std::move(clipName), std::move(nextScreen), WithGroupBundles(std::move(itemsToLoad), kinetraBundles),
                   kinetraBundles, {.bundleShare = 70, .skipsLoadedGroups = true}) {}

GuiLoader::GuiLoader(std::string clipName, std::string nextScreen, Groups kinetraBundles)
    : GuiLoader(std::move(clipName), std::move(nextScreen), {}, std::move(kinetraBundles)) {}

void GuiLoader::OnCreate() {
    StagedLoader::OnCreate();
    SetPercentLoaded(0);
}

void GuiLoader::SetPercentLoaded(float value) {
    if (!controls().empty()) SApplication::Info("GuiLoader::SetPercentLoaded [" + engine::Strings::Of(value) + "% ]");
    // The value is a percentage: 70 scales the bar to 0.7 of its width. The text below drops the
    // fraction, so 69.9 reads as 69.
    if (ExistsControl("mcGuiBar")) GetControl("mcGuiBar")->SetScaleX(value * 0.01f);
    if (ExistsControl("mcGuiLoading"))
        SetControlTextReplace("mcGuiLoading", "STR_LOADING_PERCENT", "N", static_cast<int>(value));
}

void GuiLoader::GiveUp() {
    ReportFailures();
    // Going back to the menu helps unless the menu is what needs the missing content: then stop, and say so.
    const bool menuNeedsIt = m_nextScreen == GuiManager::SC_MAIN_MENU || m_nextScreen == GuiManager::GUI_LOADER_PRELOAD;
    if (!menuNeedsIt) {
        SApplication::Warn("GuiLoader: giving up on '" + engine::Strings::Excerpt(FirstFailure()->Name()) +
                           "', back to the main menu");
        return GoTo(GuiManager::SC_MAIN_MENU);
    }
    // No GoTo follows on this path, so the loader stays up as the current screen with the error
    // text.
    m_loadOperations.Clear();
    if (ExistsControl("mcGuiLoading")) SetControlText("mcGuiLoading", "STR_LOADING_ERROR");
}

void GuiLoader::Leave() {
    // Remembers the frame after the current one, from which GuiSplash goes on with the animation.
    // A loader without a clip leaves the earlier value.
    if (m_clip) Global::Shared().lastFrame = m_clip->currentFrame() + 1;
    GoTo(m_nextScreen);
}

void GuiLoader::StepScreen(float dt) {
    if (m_clip) m_clip->Update(dt);
    for (const auto& [name, control] : m_controls) control->Update(dt);
}

}  // namespace QEL::Gui
