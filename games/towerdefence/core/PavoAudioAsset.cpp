/*
 * Starts a sound when a timeline clip begins, by one of two routes chosen by whether origin is
 * empty. The plain route needs only the application, while the positional one looks up origin from
 * the clip's target at every play and needs a current level with a world.
 */
#include "games/towerdefence/core/PavoAudioAsset.h"

#include "frameworks/pavo/app/SApplication.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Kz9Tower {

void PavoAudioAsset::Describe(engine::Type<PavoAudioAsset>& type) {
    type.Field("soundId", &PavoAudioAsset::soundId)
        .Field("origin", &PavoAudioAsset::origin)
        .Field("volume", &PavoAudioAsset::volume);
}

engine::Ref<engine::Transform> PavoAudioAsset::OriginFrom(engine::SceneObject& target) const {
    if (origin == ".") return target.transform();
    return target.transform().Find(origin);
}

void PavoAudioAsset::OnClipPlay(engine::TimelinePlayer&, engine::SceneObject& target) {
    if (origin.empty()) {
        if (Pavo::SApplication::instance()) Pavo::SApplication::PlaySound(soundId, static_cast<float>(volume));
        return;
    }
    const engine::Ref<GameKZ9> level = GameKZ9::instance();
    const engine::Ref<World> world = level ? level->world() : nullptr;
    const engine::Ref<engine::Transform> at = OriginFrom(target);
    // With no level, no world or an origin that resolves to nothing, the clip stays silent; it
    // does not fall back to the plain sound.
    if (world && at) world->PlayEnvSound(soundId, at->position(), kPositionalSeconds);
}

}  // namespace Kz9Tower
