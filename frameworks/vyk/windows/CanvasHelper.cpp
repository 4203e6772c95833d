/*
 * Keeps main canvases in step through one shared state: a list of live helpers, the wanted
 * resolution and camera, and the last screen values seen. Each helper joins the list in
 * `OnCreate`, takes the shared settings and leaves in `OnDestroy`. The static setters store a new
 * value first and then have the helpers apply it. Each frame one helper compares the screen with
 * the stored values, raises the orientation event and refits the safe areas.
 */
#include "frameworks/vyk/windows/CanvasHelper.h"

#include <algorithm>

#include "platform/core/PerLaunch.h"

namespace VYK {
namespace {

constexpr float kSameSize = 1e-10f;

struct Shared {
    engine::Event<> onOrientationChange, onResolutionChange;
    bool isLandscape = false;
    std::vector<engine::Ref<CanvasHelper>> helpers;
    // Set by the first helper created, once the three values below hold a real reading of the
    // screen.
    bool screenSeen = false;
    engine::Orientation lastOrientation = engine::Orientation::Automatic;
    engine::Vec2 lastResolution;
    engine::Vec2 lastSafeArea;
    engine::Vec2 wantedReferenceResolution{1024, 768};
    engine::Ref<engine::Camera> wantedCanvasCamera;
};
engine::PerLaunch<Shared> shared;

bool Differs(engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y >= kSameSize;
}

engine::Vec2 SafeSize() {
    const engine::Rect safe = engine::Screen::SafeArea();
    return {safe.width, safe.height};
}

}  // namespace

void CanvasHelper::Describe(engine::Type<CanvasHelper>& type) {
    type.Field("m_SafeAreaTransform", &CanvasHelper::m_SafeAreaTransform)
        .Field("m_WantedResolution", &CanvasHelper::m_WantedResolution);
}

// Stays false until `SetLandscape` or a turn seen by `OnUpdate` sets it, even if the screen starts
// out in landscape.
bool CanvasHelper::isLandscape() { return shared->isLandscape; }
void CanvasHelper::SetLandscape(bool landscape) { shared->isLandscape = landscape; }
engine::Event<>& CanvasHelper::onOrientationChange() { return shared->onOrientationChange; }
engine::Event<>& CanvasHelper::onResolutionChange() { return shared->onResolutionChange; }
engine::Vec2 CanvasHelper::GetReferenceResolution() { return shared->wantedReferenceResolution; }

void CanvasHelper::SetAllReferenceResolutions(engine::Vec2 resolution) {
    if (!Differs(resolution, shared->wantedReferenceResolution)) return;
    // Stored before the loop because `ApplyResolution` reads the shared value, not a parameter.
    shared->wantedReferenceResolution = resolution;
    for (const engine::Ref<CanvasHelper>& helper : shared->helpers) {
        if (helper) helper->ApplyResolution();
    }
}

void CanvasHelper::SetAllCanvasCamera(engine::Ref<engine::Camera> camera) {
    if (camera == shared->wantedCanvasCamera) return;
    shared->wantedCanvasCamera = camera;
    for (const engine::Ref<CanvasHelper>& helper : shared->helpers) {
        if (helper) helper->ApplyCamera();
    }
}

// Answers from the oldest helper still alive; with none it returns a default `Vec2`.
engine::Vec2 CanvasHelper::CanvasSize() {
    for (const engine::Ref<CanvasHelper>& helper : shared->helpers) {
        if (helper) return helper->rect().sizeDelta();
    }
    return {};
}

engine::Vec2 CanvasHelper::SafeAreaSize() {
    for (const engine::Ref<CanvasHelper>& helper : shared->helpers) {
        if (helper && helper->m_SafeAreaTransform) return helper->m_SafeAreaTransform->sizeDelta();
    }
    // No live helper has a safe area child, so the whole canvas counts.
    return CanvasSize();
}

void CanvasHelper::OnCreate() {
    Shared& all = *shared;
    // The newest helper's resolution becomes the shared one, but is applied here to its own scaler
    // alone; older canvases keep theirs until `SetAllReferenceResolutions` passes a different
    // value.
    all.wantedReferenceResolution = m_WantedResolution;
    if (std::ranges::find(all.helpers, engine::Ref<CanvasHelper>(*this)) == all.helpers.end()) {
        all.helpers.push_back(*this);
    }
    m_Canvas = GetComponent<engine::Canvas>();
    m_Scaler = GetComponent<engine::CanvasScaler>();
    ApplyResolution();
    ApplyCamera();
    // Only the first helper takes the starting values. If later ones did so too, a change since
    // the last check would be overwritten before `OnUpdate` could notice it.
    if (std::exchange(all.screenSeen, true)) return;
    all.lastOrientation = engine::Screen::CurrentOrientation();
    all.lastResolution = engine::Screen::Size();
    all.lastSafeArea = SafeSize();
}

void CanvasHelper::ApplyResolution() {
    if (m_Scaler && Differs(m_Scaler->referenceResolution(), shared->wantedReferenceResolution)) {
        m_Scaler->SetReferenceResolution(shared->wantedReferenceResolution);
    }
}

void CanvasHelper::ApplyCamera() {
    // Only fills a gap: a canvas that already has a camera keeps it, so a second
    // `SetAllCanvasCamera` reaches just the canvases without one.
    if (m_Canvas && !m_Canvas->worldCamera() && shared->wantedCanvasCamera) {
        m_Canvas->SetWorldCamera(shared->wantedCanvasCamera);
    }
}

void CanvasHelper::OnStart() { ApplySafeArea(); }

void CanvasHelper::ApplySafeArea() {
    if (!m_SafeAreaTransform) return;
    const engine::Rect safe = engine::Screen::SafeArea();
    const engine::Vec2 screen = engine::Screen::Size();
    // Guards the divisions below against a screen without a size.
    if (screen.x <= 0 || screen.y <= 0) return;
    // Anchors are fractions of the screen. On a 1000 x 2000 screen with a safe area at (0, 100) of
    // 1000 x 1800, they run from (0, 0.05) to (1, 0.95).
    m_SafeAreaTransform->SetAnchors({safe.x / screen.x, safe.y / screen.y},
                                    {(safe.x + safe.width) / screen.x, (safe.y + safe.height) / screen.y});
}

void CanvasHelper::OnUpdate() {
    Shared& all = *shared;
    // The first live helper watches the screen for all of them.
    const auto first = std::ranges::find_if(all.helpers, [](const engine::Ref<CanvasHelper>& h) { return bool(h); });
    // When the first helper goes, the next live one in the list takes over.
    if (first == all.helpers.end() || *first != this) return;
    const engine::Orientation orientation = engine::Screen::CurrentOrientation();
    if (orientation != all.lastOrientation) {
        all.lastOrientation = orientation;
        all.lastResolution = engine::Screen::Size();
        all.isLandscape =
            orientation == engine::Orientation::LandscapeLeft || orientation == engine::Orientation::LandscapeRight;
        // Raised after the shared values are updated, so listeners read the new `isLandscape`. A
        // turn from one landscape side to the other is raised too, though the flag stays true.
        all.onOrientationChange.Raise();
    }
    if (Differs(SafeSize(), all.lastSafeArea)) {
        all.lastSafeArea = SafeSize();
        // Walks a copy, so the loop holds even if the list changes meanwhile.
        for (const engine::Ref<CanvasHelper>& helper : std::vector(all.helpers)) {
            if (helper) helper->ApplySafeArea();
        }
    }
}

void CanvasHelper::OnDestroy() {
    if (!shared.Exists()) return;
    // Also sweeps out references that have gone empty.
    std::erase_if(shared->helpers, [&](const engine::Ref<CanvasHelper>& h) { return !h || h == this; });
}

}  // namespace VYK
