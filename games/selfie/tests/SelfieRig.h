#pragma once

#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "games/selfie/Register.h"
#include "games/selfie/accessories/Accessories.h"
#include "games/selfie/microgames/Microgames.h"
#include "platform/core/Json.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/render/Bitmap.h"
#include "platform/storage/Files.h"
#include "testing/rig/Rig.h"

namespace Selfie {

/// The sample on an upright phone, with the save folder's media folders at hand.
struct SelfieRig : testing::Test {
    rig::Rig rig{Register, {.width = 720, .height = 1280}};
    engine::SimulatedDevices& phone = engine::Use<engine::SimulatedDevices>();

    SelfieRig() { rig.host.landscape = false; }

    std::string SaveFolder() const { return rig.dataFolder() + "/vlmo_ar_selfie_app"; }
    std::string PhotoFolder() const { return SaveFolder() + "/selfie_photos_binary_720_1280"; }
    std::string FaceFolder() const { return SaveFolder() + "/face_photos_720_1280"; }

    static std::vector<std::string> FilesUnder(const std::string& folder) {
        std::vector<std::string> found;
        if (!std::filesystem::exists(folder)) return found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) found.push_back(entry.path().string());
        std::sort(found.begin(), found.end());
        return found;
    }
    static engine::Bitmap PictureIn(const std::string& file) {
        return engine::Bitmap::Decode(engine::Files::ReadBytes(file));
    }
    /// A face as its collection keeps it, in the first slot.
    void AddFace() const {
        std::filesystem::create_directories(FaceFolder());
        const std::vector<std::uint8_t> jpeg = engine::Bitmap(72, 128, {240, 190, 160, 255}).EncodeJpeg(50);
        engine::Files::WriteBytes(FaceFolder() + "/face_page0_face0.jpg", jpeg);
    }
    /// Photos as the gallery keeps them, each with its thumbnail.
    void AddPhotos(int count) const {
        std::filesystem::create_directories(PhotoFolder());
        const std::vector<std::uint8_t> jpeg = engine::Bitmap(72, 128, {200, 120, 80, 255}).EncodeJpeg(50);
        for (int i = 0; i < count; ++i) {
            const std::string name = PhotoFolder() + "/photo" + std::to_string(100 + i);
            engine::Files::WriteBytes(name, jpeg);
            engine::Files::WriteBytes(name + "_thumb", jpeg);
        }
    }

    /// Kept videos as their records list them, each with a screen-sized thumbnail of its own colour, for a screen of
    /// that size; the video files themselves are not written.
    static void AddVideos(const rig::Rig& rig, int count, int width = 720, int height = 1280, int first = 100) {
        const std::string size = "_" + std::to_string(width) + "_" + std::to_string(height);
        const std::string save = rig.dataFolder() + "/vlmo_ar_selfie_app/";
        const std::string thumbnails = save + "selfie_video_thumbnails" + size,
                          records = save + "selfie_video_metadata" + size;
        std::filesystem::create_directories(thumbnails);
        std::filesystem::create_directories(records);
        for (int i = 0; i < count; ++i) {
            const std::string name = "video" + std::to_string(first + i);
            const auto shade = static_cast<std::uint8_t>(60 + 30 * i);
            engine::Files::WriteBytes(thumbnails + "/" + name,
                                      engine::Bitmap(width, height, {shade, 120, 200, 255}).EncodeJpeg(50));
            const engine::Json record = {{"m_videoPath", save + "selfie_videos" + size + "/" + name + ".mp4"},
                                         {"m_thumbnailPath", thumbnails + "/" + name},
                                         {"m_audioEffectName", ""}};
            engine::Files::WriteText(records + "/" + name, record.Dump());
        }
    }

    void OpenHub() {
        rig.Launch("selfie");
        GoFromTheTitleToTheHub(rig);
    }
    /// By touches: the title's play button once a face is kept; before that the title offers only making a face, and
    /// the face collection's back button leads on to the hub.
    static void GoFromTheTitleToTheHub(rig::Rig& rig) {
        rig.RunUntil([&] { return rig.IsShown("ToHub") || rig.IsShown("MakeAFace"); });
        if (rig.IsShown("ToHub")) {
            rig.Tap("ToHub");
        } else {
            rig.Tap("MakeAFace");
            rig.RunUntilShown("FaceGallery");
            rig.Tap("Back");
        }
        rig.RunUntilShown("Strip");
    }
    void OpenGallery() {
        OpenHub();
        rig.Tap("ToGallery");
        rig.RunUntilShown("GeneralGallery");
    }
    void OpenSelfieMode() {
        OpenHub();
        OpenSelfieModeFromTheHub();
    }
    /// On a video's playback, by touches: keeps the video, opens the voices, which start on the first, steps on
    /// `steps` voices and keeps the one reached.
    void KeepTheVideoInAVoice(int steps) {
        rig.Tap("SaveVideo");
        rig.RunUntilShown("VoiceButton");
        rig.Tap("VoiceButton");
        rig.RunUntilShown("VoicePanel");
        for (int step = 0; step < steps; ++step) rig.Tap("NextVoice");
        rig.Tap("KeepVoice");
    }
    /// From a video's playback, once it is kept, through the gallery to the video scrapbook, its first cell shown.
    void OpenTheVideoScrapbookFromAKeptVideo() {
        rig.Tap("CloseVideo");
        rig.Tap("SelfieBack");
        rig.RunUntilShown("OpenGallery");
        rig.Tap("OpenGallery");
        rig.RunUntilShown("ToVideos");
        rig.Tap("ToVideos");
        rig.RunUntilShown("ScrapbookVideo0");
    }
    /// From the hub's brand strip to the selfie camera, ready for the shutter.
    void OpenSelfieModeFromTheHub() {
        rig.RunFor(1);
        rig.Tap("Strip");
        rig.RunUntilShown("TakeASelfie");
        rig.Tap("TakeASelfie");
        rig.RunUntilShown("Shutter");
        rig.RunFor(0.5f);
    }
    /// The selfie tray's button, which its graph made, for the accessory of that data: its look that wears the
    /// accessory, or the one that takes it off.
    engine::SceneObject& AccessoryLook(const std::string& data, bool worn = false) {
        for (const engine::Ref<engine::SceneObject>& button : rig.FindAll("AccessoryTrayButton(Clone)")) {
            const AccessoryButton& found = button->RequireComponent<AccessoryButton>();
            if (found.data && found.data->name() == data) return worn ? *found.m_selectedBtn : *found.m_unselectedBtn;
        }
        throw std::runtime_error("The tray has no button for " + data);
    }
    /// Runs until the microgame of the start screen named by `prefix` plays: its tutorial and countdown are over.
    void RunUntilPlaying(const std::string& prefix) {
        const MiniGameHandler& start = rig.Find<MiniGameHandler>(prefix + "MicrogameStart");
        rig.RunUntil([&] { return start.minigame() && start.minigame()->active(); });
    }
    /// From the selfie camera's tray: wears the microgame of the start screen named by `prefix`, starts it, and runs
    /// until it plays.
    void PlayTheMicrogame(const std::string& prefix) {
        rig.Tap(prefix + "WearMicrogame");
        rig.RunUntilShown(prefix + "PlayMicrogame");
        rig.Tap(prefix + "PlayMicrogame");
        RunUntilPlaying(prefix);
    }
    /// Opens and shuts the scripted face's mouth.
    void OpenMouth(int times) {
        for (int i = 0; i < times; ++i) {
            phone.face->mouthOpen = 1;
            rig.RunFor(0.3f);
            phone.face->mouthOpen = 0;
            rig.RunFor(0.3f);
        }
    }
    void TakeASelfie() {
        OpenSelfieMode();
        rig.Tap("Shutter");
        rig.RunUntilShown("SaveToGallery");
    }
};

}  // namespace Selfie
