/*
 * Drives a loader screen as a state machine that takes one phase step per update, then steps the
 * screen itself unless the loader is leaving. Failure is checked before progress, and leads to a
 * retry, at once or after a delay, or to giving up. Success leads through a rest counted in
 * updates to Leave.
 */
#include "frameworks/pavo/loading/RetryingLoader.h"

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/screens/SScreenManager.h"

namespace Pavo {
namespace {
const LoaderPacing& Pacing() { return CurrentProfile().loader.pacing; }
}  // namespace

RetryingLoader::RetryingLoader(std::string clipName, std::string nextScreen, Kind kind, Groups assetsToLoad,
                               float start, float end)
    : SLoaderScreen(std::move(clipName), std::move(nextScreen), std::move(assetsToLoad), start, end), m_kind(kind) {}

void RetryingLoader::Update(float dt) {
    if (Advance(dt)) StepScreen(dt);
}

bool RetryingLoader::Advance(float dt) {
    switch (m_phase) {
        case Phase::Loading:
            if (HasFailed()) {
                OnFailure();
            } else if (WatchLoading()) {
                m_phase = Phase::Loaded;
            }
            break;
        case Phase::WaitingToRetry:
            m_retryTimer -= dt;
            if (m_retryTimer > 0) break;
            // Set before Retry, so that a phase which Retry itself chooses is kept.
            m_phase = Phase::Loading;
            Retry();
            break;
        case Phase::Loaded: FinishLoading(); break;
        case Phase::Ending:
            // A rest of 10 leaves on the tenth update spent here, and a rest of 0 on the first.
            if (--m_waitFrames > 0) break;
            // Leave may replace this phase with Left through GoTo or StopStepping, so it has to be
            // set first.
            m_phase = Phase::HandedOver;
            Leave();
            return false;
        case Phase::GivenUp:
        case Phase::HandedOver:
        case Phase::Left: break;
    }
    return m_phase != Phase::Left;
}

void RetryingLoader::StepScreen(float dt) { SScreen::Update(dt); }

void RetryingLoader::OnFailure() {
    // With 2 retries, the first and second failures try again and the third gives up. The count
    // covers the loader's whole life and is not reset when a retry succeeds.
    if (m_retries++ >= Pacing().retries) {
        m_phase = Phase::GivenUp;
        GiveUp();
        return;
    }
    if (Pacing().retryDelayMs <= 0) return Retry();
    m_phase = Phase::WaitingToRetry;
    m_retryTimer = Pacing().retryDelayMs;
}

void RetryingLoader::MarkLoaded() {
    // Ignored in other phases, so a late event cannot start the rest again.
    if (m_phase == Phase::Loading) m_phase = Phase::Loaded;
}

void RetryingLoader::FinishLoading() {
    ShowLoaded();
    const LoaderPacing::Rest& rest = m_kind == Kind::Groups ? Pacing().afterGroups : Pacing().afterBundles;
    m_waitFrames = rest.onlyWithClip && !m_clip ? 0 : rest.frames;
    m_phase = Phase::Ending;
}

void RetryingLoader::Leave() { GoTo(m_nextScreen); }

void RetryingLoader::GoTo(const std::string& screen) {
    // Written first, so no member is touched after the router has been asked to switch.
    m_phase = Phase::Left;
    if (const engine::Ref<SScreenManager> router = SApplication::guiManager()) router->GotoScreen(screen);
}

}  // namespace Pavo
