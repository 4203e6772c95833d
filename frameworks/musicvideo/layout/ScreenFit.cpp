/*
 * Fits pictures, sprites and panels to the screen. One aspect threshold tells tablet from phone,
 * while the other components measure a rectangle or the main camera's view. They do so once, at
 * creation, at start or when called, so a later change of the screen is not followed.
 */
#include "frameworks/musicvideo/layout/ScreenFit.h"

#include "container/Debug.h"
#include "platform/core/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Fitters.h"

namespace MusicVideo {

using namespace engine;

namespace {

constexpr float kNarrowestPhone = 1.7f;

}  // namespace

// 2048 by 1536 is 1.33, a tablet; 1920 by 1080 is 1.78 and is not.
bool IsTablet() { return Screen::Aspect() < kNarrowestPhone; }

bool AnnounceTablet() {
    Debug::Log(IsTablet() ? "TABLET" : "NOT TABLET");
    return IsTablet();
}

void SmartBackground::Describe(Type<SmartBackground>& type) {
    type.Field("tabletBG", &SmartBackground::tabletBG).Field("phoneBG", &SmartBackground::phoneBG);
}

void SmartBackground::OnCreate() { RequireComponent<Image>().sprite = AnnounceTablet() ? tabletBG : phoneBG; }

void AspectRatioCalc::Describe(Type<AspectRatioCalc>& type) {
    type.Base<CopyComponent>().Method("SetImageAspectRatio", &AspectRatioCalc::SetImageAspectRatio);
}

void AspectRatioCalc::SetImageAspectRatio() {
    AspectRatioFitter& fitter = RequireComponent<AspectRatioFitter>();
    // Set before the fitter is enabled, which could otherwise reshape the rectangle to an old
    // ratio.
    fitter.SetAspectRatio(rect().size().x / rect().size().y);
    if (copy().enablesAspectFitter) fitter.SetEnabled(true);
}

void SpriteScaler::OnStart() {
    const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>();
    if (!renderer) return;
    const Vec2 size = renderer->sprite->localRect().size();
    // The orthographic size is half the view's height: size 5 gives a height of 10, and a sprite 5
    // high is scaled by 2.
    const float worldHeight = 2 * Camera::Main()->orthographicSize;
    const float worldWidth = worldHeight / Screen::Size().y * Screen::Size().x;
    transform().SetLocalScale({worldWidth / size.x, worldHeight / size.y, 1});
}

void InitialYPlacement::Describe(Type<InitialYPlacement>& type) {
    type.Field("Panel", &InitialYPlacement::Panel).Field("canvas", &InitialYPlacement::canvas);
}

void InitialYPlacement::OnCreate() {
    const Vec3 topOfScreen{static_cast<float>(Screen::Width() / 2), Screen::Size().y, 0};
    const float top = Camera::Main()->ScreenToWorldPoint(topOfScreen).y;
    // Canvas units become world units: 200 at scale 0.01 are 2, so with the top at 5 the object
    // goes to 3.
    const float height = Panel->rect().sizeDelta().y * canvas->transform().localScale().y;
    transform().SetPosition(transform().position().WithY(top - height));
}

}  // namespace MusicVideo
