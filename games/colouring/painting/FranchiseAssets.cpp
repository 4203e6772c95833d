/*
 * Brings outside content into the painting page: pattern and stamp buttons from an asset bundle, a
 * video behind a fading cover, and photos from the device camera. Each arrives later than it is
 * asked for, through callbacks or routines, so the code tests its references again after a wait.
 * PaintingIpLoader clones each template into a chooser and adds a swatch of the same name, since
 * SwatchManager finds swatches by name. CameraStampManager runs its camera while it is enabled and
 * closes itself once a photo has been handed on.
 */
#include "games/colouring/painting/FranchiseAssets.h"

#include <algorithm>

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "games/colouring/app/MainManager.h"
#include "games/colouring/audio/AudioManager.h"
#include "games/colouring/painting/Colors.h"
#include "games/colouring/painting/PaintingScene.h"
#include "games/colouring/painting/Styles.h"
#include "games/colouring/textures/Texture2DHelper.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/BundleCache.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/devices/Permissions.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "platform/ui/Selectable.h"

namespace VelmoraColoring {

using namespace engine;
using OrvantContainer::AssetBundles::AssetBundleManagement;

namespace {

constexpr int kCameraWidth = 1280;
constexpr int kCameraHeight = 720;
constexpr Vec2 kPhotoSize{256, 256};
constexpr float kPollSeconds = 0.5f;
// Used twice: as the pause before the cover starts to fade and as the length of the fade.
constexpr float kCoverFadeSeconds = 0.5f;

Ref<Sprite> WholeSprite(Texture& texture) {
    return Sprite::Create(texture, {0, 0, float(texture.width()), float(texture.height())}, {0, 0});
}

/// The first child of the first child of the first child: where a chooser keeps its buttons.
Ref<SceneObject> ButtonContainer(SceneObject& group) {
    Transform* place = &group.transform();
    // Goes down one level per pass and gives null as soon as a level has no child, so callers must
    // expect null.
    for (int depth = 0; depth < 3; ++depth) {
        if (place->ChildCount() == 0) return nullptr;
        place = &place->Child(0);
    }
    return &place->object();
}

}  // namespace

void PaintingIpLoader::Describe(Type<PaintingIpLoader>& type) {
    type.Field("paintingScene", &PaintingIpLoader::paintingScene).Method("Init", &PaintingIpLoader::Init);
}

void PaintingIpLoader::OnStart() {
    Debug::Log("Start");
    Init();
}

void PaintingIpLoader::Init() {
    const Ref<MainManager> main = MainManager::Instance();
    // Without the main manager there is no name to build the bundle from, so nothing is requested.
    if (!main) return;
    // A property name of "zoo" would ask for the bundle "qrtnx_zoo_painting".
    const std::string bundle = "qrtnx_" + main->GetIPNameFromVelmoraProperty(main->velmoraProperty) + "_painting";
    const auto failed = [](const std::string& name, const std::string& message) {
        Debug::Log("Error while loading " + engine::Strings::Excerpt(name) + ": " + message);
    };
    AssetBundleManagement::LoadAssetBundle(bundle, {this, &PaintingIpLoader::Arrived}, {this, failed});
}

void PaintingIpLoader::Arrived(Bundle& bundle) {
    Debug::Log("PARSE");
    std::vector<Ref<SceneObject>> patterns, stamps;
    for (const std::string& path : bundle.AssetPaths()) {
        const std::string name(Files::StemOf(path));
        // The name decides the kind: "pattern_dots" is a pattern and "stamp_star" a stamp. A name
        // holding both words counts as a pattern, because that test comes first.
        const bool pattern = Strings::Contains(name, "pattern_");
        if (!pattern && !Strings::Contains(name, "stamp_")) continue;
        const Ref<SceneObject> made = bundle.Load<SceneObject>(name);
        // An entry that does not load as a scene object is passed over, and the rest still get
        // their buttons.
        if (!made) continue;
        (pattern ? patterns : stamps).push_back(made);
    }
    AddButtons(patterns, true);
    AddButtons(stamps, false);
}

// Adds a button per template to one chooser and, where possible, a hidden swatch to the main bar.
// It does nothing when the scene, the group or the button container is absent.
void PaintingIpLoader::AddButtons(const std::vector<Ref<SceneObject>>& templates, bool patterns) {
    if (!paintingScene) return;
    const Ref<StyleButtonGroup> group = patterns ? paintingScene->bucketGroup : paintingScene->stampGroup;
    const Ref<SceneObject> container = group ? ButtonContainer(group->object()) : nullptr;
    if (!container) return;
    int index = 0;
    for (const Ref<SceneObject>& made : templates) {
        SceneObject& button = Clone(*made, container->transform());
        // The clone takes the template's exact name, because the swatch made below copies it and
        // is later looked up by it.
        button.SetName(made->name());
        // Stamps go to the front of the chooser in bundle order, at 0, 1, 2 and so on; patterns
        // stay where Clone puts them.
        if (!patterns) button.transform().SetSiblingIndex(index);
        ++index;
        const Ref<StyleButton> style = button.GetComponent<StyleButton>();
        if (style) style->buttonGroup = group;
        const Ref<SwatchManager> swatches = paintingScene->swatchManager;
        // The button itself stays in the chooser; only its swatch is left out.
        if (!swatches || !style) continue;
        SceneObject& swatch = swatches->object().AddChild(button.name());
        // Each new swatch goes in front of the last, so a, b, c end up as c, b, a. The lookup goes
        // by name and does not depend on this order.
        swatch.transform().SetSiblingIndex(0);
        // Hidden until SwatchManager shows it for a choice.
        swatch.SetActive(false);
        Image& shown = swatch.AddComponent<Image>();
        if (style->icon) shown.sprite = WholeSprite(*style->icon);
        if (!patterns) continue;
        // SwatchManager colours a swatch's first child, so this layer must stay the first. Stamps
        // get none, and UpdatePatternColor therefore passes them by.
        SceneObject& tint = swatch.AddChild("Tint");
        tint.SetActive(false);
        Image& tinted = tint.AddComponent<Image>();
        if (style->tintableIcon) tinted.sprite = WholeSprite(*style->tintableIcon);
    }
    if (const Ref<BrushSelector_OptionsPositioning> layout =
            container->GetComponent<BrushSelector_OptionsPositioning>()) {
        // Laid out once, after the loop, when the container holds all the new buttons.
        layout->Reorganize();
    }
    group->SetDefaultHighlight();
}

void VideoLoader::Describe(Type<VideoLoader>& type) {
    type.Field("ClearCacheOnAwake", &VideoLoader::ClearCacheOnAwake)
        .Field("AssetName", &VideoLoader::AssetName)
        .Field("AssetBundleName", &VideoLoader::AssetBundleName)
        .Field("Img", &VideoLoader::Img)
        .Field("Player", &VideoLoader::Player)
        .Field("animationCurve", &VideoLoader::animationCurve);
}

void VideoLoader::OnCreate() {
    if (ClearCacheOnAwake) BundleCache::Clear();
}

void VideoLoader::OnStart() {
    if (Player) Player->playOnAwake = false;
}

void VideoLoader::OnEnable() {
    // The cover becomes opaque again each time the object is enabled, and hides the player until
    // FadeWhenPlaying clears it.
    if (Img) Img->color.a = 1;
    LoadVideo_ToCamera(Player, AssetBundleName, AssetName);
}

void VideoLoader::LoadVideo_ToCamera(Ref<VideoPlayer> player, const std::string& assetBundleName,
                                     const std::string& assetName) {
    // The callback holds its own reference to the player, because the clip arrives after this
    // method has returned.
    const auto arrived = [this, player](const Ref<VideoClip>& clip) {
        if (!player) return;
        // The clip has to be set before Prepare, which readies the clip that the player holds.
        player->SetClip(clip);
        player->Prepare();
        StartRoutine(FadeWhenPlaying());
    };
    const auto failed = [](const std::string& name, const std::string& message) {
        Debug::Log("Error while loading " + engine::Strings::Excerpt(name) + ": " + message);
    };
    AssetBundleManagement::LoadAsset<VideoClip>(assetBundleName, assetName, {this, arrived}, {this, failed});
}

// Waits in two stages, for the player to be prepared and then for it to report that it is playing,
// so the cover does not lift before the video runs. Each stage looks every half second.
Routine VideoLoader::FadeWhenPlaying() {
    while (Player && !Player->IsPrepared()) co_await Seconds(kPollSeconds);
    // The player may have gone during the wait; the loop above ends in that case too.
    if (!Player) co_return;
    Player->Play();
    while (Player && !Player->IsPlaying()) co_await Seconds(kPollSeconds);
    co_await Fade(0, kCoverFadeSeconds);
}

Routine VideoLoader::Fade(float endAlpha, float duration) {
    co_await Seconds(kCoverFadeSeconds);
    if (!Img) co_return;
    const Color start = Img->color;
    // Only alpha differs between start and end, so the blend below leaves red, green and blue as
    // they were.
    const Color end = start.WithAlpha(endAlpha);
    // The image is tested on every pass because it may vanish between frames.
    for (float elapsed = 0; elapsed < duration && Img;) {
        // Time is added before the colour is set, so the last pass uses t = 1 and reaches the end
        // value. With a duration of 0.5 and frames of 0.25, t is 0.5 and then 1; the clamp catches
        // a longer last frame.
        elapsed += Time::Delta();
        float t = std::clamp(elapsed / duration, 0.f, 1.f);
        // A curve without keys means an even fade.
        if (!animationCurve.keys.empty()) t = animationCurve.Evaluate(t);
        Img->color = {start.r + (end.r - start.r) * t, start.g + (end.g - start.g) * t, start.b + (end.b - start.b) * t,
                      start.a + (end.a - start.a) * t};
        co_await NextFrame();
    }
    co_await EndOfFrame();
}

void CameraStampManager::Describe(Type<CameraStampManager>& type) {
    type.Field("liveImage", &CameraStampManager::liveImage)
        .Field("frontCam", &CameraStampManager::frontCam)
        .Field("aspectFitter", &CameraStampManager::aspectFitter)
        .Field("cameraChangeButton", &CameraStampManager::cameraChangeButton)
        .Field("captureDelegate", &CameraStampManager::captureDelegate)
        .Method("CapturePhoto", &CameraStampManager::CapturePhoto)
        .Method("ChangeCamera", &CameraStampManager::ChangeCamera)
        .Method("ToggleCamFlip", &CameraStampManager::ToggleCamFlip)
        .Method("CloseButtonPressed", &CameraStampManager::CloseButtonPressed);
}

void CameraStampManager::OnEnable() {
    const std::vector<CameraInfo> cameras = CameraTexture::Devices();
    // A device without a camera has nothing to show here, so the object closes itself.
    if (cameras.empty()) {
        object().SetActive(false);
        return;
    }
    const bool hasFront = std::ranges::any_of(cameras, &CameraInfo::isFrontFacing);
    // Must come before StartCamera, which picks the device by this flag.
    if (!hasFront) frontCam = false;
    StartCamera();
    if (cameraChangeButton) cameraChangeButton->SetActive(cameras.size() > 1);
}

// Takes the first camera facing the wanted way, or failing that the first in the list. The picture
// is shown later, by ShowWhenStarted.
void CameraStampManager::StartCamera() {
    const std::vector<CameraInfo> cameras = CameraTexture::Devices();
    const auto chosen = std::ranges::find(cameras, frontCam, &CameraInfo::isFrontFacing);
    const std::string name = chosen != cameras.end() ? chosen->name : cameras.empty() ? "" : cameras.front().name;
    deviceCamera = CameraTexture::Create(name, kCameraWidth, kCameraHeight);
    deviceCamera->Play();
    StartRoutine(ShowWhenStarted());
}

Routine CameraStampManager::ShowWhenStarted() {
    // The device camera shows nothing until the child has allowed it.
    if (!Permissions::IsGranted(Permission::Camera)) co_await Permissions::Request({Permission::Camera});
    while (deviceCamera && !deviceCamera->HasPicture()) co_await NextFrame();
    if (!deviceCamera) co_return;
    if (liveImage) liveImage->texture = deviceCamera;
    // The size comes from the running camera, not from the constants that were asked for. The cast
    // keeps the fraction: 1280 by 720 gives about 1.78, where whole-number division would give 1.
    if (aspectFitter) aspectFitter->SetAspectRatio(static_cast<float>(deviceCamera->width()) / deviceCamera->height());
    liveImageTex = Texture::Create(deviceCamera->width(), deviceCamera->height());
}

void CameraStampManager::ChangeCamera() {
    // The old camera is stopped first, because StartCamera overwrites the only field that refers
    // to it.
    if (deviceCamera) deviceCamera->Stop();
    frontCam = !frontCam;
    StartCamera();
}

void CameraStampManager::ToggleCamFlip() {
    if (liveImage) {
        const Vec3 turn = liveImage->transform().localEulerAngles();
        // Half a turn equals a flip along both axes, which is what OnPhoto applies to the photo
        // when `flipCam` is set. Turning and toggling together keeps the photo the same way up as
        // the preview; a second press undoes both.
        liveImage->transform().SetLocalEulerAngles({turn.x, turn.y, turn.z + 180});
    }
    flipCam = !flipCam;
}

void CameraStampManager::CapturePhoto() {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound("TakePicture");
    // The photo comes back later through OnPhoto, so nothing after this call may count on it.
    if (deviceCamera) deviceCamera->CapturePhoto(kCameraWidth, kCameraHeight, {this, &CameraStampManager::OnPhoto});
}

// The camera's photos are already of 32 bits a pixel, so the photo is used as it comes.
void CameraStampManager::OnPhoto(Texture& taken) {
    photo = taken;
    if (liveImage) liveImage->texture = photo;
    if (aspectFitter) aspectFitter->SetAspectRatio(static_cast<float>(photo->width()) / photo->height());
    if (cameraChangeButton) cameraChangeButton->SetActive(false);
    // Scaling and flipping come before the sends below, so the receivers get the finished picture
    // of 256 by 256.
    Texture2DHelper::ScaleToFillAndCrop(*photo, kPhotoSize);
    if (flipCam) Texture2DHelper::Flip(*photo, true, true);
    if (captureDelegate) {
        captureDelegate->Send("ChangeStampStyle", photo);
        captureDelegate->Send("ChangeTexturePhoto", photo);
    }
    // Comes last, when the photo has been handed on. OnDisable stops the camera but leaves the
    // photo alone.
    object().SetActive(false);
}

void CameraStampManager::CloseButtonPressed() { object().SetActive(false); }

void CameraStampManager::OnDisable() {
    if (deviceCamera && deviceCamera->IsPlaying()) deviceCamera->Stop();
    // The exchange empties the field before the texture is destroyed, so it does not go on
    // referring to a dead one.
    DestroyNow(std::exchange(liveImageTex, nullptr));
}

// The photo outlives the closing of this panel because it has been sent to the capture delegate;
// it goes only with the component.
void CameraStampManager::OnDestroy() { DestroyNow(std::exchange(photo, nullptr)); }

void PhotoButton::Describe(Type<PhotoButton>&) {}

void PhotoButton::OnStart() {
    if (const Ref<Selectable> control = GetComponent<Selectable>()) control->SetInteractable(true);
    if (transform().ChildCount() > 0) transform().Child(0).object().SetActive(true);
}

}  // namespace VelmoraColoring
