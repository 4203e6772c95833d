#include "games/blocks/shell/screens/Loaders.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "platform/core/Application.h"
#include "platform/core/Strings.h"

namespace Plinkett {
namespace {

using namespace Pavo;

constexpr float kPercentForBundles = 70;

SLoaderManager& Files() { return *SApplication::loaderManager(); }
bool FilesFailed() { return Files().state() == SFileLoader::STATE_ERROR; }

void RetryFiles(const SLoaderScreen::Groups& groups) {
    SApplication::Warn("Loading failed. Trying again.");
    if (FilesFailed()) Files().LoadAssets(groups);
}

void LeaveTheGame() {
    SApplication::Error("Loading failed. Leaving the game.");
    engine::Application::Quit();
}

void ShowPercent(SScreen& screen, float value) {
    SApplication::Info("GuiLoader::SetPercentLoaded [" + engine::Strings::Of(value) + "% ]");
    if (!screen.ExistsControl("mcGuiLoader")) return;
    if (const auto clip = screen.GetControl<GuiClip>("mcGuiLoader")) clip->GotoAndStop(engine::Math::ToInt(value));
}

}  // namespace

GuiLoader::GuiLoader(std::string clipName, std::string nextScreen, Groups assetsGroup, float start, float end)
    : RetryingLoader(std::move(clipName), std::move(nextScreen), Kind::Groups, assetsGroup, start, end),
      m_groups(std::move(assetsGroup)) {}

void GuiLoader::OnCreate() {
    RetryingLoader::OnCreate();
    ShowPercent(*this, m_start);
}

bool GuiLoader::WatchLoading() {
    if (!Files().hasLoadedUrls()) return false;
    ShowPercent(*this, m_start + (m_end - m_start) * Files().GetFactorProgress());
    return Files().state() == SFileLoader::STATE_COMPLETED;
}

bool GuiLoader::HasFailed() const { return FilesFailed(); }
void GuiLoader::Retry() { RetryFiles(m_groups); }
void GuiLoader::GiveUp() { LeaveTheGame(); }
void GuiLoader::ShowLoaded() { ShowPercent(*this, m_end); }

GuiABLoader::GuiABLoader(std::string screenName, std::string nextScreen, Groups assetsToLoad,
                         std::vector<ABLoadItem> loadItems)
    : StagedLoader(
          std::move(screenName), std::move(nextScreen), std::move(loadItems), std::move(assetsToLoad),
          {.bundleShare = kPercentForBundles, .groupsAlongside = true, .waitsForUrls = false, .rest = Kind::Bundles}) {}

void GuiABLoader::OnCreate() {
    StagedLoader::OnCreate();
    SetPercentLoaded(0);
}

bool GuiABLoader::HasFailed() const { return FilesFailed() || StagedLoader::HasFailed(); }

void GuiABLoader::Retry() {
    RetryFiles(groups());
    RestartFailedLoads();
}

void GuiABLoader::GiveUp() { LeaveTheGame(); }
void GuiABLoader::ShowLoaded() { SetPercentLoaded(m_end); }

void GuiABLoader::SetPercentLoaded(float value) {
    ShowPercent(*this, value);
    if (ExistsControl("mcGuiBar")) GetControl("mcGuiBar")->SetScaleX(value * 0.01f);
    if (ExistsControl("mcGuiLoading"))
        SetControlTextReplace("mcGuiLoading", "STR_LOADING_PERCENT", "N", engine::Math::ToInt(value));
}

}  // namespace Plinkett
