#pragma once

#include "platform/core/PerLaunch.h"

namespace Quillstep {

/// The fixed names and numbers of each app. The game id, which names the save folder and begins the bundle names,
/// is the app's `App::GameId()`.
struct FerritConstants {
    static constexpr const char* SAVE_FILENAME = "Save.json";
    static constexpr const char* SHARED_PROPS_BUNDLE_NAME = "vlmo_ferrit_shared_props";
    static constexpr const char* SHARED_PROPS_FOLDER_PATH = "Assets/Ferrit/Brands/SHARED/Props";
    static constexpr const char* CHARACTER_BUNDLE_PREFIX = "vlmo_ferrit_char_";
    static constexpr bool SHOW_GUI = false;
};

struct DronkleConstants {
    static constexpr const char* SAVE_FILENAME = "Save.json";
    static constexpr const char* SESSION_FOLDER = "sessions";
    static constexpr const char* SESSION_FILENAME_BASE = "session";
};

struct ARSelfieConstants {
    static constexpr int DATA_VERSION = 2;
    static constexpr int NUM_TIMES_TO_WATCH_TUTORIALS = 1;
    static constexpr int GALLERY_MAX_PHOTO = 72;
    static constexpr int GALLERY_MAX_VIDEO = 24;
    static constexpr int IMAGES_PER_GALLERY_PAGE = 12;
    static constexpr int IMAGES_PER_FACE_PAGE = 6;
    static constexpr int GALLERY_MAX_PAGES = 6;
};

struct VarnelConstants {
    static constexpr int NUM_TIMES_TO_WATCH_DRESS_UP_INTRO = 1;
};

enum class SelfieMode { MakeAFace = 0, MakeASelfie = 1, MakeAMeme = 2, MakeAScene = 3 };
enum class GalleryMode { GALLERY = 0, FACE_COLLECTION = 1, SELFIE_COLLECTION = 2 };
enum class PhotoLocation { SELFIE_MODE = 0, VIDEO_MODE = 1 };

/// The selfie app's state of the moment, which its screens share; the brand and the profile's group are the app's
/// (`App::currentBrand`, `App::userProfileMode`).
struct SelfieGlobals {
    SelfieMode currentSelfieMode = SelfieMode::MakeAFace;
    GalleryMode currentGalleryMode = GalleryMode::GALLERY;
    PhotoLocation CurrentLocation = PhotoLocation::SELFIE_MODE;
};

/// Made on first use in a launch, and dropped with it.
inline engine::PerLaunch<SelfieGlobals> selfieGlobals;

}  // namespace Quillstep
