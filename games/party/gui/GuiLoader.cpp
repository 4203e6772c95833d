#include "games/party/gui/GuiLoader.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleLoadOperation.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/loading/SFileLoader.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "games/party/core/Global.h"
#include "platform/core/Strings.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

constexpr float kBundleShare = 70;  // Percent of the bar for the bundles and scenes; the groups take the rest.

SLoaderManager& Files() { return *SApplication::loaderManager(); }
bool FilesDone() { return Files().state() == SFileLoader::STATE_COMPLETED; }

std::string WhatLoads(const BundleLoads::Running& load) {
    return load.item.sceneName.empty() ? load.item.assetBundle : load.item.sceneName;
}

}  // namespace

GuiLoader::GuiLoader(std::string clipName, std::string nextScreen, std::vector<LoadItem> itemsToLoad,
                     Groups kinetraBundles)
    : RetryingLoader(std::move(clipName), std::move(nextScreen), Kind::Groups),
      m_items(std::move(itemsToLoad)),
      m_kinetraBundlesToLoad(std::move(kinetraBundles)) {}

GuiLoader::GuiLoader(std::string clipName, std::string nextScreen, Groups kinetraBundles)
    : GuiLoader(std::move(clipName), std::move(nextScreen), {}, std::move(kinetraBundles)) {}

void GuiLoader::OnCreate() {
    RetryingLoader::OnCreate();
    for (const std::string& group : m_kinetraBundlesToLoad) {
        const std::string bundle = SApplication::GetKinetraAssetBundle(group);
        const bool listed =
            std::ranges::any_of(m_items, [&](const LoadItem& item) { return item.assetBundle == bundle; });
        if (!bundle.empty() && !listed) m_items.push_back({bundle});
    }
    SetPercentLoaded(0);
    m_loadOperations.Start(m_items);
}

void GuiLoader::SetPercentLoaded(float value) {
    if (!controls().empty()) SApplication::Info("GuiLoader::SetPercentLoaded [" + engine::Strings::Of(value) + "% ]");
    if (ExistsControl("mcGuiBar")) GetControl("mcGuiBar")->SetScaleX(value * 0.01f);
    if (ExistsControl("mcGuiLoading"))
        SetControlTextReplace("mcGuiLoading", "STR_LOADING_PERCENT", "N", static_cast<int>(value));
}

float GuiLoader::GetProgress() const { return m_step == Step::Bundles ? m_loadOperations.Progress() : 0; }

bool GuiLoader::WatchLoading() {
    switch (m_step) {
        case Step::WaitingUrls:
            if (Files().hasLoadedUrls()) m_step = Step::Bundles;
            return false;
        case Step::Bundles:
            if (m_loadOperations.count() > 0) {
                SetPercentLoaded(GetProgress() * kBundleShare);
                std::erase_if(m_loadOperations.running, [](const BundleLoads::Running& load) {
                    return load.operation->IsDone() && !load.operation->IsFailed();
                });
                if (!m_loadOperations.running.empty()) return false;
            }
            return LoadKinetraBundles();
        case Step::Groups:
            SetPercentLoaded(kBundleShare + Files().GetFactorProgress() * (100 - kBundleShare));
            if (!FilesDone()) return false;
            m_loadOperations.ActivateMainScene();
            return true;
    }
    return false;
}

bool GuiLoader::LoadKinetraBundles() {
    if (m_kinetraBundlesToLoad.empty() || Files().CheckBundlesLoaded(m_kinetraBundlesToLoad)) {
        if (const auto& scene = m_loadOperations.sceneToActivate()) SApplication::Log(*scene);
        m_loadOperations.ActivateMainScene();
        return true;
    }
    Files().LoadAssets(m_kinetraBundlesToLoad);
    m_step = Step::Groups;
    return false;
}

bool GuiLoader::HasFailed() const {
    return m_step == Step::Bundles &&
           std::ranges::any_of(m_loadOperations.running, [](const auto& load) { return load.operation->IsFailed(); });
}

void GuiLoader::ReportFailures() const {
    for (const BundleLoads::Running& load : m_loadOperations.running) {
        if (load.operation->IsFailed())
            SApplication::Error("GuiLoader: could not load '" + WhatLoads(load) + "': " + load.operation->error());
    }
}

void GuiLoader::Retry() {
    ReportFailures();
    for (BundleLoads::Running& load : m_loadOperations.running) {
        if (!load.operation->IsFailed()) continue;
        ++load.retries;
        load.operation = load.item.Start();
    }
}

void GuiLoader::GiveUp() {
    ReportFailures();
    // Going back to the menu helps unless the menu is what needs the missing content: then stop, and say so.
    const bool menuNeedsIt = m_nextScreen == GuiManager::SC_MAIN_MENU || m_nextScreen == GuiManager::GUI_LOADER_PRELOAD;
    if (!menuNeedsIt) {
        const auto failed =
            std::ranges::find_if(m_loadOperations.running, [](const auto& load) { return load.operation->IsFailed(); });
        SApplication::Warn("GuiLoader: giving up on '" + WhatLoads(*failed) + "', back to the main menu");
        return GoTo(GuiManager::SC_MAIN_MENU);
    }
    m_loadOperations.Clear();
    if (ExistsControl("mcGuiLoading")) SetControlText("mcGuiLoading", "STR_LOADING_ERROR");
}

void GuiLoader::ShowLoaded() { SetPercentLoaded(100); }

void GuiLoader::Leave() {
    if (m_clip) Global::Shared().lastFrame = m_clip->currentFrame() + 1;
    GoTo(m_nextScreen);
}

void GuiLoader::StepScreen(float dt) {
    if (m_clip) m_clip->Update(dt);
    for (const auto& [name, control] : m_controls) control->Update(dt);
}

void GuiLoader::Free() {
    m_loadOperations.Clear();
    m_kinetraBundlesToLoad.clear();
    RetryingLoader::Free();
}

}  // namespace QEL::Gui
