/*
 * Takes a loader screen through the manifest, the groups and what follows them by polling the
 * shared loader manager. The stage only moves forward, so a retry resumes at the stage that
 * failed.
 */
#include "frameworks/pavo/loading/GroupsLoader.h"

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/loading/SLoaderManager.h"

namespace Pavo {
namespace {
SLoaderManager& Files() { return *SApplication::loaderManager(); }
}  // namespace

GroupsLoader::GroupsLoader(std::string clipName, std::string nextScreen, Groups groups, float start, float end)
    : RetryingLoader(std::move(clipName), std::move(nextScreen), Kind::Groups, groups, start, end),
      m_groups(std::move(groups)) {}

bool GroupsLoader::WatchLoading() {
    const bool stepsEachStage = CurrentProfile().loader.pacing.stepsEachStage;
    switch (m_stage) {
        case Stage::Urls:
            if (!Files().hasLoadedUrls()) return false;
            m_stage = Stage::Groups;
            // Returning here costs one call per stage, so even with everything loaded the third
            // call is the first that can succeed. Without it, one call can fall through all three.
            if (stepsEachStage) return false;
            [[fallthrough]];
        case Stage::Groups:
            // From 20 to 80, a factor of 0.5 shows 50.
            SetPercentLoaded(m_start + (m_end - m_start) * Files().GetFactorProgress());
            if (Files().state() != SFileLoader::STATE_COMPLETED) return false;
            m_stage = Stage::AfterGroups;
            if (stepsEachStage) return false;
            [[fallthrough]];
        case Stage::AfterGroups: return WatchAfterGroups();
    }
    return false;
}

bool GroupsLoader::HasFailed() const { return GroupsHaveFailed(); }
void GroupsLoader::Retry() { RetryGroups(m_groups); }
void GroupsLoader::ShowLoaded() { SetPercentLoaded(m_end); }

bool GroupsHaveFailed() { return Files().state() == SFileLoader::STATE_ERROR; }

void RetryGroups(const SLoaderScreen::Groups& groups) {
    SApplication::Warn("Loading failed. Trying again.");
    // The state is read again because a retry may come after a delay, when the manager may no
    // longer be in error.
    if (GroupsHaveFailed()) Files().LoadAssets(groups);
}

}  // namespace Pavo
