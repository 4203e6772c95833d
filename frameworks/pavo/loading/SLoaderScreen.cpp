/*
 * Starts a load in `OnCreate`, shows its progress in `Update`, and goes to the next screen from
 * `OnAssetsLoadComplete`, which comes from outside or, for a load that ended at once, from
 * `Update`.
 */
#include "frameworks/pavo/loading/SLoaderScreen.h"

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "frameworks/pavo/screens/SScreenManager.h"

namespace Pavo {
namespace {
constexpr std::string_view kBar = "mcGuiBar";
}

// `requestsGroups` reads the member, since the argument has been moved from; `m_assetsToLoad` must
// stay declared before it.
SLoaderScreen::SLoaderScreen(std::string clipName, std::string nextScreen, Groups assetsToLoad, float start, float end)
    : SScreen(std::move(clipName)),
      m_nextScreen(std::move(nextScreen)),
      m_start(start),
      m_end(end),
      m_assetsToLoad(std::move(assetsToLoad)),
      requestsGroups(CurrentProfile().loader.screenRequestsGroups || !m_assetsToLoad.empty()) {}

void SLoaderScreen::OnCreate() {
    SScreen::OnCreate();
    SLoaderManager& loader = *SApplication::loaderManager();
    if (requestsGroups) {
        loader.LoadAssets(m_assetsToLoad);
        // True if the manifest was in and there were no groups, or their files were all loaded.
        // `Update` then moves on in its first call.
        hadNothingToLoad = loader.state() == SFileLoader::STATE_COMPLETED;
    } else if (!loader.hasLoadedUrls()) {
        loader.Load();
    }
}

void SLoaderScreen::Update(float dt) {
    if (requestsGroups && ExistsControl(kBar)) StretchBar();
    SScreen::Update(dt);
    // That load completed before the router knew of this screen.
    if (std::exchange(hadNothingToLoad, false)) OnAssetsLoadComplete();
}

void SLoaderScreen::StretchBar() {
    const SLoaderManager& loader = *SApplication::loaderManager();
    if (loader.isLoadingFiles()) GetControl(kBar)->canvas()->SetScaleXY(loader.GetCurrentLoadingProgress(), 1);
}

void SLoaderScreen::OnAssetsLoadComplete() { SApplication::guiManager()->GotoScreen(m_nextScreen); }

}  // namespace Pavo
