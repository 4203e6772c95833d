#pragma once

#include <string>

#include "platform/animation/Timeline.h"

namespace engine {
class Transform;
}

namespace Kz9Tower {

/// A clip of a cutscene's custom track that plays one of the framework's sounds as it begins: a plain sound at
/// `volume`, or, with an `origin`, the level's positional sound at the origin's place (at full volume), on an object
/// that goes 2 s later. The clip's end does not stop it. A timeline is shared content, so the origin is named from the
/// track's object, as any player binds it: "." is that object, "A/B" one below it.
class PavoAudioAsset final : public engine::TimelineBehaviour {
public:
    static constexpr float kPositionalSeconds = 2;

    static void Describe(engine::Type<PavoAudioAsset>& type);

    std::string soundId;
    std::string origin;  ///< Empty for a plain sound.
    int volume = 1;

private:
    void OnClipPlay(engine::TimelinePlayer& player, engine::SceneObject& target) override;
    engine::Ref<engine::Transform> OriginFrom(engine::SceneObject& target) const;
};

}  // namespace Kz9Tower
