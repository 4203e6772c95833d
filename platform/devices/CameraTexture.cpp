/*
 * Plays a simulated camera as a texture and answers photo wishes from the simulated room. Play
 * enters the texture in the list of RunningCameras, whose OnPhase drops stopped or vanished
 * textures and then has the others take a picture and deliver photos. Both steps ask InView first,
 * so without permission or a matching camera the picture stays as it is and the wishes wait.
 */
#include "platform/devices/CameraTexture.h"

#include <algorithm>
#include <utility>

#include "platform/core/Screen.h"
#include "platform/core/math/Math.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/devices/simulated/SimulatedRoom.h"

namespace engine {

namespace {
constexpr int kShortestSide = 32;
constexpr float kLongestSide = 640;

/// The picture's size for a wished one: no longer than the simulated sensor, and turned as the screen is.
std::pair<int, int> PictureSize(Vec2 wish) {
    // A wish of 1280 by 720 is halved to 640 by 360, then turned to 360 by 640 on an upright
    // screen. Smaller wishes are not enlarged.
    Vec2 size = wish * std::min(1.f, kLongestSide / std::max(wish.x, wish.y));
    if ((size.x > size.y) != (Screen::Width() > Screen::Height())) std::swap(size.x, size.y);
    // The lower limit is needed again after shrinking: 6400 by 32 becomes 640 by 3.2, and the
    // short side is raised to 32.
    const auto side = [](float length) { return std::max(kShortestSide, Math::RoundToInt(length)); };
    return {side(size.x), side(size.y)};
}

// Raises zero and negative sizes to the shortest side, so PictureSize never divides by zero.
Vec2 Wished(int width, int height) {
    return {static_cast<float>(std::max(width, kShortestSide)), static_cast<float>(std::max(height, kShortestSide))};
}
}  // namespace

class RunningCameras final : public Service {
public:
    void OnPhase(Phase phase) override {
        if (phase != Phase::Devices) return;
        std::erase_if(textures, [](const Ref<CameraTexture>& texture) { return !texture || !texture->IsPlaying(); });
        // Walks a copy, because a photo's receiver may call Play on another camera and so grow the
        // list. A texture may also vanish on the way, hence the second check.
        for (const Ref<CameraTexture>& texture : std::vector(textures)) {
            if (!texture) continue;
            texture->TakePicture();
            texture->DeliverPhotos();
        }
    }
    void CleanUp() override {
        for (const Ref<CameraTexture>& texture : std::exchange(textures, {})) {
            if (texture) texture->Stop();
        }
    }
    // A texture stopped since the last Devices phase still counts until the next one removes it.
    void Count(Census& census) const override { census["device cameras"] += std::ssize(textures); }

    std::vector<Ref<CameraTexture>> textures;
};

std::vector<CameraInfo> CameraTexture::Devices() { return Use<SimulatedDevices>().cameras; }

Ref<CameraTexture> CameraTexture::Create(std::string deviceName, int width, int height) {
    return MakeAsset<CameraTexture>(std::move(deviceName), width, height);
}

CameraTexture::CameraTexture(std::string deviceName, int width, int height)
    : device(std::move(deviceName)), wishedSize(Wished(width, height)) {
    SetBitmap(Bitmap(kSideBeforeFirstPicture, kSideBeforeFirstPicture, {0, 0, 0, 255}));
}

void CameraTexture::Play() {
    std::vector<Ref<CameraTexture>>& running = Use<RunningCameras>().textures;
    // A second Play adds no second entry, which would have the texture served twice a frame.
    if (std::ranges::count(running, Ref(this)) == 0) running.emplace_back(this);
    playing = true;
}

int CameraTexture::rotationAngle() const {
    const std::vector<CameraInfo>& cameras = Use<SimulatedDevices>().cameras;
    // With no device name the first camera is used; a name that matches none gives an angle of 0.
    const auto camera = device.empty() ? cameras.begin() : std::ranges::find(cameras, device, &CameraInfo::name);
    return camera == cameras.end() ? 0 : camera->rotationAngle;
}

void CameraTexture::Stop() {
    playing = false;
    // Wishes still open are dropped without a call to their receivers.
    photoWishes.clear();
}

void CameraTexture::CapturePhoto(int width, int height, Callback<Texture&> onPhoto) {
    // Only queued here: the photo comes in a Devices phase while the texture plays and has a
    // camera in view.
    photoWishes.push_back({Wished(width, height), std::move(onPhoto)});
}

const CameraInfo* CameraTexture::InView() const {
    const SimulatedDevices& phone = Use<SimulatedDevices>();
    const auto camera =
        device.empty() ? phone.cameras.begin() : std::ranges::find(phone.cameras, device, &CameraInfo::name);
    if (camera == phone.cameras.end() || !Permissions::IsGranted(Permission::Camera)) return nullptr;
    // Points into the list held by SimulatedDevices, so callers use it at once and do not keep it.
    return &*camera;
}

void CameraTexture::TakePicture() {
    const CameraInfo* camera = InView();
    if (!camera) return;
    const std::optional<Face> inView = camera->isFrontFacing ? Use<SimulatedDevices>().face : std::nullopt;
    // After the first picture, a new one is made only when the face in view changes. A back camera
    // sees no face, so one picture serves it.
    if (hasPicture && inView == shownFace) return;
    const auto [width, height] = PictureSize(wishedSize);
    SetBitmap(SimulatedRoom::Photograph(width, height, inView));
    shownFace = inView;
    hasPicture = true;
}

void CameraTexture::DeliverPhotos() {
    const CameraInfo* camera = InView();
    if (!camera || photoWishes.empty()) return;
    const std::optional<Face> inView = camera->isFrontFacing ? Use<SimulatedDevices>().face : std::nullopt;
    // A receiver may ask for another photo as it takes this one: that one comes on the next frame.
    for (const PhotoWish& wish : std::exchange(photoWishes, {})) {
        const auto [width, height] = PictureSize(wish.size);
        const Ref<Texture> photo = Texture::Create(SimulatedRoom::Photograph(width, height, inView));
        wish.onPhoto(*photo);
    }
}

}  // namespace engine
