#pragma once

#include <string>

#include "frameworks/musicvideo/copies/Copy.h"

namespace MusicVideo {

/// Content stores these by number.
enum class SceneNames { Preload, Landing, HowToPlay, Main };

std::string_view NameOf(SceneNames scene);

/// The one way in which a song changes scenes.
struct SceneLoader {
    static void LoadScene(const Copy& copy, SceneNames sceneName);
    /// The scene that this copy left last, in this launch or an earlier one. Empty at first.
    static std::string previousScene(const Copy& copy);
};

}  // namespace MusicVideo
