#pragma once

#include "frameworks/pavo/loading/SLoaderScreen.h"

namespace Pavo {

/// The loader screen that watches its own loading: it shows the progress until all has loaded, rests some frames at
/// 100%, and moves on. A load that fails is tried again as `LoaderPacing` says, and then given up. A game's loader
/// says what it loads and how it shows it:
///
///     bool WatchLoading() override {
///         SetPercentLoaded(100 * Files().GetFactorProgress());
///         return Files().state() == SFileLoader::STATE_COMPLETED;
///     }
///     bool HasFailed() const override { return Files().state() == SFileLoader::STATE_ERROR; }
///     void Retry() override { Files().LoadAssets(groups); }
///     void GiveUp() override { GoTo("GuiMainMenu"); }
class RetryingLoader : public SLoaderScreen {
public:
    enum class Phase {
        Loading,
        WaitingToRetry,
        Loaded,
        Ending,      ///< Resting at 100%.
        GivenUp,     ///< It stays, unless `GiveUp` went elsewhere.
        HandedOver,  ///< `Leave` has begun what comes next, and the screen is still stepped meanwhile.
        Left,        ///< It has asked for another screen, and is stepped no more.
    };
    enum class Kind { Groups, Bundles };  ///< Which rest of `LoaderPacing` it takes.

    void Update(float dt) override;
    /// Its phases decide when it leaves.
    void OnAssetsLoadComplete() override {}

    Phase phase() const { return m_phase; }
    int retries() const { return m_retries; }

protected:
    RetryingLoader(std::string clipName, std::string nextScreen, Kind kind, Groups assetsToLoad = {}, float start = 0,
                   float end = 100);

    /// Runs the phases; false once the loader has left, when it must not touch its screen again this frame.
    bool Advance(float dt);
    /// The screen's own step, after the phases. `SScreen::Update` by default.
    virtual void StepScreen(float dt);

    /// Shows the progress, and tells whether all has loaded.
    virtual bool WatchLoading() = 0;
    virtual bool HasFailed() const { return false; }
    /// Starts again what failed.
    virtual void Retry() {}
    /// After the last retry. The loader stays unless this goes to another screen with `GoTo`.
    virtual void GiveUp() {}
    /// When all has loaded, before the rest.
    virtual void ShowLoaded() {}
    /// At the end of the rest. By default it goes to the next screen.
    virtual void Leave();
    /// Steps the screen no more: for a `Leave` that waits for something else to move on.
    void StopStepping() { m_phase = Phase::Left; }

    /// For a loader that hears of the end of its loading as an event: the rest begins with the next step.
    void MarkLoaded();
    /// The same, with the rest begun at once.
    void FinishLoading();
    /// Asks the router for `screen`, and leaves.
    void GoTo(const std::string& screen);

private:
    void OnFailure();

    Kind m_kind;
    Phase m_phase = Phase::Loading;
    int m_waitFrames = 0;
    int m_retries = 0;
    float m_retryTimer = 0;
};

}  // namespace Pavo
