#pragma once

#include <string>

#include "frameworks/pavo/loading/RetryingLoader.h"

namespace Pavo {

/// The loader screen of content groups: once the urls manifest is in, it shows the groups' progress from `start` to
/// `end` until the loader manager has them all, then waits for what the game's loader adds, and moves on. A group that
/// fails is asked for again as `LoaderPacing` says, which also says whether each of these stages takes a step of its
/// own. A game's loader shows the percentage and says what happens after the last retry:
///
///     class Loader final : public GroupsLoader {
///     public:
///         Loader(std::string next, Groups groups) : GroupsLoader("gui_loader", std::move(next), std::move(groups)) {}
///
///     private:
///         void SetPercentLoaded(float percent) override { GetControl("mcGuiBar")->SetScaleX(percent * 0.01f); }
///         void GiveUp() override { engine::Application::Quit(); }
///     };
class GroupsLoader : public RetryingLoader {
protected:
    GroupsLoader(std::string clipName, std::string nextScreen, Groups groups, float start = 0, float end = 100);

    /// Shows the progress, from `start` to `end`. Nothing by default.
    virtual void SetPercentLoaded(float) {}
    /// Whether what the loader waits for once its groups are in, such as a scene of its own, is ready. Nothing by
    /// default.
    virtual bool WatchAfterGroups() { return true; }
    bool WatchLoading() final;
    /// Whether the loader manager stopped in its error state.
    bool HasFailed() const override;
    /// Says so, and asks for the groups again.
    void Retry() override;
    /// Shows `end`.
    void ShowLoaded() override;

    const Groups& groups() const { return m_groups; }

private:
    enum class Stage { Urls, Groups, AfterGroups };

    Groups m_groups;
    Stage m_stage = Stage::Urls;
};

/// Whether the loader manager's latest request, of the manifest or of groups, has failed.
bool GroupsHaveFailed();
/// Says that loading failed and is tried again, and asks for `groups` again if their request is the one that failed.
void RetryGroups(const SLoaderScreen::Groups& groups);

}  // namespace Pavo
