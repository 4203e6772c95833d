#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioClip;
template <class T>
class Type;
}  // namespace engine

namespace Pavo {

/// One entry of the sound settings. Music loops on its channel; everything else plays once.
struct DataSound {
    static DataSound FromJson(const engine::Json& entry);

    engine::Ref<engine::AudioClip> audioClip;  ///< Absent until first used.
    float volume = 0;
    int channel = 0;  ///< Counted from 1.
    bool isBg = false;
    std::string name;  ///< The clip's name in its bundle.
    std::string id;    ///< What the game calls it; in some games the same as `name`.
    std::string path;
    bool isVo = false;
    int group = 0;
    std::string assetBundle;
};

/// How the volume of a sound in the world falls with its distance.
struct DataSpatialSound {
    static void Describe(engine::Type<DataSpatialSound>& type);
    static DataSpatialSound FromJson(const engine::Json& settings);

    float minDistance = 0;
    float minDistanceVol = 0;
    float midDistance = 0;
    float midDistanceVol = 0;
    float maxDistance = 0;
    float maxDistanceVol = 0;
    float doppler = 0;
};

}  // namespace Pavo
