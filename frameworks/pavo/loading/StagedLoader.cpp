/*
 * Takes a screen through bundle loads and then content groups, with `m_step` as the place reached
 * and `m_stages` as the choice of variants. `WatchLoading` polls the step in hand and gives true
 * when all is done; with `endsOnCompletion` the end comes through `OnAssetsLoadComplete` instead.
 * A failed bundle load stays in `m_loadOperations.running` and holds the step until `Retry` starts
 * it again.
 */
#include "frameworks/pavo/loading/StagedLoader.h"

#include <algorithm>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleLoadOperation.h"
#include "frameworks/pavo/loading/GroupsLoader.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "platform/core/Strings.h"

namespace Pavo {
namespace {

SLoaderManager& Files() { return *SApplication::loaderManager(); }
bool FilesCompleted() { return Files().state() == SFileLoader::STATE_COMPLETED; }
bool Failed(const BundleLoads::Running& load) { return load.operation->IsFailed(); }

}  // namespace

// Groups asked for after the bundles are the loader's own to ask for, so the screen below it is given none.
StagedLoader::StagedLoader(std::string clipName, std::string nextScreen, std::vector<BundleLoadItem> items,
                           Groups groups, Stages stages)
    : RetryingLoader(std::move(clipName), std::move(nextScreen), stages.rest,
                     stages.groupsAlongside ? groups : Groups{}),
      m_items(std::move(items)),
      m_groups(std::move(groups)),
      m_stages(stages),
      m_step(stages.waitsForUrls ? Step::WaitingUrls : Step::Bundles) {}

void StagedLoader::OnCreate() {
    RetryingLoader::OnCreate();
    // The bundles start at once, even in `Step::WaitingUrls`; that step delays just the watching
    // of them.
    m_loadOperations.Start(m_items);
}

float StagedLoader::GetProgress() const { return m_step == Step::Bundles ? m_loadOperations.Progress() : 0; }

bool StagedLoader::WatchLoading() {
    switch (m_step) {
        case Step::WaitingUrls:
            if (Files().hasLoadedUrls()) m_step = Step::Bundles;
            return false;
        case Step::Bundles:
            if (m_loadOperations.count() > 0) {
                SetPercentLoaded(GetProgress() * m_stages.bundleShare);
                // A failed load stays, for `HasFailed` to see.
                std::erase_if(m_loadOperations.running, [](const BundleLoads::Running& load) {
                    return load.operation->IsDone() && !Failed(load);
                });
                if (!m_loadOperations.running.empty()) return false;
            }
            return LoadGroups();
        case Step::Groups:
            // The groups fill what the bundles leave of 100: with a bundle share of 40 and half of
            // the files done, 40 + 0.5 * 60 = 70.
            SetPercentLoaded(m_stages.bundleShare + Files().GetFactorProgress() * (100 - m_stages.bundleShare));
            if (m_stages.endsOnCompletion || !FilesCompleted()) return false;
            m_loadOperations.ActivateMainScene();
            return true;
    }
    return false;
}

void StagedLoader::OnAssetsLoadComplete() {
    // The manager also completes loads that are not this step's, such as the manifest while
    // bundles are still loading. Those must not end the screen.
    if (!m_stages.endsOnCompletion || m_step != Step::Groups || phase() != Phase::Loading) return;
    m_loadOperations.ActivateMainScene();
    MarkLoaded();
}

bool StagedLoader::LoadGroups() {
    // The base was given the groups in the constructor, so asking here would replace its request.
    if (m_stages.groupsAlongside) {
        m_step = Step::Groups;
        return false;
    }
    // Without `skipsLoadedGroups`, named groups are requested even if they are in. With no groups,
    // the step may still have to wait for the manager to complete its current work.
    const bool loaded = m_stages.skipsLoadedGroups ? m_groups.empty() || Files().CheckBundlesLoaded(m_groups)
                                                   : m_groups.empty() && FilesCompleted();
    if (loaded) {
        if (const auto& scene = m_loadOperations.sceneToActivate()) SApplication::Log(*scene);
        m_loadOperations.ActivateMainScene();
        return true;
    }
    // First, for a completion that comes within the call.
    m_step = Step::Groups;
    if (!m_groups.empty()) Files().LoadAssets(m_groups);
    return false;
}

bool StagedLoader::HasFailed() const {
    return (m_stages.groupsCanFail && WaitsOnTheManager() && GroupsHaveFailed()) || BundlesHaveFailed();
}

bool StagedLoader::BundlesHaveFailed() const {
    const auto& loads = m_loadOperations.running;
    // With one load failed and two running, this gives true at once, or with
    // `failsOnceAllHaveEnded` not until the other two have ended.
    if (m_step != Step::Bundles || !std::ranges::any_of(loads, Failed)) return false;
    return !m_stages.failsOnceAllHaveEnded ||
           std::ranges::all_of(loads, [](const BundleLoads::Running& load) { return load.operation->IsDone(); });
}

void StagedLoader::ReportFailures() const {
    for (const BundleLoads::Running& load : m_loadOperations.running) {
        if (Failed(load))
            SApplication::Error("GuiLoader: could not load '" + engine::Strings::Excerpt(load.Name()) +
                                "': " + load.operation->error());
    }
}

// Null if no load has failed. The pointer leads into the running list, so use it before that list
// changes.
const BundleLoads::Running* StagedLoader::FirstFailure() const {
    const auto failed = std::ranges::find_if(m_loadOperations.running, Failed);
    return failed == m_loadOperations.running.end() ? nullptr : &*failed;
}

void StagedLoader::Retry() {
    // Comes first, because a new operation replaces the one that holds the error.
    ReportFailures();
    if (m_stages.groupsCanFail) RetryGroups(m_groups);
    for (BundleLoads::Running& load : m_loadOperations.running) {
        // Other loads keep their operation and go on undisturbed. The restarted one keeps its
        // place in the list, so `WatchLoading` waits for it again.
        if (!Failed(load)) continue;
        ++load.retries;
        load.operation = load.item.Start();
    }
}

void StagedLoader::Free() {
    m_loadOperations.Clear();
    RetryingLoader::Free();
}

}  // namespace Pavo
