#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace Tressol::Nivra::Managers {

struct Rooms {
    static void Describe(engine::Type<Rooms>& type);

    engine::Ref<engine::Object> room;  ///< A bundle.
    engine::Ref<engine::AudioClip> roommusic;
    engine::Ref<engine::DataAsset> dancetrack;
};

/// Scenes may hold this list and bind its method. Neither has any effect: the stages are in `GameData`.
class Roomsmodel final : public engine::Component {
public:
    static void Describe(engine::Type<Roomsmodel>& type);

    void Changelocation() {}

    std::vector<Rooms> rooms;
};

}  // namespace Tressol::Nivra::Managers
