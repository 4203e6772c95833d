#include "platform/devices/CameraTexture.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/core/math/Math.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/devices/simulated/SimulatedRoom.h"

namespace engine {

namespace {
constexpr int kShortestSide = 32;
constexpr float kLongestSide = 640;
}  // namespace

class RunningCameras final : public Service {
public:
    void OnPhase(Phase phase) override {
        if (phase != Phase::Devices) return;
        std::erase_if(textures, [](const Ref<CameraTexture>& texture) { return !texture || !texture->IsPlaying(); });
        for (const Ref<CameraTexture>& texture : textures) texture->TakePicture();
    }
    void CleanUp() override {
        for (const Ref<CameraTexture>& texture : std::exchange(textures, {})) {
            if (texture) texture->Stop();
        }
    }
    void Count(Census& census) const override { census["device cameras"] += std::ssize(textures); }

    std::vector<Ref<CameraTexture>> textures;
};

std::vector<CameraInfo> CameraTexture::Devices() { return Use<SimulatedDevices>().cameras; }

Ref<CameraTexture> CameraTexture::Create(std::string deviceName, int width, int height) {
    return MakeAsset<CameraTexture>(std::move(deviceName), width, height);
}

CameraTexture::CameraTexture(std::string deviceName, int width, int height)
    : device(std::move(deviceName)),
      wishedSize{static_cast<float>(std::max(width, kShortestSide)),
                 static_cast<float>(std::max(height, kShortestSide))} {
    SetBitmap(Bitmap(kSideBeforeFirstPicture, kSideBeforeFirstPicture, {0, 0, 0, 255}));
}

void CameraTexture::Play() {
    std::vector<Ref<CameraTexture>>& running = Use<RunningCameras>().textures;
    if (std::ranges::count(running, Ref(this)) == 0) running.emplace_back(this);
    playing = true;
}

int CameraTexture::rotationAngle() const {
    const std::vector<CameraInfo>& cameras = Use<SimulatedDevices>().cameras;
    const auto camera = device.empty() ? cameras.begin() : std::ranges::find(cameras, device, &CameraInfo::name);
    return camera == cameras.end() ? 0 : camera->rotationAngle;
}

void CameraTexture::TakePicture() {
    const SimulatedDevices& phone = Use<SimulatedDevices>();
    const auto camera =
        device.empty() ? phone.cameras.begin() : std::ranges::find(phone.cameras, device, &CameraInfo::name);
    if (camera == phone.cameras.end() || !Permissions::IsGranted(Permission::Camera)) return;

    const std::optional<Face> inView = camera->isFrontFacing ? phone.face : std::nullopt;
    if (hasPicture && inView == shownFace) return;

    Vec2 size = wishedSize * std::min(1.f, kLongestSide / std::max(wishedSize.x, wishedSize.y));
    if ((size.x > size.y) != (Screen::Width() > Screen::Height())) std::swap(size.x, size.y);
    const auto side = [](float length) { return std::max(kShortestSide, Math::RoundToInt(length)); };
    SetBitmap(SimulatedRoom::Photograph(side(size.x), side(size.y), inView));
    shownFace = inView;
    hasPicture = true;
}

}  // namespace engine
