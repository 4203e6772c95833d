#pragma once

#include <string>
#include <vector>

#include "frameworks/pavo/loading/BundleLoads.h"
#include "frameworks/pavo/loading/RetryingLoader.h"

namespace Pavo {

/// The loader screen that loads in stages, under one bar: once the urls manifest is in, its bundles and the scenes in
/// them, then its content groups; at the end it makes the main scene active. A bundle that fails is tried again as
/// `LoaderPacing` says. A game's loader shows the percentage, and says what happens after the last retry and at the
/// end:
///
///     class Loader final : public StagedLoader {
///     public:
///         Loader(std::string next, std::vector<BundleLoadItem> items, Groups groups)
///             : StagedLoader("gui_loader", std::move(next), std::move(items), std::move(groups), {.bundleShare = 30})
///             {}
///
///     private:
///         void SetPercentLoaded(float percent) override { GetControl("mcGuiBar")->SetScaleX(percent * 0.01f); }
///         void GiveUp() override { GoTo("GuiMainMenu"); }
///     };
///
/// `Stages` says where a game's loader keeps another order: groups asked for beside the bundles, groups that can fail
/// as the bundles can, a failure that waits for the other loads, an end heard from the router.
class StagedLoader : public RetryingLoader {
public:
    /// Where the games that load this way differ.
    struct Stages {
        float bundleShare = 70;  ///< Percent of the bar for the bundles and scenes; the groups take the rest.
        /// Groups that have loaded already are not asked for again, and loading ends with the bundles. So does a
        /// loader without groups, which otherwise waits for the loader manager's work to complete.
        bool skipsLoadedGroups = false;
        /// The groups are asked for at the start, beside the bundles, and the groups' stage only waits for them.
        bool groupsAlongside = false;
        bool waitsForUrls = true;  ///< The bundles' stage begins once the urls manifest is in.
        /// The loader manager's failure is a failed load too, once the groups are asked for, and its retry asks for
        /// them again, as `GroupsLoader` does. Otherwise the loader waits for the manager whatever it meets.
        bool groupsCanFail = false;
        /// A failed load counts only once every other load has ended, so that all that they bring in has come.
        bool failsOnceAllHaveEnded = false;
        /// The groups' stage ends when the router passes on the loader manager's completion, and then it makes the
        /// main scene active. Otherwise it ends in the step that finds the groups complete.
        bool endsOnCompletion = false;
        Kind rest = Kind::Groups;  ///< Which rest of `LoaderPacing` follows.
    };

    /// 0 to 1 while the bundles load; 0 before and after.
    float GetProgress() const;
    void Free() override;
    /// Ends loading, for a loader whose stages end on the router's word; otherwise nothing.
    void OnAssetsLoadComplete() override;

protected:
    StagedLoader(std::string clipName, std::string nextScreen, std::vector<BundleLoadItem> items, Groups groups,
                 Stages stages);

    /// Starts the bundle and scene loads.
    void OnCreate() override;
    /// Shows the progress, from 0 to 100.
    virtual void SetPercentLoaded(float percent) = 0;
    /// Shows the bar full.
    void ShowLoaded() override { SetPercentLoaded(100); }
    /// Whether a bundle or scene load has failed while they load, or the groups, when they can fail.
    bool HasFailed() const override;
    /// Logs each failed load, and starts it again; and the groups, when they can fail.
    void Retry() override;
    /// Logs each load that has failed, as an error.
    void ReportFailures() const;
    /// The first load that has failed, or none.
    const BundleLoads::Running* FirstFailure() const;
    const Groups& groups() const { return m_groups; }
    const std::vector<BundleLoadItem>& items() const { return m_items; }
    /// The bundles are in, and the groups are what it waits for.
    bool LoadingGroups() const { return m_step == Step::Groups; }

    BundleLoads m_loadOperations;  ///< With the count of items and the scene to activate.

private:
    enum class Step { WaitingUrls, Bundles, Groups };

    bool WatchLoading() final;
    bool BundlesHaveFailed() const;
    /// Whether the loader manager's state is this loader's: that of its manifest or its groups, not the one left from
    /// before while the bundles that come first load.
    bool WaitsOnTheManager() const { return m_stages.groupsAlongside || m_step != Step::Bundles; }
    /// True when loading is over without them.
    bool LoadGroups();

    std::vector<BundleLoadItem> m_items;
    Groups m_groups;
    Stages m_stages;
    Step m_step = Step::WaitingUrls;
};

}  // namespace Pavo
